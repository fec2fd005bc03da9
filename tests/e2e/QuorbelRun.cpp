#include "QuorbelRun.h"

#include "Poll.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <signal.h>
#include <sys/prctl.h>

namespace e2e {
namespace {

bool WriteExecutable(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

QByteArray ShellQuoted(const QString& text) {
    return "'" + text.toLocal8Bit().replace("'", "'\\''") + "'";
}

}  // namespace

QuorbelRun::QuorbelRun(const QString& program, const QString& display, const QString& loaderUrl) {
    if (!scratch_.isValid()) {
        error_ = QStringLiteral("no scratch folder: ") + scratch_.errorString();
        return;
    }
    const QDir scratch(scratch_.path());
    for (const char* folder : {"tmp", "home", "runtime", "browser"}) {
        if (!scratch.mkdir(QString::fromLatin1(folder))) {
            error_ = QStringLiteral("cannot make ") + scratch.filePath(QString::fromLatin1(folder));
            return;
        }
    }
    // Qt wants the runtime folder private; without one it would make one in the temporary folder.
    QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Qt hands a web address to xdg-open, or failing that to the browsers it knows by name.
    const QByteArray browser = "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " +
                               ShellQuoted(scratch.filePath(QStringLiteral("browser.log"))) + "\n";
    for (const char* name : {"xdg-open", "x-www-browser", "sensible-browser"}) {
        if (!WriteExecutable(scratch.filePath(QStringLiteral("browser/") + QLatin1String(name)),
                             browser)) {
            error_ = QStringLiteral("cannot write the stand-in browser");
            return;
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME",
                             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "BROWSER",
                             "DEFAULT_BROWSER", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QUORBEL_E2E_LOADER_URL"), loaderUrl);
    environment.insert(QStringLiteral("TMPDIR"), scratch.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       scratch.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PATH"), scratch.filePath(QStringLiteral("browser")) + ":" +
                                                   environment.value(QStringLiteral("PATH")));
    // Only in effect when the program is built with the sanitizers. Chromium inside the engine
    // is not: it frees some objects with a sized delete of another size. The leak check at exit
    // is off for the program: stopping the engine's threads for it crashed the checker itself
    // now and then ("Tracer caught signal 11"); the window tests check leaks with the engine.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("new_delete_type_mismatch=0:detect_leaks=0"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(scratch.filePath(QStringLiteral("home")));
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(&process_, &QProcess::readyReadStandardError, &process_,
                     [this] { Collect(); });
    // A test that ctest kills at its timeout leaves no program behind. The quit signals reach
    // the program as they reach one started from a desktop, whatever the test inherited.
    process_.setChildProcessModifier([] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            ::signal(signal, SIG_DFL);
        }
    });
    process_.start(program, {});
    if (!process_.waitForStarted()) {
        error_ = QStringLiteral("cannot start ") + program + ": " + process_.errorString();
    }
}

QuorbelRun::~QuorbelRun() {
    if (Running()) {
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
}

bool QuorbelRun::WaitForExit() {
    return WaitUntil([this] { return !Running(); });
}

void QuorbelRun::Collect() {
    stderr_ += process_.readAllStandardError();
}

QString QuorbelRun::Stderr() {
    Collect();
    return QString::fromLocal8Bit(stderr_);
}

QStringList QuorbelRun::TemporaryEntries() const {
    return QDir(ScratchPath(QStringLiteral("tmp")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QStringList QuorbelRun::BrowserCalls() const {
    QFile log(ScratchPath(QStringLiteral("browser.log")));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString QuorbelRun::ScratchPath(const QString& name) const {
    return QDir(scratch_.path()).filePath(name);
}

}  // namespace e2e
