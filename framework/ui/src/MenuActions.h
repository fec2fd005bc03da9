#pragma once

// What choosing a menu item does.

#include <string>
#include <string_view>

#include "framework/ui/MenuItem.h"
#include "framework/ui/Window.h"

#include <QKeySequence>

class QWidget;

namespace ui::detail {

// The focused control's handler for the item's name, then, when it leaves the command
// unhandled, the platform's standard editing action on the focused widget. A quit item quits.
void ChooseMenuItem(Window& window, MenuItem& item);

// The standard editing command of a menu item name (EditCut and the others); false for a name
// that has none.
bool StandardEditAction(std::string_view itemName, QWidget* target);

// "Cmd+X" with Cmd as the command modifier, Ctrl here.
QKeySequence ShortcutFor(const std::string& shortcut);

}  // namespace ui::detail
