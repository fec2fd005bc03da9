/*
 * Shared helpers for the chart tests: they run a price walk from a scripted or a real generator,
 * collect its rows or its table, and build and check the page made from that table. WalkRows and
 * WalkTable feed RunPriceWalk with a callback that stores each row, and MakePage turns a table
 * into page text. ExpectPageShape then checks that text against the same key constants the rewrite
 * tests search for, so their spacing must match the page's exactly.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ChartPage.h"
#include "PriceWalk.h"

namespace quorbel::testing {

inline constexpr std::string_view kLoaderUrl = "https://www.google.com/jsapi";
inline constexpr std::string_view kWidthKey = "'width'                  : ";
inline constexpr std::string_view kHeightText = ",  'height'                 : ";
inline constexpr std::string_view kTooltipKey = "'tooltip'";

// Outcomes given in advance, in flip order; a walk that asks for more than it was given fails.
class ScriptedOutcomes {
public:
    // Also serves empty braces: with no default constructor, they give an empty script.
    ScriptedOutcomes(std::initializer_list<int32_t> outcomes) : outcomes_(outcomes) {}
    explicit ScriptedOutcomes(std::vector<int32_t> outcomes) : outcomes_(std::move(outcomes)) {}

    int32_t InRange(int32_t min, int32_t max) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 1);
        // Running out records a failure but still answers 0, so the walk can end normally; calls_
        // stays at the number of outcomes handed out.
        if (calls_ >= outcomes_.size()) {
            ADD_FAILURE() << "more flips than scripted outcomes";
            return 0;
        }
        return outcomes_[calls_++];
    }
    size_t Calls() const { return calls_; }

private:
    std::vector<int32_t> outcomes_;
    size_t calls_ = 0;
};

struct Row {
    int32_t flip;
    double price;
    // Prices compare exactly, which suits starts and steps such as 50.0 and 0.5 that binary
    // doubles hold without rounding.
    friend bool operator==(const Row&, const Row&) = default;
};

// The source is passed on as an lvalue, so the caller's own object advances: Calls() can be read
// afterwards, and a second walk continues the sequence.
template <class Source>
std::vector<Row> WalkRows(const WalkInputs& inputs, Source&& source) {
    std::vector<Row> rows;
    RunPriceWalk(inputs, source, [&](int32_t flip, double price) {
        rows.push_back({flip, price});
    });
    return rows;
}

template <class Source>
DataTable WalkTable(const WalkInputs& inputs, Source&& source) {
    DataTable table;
    RunPriceWalk(inputs, source, [&](int32_t flip, double price) { table.AppendRow(flip, price); });
    return table;
}

// The page of the table as the chart window builds it, from a copy, so the table stays.
inline std::string MakePage(DataTable table, ChartSize size,
                            std::string_view loaderUrl = kLoaderUrl) {
    return BuildChartPage(std::move(table), BuildChartOptions(size), loaderUrl);
}

inline size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    // Moving on by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The shape every chart page has, whatever its flips and size.
inline void ExpectPageShape(std::string_view page, std::string_view table, ChartSize size,
                            std::string_view loaderUrl = kLoaderUrl) {
    const std::string width = std::to_string(size.width);
    const std::string height = std::to_string(size.height);
    // 917 is the length of the text that stays the same in every page. With an empty table text,
    // 591 by 381 and the 28 characters of kLoaderUrl, a page has 917 + 3 + 3 + 28 = 951.
    EXPECT_EQ(page.size() - table.size() - width.size() - height.size() - loaderUrl.size(), 917U);
    EXPECT_EQ(page.find_first_of("\r\n"), std::string_view::npos);
    EXPECT_TRUE(page.starts_with("<html><head><script type=\"text/javascript\" src=\"" +
                                 std::string(loaderUrl) + "\"></script>"));
    // Stops here unless each key occurs exactly once, since the offsets below are taken from the
    // first match.
    ASSERT_EQ(CountOf(page, kWidthKey), 1U);
    ASSERT_EQ(CountOf(page, kTooltipKey), 1U);
    const size_t widthAt = page.find(kWidthKey);
    const size_t tooltipAt = page.find(kTooltipKey);
    EXPECT_EQ(page.size() - tooltipAt, 403U);
    EXPECT_EQ(page.substr(widthAt, tooltipAt - widthAt),
              std::string(kWidthKey) + width + std::string(kHeightText) + height + ",  ");
    EXPECT_NE(page.find("arrayToDataTable([" + std::string(table) + "]);var options = {"),
              std::string_view::npos);
}

}  // namespace quorbel::testing
