/*
 * Keeps one process-wide hook pointer, null until set; setting it hands back the previous one.
 */
#include "framework/runtime/BackgroundTasks.h"

#include <utility>

namespace rt {

namespace detail {
BackgroundTaskHook backgroundTaskHook = nullptr;
}

BackgroundTaskHook SetBackgroundTaskHook(BackgroundTaskHook hook) noexcept {
    return std::exchange(detail::backgroundTaskHook, hook);
}

}  // namespace rt
