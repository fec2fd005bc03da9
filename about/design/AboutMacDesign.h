#pragma once

#include <string>

namespace quorbel {

// The About window's design: its own property list and one for each of its six controls, in
// the order the window makes them. Each returns the finished bytes, ready for _SetProperties.
std::string AboutMacWindowDesign();

std::string PbBookDesign();
std::string LbCopyrightDesign();
std::string LbBookPitchDesign();
std::string PbAppDesign();
std::string Line1Design();
std::string Label1Design();

// The two composed label texts, lines separated by one carriage return each: the program's
// notice (name, "by", author, copyright line) and the rest of the book recommendation.
std::string AboutNoticeText();
std::string AboutRecommendationText();

}  // namespace quorbel
