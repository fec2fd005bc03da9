/*
 * Remembers which windows show each menu bar, and weakly which bar was shown last: that one counts
 * as the application's bar.
 */
#include "framework/ui/MenuBar.h"

#include <algorithm>

#include "MenuAccess.h"

namespace ui {

MenuBar::~MenuBar() = default;

const rt::ClassRecord& MenuBar::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("MenuBar", &MenuItem::BuildClassRecord()).Factory<MenuBar>().Build();
    return record;
}

namespace detail {
namespace {

rt::WeakRef<MenuBar>& ApplicationBarLink() {
    static auto* bar = new rt::WeakRef<MenuBar>;
    return *bar;
}

}  // namespace

// A bar shown again on the same window is listed once, yet becomes the application's bar again.
void MenuAccess::ShownOn(MenuBar& bar, Window& window) {
    if (std::find(bar.windows_.begin(), bar.windows_.end(), &window) == bar.windows_.end()) {
        bar.windows_.push_back(&window);
    }
    ApplicationBarLink() = rt::WeakRef<MenuBar>(bar);
}

// The application link stays: a bar taken off its last window can still be the application's.
void MenuAccess::NoLongerShownOn(MenuBar& bar, Window& window) {
    bar.windows_.erase(std::remove(bar.windows_.begin(), bar.windows_.end(), &window),
                       bar.windows_.end());
}

rt::Ref<MenuBar> MenuAccess::ApplicationBar() {
    return ApplicationBarLink().Lock();
}

}  // namespace detail
}  // namespace ui
