#include "tests/e2e/Desktop.h"

#include "tests/e2e/Poll.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
        process.waitForFinished();
        answer.err = "did not finish within the deadline";
        return answer;
    }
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

std::vector<WindowId> Desktop::Search(const QStringList& criteria) const {
    // xdotool ends with status 1 when nothing matches.
    const Answer answer = Run(QStringLiteral("xdotool"), QStringList{"search"} + criteria);
    std::vector<WindowId> windows;
    for (const QByteArray& line : answer.out.split('\n')) {
        bool isNumber = false;
        const WindowId window = line.trimmed().toULongLong(&isNumber);
        if (isNumber) {
            windows.push_back(window);
        }
    }
    return windows;
}

std::vector<WindowId> Desktop::WindowsTitled(const QString& title) const {
    return Search({"--onlyvisible", "--name",
                   QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$")});
}

std::vector<WindowId> Desktop::WindowsOf(int64_t pid) const {
    return Search({"--onlyvisible", "--pid", QString::number(pid)});
}

QString Desktop::TitleOf(WindowId window) const {
    const Answer answer = Run(QStringLiteral("xdotool"), {"getwindowname", Decimal(window)});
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
    return found == 4 ? std::optional(geometry) : std::nullopt;
}

std::vector<WindowId> Desktop::FrontToBack() const {
    // xwininfo lists the root's children from the top of the stack down.
    const Answer answer = Run(QStringLiteral("xwininfo"), {"-root", "-children"});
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
    const bool focused = WaitUntil([&] {
        const Answer answer = Run(QStringLiteral("xdotool"), {"getwindowfocus", "-f"});
        return answer.out.trimmed().toULongLong() == window;
    });
    EXPECT_TRUE(focused) << "window " << Hex(window).toStdString() << " never got the keyboard";
    return focused;
}

bool Desktop::Click(WindowId window, int x, int y) const {
    // No --sync: it waits until the pointer has moved, and when it is there already (the same
    // button twice) that is a wait of seconds. The server takes the move before the click.
    return RunChecked(QStringLiteral("xdotool"),
                      {"mousemove", "--window", Decimal(window), QString::number(x),
                       QString::number(y), "click", "1"});
}

bool Desktop::Keys(const QStringList& keys) const {
    return RunChecked(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys);
}

bool Desktop::Type(const QString& text) const {
    return RunChecked(QStringLiteral("xdotool"), {"type", "--delay", "40", text});
}

bool Desktop::Resize(WindowId window, int width, int height) const {
    return RunChecked(QStringLiteral("xdotool"), {"windowsize", Decimal(window),
                                                  QString::number(width), QString::number(height)});
}

bool Desktop::SaveScreenshot(WindowId window, const QString& pngPath) const {
    return RunChecked(QStringLiteral("import"),
                      {"-display", display_, "-window", Hex(window), pngPath});
}

}  // namespace e2e
