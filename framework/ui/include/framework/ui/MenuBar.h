#pragma once

#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/ui/MenuItem.h"

namespace ui {

class Window;

// The root of a menu tree, shown as the menu bar of every window it is installed on; its items
// are the menus.
class MenuBar : public MenuItem {
    RT_OBJECT(MenuBar)

public:
    ~MenuBar() override;

protected:
    MenuBar() = default;

private:
    friend struct detail::MenuAccess;

    std::vector<Window*> windows_;  // each window takes itself off in its destructor
};

}  // namespace ui
