/*
 * Converts between numbers and text, and searches and cuts UTF-8 text by character. Val finds the
 * numeric prefix itself and gives just that range to from_chars, with Overflows settling results
 * beyond the range of double. Both CStr forms go through AppendCStr, which formats into a stack
 * buffer with WriteCStr. InStr, Left and Mid take positions from 1 and step over continuation
 * bytes, so valid UTF-8 isn't cut inside a character.
 */
#include "framework/runtime/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "framework/runtime/Exceptions.h"

namespace rt {

namespace {

// Unlike std::isdigit, this is defined for negative chars as well and ignores the locale.
bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t';
}

bool IsContinuation(char c) noexcept {
    // UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9, one character, C3 masks to C0 and
    // starts it, while A9 masks to 80 and continues it.
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The byte offset after the first `count` characters (count >= 0), or text.size().
size_t OffsetAfter(std::string_view text, int64_t count) noexcept {
    // For the bytes 61 C3 A9 62 and a count of 2, the first step stops at 1 and the second runs
    // over A9 to 3.
    size_t offset = 0;
    for (int64_t i = 0; i < count && offset < text.size(); ++i) {
        ++offset;
        while (offset < text.size() && IsContinuation(text[offset])) {
            ++offset;
        }
    }
    return offset;
}

// When from_chars finds the value out of range, the sign of the decimal exponent tells overflow
// from underflow: the limits lie near 1e308 and 1e-324, far from 1.
bool Overflows(std::string_view mantissa, std::string_view exponent) noexcept {
    int64_t magnitude = 0;
    const size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        // The power of ten of the first nonzero digit: "00123" has size 5 and firstWhole 2, which
        // gives 2.
        magnitude = static_cast<int64_t>(whole.size() - firstWhole) - 1;
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const size_t firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos) {
            return false;  // zero is never out of range
        }
        // For "0.0045" firstFraction is 2, which gives -3, the power of ten of the digit 4.
        magnitude = -static_cast<int64_t>(firstFraction) - 1;
    }
    int64_t power = 0;
    bool negative = false;
    for (const char c : exponent) {
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c) && power < 1'000'000'000) {
            // Further digits are ignored once power reaches a billion, so it stays below ten
            // billion and a very long exponent can't overflow it.
            power = power * 10 + (c - '0');
        }
    }
    // "1e400" gives 0 + 400 and overflows; "0.001e-400" gives -3 - 400 and underflows.
    return magnitude + (negative ? -power : power) > 0;
}

}  // namespace

// Reads the longest numeric prefix and ignores what follows: " -12.5kg" gives -12.5, and text
// without a number gives 0. The sign is kept apart, since from_chars doesn't accept a leading
// plus.
double Val(std::string_view text) noexcept {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    while (i < n && IsDigit(text[i])) {
        ++i;
    }
    const bool hasWhole = i > start;
    bool hasFraction = false;
    if (i < n && text[i] == '.') {
        size_t j = i + 1;
        while (j < n && IsDigit(text[j])) {
            ++j;
        }
        hasFraction = j > i + 1;
        // The point belongs to the number only with a digit on at least one side: "5." and ".5"
        // count, "." doesn't.
        if (hasWhole || hasFraction) {
            i = j;
        }
    }
    if (!hasWhole && !hasFraction) {
        return 0.0;
    }
    const size_t mantissaEnd = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const size_t digits = j;
        while (j < n && IsDigit(text[j])) {
            ++j;
        }
        // An exponent without digits is left out, so "2e+" reads as 2.
        if (j > digits) {
            i = j;
        }
    }

    double value = 0.0;
    const char* first = text.data() + start;
    const auto result = std::from_chars(first, text.data() + i, value, std::chars_format::general);
    // from_chars leaves value untouched in this case, so infinity or zero has to be chosen here.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(start, mantissaEnd - start);
        const std::string_view exponent = text.substr(mantissaEnd, i - mantissaEnd);
        value = Overflows(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{}) {
        value = 0.0;  // not expected for a prefix of this form
    }
    return negative ? -value : value;
}

// Returns the position after the last character and writes no terminating zero. The caller
// provides room for kMaxCStrDouble characters.
char* WriteCStr(char* first, double value) noexcept {
    if (std::isnan(value)) {
        constexpr std::string_view text = "NaN";
        return first + text.copy(first, text.size());
    }
    if (std::isinf(value)) {
        const std::string_view text = value > 0 ? "Infinity" : "-Infinity";
        return first + text.copy(first, text.size());
    }
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 stays "0.1".
    return std::to_chars(first, first + kMaxCStrDouble, value).ptr;
}

// Drops the fraction and clamps to the int32 range. NaN and the limits are handled first because
// casting a double that doesn't fit is undefined.
int32_t CInt32(double value) noexcept {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0) {
        return std::numeric_limits<int32_t>::max();
    }
    // The bound is one below the minimum because the cast truncates toward zero: -2147483648.5
    // still becomes -2147483648.
    if (value <= -2147483649.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

std::string CStr(int32_t value) {
    std::string text;
    AppendCStr(text, value);
    return text;
}

std::string CStr(double value) {
    std::string text;
    AppendCStr(text, value);
    return text;
}

void AppendCStr(std::string& out, int32_t value) {
    char buffer[kMaxCStrInt32];
    out.append(buffer, WriteCStr(buffer, value));
}

void AppendCStr(std::string& out, double value) {
    char buffer[kMaxCStrDouble];
    out.append(buffer, WriteCStr(buffer, value));
}

std::string Str(int32_t value, std::string_view format) {
    if (!format.empty()) {
        throw UnsupportedOperationException("Str: unsupported format \"" + std::string(format) +
                                            "\"");
    }
    return CStr(value);
}

// Returns a position counted from 1, which leaves 0 free to mean not found; an empty search text
// gives 0 too.
int64_t InStr(std::string_view text, std::string_view find) {
    if (find.empty()) {
        return 0;
    }
    const size_t at = text.find(find);
    if (at == std::string_view::npos) {
        return 0;
    }
    // Position of the character in which the match begins: the character starts up to `at`.
    int64_t position = 1;
    // Byte 0 is already counted by the initial 1. In 61 C3 A9 62 a match at byte 3 counts C3 and
    // 62 but not A9, so the position is 3.
    for (size_t i = 1; i <= at; ++i) {
        if (!IsContinuation(text[i])) {
            ++position;
        }
    }
    return position;
}

std::string Left(std::string_view text, int64_t count) {
    if (count <= 0) {
        return {};
    }
    return std::string(text.substr(0, OffsetAfter(text, count)));
}

std::string Mid(std::string_view text, int64_t start, int64_t length) {
    if (length <= 0) {
        return {};
    }
    // A start below 1 counts as 1 without shortening the length. A start past the end gives the
    // offset text.size(), which substr accepts, so the result is empty and nothing is thrown.
    const std::string_view rest = text.substr(OffsetAfter(text, start < 1 ? 0 : start - 1));
    return std::string(rest.substr(0, OffsetAfter(rest, length)));
}

}  // namespace rt
