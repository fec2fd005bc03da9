#include "chart/ChartSizeRewrite.h"

#include <string_view>

#include "framework/runtime/Text.h"

namespace quorbel {

namespace {

constexpr std::string_view kWidthKey = "'width'                  : ";
constexpr std::string_view kHeightText = ",  'height'                 : ";
constexpr std::string_view kSizeEnd = ",  ";
constexpr std::string_view kTooltipKey = "'tooltip'";

}  // namespace

bool RewriteChartSize(std::string& page, ChartSize size) {
    const std::string_view text = page;
    // A page made by BuildChartPage has the key where its fixed tail begins, so look there before
    // searching backward byte by byte.
    size_t tooltip = text.size() - kChartPageTailLength;
    if (text.size() < kChartPageTailLength ||
        text.compare(tooltip, kTooltipKey.size(), kTooltipKey) != 0) {
        tooltip = text.rfind(kTooltipKey);
    }
    if (tooltip == std::string_view::npos || tooltip < kWidthKey.size()) {
        return false;
    }
    const size_t width = text.rfind(kWidthKey, tooltip - kWidthKey.size());
    if (width == std::string_view::npos) {
        return false;
    }
    std::string stretch;
    stretch.reserve(kHeightText.size() + kSizeEnd.size() + 2 * 11);
    rt::AppendCStr(stretch, size.width);
    stretch += kHeightText;
    rt::AppendCStr(stretch, size.height);
    stretch += kSizeEnd;
    const size_t from = width + kWidthKey.size();
    page.replace(from, tooltip - from, stretch);
    return true;
}

}  // namespace quorbel
