/*
 * Checks the random generator by drawing from it and holding the results against what chance
 * allows. Most tests use a fixed seed, so they repeat exactly, and their margins are so wide that
 * a fair generator would all but certainly pass with another seed too. Draw() collects a run of
 * values, and each run carries on where the same generator's last one stopped.
 */
#include "framework/runtime/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"

namespace {

std::vector<int32_t> Draw(rt::Random& random, int32_t min, int32_t max, int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.InRange(min, max));
    }
    return values;
}

TEST(Random, CoinFlipsAreZeroOrOneAndRoughlyEven) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{7});
    int ones = 0;
    constexpr int kFlips = 100000;
    for (int i = 0; i < kFlips; ++i) {
        const int32_t outcome = random->InRange(0, 1);
        ASSERT_TRUE(outcome == 0 || outcome == 1);
        // Outcomes are 0 or 1, so the sum is the number of ones.
        ones += outcome;
    }
    // 10 standard deviations: never fails by chance, but catches a stuck or biased bit.
    EXPECT_NEAR(ones, kFlips / 2, 1600);
}

TEST(Random, ASeedGivesOneSequenceAndTheSystemSeedVaries) {
    const rt::Ref<rt::Random> a = rt::New<rt::Random>(uint64_t{42});
    const rt::Ref<rt::Random> b = rt::New<rt::Random>(uint64_t{42});
    EXPECT_EQ(Draw(*a, 0, 1, 200), Draw(*b, 0, 1, 200));
    // Runs on from the 200 flips above, so the two generators must also stay in step when the
    // range changes.
    EXPECT_EQ(Draw(*a, -5, 1000, 50), Draw(*b, -5, 1000, 50));

    EXPECT_NE(Draw(*rt::New<rt::Random>(), 0, 1, 256), Draw(*rt::New<rt::Random>(), 0, 1, 256));
}

TEST(Random, OtherRangesStayInsideAndReachBothEnds) {
    const rt::Ref<rt::Random> made = rt::New<rt::Random>(uint64_t{3});
    rt::Random& random = *made;
    std::array<int, 7> seen{};
    for (int32_t value : Draw(random, -3, 3, 7000)) {
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        // Maps -3..3 to slots 0..6. The assertions above leave the test before a stray value could
        // index outside the array.
        ++seen[static_cast<size_t>(value + 3)];
    }
    for (int count : seen) {
        // A fair generator gives each value about 1000 of the 7000 draws, with a standard
        // deviation near 29, so 800 lies almost seven deviations below.
        EXPECT_GT(count, 800);
    }
    EXPECT_EQ(random.InRange(9, 9), 9);
    // At the ends of int32, and across all of it, whose width an int32 cannot hold.
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    using Values = std::set<int32_t>;
    const auto distinct = [&random](int32_t min, int32_t max) {
        const std::vector<int32_t> drawn = Draw(random, min, max, 64);
        return Values(drawn.begin(), drawn.end());
    };
    // 64 fair draws miss one of two values with a chance of 2^-63, so both must turn up.
    EXPECT_EQ(distinct(kMin, kMin + 1), (Values{kMin, kMin + 1}));
    EXPECT_EQ(distinct(kMax - 1, kMax), (Values{kMax - 1, kMax}));
    const Values whole = distinct(kMin, kMax);
    // Both signs must turn up among the 64 draws, which a range cut short by an overflowing width
    // could fail to give.
    EXPECT_LT(*whole.begin(), 0);
    EXPECT_GT(*whole.rbegin(), 0);
    EXPECT_THROW(random.InRange(1, 0), rt::OutOfBoundsException);
}

TEST(Random, HasAClassRecordThatMakesIt) {
    const rt::ClassRecord& record = rt::Random::BuildClassRecord();
    EXPECT_EQ(record.Name(), "Random");
    // Compares addresses: BuildClassRecord() has to return the same record at every call.
    EXPECT_EQ(record.Base(), &rt::Object::BuildClassRecord());
    rt::Ref<rt::Random> made = rt::RuntimeCheckCast<rt::Random>(record.MakeObject());
    EXPECT_TRUE(made);
}

}  // namespace
