#pragma once

#include <string_view>

namespace ui {

// Shows the text in a modal message box and returns when the user has dismissed it. A carriage
// return in the text is a line break.
void MsgBox(std::string_view text);

}  // namespace ui
