#pragma once

// The end-to-end tests' fixture: the built program on a display of its own, driven with the
// keyboard and the mouse, with its chart library served from the test and a browser that only
// writes down what it is given.

#include "ChartLibServer.h"
#include "Desktop.h"
#include "Poll.h"
#include "QuorbelRun.h"
#include "XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

inline std::ostream& operator<<(std::ostream& out, const DrawReport& draw) {
    return out << draw.rows << " rows at " << draw.width << "x" << draw.height << ", first price "
               << draw.first << ", digest " << draw.digest.toStdString();
}

inline const QString kProgram = QStringLiteral(QUORBEL_E2E_PROGRAM);
// The addresses the program under test is built with.
inline const QString kBookUrl = QStringLiteral("https://example.com/book");
inline const QString kAppUrl = QStringLiteral("https://example.com/quorbel");

// The chart window's design: its content, its view, and the bottom row, whose fields are locked
// to the left edge and whose buttons to the right edge, all to the bottom edge.
inline constexpr int kChartWidth = 640;
inline constexpr int kChartHeight = 480;
inline constexpr int kViewWidth = 641;
inline constexpr int kViewHeight = 431;
inline constexpr int kFieldTop = 444;
inline constexpr int kFieldWidth = 50;
inline constexpr int kFieldHeight = 22;
inline constexpr int kPriceLeft = 47;
inline constexpr int kStepLeft = 153;
inline constexpr int kNumberLeft = 305;
inline constexpr int kButtonTop = 445;
inline constexpr int kButtonWidth = 80;
inline constexpr int kButtonHeight = 22;
inline constexpr int kBackLeft = 470;
inline constexpr int kGraphLeft = 554;
// The About window's design, and its buttons (not locked to the bottom; it cannot be resized).
inline constexpr int kAboutWidth = 374;
inline constexpr int kAboutHeight = 331;
inline constexpr int kAboutButtonLeft = 73;
inline constexpr int kAboutButtonWidth = 228;
inline constexpr int kBookTop = 291;
inline constexpr int kAppTop = 94;

// A width and a height in pixels.
struct Size {
    int width;
    int height;
};

// One chart window on the screen: the X window holds the menu bar above the content.
struct ChartWindow {
    WindowId id = 0;
    int menuBarHeight = 0;

    QPoint FieldCentre(const Geometry& now, int left) const {
        return {left + kFieldWidth / 2, now.height - (kChartHeight - kFieldTop) + kFieldHeight / 2};
    }
    QPoint ButtonCentre(const Geometry& now, int left) const {
        return {now.width - (kChartWidth - left) + kButtonWidth / 2,
                now.height - (kChartHeight - kButtonTop) + kButtonHeight / 2};
    }
    // The view keeps its distances to the four edges; the chart is the view less 50 each way.
    Size DrawnAt(const Geometry& now) const {
        return {now.width + (kViewWidth - kChartWidth) - 50,
                now.height - menuBarHeight - (kChartHeight - kViewHeight) - 50};
    }
};

struct Session {
    ChartWindow chart;
    WindowId about = 0;
    DrawReport first;
};

inline QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QUORBEL_E2E_SCREENSHOTS));
    return QDir(QStringLiteral(QUORBEL_E2E_SCREENSHOTS)).filePath(name);
}

class EndToEnd : public ::testing::Test {
protected:
    // One X server for all the cases of this process, started by the first.
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        if (!display_) {
            display_ = std::make_unique<XvfbDisplay>();
        }
        ASSERT_TRUE(display_->Error().isEmpty()) << display_->Error().toStdString();
        desktop_.emplace(display_->Name());
        server_.emplace();
        ASSERT_TRUE(server_->Error().isEmpty()) << server_->Error().toStdString();
    }

    void TearDown() override {
        if (!run_) {
            return;
        }
        const std::string errors = run_->Stderr().toStdString();
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
            EXPECT_EQ(errors.find(report), std::string::npos)
                << "the program's standard error holds a sanitizer report";
        }
        if (HasFailure()) {
            std::cout << "--- the program's standard error ---\n"
                      << errors << "--- end of the program's standard error ---\n";
        }
    }

    void Start(const QString& program = kProgram) {
        run_.emplace(program, display_->Name(), server_->LoaderUrl());
        ASSERT_TRUE(run_->Error().isEmpty()) << run_->Error().toStdString();
    }

    WindowId AwaitWindow(const QString& title) {
        std::vector<WindowId> found;
        WaitUntil([&] {
            found = desktop_->WindowsTitled(title);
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
        std::optional<DrawReport> found;
        WaitUntil([&] {
            const std::vector<DrawReport>& draws = server_->Draws();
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

    std::optional<DrawReport> AwaitRows(size_t from, int rows, const std::string& what) {
        return AwaitDraw(
            from, [rows](const DrawReport& draw) { return draw.rows == rows; }, what);
    }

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
        ASSERT_TRUE(first);
        session.first = *first;
        session.chart.id = AwaitWindow(QStringLiteral("Quorbel"));
        session.about = AwaitWindow(QStringLiteral("About"));
        ASSERT_TRUE(session.chart.id != 0 && session.about != 0);
        const std::optional<Geometry> chart = GeometryOf(session.chart.id);
        ASSERT_TRUE(chart);
        session.chart.menuBarHeight = chart->height - kChartHeight;
    }

    // Selects what a field of the chart window holds and types `text` over it.
    void Fill(const ChartWindow& chart, int left, const QString& text) {
        const std::optional<Geometry> now = GeometryOf(chart.id);
        ASSERT_TRUE(now);
        const QPoint centre = chart.FieldCentre(*now, left);
        ASSERT_TRUE(desktop_->Click(chart.id, centre.x(), centre.y()));
        ASSERT_TRUE(desktop_->Keys({"End", "shift+Home"}));
        ASSERT_TRUE(desktop_->Type(text));
    }

    // Types the inputs of a chart and presses Return in the number-of-flips field.
    std::optional<DrawReport> MakeChart(const ChartWindow& chart, const QString& price,
                                        const QString& step, int flips) {
        EXPECT_TRUE(desktop_->Activate(chart.id));
        Fill(chart, kPriceLeft, price);
        Fill(chart, kStepLeft, step);
        Fill(chart, kNumberLeft, QString::number(flips));
        const size_t before = server_->Draws().size();
        EXPECT_TRUE(desktop_->Keys({"Return"}));
        return AwaitRows(before, flips,
                         "a chart of " + std::to_string(flips) +
                             " flips after Return in the number-of-flips field");
    }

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
        const bool ended = run_->WaitForExit();
        EXPECT_TRUE(ended) << "the program still runs after Ctrl+Q";
        return ended;
    }

    // Screenshots until two in a row are the same, so that what is saved has finished painting.
    // They are taken in a folder of this case's own and the last replaces the saved one at once:
    // another run of the same build may save its screenshot of that name meanwhile.
    void SaveSettledScreenshot(WindowId window, const QString& name) {
        const QTemporaryDir taken;
        ASSERT_TRUE(taken.isValid()) << taken.errorString().toStdString();
        const QString shot = taken.filePath(name);
        QByteArray previous;
        QByteArray now;
        bool failed = false;
        const bool settled = WaitUntil([&] {
            failed = !desktop_->SaveScreenshot(window, shot);
            QFile file(shot);
            now = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const bool same = !now.isEmpty() && now == previous;
            previous = now;
            return same || failed;
        });
        ASSERT_TRUE(settled && !failed) << "no settled screenshot of " << name.toStdString();
        const QString path = ScreenshotPath(name);
        QSaveFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly) && saved.write(now) == now.size() &&
                    saved.commit())
            << "cannot save " << path.toStdString() << ": " << saved.errorString().toStdString();
        std::cout << "screenshot: " << path.toStdString() << "\n";
    }

    inline static std::unique_ptr<XvfbDisplay> display_;
    std::optional<Desktop> desktop_;
    std::optional<ChartLibServer> server_;
    std::optional<QuorbelRun> run_;
};

}  // namespace e2e
