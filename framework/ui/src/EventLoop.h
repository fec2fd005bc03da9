#pragma once

#include <functional>

// The framework's side of the event loop, for its own sources.

namespace ui::detail {

// True while RuntimeRun's loop runs.
bool EventLoopRunning() noexcept;
void SetEventLoopRunning(bool running) noexcept;
// Ends RuntimeRun's loop; nothing happens when it is not running.
void QuitEventLoop();

// The background-task yield: processes pending events, user input excepted, at most every
// few milliseconds, and looks at the clock only every so many calls.
void YieldToEventLoop();

// True while a yield processes events: the program's handler that yielded is still running.
bool Yielding() noexcept;
// Runs the work now, or, inside a yield, once the handler that yielded has returned to the
// event loop: the framework's events (Resized, DocumentComplete) never run inside another
// handler of the program.
void RunOutsideYield(std::function<void()> work);
// Drops the work still waiting, at the end of a run: the application object that would have run
// it goes, and the next run starts with none.
void ForgetDeferredWork() noexcept;

// Follows presses and releases of keys across the application, for Keyboard.
void InstallKeyTracking();
// Takes every key for up: their releases may never come to us (a modal box has ended).
void ForgetHeldKeys() noexcept;

// While a menu command runs, the menus it came from must stay.
class MenuCommandScope {
public:
    MenuCommandScope() noexcept;
    ~MenuCommandScope();
    MenuCommandScope(const MenuCommandScope&) = delete;
    MenuCommandScope& operator=(const MenuCommandScope&) = delete;

    static bool Running() noexcept;
};

}  // namespace ui::detail
