/*
 * Checks the runtime's text functions: Val reads numbers, CInt32 narrows them, CStr and its
 * appending and buffer forms write them, and InStr, Left and Mid search and cut UTF-8 text by
 * character. Where many inputs share one rule, a table pairs each input with its result and a loop
 * runs through it. One test joins both directions, writing random doubles with CStr and reading
 * them back. The tests share only constants, so their order does not matter.
 */
#include "framework/runtime/Text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "framework/runtime/Exceptions.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Serves only as an input: NaN is unequal to itself, so EXPECT_EQ could not match it as a result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ValCase {
    std::string text;
    double expected;
};

TEST(Val, ReadsTheLongestNumberPrefix) {
    // The number is read from the start as far as it stays well formed, and the rest is ignored:
    // "2e3e4" stops at the second e and gives 2000. Text without a leading number gives 0, not an
    // error. The no-break space case is split into two literals because a 7 right after \xA0 would
    // be read as part of the escape.
    const ValCase cases[] = {
        {"50.00", 50.0},
        {"0.50", 0.5},
        {"200", 200.0},
        {"", 0.0},
        {"abc", 0.0},
        {"12abc", 12.0},
        {" 7", 7.0},
        {"\t 7", 7.0},
        {"-5", -5.0},
        {"+5", 5.0},
        {"1.5e3", 1500.0},
        {"1.5E-3", 0.0015},
        {"2147483648", 2147483648.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5x", -0.5},
        {".", 0.0},
        {"-", 0.0},
        {"e5", 0.0},
        {"1e", 1.0},  // an exponent without digits is not part of the number
        {"1e+", 1.0},
        {"2e3e4", 2000.0},
        {"1,5", 1.0},    // a comma is not a decimal separator, whatever the locale
        {"1 000", 1.0},  // nor is a blank a group separator
        {"0x10", 0.0},   // no hexadecimal
        {"nan", 0.0},    // the names of the special values are not numbers
        {"inf", 0.0},
        {"-Infinity", 0.0},
        {"\xD9\xA3", 0.0},      // ARABIC-INDIC DIGIT THREE
        {"\xEF\xBC\x93", 0.0},  // FULLWIDTH DIGIT THREE
        {"5\xEF\xBC\x93", 5.0},
        {"\xC2\xA0"
         "7",
         0.0},               // a no-break space is not a blank
        {"4e-320", 4e-320},  // subnormals are kept
    };
    for (const auto& c : cases) {
        // Exact equality, without a tolerance: a result one unit off in the last place fails.
        EXPECT_EQ(rt::Val(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Val, OutOfRangeMagnitudesGiveInfinityOrSignedZero) {
    EXPECT_EQ(rt::Val("1e400"), kInf);
    EXPECT_EQ(rt::Val("-1e400"), -kInf);
    // The exponent itself is too long for any built-in integer type, so it must not wrap around
    // while it is read.
    EXPECT_EQ(rt::Val("1e99999999999999999999999"), kInf);
    // The exponent 308 alone is not too large, since the next line has it too; the digits decide
    // that this value overflows.
    EXPECT_EQ(rt::Val("1.8e308"), kInf);
    EXPECT_EQ(rt::Val("1.7976931348623157e308"), std::numeric_limits<double>::max());

    const double tiny = rt::Val("-1e-400");
    EXPECT_EQ(tiny, 0.0);
    // -0.0 equals 0.0, so the comparison above cannot see the sign.
    EXPECT_TRUE(std::signbit(tiny));
    EXPECT_EQ(rt::Val("1e-99999999999999999999999"), 0.0);
    // Zero digits stay zero whatever the exponent says, where "1e99999" would be infinite.
    EXPECT_EQ(rt::Val("0e99999"), 0.0);
    EXPECT_TRUE(std::signbit(rt::Val("-0")));
}

TEST(Val, ReadsVeryLongDigitStrings) {
    EXPECT_EQ(rt::Val(std::string(400, '9')), kInf);
    EXPECT_EQ(rt::Val("-" + std::string(5000, '1')), -kInf);
    EXPECT_EQ(rt::Val("1" + std::string(300, '0')), 1e300);
    EXPECT_EQ(rt::Val("50." + std::string(5000, '0') + "1"), 50.0);
    EXPECT_EQ(rt::Val("0." + std::string(1000, '0') + "1"), 0.0);
    // Leading zeros must not use up any limit on digits: what counts is 12e-1, which is 1.2.
    EXPECT_EQ(rt::Val(std::string(1000, '0') + "12e-1"), 1.2);
    // Correctly rounded however many digits: 2^53 + 1 ties to 2^53, a far tail tips it upward.
    EXPECT_EQ(rt::Val("9007199254740993"), 9007199254740992.0);
    // Doubles are 2 apart here, so the 1 in the 501st decimal place alone decides between ...992
    // and ...994. A reader that cut off distant digits would fail.
    EXPECT_EQ(rt::Val("9007199254740993." + std::string(500, '0') + "1"), 9007199254740994.0);
}

struct CInt32Case {
    double value;
    int32_t expected;
};

// A plain cast of NaN or of a double outside the int32_t range is undefined in C++, so such values
// need handling before the conversion. The lowest value is spelled -2147483647 - 1 because
// 2147483648 does not fit an int.
TEST(CInt32, TruncatesTowardZeroAndSaturates) {
    const CInt32Case cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {200.0, 200},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},  // 2^31
        {1e300, 2147483647},
        {kInf, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483648.9, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},  // -2^31 - 1
        {-kInf, -2147483647 - 1},
        {kNaN, 0},
        {-kNaN, 0},
        {5e-324, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::CInt32(c.value), c.expected) << c.value;
    }
}

TEST(CStr, WritesIntegersAsPlainDigits) {
    EXPECT_EQ(rt::CStr(int32_t{0}), "0");
    EXPECT_EQ(rt::CStr(int32_t{591}), "591");
    EXPECT_EQ(rt::CStr(int32_t{-50}), "-50");
    EXPECT_EQ(rt::CStr(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(rt::CStr(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(rt::Str(1234567, ""), "1234567");
    EXPECT_EQ(rt::Str(-3), "-3");
    // A format such as "#,##0" is refused with an exception instead of being ignored; the empty
    // format above means plain digits.
    EXPECT_THROW(rt::Str(3, "#,##0"), rt::UnsupportedOperationException);
}

TEST(CStr, WritesDoublesAsShortJavaScriptNumbers) {
    // The text has just enough digits to read back as the same double: 0.1 stays "0.1", but 0.1 +
    // 0.2 is a different double and needs 17. Whole numbers get no decimal point, negative zero
    // keeps its sign, and an exponent has at least two digits.
    const std::pair<double, const char*> cases[] = {
        {50.5, "50.5"},
        {50.0, "50"},
        {49.5, "49.5"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0"},
        {1e21, "1e+21"},
        {123456789.0, "123456789"},
        {1e-7, "1e-07"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(rt::CStr(value), text);
    }
}

TEST(CStr, EveryFiniteDoubleReadsBackExactly) {
    // The fixed seed gives the same values on each run. Random bit patterns spread over all
    // exponents, subnormals included, which evenly spread numbers would hardly reach.
    std::mt19937_64 bits(12345);
    int checked = 0;
    while (checked < 100000) {
        const double value = std::bit_cast<double>(bits());
        // Infinities and NaNs are skipped without being counted, so 100000 finite values are
        // really checked.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = rt::CStr(value);
        double back = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        // from_chars stops at the first character it cannot use, so reaching the end proves that
        // the whole text is one number.
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        // Comparing bits also tells -0 from 0, which == does not.
        ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(value)) << text;
        ASSERT_EQ(rt::Val(text), value) << text;
        ASSERT_EQ(text.find_first_not_of("0123456789.-+e"), std::string::npos) << text;
        // Callers size their buffers for WriteCStr with this constant, so no text may be longer.
        ASSERT_LE(text.size(), rt::kMaxCStrDouble) << text;
        ++checked;
    }
}

TEST(CStr, AppendsToExistingText) {
    std::string text = "x=";
    rt::AppendCStr(text, int32_t{-7});
    text += ',';
    rt::AppendCStr(text, 2.25);
    text += ',';
    rt::AppendCStr(text, -kInf);
    EXPECT_EQ(text, "x=-7,2.25,-Infinity");

    char buffer[rt::kMaxCStrDouble];
    // This text has 24 characters: sign, 17 digits, point and "e-308". The result of WriteCStr
    // marks where it ends, so no terminator is relied on.
    EXPECT_EQ(std::string(buffer, rt::WriteCStr(buffer, -2.2250738585072014e-308)),
              "-2.2250738585072014e-308");
    EXPECT_EQ(std::string(buffer, rt::WriteCStr(buffer, -2147483647 - 1)), "-2147483648");
}

// "añ€𝄞b": characters of 1, 2, 3, 4 and 1 bytes.
const std::string kMixed =
    "a\xC3\xB1\xE2\x82\xAC\xF0\x9D\x84\x9E"
    "b";

// Positions count characters from 1, and 0 means not found. In kMixed, "b" comes after 1 + 2 + 3 +
// 4 = 10 bytes but is character 5.
TEST(InStr, GivesCharacterPositions) {
    EXPECT_EQ(rt::InStr("hello", "l"), 3);
    EXPECT_EQ(rt::InStr("hello", "hello"), 1);
    EXPECT_EQ(rt::InStr("hello", "z"), 0);
    EXPECT_EQ(rt::InStr("hello", "L"), 0);  // exact, case included
    EXPECT_EQ(rt::InStr("hi", "hi!"), 0);
    EXPECT_EQ(rt::InStr("", "a"), 0);
    EXPECT_EQ(rt::InStr("abc", ""), 0);
    EXPECT_EQ(rt::InStr(kMixed, "a"), 1);
    EXPECT_EQ(rt::InStr(kMixed, "\xC3\xB1"), 2);
    EXPECT_EQ(rt::InStr(kMixed, "\xE2\x82\xAC"), 3);
    EXPECT_EQ(rt::InStr(kMixed, "\xF0\x9D\x84\x9E"), 4);
    EXPECT_EQ(rt::InStr(kMixed, "b"), 5);
    // The quotes are part of the search: 'width' and the blank take positions 1 to 8, and the
    // closing quote keeps 'tooltipTextStyle' from matching.
    EXPECT_EQ(rt::InStr("'width' 'tooltip' 'tooltipTextStyle'", "'tooltip'"), 9);
}

TEST(LeftAndMid, CountCharactersNotBytes) {
    EXPECT_EQ(rt::Left(kMixed, 0), "");
    EXPECT_EQ(rt::Left(kMixed, -3), "");
    EXPECT_EQ(rt::Left(kMixed, 2), "a\xC3\xB1");
    EXPECT_EQ(rt::Left(kMixed, 4), "a\xC3\xB1\xE2\x82\xAC\xF0\x9D\x84\x9E");
    EXPECT_EQ(rt::Left(kMixed, 5), kMixed);
    EXPECT_EQ(rt::Left(kMixed, 999), kMixed);

    EXPECT_EQ(rt::Mid(kMixed, 3, 1), "\xE2\x82\xAC");
    EXPECT_EQ(rt::Mid(kMixed, 2, 2), "\xC3\xB1\xE2\x82\xAC");
    EXPECT_EQ(rt::Mid(kMixed, 4, 999),
              "\xF0\x9D\x84\x9E"
              "b");  // fewer when the text ends first
    EXPECT_EQ(rt::Mid(kMixed, 5, 1), "b");
    EXPECT_EQ(rt::Mid(kMixed, 6, 1), "");
    EXPECT_EQ(rt::Mid(kMixed, 100, 1), "");
    EXPECT_EQ(rt::Mid(kMixed, 2, 0), "");
    EXPECT_EQ(rt::Mid(kMixed, 2, -1), "");
    // A start of 0 acts like 1 and the length stays whole: two characters come back, not one.
    EXPECT_EQ(rt::Mid(kMixed, 0, 2), "a\xC3\xB1");
    EXPECT_EQ(rt::Mid("", 1, 5), "");
    EXPECT_EQ(rt::Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(rt::Left("abcdef", 3), "abc");
}

TEST(TextFunctions, ReadInvalidUtf8WithoutSplittingOrOverrunning) {
    // A lone continuation byte joins the character before it; a truncated sequence at the end is
    // one character.
    const std::string text =
        "a\x80"
        "b\xE2\x82";
    EXPECT_EQ(rt::Left(text, 1), "a\x80");
    EXPECT_EQ(rt::Mid(text, 2, 1), "b");
    EXPECT_EQ(rt::Mid(text, 3, 5), "\xE2\x82");
    // The stray byte belongs to the character "a", so its position is 1, not 2.
    EXPECT_EQ(rt::InStr(text, "\x80"), 1);
    EXPECT_EQ(rt::InStr(text, "\xE2"), 3);
    // With no character before them, leading continuation bytes together form one.
    EXPECT_EQ(rt::Left("\x80\x80"
                       "a",
                       1),
              "\x80\x80");
}

}  // namespace
