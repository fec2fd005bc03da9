/*
 * Keeps the list of windows that show a menu bar, which MenuItem::Changed goes through to rebuild
 * their menus. The pointers own nothing, so a window must be taken off before it is destroyed.
 */
#include "framework/ui/MenuBar.h"

#include <algorithm>

#include "framework/ui/MenuAccess.h"

namespace ui {

MenuBar::~MenuBar() = default;

const rt::ClassRecord& MenuBar::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("MenuBar", &MenuItem::BuildClassRecord()).Factory<MenuBar>().Build();
    return record;
}

namespace detail {

void MenuAccess::ShownOn(MenuBar& bar, Window& window) {
    // A window is listed once however often it is reported, so one change does not rebuild its
    // menus twice.
    if (std::find(bar.windows_.begin(), bar.windows_.end(), &window) == bar.windows_.end()) {
        bar.windows_.push_back(&window);
    }
}

void MenuAccess::NoLongerShownOn(MenuBar& bar, Window& window) {
    bar.windows_.erase(std::remove(bar.windows_.begin(), bar.windows_.end(), &window),
                       bar.windows_.end());
}

}  // namespace detail
}  // namespace ui
