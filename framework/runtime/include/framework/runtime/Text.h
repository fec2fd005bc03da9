#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The framework's text and number conversions. Locale-independent throughout: a point is always the
// decimal separator and nothing is grouped.
namespace rt {

// The number that the text spells. Leading blanks (space, tab) are skipped, then the longest prefix
// of the form [+|-]digits[.digits][(e|E)[+|-]digits] is read (at least one mantissa digit; an
// exponent without digits is not part of it). Only ASCII digits count; "0x10" reads as 0, "nan"
// and "inf" as 0, text with no such prefix as 0. Magnitudes beyond the double range give
// +/-infinity, those below it a signed zero.
double Val(std::string_view text) noexcept;

// Real to 32-bit integer: truncation toward zero; values beyond the int32 range saturate to its
// ends (infinities too); NaN gives 0.
int32_t CInt32(double value) noexcept;

// Plain decimal digits, with a minus sign when negative.
std::string CStr(int32_t value);
// The shortest text that reads back as the same double, with a point and no grouping; the
// non-finite values are written as JavaScript spells them: NaN, Infinity, -Infinity.
std::string CStr(double value);
// The same texts, appended to `out`.
void AppendCStr(std::string& out, int32_t value);
void AppendCStr(std::string& out, double value);

// The longest texts CStr writes: "-2147483648", and "-2.2250738585072014e-308".
inline constexpr size_t kMaxCStrInt32 = 11;
inline constexpr size_t kMaxCStrDouble = 24;
// The same texts written at `first`, which must have room for the longest; gives their end. For
// callers that assemble a piece of text in a buffer of their own before appending it once.
inline char* WriteCStr(char* first, int32_t value) noexcept {
    return std::to_chars(first, first + kMaxCStrInt32, value).ptr;
}
char* WriteCStr(char* first, double value) noexcept;

// An integer as text in a format; the empty format gives CStr's decimal digits. No other format
// is supported: it raises UnsupportedOperationException.
std::string Str(int32_t value, std::string_view format = {});

// Character positions and counts are in code points of UTF-8 text, the first character being
// position 1. In text that is not valid UTF-8 every byte that is not a continuation byte begins
// a character.

// The position of the first occurrence of `find` in `text` (bytes compared exactly), or 0 when
// there is none or `find` is empty.
int64_t InStr(std::string_view text, std::string_view find);
// The first `count` characters; all of the text when it is shorter, none when count <= 0.
std::string Left(std::string_view text, int64_t count);
// Up to `length` characters from position `start` on; fewer when the text ends first, none when
// length <= 0 or start lies past the end. A start below 1 counts as 1.
std::string Mid(std::string_view text, int64_t start, int64_t length);

}  // namespace rt
