// TERM, INT and HUP end the run the way the quit command does.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include "UiTestSupport.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/Callbacks.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/testing/QtAccess.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

using uitest::ScriptedWindow;

// Hands back only a weak reference: the local strong one ends with this function, so from then on
// the test keeps nothing alive, and an empty Lock() later means that the framework has let go of
// the window too.
rt::WeakRef<ScriptedWindow> OpenWindow() {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    return rt::WeakRef<ScriptedWindow>(window);
}

class QuitSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignal, EndsTheLoopAndTheWindowsAreReleased) {
    const rt::WeakRef<ScriptedWindow> window = OpenWindow();
    const int signal = GetParam();
    // A zero timer fires only when an event loop turns, so the signal arrives inside RuntimeRun
    // and not before it.
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    ui::RuntimeRun();
    EXPECT_FALSE(window.Lock());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             // sigabbrev_np leaves out the SIG prefix, so SIGTERM names its case
                             // TERM.
                             return std::string(sigabbrev_np(signal.param));
                         });

TEST(QuitSignals, ASignalDuringAYieldWaitsUntilTheHandlerThatYieldedHasReturned) {
    const rt::WeakRef<ScriptedWindow> window = OpenWindow();
    bool windowStayed = true;
    bool handlerEnded = false;
    QTimer::singleShot(0, [&] {
        rt::RunProgramCallback([&] {
            std::raise(SIGTERM);
            // A handler's long loop, which uses its window throughout.
            const auto start = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
                rt::YieldToBackgroundTasks();
                // The strong reference lasts for one pass only. Held across the yield, it would
                // itself keep the window alive and hide an early release.
                const rt::Ref<ScriptedWindow> alive = window.Lock();
                // Once false, the flag stays false, so a single bad pass is enough to fail the
                // test.
                windowStayed = windowStayed && alive && ui::qt::FrameOf(*alive)->isVisible();
            }
            handlerEnded = true;
        });
    });
    ui::RuntimeRun();
    EXPECT_TRUE(handlerEnded);
    EXPECT_TRUE(windowStayed) << "the window was closed or released under its handler";
    EXPECT_FALSE(window.Lock());
}

TEST(QuitSignals, ASignalDuringStartUpEndsAWaitingMessageAndTheLoopNeverStarts) {
    const rt::WeakRef<ScriptedWindow> window = OpenWindow();
    // As a message box at start-up waits in a loop of its own.
    QEventLoop waiting;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    bool gaveUp = false;
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        gaveUp = true;
        waiting.quit();
    });
    // Bounds the wait: if the signal does not end this inner loop, the timer does after 30
    // seconds, and gaveUp tells the two apart.
    giveUp.start(std::chrono::seconds(30));
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    waiting.exec();
    EXPECT_FALSE(gaveUp);

    // Nothing is queued that would end this loop, so it returns only if the earlier signal is
    // still remembered.
    ui::RuntimeRun();
    EXPECT_FALSE(window.Lock());
    EXPECT_EQ(ui::RuntimeExit(), 0);
    ui::RuntimeInit();  // for the tests that follow
}

TEST(QuitSignals, ASignalIgnoredWhenTheRunStartedStaysIgnoredAndTheEndGivesTheOthersBack) {
    const auto handlerOf = [](int signal) {
        // A null new action makes sigaction only read the current one.
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    // Ends the run that the tests' main started, so that the next RuntimeInit finds SIGHUP already
    // ignored.
    ui::RuntimeExit();
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    // As nohup starts a program.
    std::signal(SIGHUP, SIG_IGN);
    ui::RuntimeInit();
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    EXPECT_NE(handlerOf(SIGTERM), SIG_IGN);

    ui::RuntimeExit();
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    // Must come before RuntimeInit, or the following run would find SIGHUP ignored and leave it
    // so.
    std::signal(SIGHUP, SIG_DFL);
    ui::RuntimeInit();  // for the tests that follow
}

}  // namespace
