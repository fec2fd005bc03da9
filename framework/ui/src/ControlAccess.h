#pragma once

// The framework's own way into its controls, for the window, the menus and the controls' events.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"
#include "framework/ui/RectControl.h"

class QWidget;

namespace ui {
class Window;
}

namespace ui::detail {

struct ControlAccess {
    // Makes the control one of the window's: its widget goes into the window's content area.
    static void Attach(RectControl& control, Window& window);
    static void SetOwner(RectControl& control, Window& window);
    static void FollowContainer(RectControl& control, int32_t width, int32_t height);
    static QWidget* WidgetOf(const RectControl& control) noexcept;
    // Whether the control takes part in the keyboard focus order.
    static bool InFocusOrder(const RectControl& control) noexcept;
    // Runs the control's handler for the menu item; nullopt when it has none for that name.
    static std::optional<bool> RunMenuHandler(RectControl& control, std::string_view itemName);
    // The control whose widget is `widget` or holds it, or null.
    static RectControl* ControlForWidget(const QWidget* widget) noexcept;
};

// Raises a connected event of the control, with the control and then `rest` as its arguments,
// as program code: what escapes the handler goes to the report of unhandled exceptions. The
// handler's result; nullopt when nothing is connected or the handler raised.
std::optional<rt::Value> RaiseControlEvent(RectControl& control, int32_t eventNumber,
                                           std::span<const rt::Value> rest = {});

}  // namespace ui::detail
