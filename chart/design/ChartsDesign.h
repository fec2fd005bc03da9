#pragma once

#include <string>

namespace quorbel {

// The chart window's design: its own property list and one for each of its ten controls, in
// the order the window makes them. Each returns the finished bytes, ready for _SetProperties.
std::string ChartsWindowDesign();

std::string PbGraphDesign();
std::string LbFlipsDesign();
std::string LbStartingPriceDesign();
std::string HtmlChartDesign();
std::string TfPriceDesign();
std::string LbPerFlipDesign();
std::string TfFlipDesign();
std::string TfNumberDesign();
std::string LbGraphsDesign();
std::string PbBackDesign();

}  // namespace quorbel
