/*
 * Keeps menu items as a tree in which a parent holds counted references to its children in items_
 * and each child points back through a plain parent_. Setters for what a menu displays store the
 * value and call Changed, which climbs to the root and, if that is a MenuBar, has the windows
 * showing it rebuild their menus. Names need not be unique: both searches return the first match
 * in item order.
 */
#include "framework/ui/MenuItem.h"

#include <algorithm>
#include <utility>

#include "MenuAccess.h"
#include "UiThread.h"
#include "WindowAccess.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/MenuBar.h"

namespace ui {

MenuItem::MenuItem() = default;

// Children may outlive this item through references held elsewhere. Their plain back pointers are
// cleared so that a later Changed or Append does not climb into freed memory.
MenuItem::~MenuItem() {
    for (const rt::Ref<MenuItem>& item : items_) {
        item->parent_ = nullptr;
    }
}

void MenuItem::Constructor() {
    detail::CheckMainThread("MenuItem.Constructor");
}

void MenuItem::SetName(std::string name) {
    detail::CheckMainThread("MenuItem.Name");
    name_ = std::move(name);
    Changed();
}

void MenuItem::SetText(std::string text) {
    detail::CheckMainThread("MenuItem.Text");
    text_ = std::move(text);
    Changed();
}

void MenuItem::SetKeyboardShortcut(std::string shortcut) {
    detail::CheckMainThread("MenuItem.KeyboardShortcut");
    shortcut_ = std::move(shortcut);
    Changed();
}

void MenuItem::SetAutoEnable(bool autoEnable) {
    detail::CheckMainThread("MenuItem.AutoEnable");
    // Stored only: unlike the other setters, this one rebuilds nothing.
    autoEnable_ = autoEnable;
}

void MenuItem::SetVisible(bool visible) {
    detail::CheckMainThread("MenuItem.Visible");
    visible_ = visible;
    Changed();
}

// An item has at most one parent, so appending one that sits elsewhere moves it. Within one parent
// it goes to the end: with A, B, C, appending A gives B, C, A. The checks come before any change,
// so a throw leaves both trees as they were.
void MenuItem::Append(rt::Ref<MenuItem> item) {
    detail::CheckMainThread("MenuItem.Append");
    if (!item) {
        rt::ThrowNilObjectException("MenuItem.Append with a nil item");
    }
    // An item that holds this one would make a cycle of references.
    for (const MenuItem* above = this; above != nullptr; above = above->parent_) {
        if (above == item.Get()) {
            throw rt::UnsupportedOperationException("A menu item cannot hold itself");
        }
    }
    if (MenuItem* oldParent = item->parent_) {
        auto& siblings = oldParent->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), item), siblings.end());
        // The old parent may hang under another bar, whose windows must drop the item too.
        oldParent->Changed();
    }
    item->parent_ = this;
    items_.push_back(std::move(item));
    Changed();
}

// Counts from 0; an index outside the list gives null.
rt::Ref<MenuItem> MenuItem::Item(int32_t index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(index)];
}

rt::Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    detail::CheckMainThread("MenuItem.Child");
    for (const rt::Ref<MenuItem>& item : items_) {
        if (item->name_ == name) {
            return item;
        }
    }
    return nullptr;
}

rt::Ref<MenuItem> MenuItem::_Lookup(std::string_view name) const {
    detail::CheckMainThread("MenuItem._Lookup");
    for (const rt::Ref<MenuItem>& item : items_) {
        if (item->name_ == name) {
            return item;
        }
        // Depth first: an item's whole subtree is searched before its next sibling, whereas Child
        // stays on one level.
        if (rt::Ref<MenuItem> found = item->_Lookup(name)) {
            return found;
        }
    }
    return nullptr;
}

void MenuItem::Changed() {
    MenuItem* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    if (auto* bar = dynamic_cast<MenuBar*>(root)) {
        // A copy, so the loop does not depend on the bar's own list staying unchanged during the
        // rebuilds.
        const std::vector<Window*> windows = detail::MenuAccess::WindowsOf(*bar);
        for (Window* window : windows) {
            detail::WindowAccess::RebuildMenus(*window);
        }
        if (detail::MenuAccess::ApplicationBar().Get() == bar) {
            detail::WindowAccess::RebuildSharedCommands();
        }
    }
}

const rt::ClassRecord& MenuItem::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("MenuItem", &rt::Object::BuildClassRecord())
            .Method("Constructor", &MenuItem::Constructor)
            .Method("Append", {"MenuItem"})
            .Method("Child", {"String"}, "MenuItem")
            .Method("_Lookup", {"String"}, "MenuItem")
            .Property("Name", &MenuItem::Name, &MenuItem::SetName)
            .Property("Text", &MenuItem::Text, &MenuItem::SetText)
            .Property("KeyboardShortcut", &MenuItem::KeyboardShortcut,
                      &MenuItem::SetKeyboardShortcut)
            .Property("AutoEnable", &MenuItem::AutoEnable, &MenuItem::SetAutoEnable)
            .Property("Visible", &MenuItem::Visible, &MenuItem::SetVisible)
            .Factory<MenuItem>()
            .Build();
    return record;
}

}  // namespace ui
