#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace e2e {

using WindowId = uint64_t;

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a person does at the screen of one X display, through xdotool (keys, clicks, typing,
// window sizes), xwininfo (which window is in front) and ImageMagick's import (screenshots).
// A tool that fails is a test failure that says what the tool answered.
class Desktop {
public:
    explicit Desktop(QString display) : display_(std::move(display)) {}

    // The mapped top-level windows whose title is exactly `title`.
    std::vector<WindowId> WindowsTitled(const QString& title) const;
    // The mapped top-level windows of a process.
    std::vector<WindowId> WindowsOf(int64_t pid) const;
    QString TitleOf(WindowId window) const;
    std::optional<Geometry> GeometryOf(WindowId window) const;
    // The top-level windows, the frontmost first.
    std::vector<WindowId> FrontToBack() const;

    // Brings the window to the front and gives it the keyboard, as a click on its frame would,
    // and waits until it has the keyboard.
    bool Activate(WindowId window) const;
    // A click of the mouse button (1 left, 3 right, 8 back) at (x, y) inside the window.
    bool Click(WindowId window, int x, int y, int button = 1) const;
    // Presses the left button at (x, y) in one window, moves to (toX, toY) in another and lets
    // go there, as a person drags something from one onto the other.
    bool Drag(WindowId from, int x, int y, WindowId to, int toX, int toY) const;
    // Asks the window to close, as a window manager's close button does.
    bool Close(WindowId window) const;
    // Key presses by xdotool's names, each pressed and released in turn: "End", "shift+Home".
    bool Keys(const QStringList& keys) const;
    bool Type(const QString& text) const;
    bool Resize(WindowId window, int width, int height) const;
    bool SaveScreenshot(WindowId window, const QString& pngPath) const;

private:
    struct Answer {
        bool ran = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    Answer Run(const QString& tool, const QStringList& arguments) const;
    // Runs the tool and reports a failure when it does not end with status 0.
    bool RunChecked(const QString& tool, const QStringList& arguments) const;
    std::vector<WindowId> Search(const QStringList& criteria) const;

    QString display_;
};

}  // namespace e2e
