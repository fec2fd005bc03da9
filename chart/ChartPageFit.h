#pragma once

#include <cstdint>
#include <string_view>

namespace quorbel {

// The largest chart page the web view loads and draws, less a margin. Measured with the chart
// library's stand-in (bench/PageLimitProbe.cpp): pages of 1.5 x 10^7 rows (300 MB) and of 509 MB
// (1.3 x 10^7 rows, every price at its longest) are drawn; one of 2 x 10^7 rows (404 MB) is not
// drawn in ten minutes. What the view draws is bound by rows more than by bytes; this limit lets
// 10^7 flips through (430 MB at most) and keeps below both.
inline constexpr uint64_t kLargestShownPage = 440'000'000;

// Before a walk: raises OutOfMemoryException when the page of that many flips could be larger
// than `memoryLeft`, what the program can still take, or larger than the view can show.
void CheckChartPageFits(int32_t flipCount, std::string_view loaderUrl, uint64_t memoryLeft);

}  // namespace quorbel
