// The built program on a display of its own, driven with the keyboard and the mouse, with its
// chart library served from the test and a browser that only writes down what it is given.

#include "tests/e2e/ChartLibServer.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/Poll.h"
#include "tests/e2e/QuorbelRun.h"
#include "tests/e2e/XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// PrintToString in AwaitDraw prints draws through this operator. It stands outside the unnamed
// namespace so that it is declared beside the e2e types and not hidden among the test's helpers.
std::ostream& operator<<(std::ostream& out, const DrawReport& draw) {
    return out << draw.rows << " rows at " << draw.width << "x" << draw.height << ", first price "
               << draw.first << ", digest " << draw.digest.toStdString();
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The program, the port and the screenshot folder come in as macros from the build. The two texts
// must be string literals, since QStringLiteral takes nothing else.
const QString kProgram = QStringLiteral(QUORBEL_E2E_PROGRAM);
constexpr uint16_t kLoaderPort = QUORBEL_E2E_LOADER_PORT;
// Longer than the 60 seconds of kDeadline, because the wait may last as long as another run holds
// the port.
constexpr std::chrono::milliseconds kPortDeadline = std::chrono::minutes(3);
// The addresses the program under test is built with.
const QString kBookUrl = QStringLiteral("https://example.com/book");
const QString kAppUrl = QStringLiteral("https://example.com/quorbel");

// The chart window's design: its content, its view, and the bottom row, whose fields are locked
// to the left edge and whose buttons to the right edge, all to the bottom edge.
constexpr int kChartWidth = 640;
constexpr int kChartHeight = 480;
// One pixel wider than the content, which is why DrawnAt adds 641 - 640 = 1 to the window's width.
// The height leaves 480 - 431 = 49 pixels below the view's share.
constexpr int kViewWidth = 641;
constexpr int kViewHeight = 431;
constexpr int kFieldTop = 444;
constexpr int kFieldWidth = 50;
constexpr int kFieldHeight = 22;
constexpr int kPriceLeft = 47;
constexpr int kStepLeft = 153;
constexpr int kNumberLeft = 305;
constexpr int kButtonTop = 445;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 22;
constexpr int kBackLeft = 470;
// The About window's design, and its buttons (not locked to the bottom; it cannot be resized).
constexpr int kAboutWidth = 374;
constexpr int kAboutHeight = 331;
constexpr int kAboutButtonLeft = 73;
constexpr int kAboutButtonWidth = 228;
constexpr int kBookTop = 291;
constexpr int kAppTop = 94;

// A width and a height in pixels.
struct Size {
    int width;
    int height;
};

// One chart window on the screen: the X window holds the menu bar above the content.
struct ChartWindow {
    WindowId id = 0;
    int menuBarHeight = 0;

    // Counts y up from the bottom edge, so the menu bar's height does not matter. In a window 500
    // high the field's top is at 500 - (480 - 444) = 464 and its centre at 475; the price field's
    // x is 47 + 25 = 72 at any width.
    QPoint FieldCentre(const Geometry& now, int left) const {
        return {left + kFieldWidth / 2, now.height - (kChartHeight - kFieldTop) + kFieldHeight / 2};
    }
    // Counts x back from the right edge as well. For Back in a window of 640x500 that gives 640 -
    // 170 + 40 = 510 and 500 - 35 + 11 = 476.
    QPoint ButtonCentre(const Geometry& now, int left) const {
        return {now.width - (kChartWidth - left) + kButtonWidth / 2,
                now.height - (kChartHeight - kButtonTop) + kButtonHeight / 2};
    }
    // The view keeps its distances to the four edges; the chart is the view less 50 each way.
    Size DrawnAt(const Geometry& now) const {
        // The menu bar is taken off because the window's height includes it. Content of 770x620
        // gives 770 + 1 - 50 = 721 by 620 - 49 - 50 = 521. The value holds only if menuBarHeight
        // was measured at the design size.
        return {now.width + (kViewWidth - kChartWidth) - 50,
                now.height - menuBarHeight - (kChartHeight - kViewHeight) - 50};
    }
};

// What StartSession found. The first draw is kept whole so that later charts can be compared with
// it by digest, rows and size.
struct Session {
    ChartWindow chart;
    WindowId about = 0;
    DrawReport first;
};

// Makes the folder with any missing parents and accepts one that exists. The result of mkpath is
// not looked at here; a folder that cannot be made shows up when the screenshot is saved.
QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QUORBEL_E2E_SCREENSHOTS));
    return QDir(QStringLiteral(QUORBEL_E2E_SCREENSHOTS)).filePath(name);
}

// GoogleTest makes a new fixture object for each case, so the desktop, the server and the run
// start out empty, while the static display is shared. A case calls StartSession, or Start alone,
// before any helper that uses run_.
class EndToEnd : public ::testing::Test {
protected:
    // One X server for all the cases of this process, started by the first.
    static void TearDownTestSuite() { display_.reset(); }

    // A fatal failure in here skips the test body but not TearDown, which is why TearDown has to
    // cope with an empty run_.
    void SetUp() override {
        if (!display_) {
            display_ = std::make_unique<XvfbDisplay>();
        }
        // A display that failed stays in display_, so the later cases fail here at once with the
        // same message instead of starting another server.
        ASSERT_TRUE(display_->Error().isEmpty()) << display_->Error().toStdString();
        desktop_.emplace(display_->Name());
        // The port is the program's, built in: while another build's run of these tests holds
        // it, wait for it. Only then may a program start that looks for its library there.
        server_.emplace();
        // Listen is tried again on each poll until it succeeds. The message is read only after the
        // last try, so it tells why that one failed.
        ASSERT_TRUE(WaitUntil([&] { return server_->Listen(kLoaderPort); }, kPortDeadline))
            << server_->Error().toStdString();
    }

    void TearDown() override {
        if (!run_) {
            return;
        }
        // The program may still be running: run_ ends it only when the fixture is destroyed, after
        // this method. The text is therefore what has arrived so far.
        const std::string errors = run_->Stderr().toStdString();
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
            EXPECT_EQ(errors.find(report), std::string::npos)
                << "the program's standard error holds a sanitizer report";
        }
        // Asked after the loop above, so a sanitizer report also counts as a failure and gets the
        // whole output printed.
        if (HasFailure()) {
            std::cout << "--- the program's standard error ---\n"
                      << errors << "--- end of the program's standard error ---\n";
        }
    }

    // The assertion returns from this method only. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Start(const QString& program = kProgram) {
        run_.emplace(program, display_->Name());
        ASSERT_TRUE(run_->Error().isEmpty()) << run_->Error().toStdString();
    }

    // Gives 0 when no window came up. It uses EXPECT because GoogleTest's fatal assertions need a
    // function returning void, so callers must test for 0 themselves. With several windows of the
    // title it records a failure and still returns the first.
    WindowId AwaitWindow(const QString& title) {
        std::vector<WindowId> found;
        WaitUntil([&] {
            found = desktop_->WindowsTitled(title);
            // A program that has ended will open no window, so the wait stops at once instead of
            // using up the deadline.
            return !found.empty() || !run_->Running();
        });
        EXPECT_EQ(found.size(), 1u) << "waited for one window titled \"" << title.toStdString()
                                    << "\"" << (run_->Running() ? "" : "; the program ended");
        return found.empty() ? 0 : found.front();
    }

    // The first draw from the `from`th on that is `wanted`.
    std::optional<DrawReport> AwaitDraw(size_t from,
                                        const std::function<bool(const DrawReport&)>& wanted,
                                        const std::string& what) {
        // `from` keeps old draws from satisfying a new wait: with one draw recorded and from = 1,
        // the search starts at the second. Callers must read the count before they send the input,
        // or a quick draw could be missed.
        std::optional<DrawReport> found;
        WaitUntil([&] {
            const std::vector<DrawReport>& draws = server_->Draws();
            // Each poll goes over the range again, so `wanted` may see the same draw many times
            // and must depend on the draw alone. The test of `found` ends the loop at the earliest
            // match.
            for (size_t i = from; i < draws.size() && !found; ++i) {
                if (wanted(draws[i])) {
                    found = draws[i];
                }
            }
            return found.has_value() || !run_->Running();
        });
        if (!found) {
            std::string seen;
            for (const DrawReport& draw : server_->Draws()) {
                seen += "\n  " + ::testing::PrintToString(draw);
            }
            ADD_FAILURE() << "waited for " << what << (run_->Running() ? "" : "; the program ended")
                          << "; the draws so far:" << (seen.empty() ? " none" : seen);
        }
        return found;
    }

    // Tells charts apart by their number of rows, so it is useful only when the wanted number
    // differs from that of other draws that may arrive meanwhile.
    std::optional<DrawReport> AwaitRows(size_t from, int rows, const std::string& what) {
        return AwaitDraw(
            from, [rows](const DrawReport& draw) { return draw.rows == rows; }, what);
    }

    // Adds a recorded failure to the desktop's answer, so it suits a window that must exist.
    // Polling loops call desktop_->GeometryOf directly, since a miss there is no failure yet.
    std::optional<Geometry> GeometryOf(WindowId window) {
        std::optional<Geometry> geometry = desktop_->GeometryOf(window);
        EXPECT_TRUE(geometry) << "window " << window << " has no geometry";
        return geometry;
    }

    // Starts the program and waits for its first chart and its two windows. The windows are
    // looked for once the chart is drawn: the chart window's X window is made anew once the
    // web view is in it.
    void StartSession(Session& session) {
        ASSERT_NO_FATAL_FAILURE(Start());
        const std::optional<DrawReport> first = AwaitDraw(
            0, [](const DrawReport&) { return true; }, "the first chart to be drawn");
        // Without a first draw the windows are not looked for; AwaitDraw has already recorded the
        // reason.
        ASSERT_TRUE(first);
        session.first = *first;
        session.chart.id = AwaitWindow(QStringLiteral("Quorbel"));
        session.about = AwaitWindow(QStringLiteral("About"));
        ASSERT_TRUE(session.chart.id != 0 && session.about != 0);
        const std::optional<Geometry> chart = GeometryOf(session.chart.id);
        ASSERT_TRUE(chart);
        // Whatever the window has beyond the 480 of its content is the menu bar: a height of 502
        // gives 22. This has to be measured before a test resizes the window.
        session.chart.menuBarHeight = chart->height - kChartHeight;
    }

    // Selects what a field of the chart window holds and types `text` over it.
    void Fill(const ChartWindow& chart, int left, const QString& text) {
        // Read afresh for each field, because the row moves with the window's bottom edge.
        const std::optional<Geometry> now = GeometryOf(chart.id);
        ASSERT_TRUE(now);
        const QPoint centre = chart.FieldCentre(*now, left);
        ASSERT_TRUE(desktop_->Click(chart.id, centre.x(), centre.y()));
        // End puts the cursor behind the text and shift+Home selects back to its start, so the
        // typing that follows replaces the old value instead of adding to it.
        ASSERT_TRUE(desktop_->Keys({"End", "shift+Home"}));
        ASSERT_TRUE(desktop_->Type(text));
    }

    // Types the inputs of a chart and presses Return in the number-of-flips field.
    std::optional<DrawReport> MakeChart(const ChartWindow& chart, const QString& price,
                                        const QString& step, int flips) {
        // xdotool's keys go where the keyboard is, so the chart window must have it before
        // anything is typed.
        EXPECT_TRUE(desktop_->Activate(chart.id));
        Fill(chart, kPriceLeft, price);
        Fill(chart, kStepLeft, step);
        // Filled last on purpose: the Return below goes to the field that was clicked last, and it
        // is meant for this one.
        Fill(chart, kNumberLeft, QString::number(flips));
        // Counted after the typing and before Return, so only draws that arrive from here on can
        // satisfy the wait.
        const size_t before = server_->Draws().size();
        EXPECT_TRUE(desktop_->Keys({"Return"}));
        return AwaitRows(before, flips,
                         "a chart of " + std::to_string(flips) +
                             " flips after Return in the number-of-flips field");
    }

    // Takes whichever draw comes next after the click, without judging it; the caller compares it
    // with the chart it expects.
    std::optional<DrawReport> PressBack(const ChartWindow& chart, const std::string& what) {
        const std::optional<Geometry> now = GeometryOf(chart.id);
        if (!now) {
            return std::nullopt;
        }
        const QPoint back = chart.ButtonCentre(*now, kBackLeft);
        const size_t before = server_->Draws().size();
        EXPECT_TRUE(desktop_->Click(chart.id, back.x(), back.y()));
        return AwaitDraw(
            before, [](const DrawReport&) { return true; }, what);
    }

    // Ctrl+Q in the chart window, as a person would quit; false when the program runs on.
    bool Quit(const ChartWindow& chart) {
        EXPECT_TRUE(desktop_->Activate(chart.id));
        EXPECT_TRUE(desktop_->Keys({"ctrl+q"}));
        // Only tells that the process is gone. Callers that care how it ended look at Crashed and
        // ExitCode afterwards.
        const bool ended = run_->WaitForExit();
        EXPECT_TRUE(ended) << "the program still runs after Ctrl+Q";
        return ended;
    }

    // Screenshots until two in a row are the same, so that what is saved has finished painting.
    void SaveSettledScreenshot(WindowId window, const QString& name) {
        const QString path = ScreenshotPath(name);
        QByteArray previous;
        bool failed = false;
        const bool settled = WaitUntil([&] {
            // Every round overwrites the same file and reads it back, so the file left at the end
            // is the one that matched its predecessor.
            failed = !desktop_->SaveScreenshot(window, path);
            QFile file(path);
            const QByteArray now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // `previous` is empty in the first round, so at least two screenshots are taken. An
            // unreadable file counts as empty and never as a match.
            const bool same = !now.isEmpty() && now == previous;
            previous = now;
            // A failed tool also ends the wait, to avoid one recorded failure per poll. WaitUntil
            // then returns true, so the assertion below has to check `failed` too.
            return same || failed;
        });
        ASSERT_TRUE(settled && !failed) << "no settled screenshot of " << name.toStdString();
        std::cout << "screenshot: " << path.toStdString() << "\n";
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // program is ended before the server it loads its library from goes away.
    static std::unique_ptr<XvfbDisplay> display_;
    std::optional<Desktop> desktop_;
    std::optional<ChartLibServer> server_;
    std::optional<QuorbelRun> run_;
};

std::unique_ptr<XvfbDisplay> EndToEnd::display_;

TEST_F(EndToEnd, AtStartTheChartWindowOpensInPlaceWithTheAboutWindowInFrontAndDrawsItsFirstChart) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));

    EXPECT_EQ(session.first.rows, 200);
    // 641 - 50 = 591, and 431 - 50 = 381 for the height: the same as DrawnAt gives for a window at
    // its design size.
    EXPECT_EQ(session.first.width, kViewWidth - 50);
    EXPECT_EQ(session.first.height, kViewHeight - 50);
    // The first price is one step of 0.50 below or above 50.00. Either may come up, so both are
    // accepted.
    EXPECT_THAT(session.first.first, ::testing::AnyOf(49.5, 50.5));

    const std::optional<Geometry> chart = GeometryOf(session.chart.id);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->x, 500);
    EXPECT_EQ(chart->y, 100);
    EXPECT_EQ(chart->width, kChartWidth);
    // The value is the window's height less 480, so it turns negative when the window is lower
    // than its content should be.
    EXPECT_GE(session.chart.menuBarHeight, 0) << "the chart window is lower than its design";
    const std::optional<Geometry> about = GeometryOf(session.about);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->width, kAboutWidth);
    EXPECT_EQ(about->height, kAboutHeight) << "the About window has no menu bar of its own";

    const std::vector<WindowId> stack = desktop_->FrontToBack();
    // The position from the front, 0 being the frontmost. A window that is not in the stack gets
    // the stack's size and so counts as behind all others.
    const auto place = [&](WindowId window) {
        return std::find(stack.begin(), stack.end(), window) - stack.begin();
    };
    EXPECT_LT(place(session.about), place(session.chart.id))
        << "the About window is not in front of the chart window";
}

TEST_F(EndToEnd, ReturnInTheNumberOfFlipsFieldDrawsAChartOfTheTypedInputs) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));

    // 37 flips cannot be mistaken for the 200 rows of the first chart, and a price and step unlike
    // those of the first chart show that the typed values were used.
    const std::optional<DrawReport> typed = MakeChart(session.chart, "20.00", "2.00", 37);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->width, kViewWidth - 50);
    EXPECT_EQ(typed->height, kViewHeight - 50);
    // One step from the typed price: 20.00 - 2.00 or 20.00 + 2.00.
    EXPECT_THAT(typed->first, ::testing::AnyOf(18.0, 22.0)) << "not a walk from 20.00 by 2.00";
}

TEST_F(EndToEnd, BackDrawsThePreviousChartAgain) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    // Puts a chart of another length in between, so that Back has something to return from and a
    // repeat of the current chart would fail on its rows.
    const std::optional<DrawReport> second = MakeChart(session.chart, "50.00", "0.50", 37);
    ASSERT_TRUE(second);

    const std::optional<DrawReport> back = PressBack(session.chart, "a chart after Back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows, session.first.rows);
    EXPECT_EQ(back->digest, session.first.digest) << "Back drew another walk than the first";
    EXPECT_EQ(back->width, session.first.width);
    EXPECT_EQ(back->height, session.first.height);
}

TEST_F(EndToEnd, TheDrawnSizeFollowsTheResizedWindow) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_TRUE(desktop_->Activate(session.chart.id));

    // Larger, then smaller again but still above the window's minimum; the window stays on the
    // screen, whose right edge is 780 pixels from the window's left.
    const Size sizes[] = {{770, 620}, {650, 440}};
    for (const Size& size : sizes) {
        const int height = size.height + session.chart.menuBarHeight;
        SCOPED_TRACE(::testing::Message() << "window " << size.width << "x" << height);
        // Taken before the resize, since the program may draw while the window is still changing.
        const size_t before = server_->Draws().size();
        ASSERT_TRUE(desktop_->Resize(session.chart.id, size.width, height));
        std::optional<Geometry> now;
        // The new size does not show at once, so the geometry is polled; `now` keeps the last
        // answer for the calculation below.
        ASSERT_TRUE(WaitUntil([&] {
            now = desktop_->GeometryOf(session.chart.id);
            return now && now->width == size.width && now->height == height;
        })) << "the window did not take the size";

        const Size expected = session.chart.DrawnAt(*now);
        const std::optional<DrawReport> drawn = AwaitDraw(
            before,
            [&](const DrawReport& draw) {
                // Draws at sizes passed through on the way are skipped; only one of the final size
                // ends the wait.
                return draw.width == expected.width && draw.height == expected.height;
            },
            "the chart drawn at " + std::to_string(expected.width) + "x" +
                std::to_string(expected.height));
        ASSERT_TRUE(drawn);
        // A new size must not make a new walk: the digest has to stay that of the first chart.
        EXPECT_EQ(drawn->digest, session.first.digest) << "the resize drew another walk";
    }
}

TEST_F(EndToEnd, TheAboutButtonsHandTheirAddressesToTheBrowserOnceEach) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_TRUE(desktop_->Activate(session.about));
    const std::optional<Geometry> about = GeometryOf(session.about);
    ASSERT_TRUE(about);
    // Anything the window has beyond its design height is taken to lie above the content and moves
    // the buttons down. It is 0 when the window has no menu bar.
    const int aboveContent = about->height - kAboutHeight;
    const int centre = kAboutButtonLeft + kAboutButtonWidth / 2;

    // With nothing above the content the click lands at (187, 302), from 73 + 114 and 291 + 11.
    // The other button's centre is at y = 94 + 11 = 105.
    ASSERT_TRUE(
        desktop_->Click(session.about, centre, aboveContent + kBookTop + kButtonHeight / 2));
    // The second button is clicked only after this wait, so that the two addresses are logged in a
    // known order.
    EXPECT_TRUE(WaitUntil([&] { return !run_->BrowserCalls().isEmpty(); }))
        << "waited for the book button's address to reach the browser";
    ASSERT_TRUE(desktop_->Click(session.about, centre, aboveContent + kAppTop + kButtonHeight / 2));
    EXPECT_TRUE(WaitUntil([&] { return run_->BrowserCalls().size() >= 2; }))
        << "waited for the program button's address to reach the browser";
    EXPECT_THAT(desktop_->WindowsTitled(QStringLiteral("About")), ElementsAre(session.about))
        << "the About window closed";

    ASSERT_TRUE(Quit(session.chart));
    // Compared as a whole list after the program has ended, so an address handed over twice shows
    // as an extra entry.
    EXPECT_THAT(run_->BrowserCalls(), ElementsAre(kBookUrl, kAppUrl));
}

TEST_F(EndToEnd, CtrlQEndsTheRunWithStatusZeroAndLeavesNoTemporaryFile) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    // Three loads, each with a temporary file of its own.
    ASSERT_TRUE(MakeChart(session.chart, "50.00", "0.50", 37));
    ASSERT_TRUE(PressBack(session.chart, "a chart after Back"));

    // The exit status and the temporary folder are looked at only after the end, when the program
    // has had its chance to clean up.
    ASSERT_TRUE(Quit(session.chart));
    EXPECT_FALSE(run_->Crashed());
    EXPECT_EQ(run_->ExitCode(), 0);
    EXPECT_THAT(run_->TemporaryEntries(), IsEmpty());
}

TEST_F(EndToEnd, AnExceptionInEarlyStartUpIsReportedOnceAndTheEventLoopNeverRuns) {
    // A plug-in library that is there but is no library.
    QTemporaryDir installed;
    ASSERT_TRUE(installed.isValid());
    const QString program = installed.filePath(QStringLiteral("quorbel_e2e"));
    // A copy in a folder of its own lets the broken plug-in lie beside the program without
    // touching the built one. QFile::copy carries the permissions over, so the copy can be
    // executed.
    ASSERT_TRUE(QFile::copy(kProgram, program));
    QFile plugin(installed.filePath(QStringLiteral("HTMLViewerCocoa.dylib")));
    ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
    ASSERT_GT(plugin.write("this is not a shared library\n"), 0);
    // Writes out what QFile still buffers before the program starts and looks at the file.
    plugin.close();

    ASSERT_NO_FATAL_FAILURE(Start(program));
    // Kept in a variable because QProcess gives 0 for the id once the process has ended, and the
    // polls below may run past that moment.
    const int64_t pid = run_->Pid();
    std::vector<WindowId> shown;
    // Looks for windows by process and not by title, so that any window counts, including one that
    // should not be there.
    WaitUntil([&] {
        shown = desktop_->WindowsOf(pid);
        return !shown.empty() || !run_->Running();
    });
    ASSERT_EQ(shown.size(), 1u) << "waited for the report of the exception, and only it, to show";
    const WindowId report = shown.front();
    EXPECT_EQ(server_->LibraryFetches(), 0) << "a chart page was loaded";
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(report, "start-failure-report.png"));

    ASSERT_TRUE(desktop_->Activate(report));
    ASSERT_TRUE(desktop_->Keys({"Return"}));
    std::vector<WindowId> later;
    // Ends when the program exits or shows a window other than the report. The report itself may
    // stay a moment after Return and is not held against it.
    WaitUntil([&] {
        later = desktop_->WindowsOf(pid);
        return !run_->Running() ||
               std::any_of(later.begin(), later.end(), [&](WindowId w) { return w != report; });
    });
    ASSERT_FALSE(run_->Running()) << "the program still runs after its report was dismissed"
                                  << (later.empty() ? "" : ", and shows another window");
    EXPECT_FALSE(run_->Crashed());
    // A failed start has to end as an ordinary exit with a status other than 0, not as a crash.
    EXPECT_NE(run_->ExitCode(), 0);

    const QStringList lines = run_->Stderr().split('\n');
    // filter keeps the lines that contain the name, so a second line naming the exception would
    // make the size 2.
    EXPECT_EQ(lines.filter(QStringLiteral("PluginUnavailableException")).size(), 1)
        << "one line on standard error names the exception";
}

TEST_F(EndToEnd, ScreenshotsOfBothWindows) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "chart-window.png"));
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.about, "about-window.png"));

    ASSERT_TRUE(desktop_->Activate(session.chart.id));
    const size_t before = server_->Draws().size();
    ASSERT_TRUE(desktop_->Resize(session.chart.id, 770, 620 + session.chart.menuBarHeight));
    std::optional<Geometry> now;
    ASSERT_TRUE(WaitUntil([&] {
        now = desktop_->GeometryOf(session.chart.id);
        return now && now->width == 770;
    })) << "the window did not take the size";
    const Size expected = session.chart.DrawnAt(*now);
    // The window takes its new size before the chart is drawn anew. Waiting for the draw keeps the
    // old chart out of the screenshot, which two equal shots alone would not ensure.
    ASSERT_TRUE(AwaitDraw(
        before,
        [&](const DrawReport& draw) {
            return draw.width == expected.width && draw.height == expected.height;
        },
        "the chart drawn in the resized window"));
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "chart-window-resized.png"));
}

}  // namespace
}  // namespace e2e
