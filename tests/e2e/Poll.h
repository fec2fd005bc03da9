#pragma once

#include <chrono>
#include <functional>

namespace e2e {

// How long any one thing the tests wait for may take: the engine starts slowly, more so under
// the sanitizers.
inline constexpr std::chrono::milliseconds kDeadline = std::chrono::seconds(60);

// Runs the event loop (the chart library's server answers from it) and asks `done` again every
// few milliseconds, until it holds or the deadline passes. Tells whether it held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = kDeadline);

}  // namespace e2e
