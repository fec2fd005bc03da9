#pragma once

#include <QProcess>
#include <QString>

namespace e2e {

// An X server of its own for one test process: Xvfb on the first free display, reachable only
// through its local socket, with one 1280x1024 screen of 24-bit colour. Stopped when destroyed.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty once the server runs; otherwise why it does not.
    const QString& Error() const noexcept { return error_; }
    // The value for DISPLAY, ":N".
    const QString& Name() const noexcept { return name_; }

private:
    QProcess server_;
    QString name_;
    QString error_;
};

}  // namespace e2e
