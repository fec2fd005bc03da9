#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace e2e {

// One run of the program as a person starts it on the test's display, in surroundings of its
// own: a fresh temporary folder, home and runtime folder, a stand-in browser first on PATH that
// writes down each address it is given, and the address of the chart library's stand-in.
class QuorbelRun {
public:
    QuorbelRun(const QString& program, const QString& display, const QString& loaderUrl);
    ~QuorbelRun();
    QuorbelRun(const QuorbelRun&) = delete;
    QuorbelRun& operator=(const QuorbelRun&) = delete;

    // Empty once the program runs; otherwise why it does not.
    const QString& Error() const noexcept { return error_; }
    int64_t Pid() const { return process_.processId(); }
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // Waits for the program to end by itself; false when it is still running at the deadline.
    bool WaitForExit();
    bool Crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
    int ExitCode() const { return process_.exitCode(); }
    // What the program wrote to standard error so far.
    QString Stderr();

    // What is in the program's temporary folder now, hidden entries included.
    QStringList TemporaryEntries() const;
    // The addresses handed to the browser, one per call, in order.
    QStringList BrowserCalls() const;
    // A folder of the run's own for the test's files, outside the program's temporary folder.
    QString ScratchPath(const QString& name) const;

private:
    void Collect();

    QTemporaryDir scratch_;
    QProcess process_;
    QByteArray stderr_;
    QString error_;
};

}  // namespace e2e
