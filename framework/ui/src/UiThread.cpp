/*
 * Tells whether the caller runs on the user interface's thread, and throws for callers that must.
 */
#include "UiThread.h"

#include <string>

#include "framework/runtime/Exceptions.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

namespace ui::detail {

bool OnMainThread() noexcept {
    if (const QCoreApplication* application = QCoreApplication::instance()) {
        return QThread::currentThread() == application->thread();
    }
    // On Linux the first thread's id equals the process id, so this works without Qt.
    return ::gettid() == ::getpid();
}

void CheckMainThread(std::string_view operation) {
    if (!OnMainThread()) {
        throw rt::ThreadAccessingUIException(std::string(operation) +
                                             " called off the user interface's thread");
    }
}

}  // namespace ui::detail
