/*
 * Polls a condition between 25 ms turns of a nested Qt event loop.
 */
#include "Poll.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace e2e {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const QDeadlineTimer timer(deadline);
    while (!done()) {
        // Tested after done(), so a condition that already holds succeeds even with a zero
        // deadline.
        if (timer.hasExpired()) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(25), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

}  // namespace e2e
