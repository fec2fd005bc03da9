/*
 * Draws bounded integers from a 64-bit Mersenne Twister, seeded by the system or by a given
 * number. Draws advance the shared engine_, so with a fixed seed the results depend on the order
 * of calls.
 */
#include "framework/runtime/Random.h"

#include <array>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"

namespace rt {

namespace {

std::mt19937_64 SystemSeededEngine() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> words{};
    for (auto& word : words) {
        word = device();
    }
    // The seed sequence spreads all eight words over the engine's large state, instead of starting
    // it from one number.
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937_64(seed);
}

}  // namespace

Random::Random() : engine_(SystemSeededEngine()) {}

Random::Random(uint64_t seed) : engine_(seed) {}

int32_t Random::InRangeWide(int32_t min, int32_t max) {
    // Both ends are inclusive and may be equal. The distribution's behaviour is undefined for
    // reversed bounds, so they are refused first.
    if (min > max) {
        throw OutOfBoundsException("InRange: minimum " + std::to_string(min) + " above maximum " +
                                   std::to_string(max));
    }
    return std::uniform_int_distribution<int32_t>(min, max)(engine_);
}

const ClassRecord& Random::BuildClassRecord() {
    static const ClassRecord& record =
        ClassRecordBuilder("Random", &Object::BuildClassRecord()).Factory<Random>().Build();
    return record;
}

}  // namespace rt
