#pragma once

#include <cstdint>
#include <string>

// Spelling out list bytes by hand, without hex escapes running into the letters that follow.
namespace listbytes {

inline std::string Le32(uint32_t word) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(static_cast<uint8_t>(word >> shift));
    }
    return bytes;
}

inline std::string Byte(uint8_t byte) {
    return std::string(1, static_cast<char>(byte));
}

inline std::string Hex(const std::string& bytes) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace listbytes
