#include "QuitSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include "EventLoop.h"
#include "framework/ui/Runtime.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace ui::detail {
namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

int wakeRead = -1;
int wakeWrite = -1;
std::array<struct sigaction, kQuitSignals.size()> previousActions{};
std::array<bool, kQuitSignals.size()> caught{};
bool quitRequested = false;

void OnQuitSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already wakes the loop: a byte that does not fit is not missed.
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

void DrainWakePipe() {
    char bytes[64];
    while (::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

void QuitOnSignal() {
    DrainWakePipe();
    // Inside a yield the program's handler that yielded still runs and uses its window: the quit
    // waits until that handler has returned to the event loop.
    RunOutsideYield([] {
        if (EventLoopRunning()) {
            QuitMenuAction();
            return;
        }
        // Start-up: the event loop is not to start, and a message box may be waiting.
        quitRequested = true;
        QCoreApplication::exit(0);
    });
}

}  // namespace

void InstallQuitSignals() {
    if (wakeRead < 0) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            return;
        }
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    DrainWakePipe();
    quitRequested = false;

    static QPointer<QSocketNotifier> notifier;
    if (notifier == nullptr && QCoreApplication::instance() != nullptr) {
        notifier =
            new QSocketNotifier(wakeRead, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, &QuitOnSignal);
    }

    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (caught[i] || ::sigaction(kQuitSignals[i], nullptr, &previousActions[i]) != 0 ||
            previousActions[i].sa_handler == SIG_IGN) {
            continue;
        }
        caught[i] = ::sigaction(kQuitSignals[i], &action, nullptr) == 0;
    }
}

void RemoveQuitSignals() noexcept {
    for (size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (caught[i]) {
            ::sigaction(kQuitSignals[i], &previousActions[i], nullptr);
            caught[i] = false;
        }
    }
}

bool TakeQuitRequest() noexcept {
    return std::exchange(quitRequested, false);
}

}  // namespace ui::detail
