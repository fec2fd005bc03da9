// The program's main paths as a person uses them: start, a typed chart, Back, resizing, the About
// window's buttons, Quit, and a start that fails.

#include "EndToEndFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(EndToEnd, AtStartTheChartWindowOpensInPlaceWithTheAboutWindowInFrontAndDrawsItsFirstChart) {
    Session session;
    // A fatal assertion inside StartSession returns from that helper alone. This macro ends the
    // test as well, which otherwise would go on with window ids that may still be 0.
    ASSERT_NO_FATAL_FAILURE(StartSession(session));

    EXPECT_EQ(session.first.rows, 200);
    // The chart is the view less 50 each way, so 641 by 431 gives 591 by 381.
    EXPECT_EQ(session.first.width, kViewWidth - 50);
    EXPECT_EQ(session.first.height, kViewHeight - 50);
    // The walk's first step goes either way, so one step of 0.5 from 50 gives two right answers.
    // Both are exact in binary, so plain equality will do.
    EXPECT_THAT(session.first.first, ::testing::AnyOf(49.5, 50.5));

    const std::optional<Geometry> chart = GeometryOf(session.chart.id);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->x, 500);
    EXPECT_EQ(chart->y, 100);
    EXPECT_EQ(chart->width, kChartWidth);
    // StartSession computes this height as the window's height less 480. It is negative when the
    // window is lower than its content, and 0 would pass.
    EXPECT_GE(session.chart.menuBarHeight, 0) << "the chart window is lower than its design";
    const std::optional<Geometry> about = GeometryOf(session.about);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->width, kAboutWidth);
    EXPECT_EQ(about->height, kAboutHeight) << "the About window has no menu bar of its own";

    const std::vector<WindowId> stack = desktop_->FrontToBack();
    // The index in the front-to-back list, 0 being the frontmost. A window that is not listed gets
    // stack.size(), behind all the listed ones.
    const auto place = [&](WindowId window) {
        return std::find(stack.begin(), stack.end(), window) - stack.begin();
    };
    EXPECT_LT(place(session.about), place(session.chart.id))
        << "the About window is not in front of the chart window";
}

TEST_F(EndToEnd, ReturnInTheNumberOfFlipsFieldDrawsAChartOfTheTypedInputs) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));

    // 37 differs from the 200 rows of the first chart, so the row count alone tells the typed
    // chart from the one drawn at start.
    const std::optional<DrawReport> typed = MakeChart(session.chart, "20.00", "2.00", 37);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->width, kViewWidth - 50);
    EXPECT_EQ(typed->height, kViewHeight - 50);
    EXPECT_THAT(typed->first, ::testing::AnyOf(18.0, 22.0)) << "not a walk from 20.00 by 2.00";
}

TEST_F(EndToEnd, BackDrawsThePreviousChartAgain) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    const std::optional<DrawReport> second = MakeChart(session.chart, "50.00", "0.50", 37);
    ASSERT_TRUE(second);

    // PressBack accepts whatever draw comes first after the click, so the checks below must
    // identify it. The row count would also fit a new walk of the same length; the digest would
    // not.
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
        // The sizes are those of the content, while the X window also holds the menu bar, so its
        // height is added before resizing.
        const int height = size.height + session.chart.menuBarHeight;
        SCOPED_TRACE(::testing::Message() << "window " << size.width << "x" << height);
        // Counted before the resize, so that a quick redraw is not missed and a draw from the
        // round before cannot match.
        const size_t before = server_->Draws().size();
        ASSERT_TRUE(desktop_->Resize(session.chart.id, size.width, height));
        std::optional<Geometry> now;
        ASSERT_TRUE(WaitUntil([&] {
            // Asks the desktop directly: the fixture's GeometryOf would record a test failure at
            // each poll that finds no geometry.
            now = desktop_->GeometryOf(session.chart.id);
            return now && now->width == size.width && now->height == height;
        })) << "the window did not take the size";

        const Size expected = session.chart.DrawnAt(*now);
        // Draws at other sizes on the way are passed over. For the content of 770x620 the awaited
        // chart is 770 + 1 - 50 = 721 wide and 620 - 49 - 50 = 521 high.
        const std::optional<DrawReport> drawn = AwaitDraw(
            before,
            [&](const DrawReport& draw) {
                return draw.width == expected.width && draw.height == expected.height;
            },
            "the chart drawn at " + std::to_string(expected.width) + "x" +
                std::to_string(expected.height));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->digest, session.first.digest) << "the resize drew another walk";
    }
}

TEST_F(EndToEnd, TheAboutButtonsHandTheirAddressesToTheBrowserOnceEach) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_TRUE(desktop_->Activate(session.about));
    const std::optional<Geometry> about = GeometryOf(session.about);
    ASSERT_TRUE(about);
    // What the window holds above its designed content, 0 when it is exactly 331 high. The button
    // tops are measured from the content, so clicks add this.
    const int aboveContent = about->height - kAboutHeight;
    const int centre = kAboutButtonLeft + kAboutButtonWidth / 2;

    ASSERT_TRUE(
        desktop_->Click(session.about, centre, aboveContent + kBookTop + kButtonHeight / 2));
    // The second click waits for the first address, so that the order of the recorded calls is the
    // order of the clicks.
    EXPECT_TRUE(WaitUntil([&] { return !run_->BrowserCalls().isEmpty(); }))
        << "waited for the book button's address to reach the browser";
    ASSERT_TRUE(desktop_->Click(session.about, centre, aboveContent + kAppTop + kButtonHeight / 2));
    EXPECT_TRUE(WaitUntil([&] { return run_->BrowserCalls().size() >= 2; }))
        << "waited for the program button's address to reach the browser";
    EXPECT_THAT(desktop_->WindowsTitled(QStringLiteral("About")), ElementsAre(session.about))
        << "the About window closed";

    ASSERT_TRUE(Quit(session.chart));
    // Read again after the exit: the wait above is content with two or more calls, while this
    // match fails on a third or on a swapped order.
    EXPECT_THAT(run_->BrowserCalls(), ElementsAre(kBookUrl, kAppUrl));
}

TEST_F(EndToEnd, CtrlQEndsTheRunWithStatusZeroAndLeavesNoTemporaryFile) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    // Three loads, each with a temporary file of its own.
    ASSERT_TRUE(MakeChart(session.chart, "50.00", "0.50", 37));
    ASSERT_TRUE(PressBack(session.chart, "a chart after Back"));

    // Quit returns true only once the process has ended, so the exit status and the leftover files
    // below are final.
    ASSERT_TRUE(Quit(session.chart));
    EXPECT_FALSE(run_->Crashed());
    EXPECT_EQ(run_->ExitCode(), 0);
    EXPECT_THAT(run_->TemporaryEntries(), IsEmpty());
}

TEST_F(EndToEnd, AnExceptionInEarlyStartUpIsReportedOnceAndTheEventLoopNeverRuns) {
    // A plug-in library that is there but is no library.
    QTemporaryDir installed;
    ASSERT_TRUE(installed.isValid());
    // The program is copied into a folder of its own, so that the broken plug-in can lie beside it
    // without touching the built program's folder.
    const QString program = installed.filePath(QStringLiteral("quorbel_e2e"));
    ASSERT_TRUE(QFile::copy(kProgram, program));
    QFile plugin(installed.filePath(QStringLiteral("HTMLViewerCocoa.dylib")));
    ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
    ASSERT_GT(plugin.write("this is not a shared library\n"), 0);
    // Closing writes out the buffered text before the program starts and can look at the file.
    plugin.close();

    // Start and not StartSession, which would wait for a first chart that this run must not draw.
    ASSERT_NO_FATAL_FAILURE(Start(program));
    const int64_t pid = run_->Pid();
    std::vector<WindowId> shown;
    // The result is not checked here: after a timeout or an early exit the list is empty, and the
    // size check below fails.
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
    // Ends at the exit or as soon as a window other than the report shows, so a start that wrongly
    // carries on is noticed without waiting for the timeout.
    WaitUntil([&] {
        later = desktop_->WindowsOf(pid);
        return !run_->Running() ||
               std::any_of(later.begin(), later.end(), [&](WindowId w) { return w != report; });
    });
    ASSERT_FALSE(run_->Running()) << "the program still runs after its report was dismissed"
                                  << (later.empty() ? "" : ", and shows another window");
    EXPECT_FALSE(run_->Crashed());
    EXPECT_NE(run_->ExitCode(), 0);

    const QStringList lines = run_->Stderr().split('\n');
    // The filter keeps the lines that contain the name: twice in one line counts once, while a
    // second report on another line fails.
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
    // The draw at the new size must come first: two equal screenshots in a row could otherwise
    // both show the old chart.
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
