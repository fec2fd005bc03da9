#pragma once

// The framework's own way into its menus, for the windows that show them.

#include <vector>

#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"

namespace ui {
class Window;
}

namespace ui::detail {

struct MenuAccess {
    static const std::vector<rt::Ref<MenuItem>>& ItemsOf(const MenuItem& item) noexcept {
        return item.items_;
    }
    static std::vector<Window*> WindowsOf(const MenuBar& bar) { return bar.windows_; }
    // A bar shown on a window becomes the application's bar, whose commands every window
    // without a bar of its own carries, undrawn.
    static void ShownOn(MenuBar& bar, Window& window);
    static void NoLongerShownOn(MenuBar& bar, Window& window);
    // The bar last shown on a window while it lives, or nil; the program holds it.
    static rt::Ref<MenuBar> ApplicationBar();
};

}  // namespace ui::detail
