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
    static void ShownOn(MenuBar& bar, Window& window);
    static void NoLongerShownOn(MenuBar& bar, Window& window);
};

}  // namespace ui::detail
