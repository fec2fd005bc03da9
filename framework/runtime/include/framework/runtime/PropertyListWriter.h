#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/Value.h"

namespace rt {

// Writes a property list, one record per call: the name exactly as given, one blank, then the
// value in its type's width (little-endian where it has more than one byte; text as its UTF-8
// byte count and the bytes). Records are appended in call order; nothing comes before the
// first or after the last.
class PropertyListWriter {
public:
    PropertyListWriter& Int32(std::string_view name, int32_t value);
    PropertyListWriter& Boolean(std::string_view name, bool value);
    PropertyListWriter& Unit(std::string_view name, uint8_t value);
    PropertyListWriter& Single(std::string_view name, float value);
    PropertyListWriter& Colour(std::string_view name, Color value);
    // Raises std::length_error for a text whose byte count does not fit in 4 bytes.
    PropertyListWriter& Text(std::string_view name, std::string_view utf8);

    const std::string& str() const noexcept { return list_; }
    // Hands the finished list over and leaves the writer empty.
    std::string Take() noexcept;

private:
    void Key(std::string_view name);
    void Word(uint32_t word);

    std::string list_;
};

}  // namespace rt
