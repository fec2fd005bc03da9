/*
 * Replaces a page's chart size in one splice: it locates the tooltip key, then the last width key
 * before it, and writes all that lies between them anew from a stack buffer.
 */
#include "ChartSizeRewrite.h"

#include <string_view>

#include "framework/runtime/Text.h"

namespace quorbel {

namespace {

// These texts must match the option texts in ChartPage.cpp blank for blank, or the search finds
// nothing.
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
    // On a page shorter than the tail the subtraction above has wrapped, so the length is tested
    // before compare, which throws on a position past the end.
    if (text.size() < kChartPageTailLength ||
        text.compare(tooltip, kTooltipKey.size(), kTooltipKey) != 0) {
        tooltip = text.rfind(kTooltipKey);
    }
    if (tooltip == std::string_view::npos || tooltip < kWidthKey.size()) {
        return false;
    }
    // Starting one key length back finds only a width key that ends at or before the tooltip key,
    // so the replaced length cannot wrap.
    const size_t width = text.rfind(kWidthKey, tooltip - kWidthKey.size());
    if (width == std::string_view::npos) {
        return false;
    }
    char stretch[rt::kMaxCStrInt32 + kHeightText.size() + rt::kMaxCStrInt32 + kSizeEnd.size()];
    char* at = rt::WriteCStr(stretch, size.width);
    at += kHeightText.copy(at, kHeightText.size());
    at = rt::WriteCStr(at, size.height);
    at += kSizeEnd.copy(at, kSizeEnd.size());
    const size_t from = width + kWidthKey.size();
    page.replace(from, tooltip - from, stretch, static_cast<size_t>(at - stretch));
    return true;
}

}  // namespace quorbel
