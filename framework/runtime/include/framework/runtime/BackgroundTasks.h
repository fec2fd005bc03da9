#pragma once

namespace rt {

using BackgroundTaskHook = void (*)();

namespace detail {
extern BackgroundTaskHook backgroundTaskHook;
}

// Installs what a yield runs (the user interface binds it to its event loop); null runs nothing.
// Returns the hook it replaces.
BackgroundTaskHook SetBackgroundTaskHook(BackgroundTaskHook hook) noexcept;

// Gives the framework's background tasks their turn; called once per pass of a long loop, so with
// no hook installed it is one test of a pointer.
inline void YieldToBackgroundTasks() {
    if (detail::backgroundTaskHook != nullptr) {
        detail::backgroundTaskHook();
    }
}

}  // namespace rt
