#pragma once

#include <cstdint>
#include <random>

#include "framework/runtime/Object.h"

namespace rt {

// The framework's random number generator.
class Random : public Object {
    RT_OBJECT(Random)

public:
    // A uniformly distributed integer from min to max, both inclusive. A two-value range (the coin
    // flip) takes one bit of a 64-bit draw per call. min > max raises OutOfBoundsException.
    int32_t InRange(int32_t min, int32_t max) {
        if (static_cast<int64_t>(max) - min == 1) {
            if (bitsLeft_ == 0) {
                bits_ = engine_();
                bitsLeft_ = 64;
            }
            const auto bit = static_cast<int32_t>(bits_ & 1U);
            bits_ >>= 1;
            --bitsLeft_;
            return min + bit;
        }
        return InRangeWide(min, max);
    }

protected:
    // Seeded from the system's entropy source.
    Random();
    // A reproducible sequence.
    explicit Random(uint64_t seed);

private:
    int32_t InRangeWide(int32_t min, int32_t max);

    std::mt19937_64 engine_;
    uint64_t bits_ = 0;
    int32_t bitsLeft_ = 0;
};

}  // namespace rt
