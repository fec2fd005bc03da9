#pragma once

#include <string>

#include "ChartPage.h"

namespace quorbel {

// Rewrites the chart size of a page that BuildChartPage made, in place: the text between the width
// key and the tooltip key becomes the new width and height, exactly as a page made at that size
// has it. Both keys are found from the page's end, where they stand, so the cost does not depend
// on the page's length. A page without the two keys in that order is left as it is, and the
// result is false.
bool RewriteChartSize(std::string& page, ChartSize size);

}  // namespace quorbel
