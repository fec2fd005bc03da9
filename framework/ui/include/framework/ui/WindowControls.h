#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/PropertyList.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/Window.h"

namespace ui {

// Makes one control of a window: made through the window, constructed, registered under its name,
// fetched back by that name with a class test, and given its design in one call (an empty design
// leaves the control as made). Gives the control as fetched.
template <class Control>
rt::Ref<Control> MakeControl(ui::Window& window, std::string_view name,
                             std::string_view design = {}) {
    {
        rt::Ref<Control> made =
            rt::RuntimeCheckCast<Control>(window.__New(Control::BuildClassRecord()));
        made->Constructor();
        window._AddControl(std::string(name), made);
    }
    rt::Ref<Control> control = rt::RuntimeCheckCast<Control>(window._ControlByName(name));
    rt::_SetProperties(control, design);
    return control;
}

// Connects a control's event, by its number, to a handler method of the window.
template <class Control, class Window, class Result, class... Arguments>
void ConnectControlEvent(Window& window, std::string_view name, int32_t eventNumber,
                         rt::EventStub stub, Result (Window::*handler)(Arguments...),
                         std::string parameters) {
    rt::Ref<Control> control = rt::RuntimeCheckCast<Control>(window._ControlByName(name));
    rt::Ref<rt::Delegate> delegate =
        rt::RuntimeCreateDelegate(&rt::InvokeRoutine, rt::MethodRoutine(handler),
                                  rt::RefFrom(window), std::move(parameters), 1);
    rt::RuntimeAddEventHandler(control, eventNumber, stub, delegate);
}

// The implicit instance of a window class: the window of that class that the framework holds,
// or a new one, made from the class's record and constructed, when it holds none.
template <class WindowClass>
rt::Ref<WindowClass> ImplicitWindow() {
    const rt::ClassRecord& record = WindowClass::BuildClassRecord();
    rt::Ref<ui::Window> window = ui::Window::_GetImplicitWindow(record.Name());
    if (!window) {
        window = rt::RuntimeCheckCast<ui::Window>(rt::RuntimeNewObject(record));
        window->Constructor();
    }
    return rt::RuntimeCheckCast<WindowClass>(window);
}

}  // namespace ui
