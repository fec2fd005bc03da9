// What a run holds and gives back: its pages' files in a private folder that goes with the run,
// a clean end on TERM, INT and HUP, idle and during a long walk, and counts whose page could not
// be held or shown, refused at once.

#include "EndToEndFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace e2e {
namespace {

using ::testing::IsEmpty;

unsigned Mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Waits for a window of the program that is neither of its two, and gives it.
std::optional<WindowId> AwaitMessageBox(const Desktop& desktop, QuorbelRun& run,
                                        const Session& session) {
    std::optional<WindowId> box;
    WaitUntil([&] {
        for (const WindowId window : desktop.WindowsOf(run.Pid())) {
            if (window != session.chart.id && window != session.about) {
                box = window;
            }
        }
        return box.has_value() || !run.Running();
    });
    return box;
}

class SignalledRun : public EndToEnd, public ::testing::WithParamInterface<int> {
protected:
    // Starts a chart of `count` flips with Return in the number-of-flips field.
    void StartChart(const Session& session, const QString& count) {
        ASSERT_TRUE(desktop_->Activate(session.chart.id));
        ASSERT_NO_FATAL_FAILURE(Fill(session.chart, kNumberLeft, count));
        ASSERT_TRUE(desktop_->Keys({"Return"}));
    }

    // Sends the signal and waits for the end: a clean status, and nothing left behind.
    void SignalAndExpectACleanEnd() {
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(::kill(static_cast<pid_t>(run_->Pid()), GetParam()), 0);
        ASSERT_TRUE(run_->WaitForExit())
            << "the program still runs after SIG" << sigabbrev_np(GetParam());
        std::cout << "SIG" << sigabbrev_np(GetParam()) << ": the program ended " << clock.elapsed()
                  << " ms after the signal\n";
        EXPECT_FALSE(run_->Crashed());
        EXPECT_EQ(run_->ExitCode(), 0);
        EXPECT_THAT(run_->TemporaryEntries(), IsEmpty());
    }
};

TEST_P(SignalledRun, EndsAnIdleRunCleanlyAndItsPrivateFolderGoes) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));

    // One folder of the run's own, holding the shown page's file.
    const QStringList entries = run_->TemporaryEntries();
    ASSERT_EQ(entries.size(), 1) << entries.join(QStringLiteral(", ")).toStdString();
    const QString folder = run_->ScratchPath(QStringLiteral("tmp/") + entries.front());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(entries.front().startsWith(QStringLiteral("quorbel-")));
    EXPECT_EQ(Mode(folder), 0700U);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        EXPECT_TRUE(file.isFile());
        EXPECT_EQ(file.suffix(), QStringLiteral("html"));
        EXPECT_EQ(Mode(file.filePath()), 0600U);
    }

    ASSERT_NO_FATAL_FAILURE(SignalAndExpectACleanEnd());
}

TEST_P(SignalledRun, EndsARunCleanlyOnceALongWalkIsDone) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_NO_FATAL_FAILURE(StartChart(session, QStringLiteral("10000000")));
    // A walk of 10^7 flips takes seconds; the signal comes while it runs.
    WaitUntil([] { return false; }, std::chrono::milliseconds(500));
    ASSERT_TRUE(run_->Running());

    ASSERT_NO_FATAL_FAILURE(SignalAndExpectACleanEnd());
}

TEST_P(SignalledRun, EndsARunCleanlyWhileAMessageWaits) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    ASSERT_NO_FATAL_FAILURE(StartChart(session, QStringLiteral("2147483647")));
    ASSERT_TRUE(AwaitMessageBox(*desktop_, *run_, session)) << "waited for the refusal";

    ASSERT_NO_FATAL_FAILURE(SignalAndExpectACleanEnd());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledRun, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(sigabbrev_np(signal.param));
                         });

TEST_F(EndToEnd, CountsWhosePageCouldNotBeHeldOrShownAreRefusedAtOnceAndTheHistoryStays) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    const std::optional<DrawReport> second = MakeChart(session.chart, "50.00", "0.50", 37);
    ASSERT_TRUE(second);

    for (const char* count : {"2147483647", "99999999999", "100000000"}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(desktop_->Activate(session.chart.id));
        ASSERT_NO_FATAL_FAILURE(Fill(session.chart, kNumberLeft, QString::fromLatin1(count)));
        const size_t before = server_->Draws().size();
        ASSERT_TRUE(desktop_->Keys({"Return"}));
        // The fixed message, then the error's number, each dismissed in turn.
        for (int message = 1; message <= 2; ++message) {
            const std::optional<WindowId> box = AwaitMessageBox(*desktop_, *run_, session);
            ASSERT_TRUE(box) << "waited for message " << message;
            ASSERT_TRUE(desktop_->Activate(*box));
            ASSERT_TRUE(desktop_->Keys({"Return"}));
            ASSERT_TRUE(WaitUntil([&] {
                const std::vector<WindowId> shown = desktop_->WindowsOf(run_->Pid());
                return std::find(shown.begin(), shown.end(), *box) == shown.end();
            })) << "message "
                << message << " stayed";
        }
        EXPECT_EQ(server_->Draws().size(), before) << "a chart was drawn";
    }

    // Graph is ready: a click on it makes the next chart.
    ASSERT_TRUE(desktop_->Activate(session.chart.id));
    ASSERT_NO_FATAL_FAILURE(Fill(session.chart, kNumberLeft, QStringLiteral("25")));
    const std::optional<Geometry> now = GeometryOf(session.chart.id);
    ASSERT_TRUE(now);
    const QPoint graph = session.chart.ButtonCentre(*now, kGraphLeft);
    const size_t before = server_->Draws().size();
    ASSERT_TRUE(desktop_->Click(session.chart.id, graph.x(), graph.y()));
    ASSERT_TRUE(AwaitRows(before, 25, "a chart of 25 flips after a click on Graph"));

    // Nothing was stored for the refused counts: Back goes to the 37 flips, then the first.
    const std::optional<DrawReport> back = PressBack(session.chart, "a chart after Back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->digest, second->digest);
    const std::optional<DrawReport> first = PressBack(session.chart, "a chart after Back again");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->digest, session.first.digest);
}

TEST_F(EndToEnd, AMillionFlipChartIsStillDrawn) {
    Session session;
    ASSERT_NO_FATAL_FAILURE(StartSession(session));
    const std::optional<DrawReport> drawn = MakeChart(session.chart, "50.00", "0.50", 1'000'000);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, kViewWidth - 50);
}

}  // namespace
}  // namespace e2e
