#include "XvfbDisplay.h"

#include "Poll.h"

#include <signal.h>
#include <sys/prctl.h>

namespace e2e {

XvfbDisplay::XvfbDisplay() {
    // -displayfd writes the number of the display it found free to that descriptor once it
    // accepts clients; -noreset keeps it up between one program and the next.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments(
        {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24"});
    // A test that ctest kills at its timeout leaves no server behind.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.start();
    if (!server_.waitForStarted()) {
        error_ = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return;
    }
    QByteArray announced;
    const bool ready = WaitUntil([&] {
        announced += server_.readAllStandardOutput();
        return announced.contains('\n') || server_.state() != QProcess::Running;
    });
    bool isNumber = false;
    const int display = announced.trimmed().toInt(&isNumber);
    if (!ready || !isNumber) {
        error_ = QStringLiteral("Xvfb announced no display within the deadline; it said: ") +
                 QString::fromLocal8Bit(announced + server_.readAllStandardError());
        return;
    }
    name_ = QStringLiteral(":%1").arg(display);
}

XvfbDisplay::~XvfbDisplay() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}

}  // namespace e2e
