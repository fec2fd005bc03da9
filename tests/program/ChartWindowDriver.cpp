/*
 * Runs a real chart window against a loopback server, with TMPDIR pointed at a folder of the
 * test's own. The loader address, the folder and the plug-in are set up before the window is asked
 * for, because opening it already makes a chart that uses them. The waiting methods spin the event
 * loop until the window or its page shows the wanted state; what was drawn is read back by a
 * script run in the page. The destructor closes the window before it takes the folder away and
 * puts TMPDIR back.
 */
#include "ChartWindowDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "StandInLoaderUrl.h"
#include "TemporaryFolder.h"
#include "ViewerPlugin.h"
#include "framework/ui/testing/QtAccess.h"

namespace programtest {
namespace {

constexpr qint64 kDeadlineMs = 60000;

// The condition is asked before the deadline, so one that already holds returns true without
// handling an event. The deadline is looked at between rounds: a single slow event handler can run
// past it.
template <class Condition>
bool SpinUntil(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kDeadlineMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace

ChartWindowDriver::ChartWindowDriver() {
    server_.ServeFixture("/jsapi", "chartlib/jsapi");
    quorbel::settings::test::SetChartLoaderUrl(server_.Url("/jsapi").toStdString());
    // Kept as an optional, so the destructor can tell a TMPDIR that was unset from one that was
    // set, and unset it again.
    if (const char* folder = std::getenv("TMPDIR")) {
        outerTemporaryFolder_ = folder;
    }
    // temp_directory_path reads TMPDIR, so the pattern is made before the variable is changed.
    // mkdtemp writes the final name over the six X's, which is why it gets the string's own
    // buffer.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorbel-program-test-XXXXXX").string();
    temporaryFolder_ = ::mkdtemp(pattern.data());
    RestoreTemporaryFolder();
    ui::detail::DeleteTemporaryFolder();  // the run's folder is made anew, in the test's
    EXPECT_TRUE(viewertest::LoadViewerPlugin())
        << "the viewer plug-in is missing next to the test program";
    window = quorbel::implicit::Charts();
}

ChartWindowDriver::~ChartWindowDriver() {
    // After a test has called Close the reference is null, and closing again would go through it.
    if (window) {
        Close();
    }
    ui::detail::DeleteTemporaryFolder();
    std::filesystem::remove_all(temporaryFolder_);
    if (outerTemporaryFolder_) {
        ::setenv("TMPDIR", outerTemporaryFolder_->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

void ChartWindowDriver::WaitUntilGraphIsReady() {
    const bool ready = SpinUntil(
        [this] { return window->pbGraph()->Caption() == "Graph" && window->pbGraph()->Enabled(); });
    ASSERT_TRUE(ready) << "Graph did not become ready; it reads " << window->pbGraph()->Caption();
}

ChartWindowDriver::Drawing ChartWindowDriver::Drawn() {
    std::optional<std::string> result;
    // Kept apart from the result, because an answer may come without any JSON.
    bool answered = false;
    window->htmlChart()->_ExecuteJavaScript(
        "(function () { var s = window.quorbelStandIn;"
        " return s ? [s.rows.length, s.width, s.height].join(' ') : ''; })()",
        [&](std::optional<std::string> json) {
            result = std::move(json);
            answered = true;
        });
    EXPECT_TRUE(SpinUntil([&] { return answered; })) << "the page did not answer the script";
    Drawing drawing;
    // A page without a drawing answers with an empty JSON string, which is two quotes. "201 591
    // 381" in quotes gives 201 rows, 591 wide and 381 high; otherwise the fields stay at -1.
    if (result && result->size() > 2) {
        // A JSON string: "rows width height".
        std::sscanf(result->c_str(), "\"%d %d %d\"", &drawing.rows, &drawing.width,
                    &drawing.height);
    }
    return drawing;
}

ChartWindowDriver::Drawing ChartWindowDriver::WaitForDrawing(
    const std::function<bool(const Drawing&)>& wanted, const std::string& what) {
    Drawing drawing;
    // Asks the page anew in each round, as another page may have been loaded since. The drawing
    // lives outside the lambda so that the failure message can tell what was last seen.
    const bool drawn = SpinUntil([&] {
        drawing = Drawn();
        return wanted(drawing);
    });
    EXPECT_TRUE(drawn) << "no drawing came with " << what << "; the last had " << drawing.rows
                       << " rows at " << drawing.width << " by " << drawing.height;
    return drawing;
}

ChartWindowDriver::Drawing ChartWindowDriver::WaitForDrawingOf(int rows) {
    return WaitForDrawing([rows](const Drawing& drawing) { return drawing.rows == rows; },
                          std::to_string(rows) + " rows");
}

bool ChartWindowDriver::GraphHasFocus() {
    QWidget* graph = ui::qt::WidgetOf(*window->pbGraph());
    // Focus may arrive through the event loop, so it is given time; a Graph button that never gets
    // it costs the whole deadline before false comes back.
    SpinUntil([graph] { return graph->hasFocus(); });
    return graph->hasFocus();
}

void ChartWindowDriver::Type(const rt::Ref<ui::RectControl>& control, Qt::Key key,
                             const std::string& text, Qt::KeyboardModifiers modifiers) {
    QWidget* widget = ui::qt::WidgetOf(*control);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString::fromStdString(text));
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString::fromStdString(text));
    // sendEvent hands the event straight to the widget and returns once it is handled, so the
    // control needs no focus and a test can check the effect at once.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void ChartWindowDriver::ResizeContent(int width, int height) {
    QWidget* frame = ui::qt::FrameOf(*window);
    QWidget* content = ui::qt::ContentOf(*window);
    // Adds what the frame has beyond its content. With a frame of 640 by 500 around 640 by 480,
    // asking for 800 by 600 makes the frame 800 by 620.
    frame->resize(width + frame->width() - content->width(),
                  height + frame->height() - content->height());
    SpinUntil([&] { return content->width() == width && content->height() == height; });
    QApplication::processEvents();
}

void ChartWindowDriver::BreakTemporaryFolder() {
    // Root writes into any folder whatever its mode, but not into /proc.
    ui::detail::DeleteTemporaryFolder();
    ::setenv("TMPDIR", "/proc", 1);
}

void ChartWindowDriver::RestoreTemporaryFolder() {
    ::setenv("TMPDIR", temporaryFolder_.c_str(), 1);
}

void ChartWindowDriver::Close() {
    ui::qt::FrameOf(*window)->close();
    // The driver's own reference goes before the wait, so that it isn't what keeps the window
    // alive.
    window = nullptr;
    SpinUntil([] { return !ui::Window::_GetImplicitWindow("Charts"); });
    QApplication::processEvents();
}

std::vector<std::string> ChartWindowDriver::TemporaryFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporaryFolder_)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path().string());
        }
    }
    return files;
}

}  // namespace programtest
