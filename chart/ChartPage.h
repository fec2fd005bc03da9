#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/Text.h"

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

// The page's data table: the header row, then one row per flip, in one growing text.
class DataTable {
    static constexpr std::string_view kRowOpen = ", ['";
    static constexpr std::string_view kRowBetween = "', ";

public:
    // The longest row: the longest flip number and the longest price.
    static constexpr size_t kMaxRowLength =
        kRowOpen.size() + rt::kMaxCStrInt32 + kRowBetween.size() + rt::kMaxCStrDouble + 1;

    // Starts the table with its header, with room for about `expectedRows` rows (the flip count)
    // so that the text rarely has to move as it grows.
    explicit DataTable(int32_t expectedRows = 0);

    // One row for a flip: ", ['", the flip number, "', ", the price and "]".
    void AppendRow(int32_t flip, double price) {
        if (text_.size() - length_ < kMaxRowLength) {
            MakeRoom();
        }
        char* const row = text_.data() + length_;
        char* at = row;
        at += kRowOpen.copy(at, kRowOpen.size());
        at = rt::WriteCStr(at, flip);
        at += kRowBetween.copy(at, kRowBetween.size());
        at = rt::WriteCStr(at, price);
        *at++ = ']';
        length_ += static_cast<size_t>(at - row);
    }

    std::string_view Text() const noexcept { return {text_.data(), length_}; }
    // Hands the text over, with the room left in its buffer.
    std::string Release() &&;

private:
    void MakeRoom();

    // The table is the first length_ characters; rows are written straight into the rest, so a
    // row costs no call to append.
    std::string text_;
    size_t length_ = 0;
};

// The most bytes the page of a walk of `flipCount` flips can take: every row in its longest form,
// the longest chart size, and the room a rewrite of the size may need.
uint64_t ChartPageSizeBound(int32_t flipCount, std::string_view loaderUrl) noexcept;

// The chart options for a chart of the given size.
std::string BuildChartOptions(ChartSize size);

// The complete page: one line of HTML whose script loads the chart library from `loaderUrl` and
// draws the table as a line chart with the options. It is written in the table's own buffer, so
// the table is not copied when the loader address is no longer than 256 characters, and its
// capacity leaves room for a chart size of any width and height, so rewriting the size in place
// never reallocates the page.
std::string BuildChartPage(DataTable&& dataTable, std::string_view options,
                           std::string_view loaderUrl);

}  // namespace quorbel
