/*
 * Builds a property list by appending to list_: each typed method writes the name, a blank and the
 * value's bytes, and returns the writer so that calls can be chained. Take hands over the result.
 * No type is written, so the method chosen must match the property's type at the reading end.
 */
#include "framework/runtime/PropertyListWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>
#include <utility>

namespace rt {

PropertyListWriter& PropertyListWriter::Int32(std::string_view name, int32_t value) {
    Key(name);
    Word(static_cast<uint32_t>(value));
    return *this;
}

PropertyListWriter& PropertyListWriter::Boolean(std::string_view name, bool value) {
    Key(name);
    // Appended as a char, so false adds a real zero byte.
    list_ += value ? '\x01' : '\x00';
    return *this;
}

PropertyListWriter& PropertyListWriter::Unit(std::string_view name, uint8_t value) {
    Key(name);
    list_ += static_cast<char>(value);
    return *this;
}

PropertyListWriter& PropertyListWriter::Single(std::string_view name, float value) {
    Key(name);
    Word(std::bit_cast<uint32_t>(value));
    return *this;
}

PropertyListWriter& PropertyListWriter::Colour(std::string_view name, Color value) {
    Key(name);
    for (uint8_t byte : value.bytes) {
        list_ += static_cast<char>(byte);
    }
    return *this;
}

PropertyListWriter& PropertyListWriter::Text(std::string_view name, std::string_view utf8) {
    // Checked before Key, so a refused text leaves no name without a value in the list.
    if (utf8.size() > std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("Property list text longer than its 4-byte count can hold");
    }
    Key(name);
    Word(static_cast<uint32_t>(utf8.size()));
    list_ += utf8;
    return *this;
}

std::string PropertyListWriter::Take() noexcept {
    // The exchange leaves list_ empty, so the same writer can start another list.
    return std::exchange(list_, std::string());
}

// The name goes in unescaped; a blank inside it would end it early for the reader.
void PropertyListWriter::Key(std::string_view name) {
    list_ += name;
    list_ += ' ';
}

void PropertyListWriter::Word(uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Low byte first on any host: 300 goes out as 2C 01 00 00.
        list_ += static_cast<char>(static_cast<uint8_t>(word >> shift));
    }
}

}  // namespace rt
