#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <variant>

#include "framework/runtime/Object.h"

namespace rt {

// A colour as its four bytes in the order property lists store them.
struct Color {
    std::array<uint8_t, 4> bytes{};

    friend bool operator==(const Color&, const Color&) = default;
};

// The types of property values and event arguments. The order matches Value's alternatives.
enum class ValueType : uint8_t {
    None,       // no value, the result of a routine without one
    Boolean,    // 1 byte in a property list
    Unit,       // 1-byte enumeration (font units)
    Int32,      // also 32-bit enumerations
    Single,     // 32-bit IEEE real
    Color,      // 4 bytes
    Text,       // UTF-8
    Object,     // a counted reference
    Ptr,        // a plain address, for start-up routines
    Exception,  // an exception object
};

using Value = std::variant<std::monostate, bool, uint8_t, int32_t, float, Color, std::string,
                           Ref<Object>, void*, std::exception_ptr>;

inline ValueType TypeOf(const Value& value) noexcept {
    return static_cast<ValueType>(value.index());
}

const char* TypeName(ValueType type) noexcept;

}  // namespace rt
