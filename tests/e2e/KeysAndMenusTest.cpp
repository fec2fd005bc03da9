// What a person presses, chooses, clicks and drops in the program: the Edit commands from the
// keyboard and the menu bar wherever the focus is, Quit from every window, and a chart view that
// shows nothing but the program's own pages.

#include "EndToEndFixture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

using ::testing::IsEmpty;

// Long enough for a page the view should not have loaded to show, had it loaded one.
constexpr std::chrono::milliseconds kSettle = std::chrono::seconds(2);

// An Edit item as a person chooses it from the open menu: by its mnemonic.
struct EditItem {
    const char* name;
    const char* mnemonic;
};
constexpr EditItem kEditItems[] = {{"Undo", "u"},  {"Cut", "t"},    {"Copy", "c"},
                                   {"Paste", "p"}, {"Delete", "d"}, {"Select All", "a"}};
const QStringList kEditShortcuts = {"ctrl+z", "ctrl+x", "ctrl+c", "ctrl+v", "ctrl+a"};

class KeysAndMenus : public EndToEnd {
protected:
    // The program's windows other than its chart and About windows: an open menu, a box.
    std::vector<WindowId> OtherWindows(const Session& session) {
        std::vector<WindowId> others;
        for (const WindowId window : desktop_->WindowsOf(run_->Pid())) {
            if (window != session.chart.id && window != session.about) {
                others.push_back(window);
            }
        }
        return others;
    }

    // Opens the Edit menu with its mnemonic and waits for it: the menu's own window.
    std::optional<WindowId> OpenEditMenu(const Session& session) {
        EXPECT_TRUE(desktop_->Keys({"alt+e"}));
        std::vector<WindowId> shown;
        WaitUntil([&] {
            shown = OtherWindows(session);
            return !shown.empty() || !run_->Running();
        });
        EXPECT_EQ(shown.size(), 1u) << "waited for the Edit menu to open";
        return shown.size() == 1 ? std::optional(shown.front()) : std::nullopt;
    }

    void AwaitMenuClosed(const Session& session, const char* item) {
        EXPECT_TRUE(WaitUntil([&] { return OtherWindows(session).empty() || !run_->Running(); }))
            << "the Edit menu stayed open after " << item;
    }

    // Every Edit command: by its shortcut, then from the menu bar with the keyboard, then Select
    // All with the mouse. The program must survive each.
    void ChooseEveryEditCommand(const Session& session, const std::string& focus) {
        SCOPED_TRACE("the focus on " + focus);
        for (const QString& shortcut : kEditShortcuts) {
            ASSERT_TRUE(desktop_->Keys({shortcut}));
            ASSERT_TRUE(run_->Running()) << shortcut.toStdString() << " ended the program";
        }
        for (const EditItem& item : kEditItems) {
            ASSERT_TRUE(OpenEditMenu(session)) << item.name;
            ASSERT_TRUE(desktop_->Keys({item.mnemonic}));
            AwaitMenuClosed(session, item.name);
            ASSERT_TRUE(run_->Running()) << "Edit > " << item.name << " ended the program";
        }
        ASSERT_NO_FATAL_FAILURE(ChooseWithTheMouse(session, &EditMenuRows::selectAll));
        ASSERT_TRUE(run_->Running()) << "Select All chosen with the mouse ended the program";
    }

    // Where the Edit menu's items stand, from the top of its window: between its two separators,
    // which are lines of one grey across the menu, stand Cut, Copy, Paste and Delete.
    struct EditMenuRows {
        int undo = -1;
        int cut = -1;
        int copy = -1;
        int paste = -1;
        int del = -1;
        int selectAll = -1;
    };

    std::optional<EditMenuRows> RowsOf(WindowId menu) {
        EXPECT_NO_FATAL_FAILURE(SaveSettledScreenshot(menu, "edit-menu.png"));
        const QImage shot(ScreenshotPath(QStringLiteral("edit-menu.png")));
        std::vector<int> lines;
        for (int y = 1; y + 1 < shot.height(); ++y) {
            const QColor first = shot.pixelColor(shot.width() / 4, y);
            bool line =
                first.red() == first.green() && first.green() == first.blue() && first.red() < 230;
            for (int x = shot.width() / 4; line && x < shot.width() * 3 / 4; ++x) {
                line = shot.pixelColor(x, y) == first;
            }
            if (line) {
                lines.push_back(y);
            }
        }
        EXPECT_EQ(lines.size(), 2u) << "the Edit menu's two separators are not drawn as lines";
        if (lines.size() != 2) {
            return std::nullopt;
        }
        const int top = lines[0];
        const int quarter = (lines[1] - lines[0]) / 4;
        return EditMenuRows{top / 2,
                            top + quarter / 2,
                            top + quarter * 3 / 2,
                            top + quarter * 5 / 2,
                            top + quarter * 7 / 2,
                            (lines[1] + shot.height()) / 2};
    }

    // Opens the Edit menu by a click on its title in the menu bar, and chooses the item there.
    void ChooseWithTheMouse(const Session& session, int EditMenuRows::*item) {
        if (editTitleLeft_ < 0) {
            // The menu opens below the left end of its title.
            const std::optional<WindowId> menu = OpenEditMenu(session);
            ASSERT_TRUE(menu);
            const std::optional<Geometry> shown = GeometryOf(*menu);
            const std::optional<Geometry> chart = GeometryOf(session.chart.id);
            ASSERT_TRUE(shown && chart);
            editTitleLeft_ = shown->x - chart->x;
            ASSERT_TRUE(desktop_->Keys({"Escape", "Escape"}));
            AwaitMenuClosed(session, "Escape");
        }
        ASSERT_TRUE(desktop_->Click(session.chart.id, editTitleLeft_ + 12,
                                    session.chart.menuBarHeight / 2));
        std::vector<WindowId> shown;
        ASSERT_TRUE(WaitUntil([&] {
            shown = OtherWindows(session);
            return shown.size() == 1;
        })) << "a click on Edit opened no menu";
        const std::optional<EditMenuRows> rows = RowsOf(shown.front());
        ASSERT_TRUE(rows);
        const std::optional<Geometry> box = GeometryOf(shown.front());
        ASSERT_TRUE(box);
        ASSERT_TRUE(desktop_->Click(shown.front(), box->width / 2, (*rows).*item));
        AwaitMenuClosed(session, "a click on an item");
    }

    // The chart window's view, in the window's own coordinates.
    QRect ViewArea(const ChartWindow& chart) const {
        return {0, chart.menuBarHeight, kChartWidth, kViewHeight};
    }

    // Whether the view shows a chart: the stand-in draws its line in steel blue, and nothing
    // else of the view is blue.
    bool ViewShowsAChart(const ChartWindow& chart, const QString& name) {
        const QString path = ScreenshotPath(name);
        if (!desktop_->SaveScreenshot(chart.id, path)) {
            return false;
        }
        const QImage shot(path);
        const QRect area = ViewArea(chart).intersected(shot.rect());
        int blue = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                blue += pixel.blue() - pixel.red() > 60 ? 1 : 0;
            }
        }
        return blue > 50;
    }

    // True when the view stops showing its chart within the settling time.
    bool ViewLosesItsChart(const ChartWindow& chart, const std::string& after) {
        return WaitUntil(
            [&] {
                return !ViewShowsAChart(chart,
                                        QString::fromStdString("view-after-" + after + ".png"));
            },
            kSettle);
    }

    QPoint ViewCentre(const ChartWindow& chart) const { return ViewArea(chart).center(); }

    int editTitleLeft_ = -1;

    void QuitInTheAboutWindow(const Session& session) {
        ASSERT_TRUE(desktop_->Activate(session.about));
        // The About window's buttons have no Edit command.
        ASSERT_TRUE(desktop_->Keys({"ctrl+a", "ctrl+c", "ctrl+q"}));
        ASSERT_TRUE(run_->WaitForExit()) << "the program still runs after Ctrl+Q in About";
        EXPECT_FALSE(run_->Crashed());
        EXPECT_EQ(run_->ExitCode(), 0);
        EXPECT_THAT(run_->TemporaryEntries(), IsEmpty());
    }
};

TEST_F(KeysAndMenus, EveryEditCommandLeavesTheProgramRunningWithTheFocusOnBackOnGraphOrOnTheView) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    const std::optional<DrawReport> second = MakeChart(session.chart, "50.00", "0.50", 37);
    ASSERT_TRUE(second);
    // Once Graph is ready again it has taken the focus; the field is clicked after that.
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "two-charts.png"));
    const std::optional<Geometry> now = GeometryOf(session.chart.id);
    ASSERT_TRUE(now);
    const QPoint number = session.chart.FieldCentre(*now, kNumberLeft);

    // Back follows the flip count in the focus order, and Graph follows Back.
    ASSERT_TRUE(desktop_->Click(session.chart.id, number.x(), number.y()));
    ASSERT_TRUE(desktop_->Keys({"Tab"}));
    ASSERT_NO_FATAL_FAILURE(ChooseEveryEditCommand(session, "Back"));
    size_t before = server_->Draws().size();
    ASSERT_TRUE(desktop_->Keys({"space"}));
    const std::optional<DrawReport> back = AwaitDraw(
        before, [](const DrawReport&) { return true; }, "the first chart after Back's key");
    ASSERT_TRUE(back) << "the focus was not on Back any more";
    EXPECT_EQ(back->digest, session.first.digest);

    // Back is disabled now, on the first chart.
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "first-chart-again.png"));
    ASSERT_TRUE(desktop_->Click(session.chart.id, number.x(), number.y()));
    ASSERT_TRUE(desktop_->Keys({"Tab"}));
    ASSERT_NO_FATAL_FAILURE(ChooseEveryEditCommand(session, "Graph"));
    before = server_->Draws().size();
    ASSERT_TRUE(desktop_->Keys({"space"}));
    ASSERT_TRUE(AwaitRows(before, 37, "a chart after Graph's key")) << "Graph lost the focus";

    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "third-chart.png"));
    const QPoint view = ViewCentre(session.chart);
    ASSERT_TRUE(desktop_->Click(session.chart.id, view.x(), view.y()));
    before = server_->Draws().size();
    ASSERT_NO_FATAL_FAILURE(ChooseEveryEditCommand(session, "the view"));
    EXPECT_EQ(server_->Draws().size(), before) << "an Edit command loaded the page again";
    EXPECT_TRUE(ViewShowsAChart(session.chart, "view-after-edit-commands.png"));

    ASSERT_TRUE(Quit(session.chart));
    EXPECT_FALSE(run_->Crashed());
    EXPECT_EQ(run_->ExitCode(), 0);
}

TEST_F(KeysAndMenus, EditCommandsInTheFieldsActOnceByShortcutAndFromTheMenu) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_TRUE(desktop_->Activate(session.chart.id));
    ASSERT_NO_FATAL_FAILURE(Fill(session.chart, kPriceLeft, "20.00"));
    // Cut leaves the price empty and Undo brings it back; Copy takes it.
    ASSERT_TRUE(desktop_->Keys({"ctrl+a", "ctrl+x", "ctrl+z", "ctrl+a", "ctrl+c"}));

    // The step is replaced from the Edit menu: Select All, then Paste. (Opened with Alt+E, the
    // menu bar takes the keyboard, and a field gives up its selection then, as in any Qt
    // program.)
    const std::optional<Geometry> now = GeometryOf(session.chart.id);
    ASSERT_TRUE(now);
    const QPoint step = session.chart.FieldCentre(*now, kStepLeft);
    ASSERT_TRUE(desktop_->Click(session.chart.id, step.x(), step.y()));
    ASSERT_NO_FATAL_FAILURE(ChooseWithTheMouse(session, &EditMenuRows::selectAll));
    ASSERT_NO_FATAL_FAILURE(ChooseWithTheMouse(session, &EditMenuRows::paste));

    ASSERT_NO_FATAL_FAILURE(Fill(session.chart, kNumberLeft, "7"));
    const size_t before = server_->Draws().size();
    ASSERT_TRUE(desktop_->Keys({"Return"}));
    const std::optional<DrawReport> drawn = AwaitRows(before, 7, "a chart of the pasted inputs");
    ASSERT_TRUE(drawn);
    // From 20.00 by 20.00: a price cut and not restored would start at 0, a step pasted twice
    // ("20.0020.00") would move by more than 20.
    EXPECT_THAT(drawn->first, ::testing::AnyOf(0.0, 40.0));
}

TEST_F(KeysAndMenus, CtrlQInTheAboutWindowEndsTheRun) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_NO_FATAL_FAILURE(QuitInTheAboutWindow(session));
}

TEST_F(KeysAndMenus, CtrlQInTheAboutWindowEndsTheRunOnceTheChartWindowIsClosed) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    // Now and then the first request is lost, as it was before these tests: asked again, as a
    // person would click again, the window closes.
    ASSERT_TRUE(WaitUntil([&] {
        return desktop_->WindowsTitled(QStringLiteral("Quorbel")).empty() ||
               !desktop_->Close(session.chart.id);
    })) << "the chart window did not close";
    ASSERT_TRUE(desktop_->WindowsTitled(QStringLiteral("Quorbel")).empty());
    ASSERT_TRUE(run_->Running()) << "the About window is still open";
    ASSERT_NO_FATAL_FAILURE(QuitInTheAboutWindow(session));
}

TEST_F(KeysAndMenus, TheViewShowsOnlyTheProgramsOwnPages) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    // Two charts, so there is an earlier page for the view's own history to go back to.
    ASSERT_TRUE(MakeChart(session.chart, "50.00", "0.50", 37));
    ASSERT_NO_FATAL_FAILURE(SaveSettledScreenshot(session.chart.id, "view-before.png"));
    ASSERT_TRUE(ViewShowsAChart(session.chart, "view-before.png"));
    const size_t draws = server_->Draws().size();
    const QPoint view = ViewCentre(session.chart);

    ASSERT_TRUE(desktop_->Click(session.chart.id, view.x(), view.y(), 8));
    EXPECT_FALSE(ViewLosesItsChart(session.chart, "back-button")) << "the mouse's back button";
    ASSERT_TRUE(desktop_->Click(session.chart.id, view.x(), view.y()));
    for (const char* key : {"alt+Left", "F5", "ctrl+r"}) {
        ASSERT_TRUE(desktop_->Keys({key}));
        EXPECT_FALSE(ViewLosesItsChart(session.chart, key)) << key;
    }
    EXPECT_EQ(server_->Draws().size(), draws) << "the page was loaded again";

    ASSERT_TRUE(desktop_->Click(session.chart.id, view.x(), view.y(), 3));
    EXPECT_FALSE(WaitUntil([&] { return !OtherWindows(session).empty(); }, kSettle))
        << "a context menu opened over the chart";

    // A document dropped onto the view does not replace the chart.
    const QString dropped = run_->ScratchPath(QStringLiteral("dropped.html"));
    QFile file(dropped);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>a dropped document</body></html>");
    file.close();
    QProcess source;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_->Name());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    source.setProcessEnvironment(environment);
    source.start(QStringLiteral(QUORBEL_E2E_DRAG_SOURCE), {dropped});
    ASSERT_TRUE(source.waitForStarted());
    std::vector<WindowId> sources;
    ASSERT_TRUE(WaitUntil([&] {
        sources = desktop_->WindowsTitled(QStringLiteral("drag source"));
        return !sources.empty();
    })) << "the drag source did not show";
    ASSERT_TRUE(desktop_->Drag(sources.front(), 75, 75, session.chart.id, view.x(), view.y()));
    EXPECT_FALSE(ViewLosesItsChart(session.chart, "drop")) << "the dropped document is shown";
    source.kill();
    source.waitForFinished();

    EXPECT_TRUE(run_->Running());
    EXPECT_EQ(server_->Draws().size(), draws);
}

}  // namespace
}  // namespace e2e
