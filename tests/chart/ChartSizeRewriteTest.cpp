/*
 * Checks RewriteChartSize, which changes the width and height inside a finished chart page in
 * place. Pages built from seeded walks are rewritten and compared with two independent results:
 * the text ReferenceRewrite composes from the page as it was, and a page built from the same table
 * at the new size. Further tests cover the page's storage, text with a longer or shorter tail, and
 * text that the rewrite must refuse and leave as it is.
 */
#include "ChartSizeRewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartPage.h"
#include "ChartTestSupport.h"
#include "PriceWalk.h"
#include "framework/runtime/Random.h"
#include "framework/runtime/Text.h"

namespace quorbel {
namespace {

using testing::kHeightText;
using testing::kLoaderUrl;
using testing::kTooltipKey;
using testing::kWidthKey;
using testing::MakePage;
using testing::WalkTable;

// The rewrite as the window's resize steps spell it: search from the first character, keep the
// head before the width key and up to 999 characters from the tooltip key on, and join them with
// the new size between.
std::string ReferenceRewrite(const std::string& page, ChartSize size) {
    // Positions count from 1, so p - 1 is the number of characters in front of the key. A missing
    // key is not handled here: pass only text that holds both.
    const int64_t p = rt::InStr(page, kWidthKey);
    const std::string head = rt::Left(page, p - 1);
    const int64_t q = rt::InStr(page, kTooltipKey);
    // A page has 403 characters from the tooltip key on, so 999 takes the whole tail, even with
    // 500 more appended (903).
    const std::string tail = rt::Mid(page, q, 999);
    return head + std::string(kWidthKey) + rt::CStr(size.width) + std::string(kHeightText) +
           rt::CStr(size.height) + ",  " + tail;
}

class ChartSizeRewrite : public ::testing::Test {
protected:
    ChartSizeRewrite() {
        // Both walks draw from one generator, so the 5000 flips continue where the 200 stopped;
        // the fixed seed repeats the same tables on each run.
        const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{5});
        tables_.emplace_back();
        tables_.push_back(WalkTable(WalkInputs{50.0, 0.5, 200}, random));
        tables_.push_back(WalkTable(WalkInputs{50.0, 0.5, 5000}, random));
    }

    // Picked by index in the tests: 0 is empty, 1 has 200 rows, 2 has 5000.
    std::vector<DataTable> tables_;
};

TEST_F(ChartSizeRewrite, MatchesTheReferenceStepsAndAPageMadeAtTheNewSize) {
    // The numbers take 1 to 11 characters, so the pairs make a page grow, shrink or keep its
    // length.
    const ChartSize sizes[] = {{591, 381}, {650, 450}, {1000, 381},
                               {5, 7},     {0, -30},   {-2147483647 - 1, 2147483647}};
    for (const DataTable& table : tables_) {
        for (const ChartSize from : sizes) {
            for (const ChartSize to : sizes) {
                std::string page = MakePage(table, from);
                // Has to be taken before the rewrite, which changes page itself.
                const std::string expected = ReferenceRewrite(page, to);
                ASSERT_TRUE(RewriteChartSize(page, to));
                ASSERT_EQ(page, expected)
                    << from.width << "x" << from.height << " to " << to.width << "x" << to.height;
                ASSERT_EQ(page, MakePage(table, to));
                // Twice at one size: the same text.
                ASSERT_TRUE(RewriteChartSize(page, to));
                ASSERT_EQ(page, expected);
            }
        }
    }
}

TEST_F(ChartSizeRewrite, ChangesOnlyTheTwoNumbers) {
    // A page made for a view of 641 by 431, then shown in one of 700 by 500.
    std::string page = MakePage(tables_[1], ChartSizeForView(641, 431));
    const std::string before = page;
    ASSERT_TRUE(RewriteChartSize(page, ChartSizeForView(700, 500)));
    const size_t widthAt = before.find(kWidthKey) + kWidthKey.size();
    EXPECT_EQ(page.substr(0, widthAt), before.substr(0, widthAt));
    EXPECT_EQ(page.substr(widthAt, 3 + kHeightText.size() + 3),
              "650" + std::string(kHeightText) + "450");
    // The 403 characters from the tooltip key on, plus the three of ",  " in front of it.
    EXPECT_EQ(page.substr(page.size() - 406), before.substr(before.size() - 406));
    EXPECT_EQ(page.size(), before.size());
}

TEST_F(ChartSizeRewrite, NeverReallocatesAPageAsBuilt) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{5});
    DataTable table(5000);
    RunPriceWalk(WalkInputs{50.0, 0.5, 5000}, random,
                 [&](int32_t flip, double price) { table.AppendRow(flip, price); });
    std::vector<std::string> pages;  // moved in, as the history keeps them: a copy has no room
    pages.push_back(MakePage(tables_[2], {0, 0}));
    pages.push_back(BuildChartPage(std::move(table), BuildChartOptions({0, 0}), kLoaderUrl));
    for (std::string& page : pages) {
        const char* storage = page.data();
        // The longest numbers there are: each "0" becomes the 11 characters of -2147483648, so the
        // page grows by 20 and its spare capacity must cover that.
        ASSERT_TRUE(RewriteChartSize(page, {-2147483647 - 1, -2147483647 - 1}));
        EXPECT_EQ(page.data(), storage);
    }
}

TEST(ChartSizeRewriteOfOtherText, FindsTheKeysWhereverTheTailEnds) {
    for (const std::string& extra : {std::string("<!-- -->"), std::string(500, ' ')}) {
        std::string page = MakePage(DataTable(), {591, 381}) + extra;
        const std::string expected = ReferenceRewrite(page, {1000, 1000});
        ASSERT_TRUE(RewriteChartSize(page, {1000, 1000}));
        EXPECT_EQ(page, expected);
    }
    std::string shorter = MakePage(DataTable(), {591, 381});
    shorter.pop_back();
    const std::string expected = ReferenceRewrite(shorter, {7, 7});
    ASSERT_TRUE(RewriteChartSize(shorter, {7, 7}));
    EXPECT_EQ(shorter, expected);
}

TEST(ChartSizeRewriteOfOtherText, LeavesAPageWithoutBothKeysAlone) {
    const std::string page = MakePage(DataTable(), {591, 381});
    const size_t widthAt = page.find(kWidthKey);
    const size_t tooltipAt = page.find(kTooltipKey);
    std::string noTooltip = page;
    // Offset 8 is the closing quote of 'tooltip', so the key no longer matches.
    noTooltip.erase(tooltipAt + 8, 1);
    std::string noWidth = page;
    // Offset 8 is one of the padding spaces after 'width'; the key matches only with its exact
    // spacing.
    noWidth.erase(widthAt + 8, 1);
    // Both keys are present but in the wrong order, which must be refused as well.
    const std::string swapped =
        "x 'tooltip' " + std::string(kWidthKey) + "1,  " + std::string(kHeightText) + "2,  ";
    for (const std::string& original :
         {std::string(), std::string(kTooltipKey), noTooltip, noWidth, swapped}) {
        std::string text = original;
        EXPECT_FALSE(RewriteChartSize(text, {650, 450}));
        EXPECT_EQ(text, original);
    }
}

}  // namespace
}  // namespace quorbel
