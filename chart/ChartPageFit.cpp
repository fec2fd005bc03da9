/*
 * Works out one worst-case page length from the flip count and the loader address alone, then
 * throws at the first of two limits it exceeds.
 */
#include "ChartPageFit.h"

#include <string>

#include "ChartPage.h"
#include "framework/runtime/Exceptions.h"

namespace quorbel {

void CheckChartPageFits(int32_t flipCount, std::string_view loaderUrl, uint64_t memoryLeft) {
    const uint64_t bound = ChartPageSizeBound(flipCount, loaderUrl);
    const auto refuse = [&](uint64_t limit, const char* whose) {
        throw rt::OutOfMemoryException("The page of " + std::to_string(flipCount) +
                                       " flips may take " + std::to_string(bound) +
                                       " bytes, more than the " + std::to_string(limit) + whose);
    };
    // A bound equal to a limit passes. Memory is tested first, so its message wins when both are
    // exceeded.
    if (bound > memoryLeft) {
        refuse(memoryLeft, " the program can still take");
    }
    if (bound > kLargestShownPage) {
        refuse(kLargestShownPage, " the view can show");
    }
}

}  // namespace quorbel
