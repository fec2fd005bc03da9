#pragma once

// The Qt widgets behind the framework's windows and controls, for the framework's tests, which
// drive them as a user would (click, type, resize, close). The program never includes this.

class QMenuBar;
class QWidget;

namespace ui {

class RectControl;
class Window;

namespace qt {

// The window's frame: the top-level widget that the user moves, resizes and closes.
QWidget* FrameOf(const Window& window);
// The content area that holds the controls, below the menu bar.
QWidget* ContentOf(const Window& window);
// The menu bar shown in the window, or null.
QMenuBar* MenuBarOf(const Window& window);
// The control's widget, or null before its Constructor.
QWidget* WidgetOf(const RectControl& control);

}  // namespace qt
}  // namespace ui
