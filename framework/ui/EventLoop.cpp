#include "framework/ui/EventLoop.h"

#include <chrono>
#include <cstdint>

#include "framework/ui/UiThread.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace ui::detail {
namespace {

bool loopRunning = false;
int menuCommands = 0;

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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    lastProcessed = std::chrono::steady_clock::now();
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
