/*
 * Checks RunPriceWalk: the price and number of each flip, how many outcomes it draws, when it
 * yields to background tasks, and how it treats a nil generator. Scripted outcomes fix the
 * expected rows exactly, while the last test uses seeded generators to show that walks share and
 * replay one sequence.
 */
#include "PriceWalk.h"

#include <gtest/gtest.h>

#include <vector>

#include "ChartTestSupport.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Random.h"

namespace quorbel {
namespace {

using testing::Row;
using testing::ScriptedOutcomes;
using testing::WalkRows;

TEST(PriceWalk, MovesThePriceDownOnZeroAndUpOnOne) {
    ScriptedOutcomes outcomes{1, 0, 0};
    EXPECT_EQ(WalkRows(ReadWalkInputs("50.00", "0.50", "3"), outcomes),
              (std::vector<Row>{{1, 50.5}, {2, 50.0}, {3, 49.5}}));
    EXPECT_EQ(outcomes.Calls(), 3U);
}

TEST(PriceWalk, ANegativeStepTurnsTheMovesAround) {
    // Outcome 0 subtracts the step, and 50.0 - (-0.5) is 50.5, so the first move goes up.
    ScriptedOutcomes outcomes{0, 1, 1};
    EXPECT_EQ(WalkRows(WalkInputs{50.0, -0.5, 3}, outcomes),
              (std::vector<Row>{{1, 50.5}, {2, 50.0}, {3, 49.5}}));
}

TEST(PriceWalk, AStepOfZeroKeepsTheStartingPrice) {
    ScriptedOutcomes outcomes{0, 1, 0, 1};
    for (const Row& row : WalkRows(WalkInputs{50.0, 0.0, 4}, outcomes)) {
        EXPECT_EQ(row.price, 50.0);
    }
    EXPECT_EQ(outcomes.Calls(), 4U);
}

TEST(PriceWalk, FallsThroughZeroWithoutStopping) {
    ScriptedOutcomes outcomes(std::vector<int32_t>(150, 0));
    const std::vector<Row> rows = WalkRows(WalkInputs{50.0, 0.5, 150}, outcomes);
    ASSERT_EQ(rows.size(), 150U);
    // A hundred steps of 0.5 use up the 50.0, so flip 100, at index 99, lands on exactly 0.0; all
    // 150 end at 50 - 75 = -25.
    EXPECT_EQ(rows[99], (Row{100, 0.0}));
    EXPECT_EQ(rows[100], (Row{101, -0.5}));
    EXPECT_EQ(rows.back(), (Row{150, -25.0}));
}

TEST(PriceWalk, FlipCountsBelowOneMakeNoFlip) {
    for (const int32_t count : {0, -1, -2147483647 - 1}) {
        ScriptedOutcomes outcomes{};
        EXPECT_TRUE(WalkRows(WalkInputs{50.0, 0.5, count}, outcomes).empty());
        EXPECT_EQ(outcomes.Calls(), 0U);
    }
    ScriptedOutcomes one{1};
    EXPECT_EQ(WalkRows(WalkInputs{50.0, 0.5, 1}, one), (std::vector<Row>{{1, 50.5}}));
}

// The hook lambda captures nothing, so it reaches the test's rows through these two variables.
std::vector<size_t> rowsAtYield;
const std::vector<Row>* walkedRows = nullptr;

TEST(PriceWalk, YieldsOnceAfterEveryRow) {
    std::vector<Row> rows;
    walkedRows = &rows;
    rowsAtYield.clear();
    const rt::BackgroundTaskHook before =
        rt::SetBackgroundTaskHook([] { rowsAtYield.push_back(walkedRows->size()); });
    ScriptedOutcomes outcomes{1, 1, 0, 1};
    RunPriceWalk(WalkInputs{1.0, 1.0, 4}, outcomes, [&](int32_t flip, double price) {
        rows.push_back({flip, price});
    });
    // Putting the former hook back matters: walkedRows points at a local of this test, which later
    // walks must not read through the hook.
    rt::SetBackgroundTaskHook(before);
    // A yield ahead of its row would give 0 to 3 instead, and a second yield per row would repeat
    // sizes.
    EXPECT_EQ(rowsAtYield, (std::vector<size_t>{1, 2, 3, 4}));
}

TEST(PriceWalk, ANilGeneratorRaisesOnTheFirstFlip) {
    const rt::Ref<rt::Random> nil;
    int rows = 0;
    const auto count = [&](int32_t, double) { ++rows; };
    // The exception comes before the first row is reported. With zero flips the generator is never
    // used, so nil passes.
    EXPECT_THROW(RunPriceWalk(WalkInputs{50.0, 0.5, 3}, nil, count), rt::NilObjectException);
    EXPECT_EQ(rows, 0);
    EXPECT_NO_THROW(RunPriceWalk(WalkInputs{50.0, 0.5, 0}, nil, count));
}

TEST(PriceWalk, SuccessiveWalksContinueTheGeneratorsSequence) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{2024});
    const WalkInputs inputs{50.0, 0.5, 200};
    const std::vector<Row> first = WalkRows(inputs, random);
    const std::vector<Row> second = WalkRows(inputs, random);
    ASSERT_EQ(first.size(), 200U);
    double previous = inputs.startingPrice;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].flip, static_cast<int32_t>(i + 1));
        // Each price is compared with the one before it; multiples of 0.5 are exact here, so no
        // tolerance is needed.
        EXPECT_TRUE(first[i].price == previous - 0.5 || first[i].price == previous + 0.5);
        previous = first[i].price;
    }
    EXPECT_NE(first, second);

    // The same seed replays the same two walks.
    const rt::Ref<rt::Random> replay = rt::New<rt::Random>(uint64_t{2024});
    // Order matters: the replay must make its first walk before its second can match.
    EXPECT_EQ(WalkRows(inputs, replay), first);
    EXPECT_EQ(WalkRows(inputs, replay), second);
}

}  // namespace
}  // namespace quorbel
