#pragma once

// The framework's own way into its windows, for the controls, the menus and the run.

#include <cstdint>
#include <utility>

#include "framework/runtime/Object.h"
#include "framework/ui/Window.h"

class QMenuBar;
class QWidget;

namespace ui::detail {

struct WindowAccess {
    static QWidget* FrameOf(const Window& window) noexcept;
    static QWidget* ContentOf(const Window& window) noexcept;
    static QMenuBar* MenuBarOf(const Window& window) noexcept;
    static std::pair<int32_t, int32_t> ContentSize(const Window& window) noexcept;
    static void UpdateFocusOrder(Window& window);
    // Builds the window's menus anew: its own bar, or else the application bar's commands.
    static void RebuildMenus(Window& window);
    // Rebuilds the menus of every held window that has no bar of its own.
    static void RebuildSharedCommands();
    // The frame's widget calls these.
    static void FrameResized(Window& window);
    // Moves the locked controls, then raises Resized once the window is open.
    static void ContentResizedTo(Window& window, int32_t width, int32_t height);
    static void Closed(Window& window);
    static bool IsOpen(const Window& window) noexcept { return window.open_; }
    // Lets go of every window the framework holds; their finalisers run.
    static void ReleaseHeldWindows();
    static bool AnyWindowOpen() noexcept;
};

}  // namespace ui::detail
