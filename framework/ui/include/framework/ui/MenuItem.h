#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"

namespace ui {

namespace detail {
struct MenuAccess;
}

// An item of a menu tree: a command, a separator (Text "-") or, once it has items of its own, a
// menu. "&" in the text marks the mnemonic; a shortcut such as "Cmd+X" uses the platform's
// command modifier, Ctrl here. Choosing an item sends it to the focused control's handler for
// the item's name; a command left unhandled gets the platform's standard editing action.
// A new item needs nothing from Constructor: every value is set when the object is made.
class MenuItem : public rt::Object {
    RT_OBJECT(MenuItem)

public:
    ~MenuItem() override;

    // The default constructor.
    virtual void Constructor();

    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name);
    const std::string& Text() const noexcept { return text_; }
    void SetText(std::string text);
    const std::string& KeyboardShortcut() const noexcept { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut);
    // Kept and read back: items are always enabled here.
    bool AutoEnable() const noexcept { return autoEnable_; }
    void SetAutoEnable(bool autoEnable);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);

    // Adds the item after the items already there.
    void Append(rt::Ref<MenuItem> item);
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // The item at the index, or nil outside 0..Count()-1.
    rt::Ref<MenuItem> Item(int32_t index) const;
    // The item of that name directly under this one, or nil.
    rt::Ref<MenuItem> Child(std::string_view name) const;
    // The first item of that name anywhere under this one, depth first, or nil.
    virtual rt::Ref<MenuItem> _Lookup(std::string_view name) const;

protected:
    MenuItem();

private:
    friend struct detail::MenuAccess;

    // Tells the windows that show this item's tree that it has changed.
    void Changed();

    MenuItem* parent_ = nullptr;
    std::vector<rt::Ref<MenuItem>> items_;
    std::string name_;
    std::string text_;
    std::string shortcut_;
    bool autoEnable_ = false;
    bool visible_ = true;
};

}  // namespace ui
