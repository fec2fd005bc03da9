/*
 * Drives and inspects the windows of one X display by running command-line tools and, for closing,
 * by talking to the X server directly. Everything that uses a tool goes through Run, which starts
 * it on display_ and waits with a deadline. Queries parse its output and answer with empty results
 * on failure, while actions go through RunChecked, which also records a test failure. Apart from
 * Activate, the actions do not wait for the program to react, so callers have to poll for the
 * effect.
 */
#include "Desktop.h"

#include "Poll.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

QString Hex(WindowId window) {
    return QStringLiteral("0x") + QString::number(window, 16);
}

QString Decimal(WindowId window) {
    return QString::number(window);
}

}  // namespace

Desktop::Answer Desktop::Run(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    // Starts from the test's own environment, so PATH and the rest stay; only DISPLAY is replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    Answer answer;
    if (!process.waitForStarted()) {
        answer.err = process.errorString().toLocal8Bit();
        return answer;
    }
    // The event loop keeps turning meanwhile: the program may be waiting for the chart library.
    if (!WaitUntil([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        // Reaps the killed tool before the QProcess goes out of scope, which must not happen while
        // it still runs.
        process.waitForFinished();
        answer.err = "did not finish within the deadline";
        return answer;
    }
    // False after a crash, when the exit code means nothing; that is why RunChecked tests both.
    answer.ran = process.exitStatus() == QProcess::NormalExit;
    answer.exitCode = process.exitCode();
    answer.out = process.readAllStandardOutput();
    answer.err = process.readAllStandardError();
    return answer;
}

bool Desktop::RunChecked(const QString& tool, const QStringList& arguments) const {
    const Answer answer = Run(tool, arguments);
    if (answer.ran && answer.exitCode == 0) {
        return true;
    }
    ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed (status " << answer.exitCode << "): " << answer.err.toStdString();
    return false;
}

// Having no match and failing to run the tool both give an empty list, without a test failure, so
// this can be polled while a window is still to appear.
std::vector<WindowId> Desktop::Search(const QStringList& criteria) const {
    // xdotool ends with status 1 when nothing matches.
    const Answer answer = Run(QStringLiteral("xdotool"), QStringList{"search"} + criteria);
    std::vector<WindowId> windows;
    for (const QByteArray& line : answer.out.split('\n')) {
        bool isNumber = false;
        const WindowId window = line.trimmed().toULongLong(&isNumber);
        // Drops the empty piece after the last line break, which would otherwise become window 0.
        if (isNumber) {
            windows.push_back(window);
        }
    }
    return windows;
}

std::vector<WindowId> Desktop::WindowsTitled(const QString& title) const {
    // The name is a regular expression to xdotool. Escaping and anchoring make it an exact match:
    // "Chart (1)" finds neither "Chart 1" nor "Chart (1) copy".
    return Search({"--onlyvisible", "--name",
                   QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$")});
}

std::vector<WindowId> Desktop::WindowsOf(int64_t pid) const {
    return Search({"--onlyvisible", "--pid", QString::number(pid)});
}

QString Desktop::TitleOf(WindowId window) const {
    const Answer answer = Run(QStringLiteral("xdotool"), {"getwindowname", Decimal(window)});
    // Trimming removes the tool's line break, and with it any spaces at the ends of the title. A
    // failed query gives an empty string.
    return QString::fromUtf8(answer.out).trimmed();
}

std::optional<Geometry> Desktop::GeometryOf(WindowId window) const {
    const Answer answer =
        Run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", Decimal(window)});
    if (!answer.ran || answer.exitCode != 0) {
        return std::nullopt;
    }
    Geometry geometry;
    int found = 0;
    // The tool prints one KEY=value pair per line: "WIDTH=650" stores 650 in geometry.width, and
    // keys without a field here, such as SCREEN, are skipped.
    for (const QByteArray& line : answer.out.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const int value = line.mid(equals + 1).toInt();
        int* field = key == "X"        ? &geometry.x
                     : key == "Y"      ? &geometry.y
                     : key == "WIDTH"  ? &geometry.width
                     : key == "HEIGHT" ? &geometry.height
                                       : nullptr;
        if (field != nullptr) {
            *field = value;
            ++found;
        }
    }
    // All four values must have been seen, so a partial answer never passes as a geometry.
    return found == 4 ? std::optional(geometry) : std::nullopt;
}

std::vector<WindowId> Desktop::FrontToBack() const {
    // xwininfo lists the root's children from the top of the stack down.
    const Answer answer = Run(QStringLiteral("xwininfo"), {"-root", "-children"});
    // Only child lines start with blanks and then an id; the root and parent lines have words
    // before theirs. The multiline option lets ^ match at every line, not just at the start of the
    // output.
    static const QRegularExpression child(QStringLiteral(R"(^\s+(0x[0-9a-f]+) )"),
                                          QRegularExpression::MultilineOption);
    std::vector<WindowId> windows;
    for (const QRegularExpressionMatch& match : child.globalMatch(QString::fromUtf8(answer.out))) {
        windows.push_back(match.captured(1).toULongLong(nullptr, 16));
    }
    return windows;
}

bool Desktop::Activate(WindowId window) const {
    if (!RunChecked(QStringLiteral("xdotool"), {"windowraise", Decimal(window)}) ||
        !RunChecked(QStringLiteral("xdotool"), {"windowfocus", Decimal(window)})) {
        return false;
    }
    // The focus request can return before the focus has moved, so this polls until the server
    // names the window. With -f, xdotool reports the focused window itself instead of climbing to
    // a parent that has a class.
    const bool focused = WaitUntil([&] {
        const Answer answer = Run(QStringLiteral("xdotool"), {"getwindowfocus", "-f"});
        return answer.out.trimmed().toULongLong() == window;
    });
    EXPECT_TRUE(focused) << "window " << Hex(window).toStdString() << " never got the keyboard";
    return focused;
}

// x and y are relative to the window's top left corner. Move and click go in one xdotool call,
// which keeps them in order.
bool Desktop::Click(WindowId window, int x, int y, int button) const {
    // No --sync: it waits until the pointer has moved, and when it is there already (the same
    // button twice) that is a wait of seconds. The server takes the move before the click.
    return RunChecked(QStringLiteral("xdotool"),
                      {"mousemove", "--window", Decimal(window), QString::number(x),
                       QString::number(y), "click", QString::number(button)});
}

bool Desktop::Drag(WindowId from, int x, int y, WindowId to, int toX, int toY) const {
    // The drag source and target need a few moves in between to see the pointer come in.
    QStringList steps = {
        "mousemove",        "--sync",    "--window", Decimal(from), QString::number(x),
        QString::number(y), "mousedown", "1",        "sleep",       "0.3"};
    // With toX 100 the pointer stops at 120, 110 and then 100, so it is released exactly on the
    // target. Each stop differs from the last, which lets --sync see a movement.
    for (const int offset : {20, 10, 0}) {
        steps += {"mousemove",
                  "--sync",
                  "--window",
                  Decimal(to),
                  QString::number(toX + offset),
                  QString::number(toY + offset),
                  "sleep",
                  "0.3"};
    }
    steps += {"mouseup", "1"};
    // Press, moves and release form a single command, so the button stays down throughout; the
    // four pauses alone take 1.2 seconds.
    return RunChecked(QStringLiteral("xdotool"), steps);
}

// Asks the window to close the way a window manager does, by sending WM_DELETE_WINDOW, so the
// program can run its own closing steps or decline. True means the request was sent, not that the
// window is gone.
bool Desktop::Close(WindowId window) const {
    xcb_connection_t* connection = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect returns a connection object even when it fails, and that one has to be
        // released too.
        xcb_disconnect(connection);
        ADD_FAILURE() << "no connection to display " << display_.toStdString();
        return false;
    }
    const auto atom = [connection](const char* name) {
        // Waits for the server's answer. The reply is heap memory owned by the caller; it is null
        // on an error, which gives XCB_ATOM_NONE, and free accepts null.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 says that the data is read as 32-bit items, matching the data32 entries filled
    // below.
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // Sending only queues the event; without the flush, disconnecting could drop it.
    const bool sent = xcb_flush(connection) > 0;
    xcb_disconnect(connection);
    EXPECT_TRUE(sent) << "the close request did not reach the display";
    return sent;
}

bool Desktop::Keys(const QStringList& keys) const {
    // Takes key names such as Return or ctrl+c, pressed one after another with 40 milliseconds
    // between them; Type sends literal text instead.
    return RunChecked(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys);
}

bool Desktop::Type(const QString& text) const {
    return RunChecked(QStringLiteral("xdotool"), {"type", "--delay", "40", text});
}

bool Desktop::Resize(WindowId window, int width, int height) const {
    // Without --sync the call returns once the size is requested. Poll GeometryOf before relying
    // on the new size.
    return RunChecked(QStringLiteral("xdotool"), {"windowsize", Decimal(window),
                                                  QString::number(width), QString::number(height)});
}

bool Desktop::SaveScreenshot(WindowId window, const QString& pngPath) const {
    // ImageMagick's import picks the image format from the file name, so pngPath should end in
    // .png.
    return RunChecked(QStringLiteral("import"),
                      {"-display", display_, "-window", Hex(window), pngPath});
}

}  // namespace e2e
