#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

class QWidget;

namespace ui {

class Window;

namespace detail {
struct ControlAccess;
struct WidgetLink;
}  // namespace detail

// A control: a rectangle of its window's content area, with its design properties, its
// connected events and its handlers for named menu items. Its window holds it; it holds no
// reference to its window, so a window can always go when it is closed.
//
// Bounds are in pixels of the content area. When the window's size changes, a control keeps
// its distance to every edge it is locked to: locked left and right it grows with the window,
// locked right only it moves with the right edge, locked to neither it stays where it is (the
// same for top and bottom).
class RectControl : public rt::Object {
    RT_OBJECT(RectControl)

public:
    static constexpr int32_t kKeyDownEvent = 9;

    ~RectControl() override;

    // The framework constructor of every control: makes the control's widget, in the window the
    // control was made for (Window.__New), or for the window that it is added to later.
    virtual void Constructor();

    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name);
    int32_t Index() const noexcept { return index_; }
    void SetIndex(int32_t index);
    int32_t TabPanelIndex() const noexcept { return tabPanelIndex_; }
    void SetTabPanelIndex(int32_t index);
    const std::string& InitialParent() const noexcept { return initialParent_; }
    void SetInitialParent(std::string parent);

    // The current bounds, after any move or resize that the lock flags made.
    int32_t Left() const noexcept { return current_.left; }
    void SetLeft(int32_t left);
    int32_t Top() const noexcept { return current_.top; }
    void SetTop(int32_t top);
    int32_t Width() const noexcept { return current_.width; }
    void SetWidth(int32_t width);
    int32_t Height() const noexcept { return current_.height; }
    void SetHeight(int32_t height);

    bool LockLeft() const noexcept { return lockLeft_; }
    void SetLockLeft(bool lock);
    bool LockTop() const noexcept { return lockTop_; }
    void SetLockTop(bool lock);
    bool LockRight() const noexcept { return lockRight_; }
    void SetLockRight(bool lock);
    bool LockBottom() const noexcept { return lockBottom_; }
    void SetLockBottom(bool lock);

    // Keyboard focus moves through the controls with TabStop, in the order of their TabIndex.
    int32_t TabIndex() const noexcept { return tabIndex_; }
    void SetTabIndex(int32_t index);
    bool TabStop() const noexcept { return tabStop_; }
    void SetTabStop(bool tabStop);

    bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    bool AutoDeactivate() const noexcept { return autoDeactivate_; }
    void SetAutoDeactivate(bool autoDeactivate);
    // Shown as the control's tooltip.
    const std::string& HelpTag() const noexcept { return helpTag_; }
    void SetHelpTag(std::string helpTag);

    void SetFocus();

    // The control's handler for the menu item of that name, called with the control as its target
    // and no arguments; it answers True when it has handled the command. A later handler for the
    // same name replaces the earlier one.
    void _AddMenuHandler(std::string itemName, rt::Routine handler);

    // KeyDown's stub: (the control, the key as text); the handler's Boolean is the event's result,
    // True keeping the key from the control.
    static rt::Value KeyDownStub(const rt::Delegate& delegate,
                                 std::span<const rt::Value> arguments);

    // The record of Control, RectControl's base: the properties every control has.
    static const rt::ClassRecord& BuildControlClassRecord();

protected:
    struct Bounds {
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 80;
        int32_t height = 22;
    };

    RectControl();

    // The control's widget, made without a parent; the framework places it.
    virtual QWidget* MakeWidget() = 0;
    // Shows the control's own state on its newly made widget.
    virtual void ShowState() {}
    // Whether the control can take the keyboard focus at all.
    virtual bool TakesFocus() const noexcept { return true; }
    // The rectangle the widget covers.
    virtual Bounds WidgetBounds() const noexcept { return current_; }

    // Null before Constructor, and once the window's widgets are gone.
    QWidget* Widget() const noexcept;
    void PlaceWidget();

private:
    friend struct detail::ControlAccess;

    // Takes the current bounds and the content size as the base the lock flags work from.
    void Rebase();
    void FollowContainer(int32_t containerWidth, int32_t containerHeight);
    void ShowCommonState();
    void UpdateFocusPolicy();
    void TabOrderChanged();

    rt::WeakRef<Window> owner_;
    std::unique_ptr<detail::WidgetLink> link_;

    std::string name_;
    int32_t index_ = 0;
    int32_t tabPanelIndex_ = 0;
    std::string initialParent_;

    Bounds current_;
    Bounds base_;            // the bounds the lock flags move from
    int32_t baseWidth_ = 0;  // the content size when base_ was taken
    int32_t baseHeight_ = 0;
    bool lockLeft_ = false;
    bool lockTop_ = false;
    bool lockRight_ = false;
    bool lockBottom_ = false;

    int32_t tabIndex_ = 0;
    bool tabStop_ = true;
    bool enabled_ = true;
    bool visible_ = true;
    bool autoDeactivate_ = true;
    std::string helpTag_;

    std::map<std::string, rt::Routine, std::less<>> menuHandlers_;
};

}  // namespace ui
