#pragma once

// Where a test's recorder collects what would need a person at the screen: while one is set, the
// operation appends what it was given and returns at once. Null in the program; the test seams
// set them.

#include <string>
#include <vector>

namespace ui::detail {

inline std::vector<std::string>* recordedMessageBoxTexts = nullptr;
inline std::vector<std::string>* recordedShownUrls = nullptr;

}  // namespace ui::detail
