/*
 * Passes each request straight on to the framework's internal access structs, so that tests reach
 * the Qt widgets without including those internal headers.
 */
#include "framework/ui/testing/QtAccess.h"

#include "ControlAccess.h"
#include "WindowAccess.h"

namespace ui::qt {

QWidget* FrameOf(const Window& window) {
    return detail::WindowAccess::FrameOf(window);
}

QWidget* ContentOf(const Window& window) {
    return detail::WindowAccess::ContentOf(window);
}

QMenuBar* MenuBarOf(const Window& window) {
    return detail::WindowAccess::MenuBarOf(window);
}

QWidget* WidgetOf(const RectControl& control) {
    return detail::ControlAccess::WidgetOf(control);
}

}  // namespace ui::qt
