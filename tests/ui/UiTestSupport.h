#pragma once

// What the user-interface tests share: a window class whose construction events and window
// events run what the test gives it, and the program's own helper that makes controls.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/Window.h"
#include "framework/ui/WindowControls.h"

namespace uitest {

// A window whose Layout, CreateControls, Open and Resized run the test's functions, and that
// logs every event it gets. Set the functions before Constructor.
class ScriptedWindow : public ui::Window {
    RT_OBJECT(ScriptedWindow)

public:
    ~ScriptedWindow() override { --living; }

    std::function<void(ScriptedWindow&)> onLayout;
    std::function<void(ScriptedWindow&)> onCreateControls;
    std::function<void(ScriptedWindow&)> onOpen;
    std::function<void(ScriptedWindow&)> onResized;
    std::vector<std::string> log;

    void Layout();
    void CreateControls();
    void Open();
    void Resized();

    static inline int living = 0;

protected:
    ScriptedWindow() { ++living; }
};

// Controls are made as the program makes them.
using ui::MakeControl;

// Connects a control's event to a function of the test, with the event's stub.
template <class Control, class Result, class... Arguments>
void Connect(const rt::Ref<Control>& control, int32_t eventNumber, rt::EventStub stub,
             std::function<Result(Arguments...)> handler) {
    rt::Routine routine = [handler](rt::Object*, std::span<const rt::Value> arguments) {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->rt::Value {
            if constexpr (std::is_void_v<Result>) {
                handler(rt::FromValue<std::remove_cvref_t<Arguments>>(arguments[I])...);
                return {};
            } else {
                return rt::ToValue<Result>(
                    handler(rt::FromValue<std::remove_cvref_t<Arguments>>(arguments[I])...));
            }
        }
        (std::index_sequence_for<Arguments...>{});
    };
    rt::RuntimeAddEventHandler(
        control, eventNumber, stub,
        rt::RuntimeCreateDelegate(&rt::InvokeRoutine, std::move(routine), nullptr, "( test )", 1));
}

// Processes events until the condition holds or the time is up; the condition's last answer.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Processes the events that are due now, the posted ones included.
void ProcessEvents();

// The tests' main: the framework's own start (RuntimeInit) makes the application object, as the
// program's main does, then `prepare` runs and the tests with it. Listing the tests needs no
// display, so it starts nothing.
int RunTests(int argc, char** argv, const std::function<void()>& prepare = {});

}  // namespace uitest
