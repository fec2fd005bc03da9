/*
 * Checks the upper bound on a chart page's size, and the check that refuses a page too large for
 * memory or for the view. The bound is held against pages really built: it must match the longest
 * possible page exactly, plus a fixed reserve, and stay above pages of price walks. The refusal
 * cases derive their limits from the same bound.
 */
#include "ChartPageFit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "ChartPage.h"
#include "ChartTestSupport.h"
#include "PriceWalk.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Random.h"

namespace quorbel {
namespace {

using testing::kLoaderUrl;

constexpr uint64_t kPlenty = std::numeric_limits<uint64_t>::max();

// A page of `rows` rows, each as long as a row can be, at the longest chart size.
std::string LongestPage(int32_t rows) {
    DataTable table;
    for (int32_t i = 0; i < rows; ++i) {
        // The smallest 32-bit number takes 11 characters, and this double takes 24: a sign, 17
        // digits with their point, and a three-digit exponent with its sign.
        table.AppendRow(-2147483647 - 1, -2.2250738585072014e-308);
    }
    return BuildChartPage(std::move(table),
                          BuildChartOptions(ChartSize{-2147483647 - 1, -2147483647 - 1}),
                          kLoaderUrl);
}

TEST(ChartPageSizeBound, IsTheLongestPageOfTheCountWithRoomForARewrite) {
    // Room for both sizes once more at their longest: 11 characters each, as in -2147483648, so
    // 22.
    constexpr uint64_t kSizeRewriteRoom = 2 * 11;
    for (const int32_t rows : {0, 1, 1000}) {
        EXPECT_EQ(ChartPageSizeBound(rows, kLoaderUrl), LongestPage(rows).size() + kSizeRewriteRoom)
            << rows;
    }
    EXPECT_EQ(ChartPageSizeBound(-5, kLoaderUrl), ChartPageSizeBound(0, kLoaderUrl));
    // The count is widened before the multiplication, so the expected value cannot wrap at 32
    // bits.
    EXPECT_EQ(ChartPageSizeBound(2147483647, kLoaderUrl),
              ChartPageSizeBound(0, kLoaderUrl) + uint64_t{2147483647} * DataTable::kMaxRowLength);

    // Walks of every kind stay below it.
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{3});
    for (const WalkInputs& inputs :
         {WalkInputs{50.0, 0.5, 20000}, WalkInputs{0.1, 0.1, 20000},
          WalkInputs{1e-300, -1.2345678901234567e-301, 20000}, WalkInputs{1e308, 1e307, 200}}) {
        DataTable table(inputs.flipCount);
        RunPriceWalk(inputs, random,
                     [&](int32_t flip, double price) { table.AppendRow(flip, price); });
        const std::string page =
            BuildChartPage(std::move(table), BuildChartOptions(ChartSize{591, 381}), kLoaderUrl);
        EXPECT_LT(page.size(), ChartPageSizeBound(inputs.flipCount, kLoaderUrl));
    }
}

TEST(CheckChartPageFits, RefusesAPageThatCouldNotBeHeldOrShown) {
    const uint64_t one = ChartPageSizeBound(1, kLoaderUrl);
    // The largest count whose page the view still shows.
    const auto shown = static_cast<int32_t>(
        (kLargestShownPage - ChartPageSizeBound(0, kLoaderUrl)) / DataTable::kMaxRowLength);
    struct Case {
        int32_t flips;
        uint64_t memoryLeft;
        std::optional<std::string> refusal;  // what the message ends with
    };
    // The cases stand on both sides of each limit: one bytes are enough for one flip and one - 1
    // are not, and shown passes where shown + 1 fails. The last case breaks both limits and
    // expects the memory message, so memory must be checked first.
    const Case cases[] = {
        {200, kPlenty, std::nullopt},
        {10'000'000, uint64_t{16} << 30, std::nullopt},
        {0, 0, " the program can still take"},
        {-1, ChartPageSizeBound(0, kLoaderUrl), std::nullopt},
        {1, one, std::nullopt},
        {1, one - 1, " the program can still take"},
        {shown, kPlenty, std::nullopt},
        {shown + 1, kPlenty, " the view can show"},
        {100'000'000, uint64_t{16} << 30, " the view can show"},
        {2147483647, uint64_t{23} << 30, " the program can still take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flips << " flips, " << c.memoryLeft << " left");
        try {
            CheckChartPageFits(c.flips, kLoaderUrl, c.memoryLeft);
            EXPECT_FALSE(c.refusal) << "not refused";
        } catch (const rt::OutOfMemoryException& e) {
            // This has to be an ASSERT: it leaves the test before the next line reads an empty
            // optional.
            ASSERT_TRUE(c.refusal) << e.Message();
            EXPECT_TRUE(e.Message().ends_with(*c.refusal)) << e.Message();
        }
    }
}

}  // namespace
}  // namespace quorbel
