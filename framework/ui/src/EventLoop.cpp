#include "EventLoop.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "UiThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ui::detail {
namespace {

bool loopRunning = false;
int menuCommands = 0;
bool yielding = false;
bool flushScheduled = false;

// Work that came up inside a yield, oldest first.
std::vector<std::function<void()>>& DeferredWork() {
    static auto* work = new std::vector<std::function<void()>>;
    return *work;
}

// Runs the deferred work from the event loop. Called inside a later yield it waits: that yield
// schedules it again once its events are done, so it is never posted more than once a yield.
void ScheduleDeferredWork() {
    if (flushScheduled || DeferredWork().empty() || QCoreApplication::instance() == nullptr) {
        return;
    }
    flushScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        flushScheduled = false;
        if (yielding) {
            return;
        }
        std::vector<std::function<void()>> work = std::move(DeferredWork());
        DeferredWork().clear();
        for (const std::function<void()>& item : work) {
            item();
        }
        ScheduleDeferredWork();
    });
}

// A yield looks at the clock once in this many calls, and processes events at most once in
// this long: a walk of a million flips stays fast, and the window still repaints.
constexpr uint32_t kCallsPerClockReading = 256;
constexpr std::chrono::milliseconds kEventInterval{10};

}  // namespace

bool EventLoopRunning() noexcept {
    return loopRunning;
}

void SetEventLoopRunning(bool running) noexcept {
    loopRunning = running;
}

void QuitEventLoop() {
    if (loopRunning) {
        QCoreApplication::quit();
    }
}

void YieldToEventLoop() {
    static uint32_t calls = 0;
    static std::chrono::steady_clock::time_point lastProcessed{};
    if (++calls % kCallsPerClockReading != 0) {
        return;
    }
    if (QCoreApplication::instance() == nullptr || !OnMainThread()) {
        return;
    }
    if (std::chrono::steady_clock::now() - lastProcessed < kEventInterval) {
        return;
    }
    // No user input: no command may start while the program's handler is still running.
    yielding = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    yielding = false;
    lastProcessed = std::chrono::steady_clock::now();
    ScheduleDeferredWork();
}

bool Yielding() noexcept {
    return yielding;
}

void RunOutsideYield(std::function<void()> work) {
    if (!yielding) {
        work();
        return;
    }
    DeferredWork().push_back(std::move(work));
}

void ForgetDeferredWork() noexcept {
    DeferredWork().clear();
    flushScheduled = false;
}

MenuCommandScope::MenuCommandScope() noexcept {
    ++menuCommands;
}

MenuCommandScope::~MenuCommandScope() {
    --menuCommands;
}

bool MenuCommandScope::Running() noexcept {
    return menuCommands > 0;
}

}  // namespace ui::detail
