#pragma once

#include <string_view>

namespace ui {

// Hands the web address to the desktop, which opens it in the default browser.
void ShowURL(std::string_view url);

}  // namespace ui
