#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace ui {

class MenuBar;
class RectControl;

namespace detail {
struct WindowAccess;
struct WindowNative;
}  // namespace detail

// A window: a content area that holds the controls, with the window's menu bar above it.
//
// Constructor builds the window through its class's event table: Layout, then CreateControls.
// A design with Visible True opens the window at the end of construction, otherwise the first
// Show does; Open is raised once, when the window opens. Once open, Resized follows every change
// of the content area's size, with the locked controls already moved. The framework holds every
// constructed window until it is closed, and lets go of it after its close has been handled;
// closing the last open window ends the run.
class Window : public rt::Object {
    RT_OBJECT(Window)

public:
    static constexpr int32_t kCreateControlsEvent = 7;
    static constexpr int32_t kLayoutEvent = 16;
    static constexpr int32_t kOpenEvent = 27;
    static constexpr int32_t kResizedEvent = 29;

    ~Window() override;

    // The default construction. The construction events run on the caller's stack: what they
    // raise leaves Constructor, and the framework then does not hold the window.
    virtual void Constructor();
    // Opens the window, or brings it to the front when it is open.
    void Show();

    // The frame's position on the screen, in pixels.
    int32_t Top() const;
    void SetTop(int32_t top);
    int32_t Left() const;
    void SetLeft(int32_t left);
    // The content area's size; the menu bar adds to the window's outer height.
    int32_t Width() const;
    void SetWidth(int32_t width);
    int32_t Height() const;
    void SetHeight(int32_t height);
    int32_t MinWidth() const noexcept { return minWidth_; }
    void SetMinWidth(int32_t width);
    int32_t MinHeight() const noexcept { return minHeight_; }
    void SetMinHeight(int32_t height);
    int32_t MaxWidth() const noexcept { return maxWidth_; }
    void SetMaxWidth(int32_t width);
    int32_t MaxHeight() const noexcept { return maxHeight_; }
    void SetMaxHeight(int32_t height);

    const std::string& Title() const noexcept { return title_; }
    void SetTitle(std::string title);
    bool CloseButton() const noexcept { return closeButton_; }
    void SetCloseButton(bool shown);
    bool Resizeable() const noexcept { return resizeable_; }
    void SetResizeable(bool resizeable);
    bool MaximizeButton() const noexcept { return maximizeButton_; }
    void SetMaximizeButton(bool shown);
    bool MinimizeButton() const noexcept { return minimizeButton_; }
    void SetMinimizeButton(bool shown);
    // True shows the window (once it is constructed); False hides it without closing it.
    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);
    bool HasBackColor() const noexcept { return hasBackColor_; }
    void SetHasBackColor(bool hasBackColor);
    rt::Color BackColor() const noexcept { return backColor_; }
    void SetBackColor(rt::Color color);

    // Kept and read back; they select nothing on this platform.
    int32_t Frame() const noexcept { return frame_; }
    void SetFrame(int32_t frame) { frame_ = frame; }
    int32_t MacProcId() const noexcept { return macProcId_; }
    void SetMacProcId(int32_t id) { macProcId_ = id; }
    int32_t Placement() const noexcept { return placement_; }
    void SetPlacement(int32_t placement) { placement_ = placement; }
    bool FullScreenButton() const noexcept { return fullScreenButton_; }
    void SetFullScreenButton(bool shown) { fullScreenButton_ = shown; }
    bool Composite() const noexcept { return composite_; }
    void SetComposite(bool composite) { composite_ = composite; }
    bool LiveResize() const noexcept { return liveResize_; }
    void SetLiveResize(bool live) { liveResize_ = live; }
    bool FullScreen() const noexcept { return fullScreen_; }
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    bool MenuBarVisible() const noexcept { return menuBarVisible_; }
    void SetMenuBarVisible(bool visible) { menuBarVisible_ = visible; }

    // The bar shown as this window's menu bar, or nil. A bar may serve several windows.
    rt::Ref<ui::MenuBar> MenuBar() const;
    void SetMenuBar(rt::Ref<ui::MenuBar> bar);

    // A new, not yet constructed object of the class; a control is made for this window.
    rt::Ref<rt::Object> __New(const rt::ClassRecord& controlClass);
    // The window holds the control under the name from now on; a second control of the same
    // name takes the name's place.
    void _AddControl(std::string name, rt::Ref<RectControl> control);
    // The control registered under the name, or nil.
    virtual rt::Ref<rt::Object> _ControlByName(std::string_view name) const;

    // The window of the class of that name that the framework holds, or nil.
    static rt::Ref<Window> _GetImplicitWindow(std::string_view className);

protected:
    Window();

private:
    friend struct detail::WindowAccess;

    void ApplySize();
    void ApplySizeLimits();
    void ApplyWindowFlags();
    void ApplyBackColor();
    void OpenNow();

    std::unique_ptr<detail::WindowNative> native_;
    std::vector<std::pair<std::string, rt::Ref<RectControl>>> controls_;
    rt::Ref<ui::MenuBar> menuBar_;

    int32_t width_ = 300;
    int32_t height_ = 300;
    int32_t minWidth_ = 64;
    int32_t minHeight_ = 64;
    int32_t maxWidth_ = 32000;
    int32_t maxHeight_ = 32000;
    std::string title_;
    bool closeButton_ = true;
    bool resizeable_ = true;
    bool maximizeButton_ = true;
    bool minimizeButton_ = true;
    bool visible_ = true;
    bool hasBackColor_ = false;
    rt::Color backColor_{{0xff, 0xff, 0xff, 0x00}};
    int32_t frame_ = 0;
    int32_t macProcId_ = 0;
    int32_t placement_ = 0;
    bool fullScreenButton_ = false;
    bool composite_ = false;
    bool liveResize_ = true;
    bool fullScreen_ = false;
    bool menuBarVisible_ = true;

    bool constructed_ = false;
    bool open_ = false;
    bool closed_ = false;
};

}  // namespace ui
