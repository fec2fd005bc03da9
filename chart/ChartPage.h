#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbel {

// Every page ends with the same text, from the tooltip option's key on; this is its length.
inline constexpr size_t kChartPageTailLength = 403;

// The size of the chart inside its page, in pixels.
struct ChartSize {
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const ChartSize&, const ChartSize&) = default;
};

// The chart fills the view less a margin of 50 each way; nothing is checked, so a small view
// gives a size of 0 or below.
ChartSize ChartSizeForView(int32_t viewWidth, int32_t viewHeight) noexcept;

// The page's data table: the header row, then one row per flip. Built in one growing text, which
// starts with room for about `expectedRows` rows (the flip count) so that it rarely has to move.
std::string StartDataTable(int32_t expectedRows = 0);
void AppendDataRow(std::string& table, int32_t flip, double price);

// The chart options for a chart of the given size.
std::string BuildChartOptions(ChartSize size);

// The complete page: one line of HTML whose script loads the chart library from `loaderUrl` and
// draws the table as a line chart with the options. Its capacity leaves room for a chart size of
// any width and height, so rewriting the size in place never reallocates the page.
std::string BuildChartPage(std::string_view dataTable, std::string_view options,
                           std::string_view loaderUrl);
// The same page, written in the table's own buffer: no copy of the table when it was started with
// StartDataTable (and the loader address is no longer than 256 characters).
std::string BuildChartPage(std::string&& dataTable, std::string_view options,
                           std::string_view loaderUrl);

}  // namespace quorbel
