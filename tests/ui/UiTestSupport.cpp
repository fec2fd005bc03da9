/*
 * Supplies the scripted window, the event helpers and the main that the user-interface tests run
 * on. The window's class record binds its methods to the window events, so the framework calls
 * them; each logs first and then runs the test's function. RunTests puts the whole set of tests
 * between one RuntimeInit and one RuntimeExit.
 */
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include "framework/ui/Runtime.h"
#include "framework/ui/testing/TestSeams.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

namespace uitest {

void ScriptedWindow::Layout() {
    log.push_back("Layout");
    // An unset std::function throws when called, so a test may leave out the ones it does not
    // need.
    if (onLayout) {
        onLayout(*this);
    }
}

void ScriptedWindow::CreateControls() {
    log.push_back("CreateControls");
    if (onCreateControls) {
        onCreateControls(*this);
    }
}

void ScriptedWindow::Open() {
    log.push_back("Open");
    if (onOpen) {
        onOpen(*this);
    }
}

void ScriptedWindow::Resized() {
    log.push_back("Resized");
    if (onResized) {
        onResized(*this);
    }
}

const rt::ClassRecord& ScriptedWindow::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("ScriptedWindow", &ui::Window::BuildClassRecord())
            .Method("Layout", &ScriptedWindow::Layout)
            .Method("CreateControls", &ScriptedWindow::CreateControls)
            .Method("Open", &ScriptedWindow::Open)
            .Method("Resized", &ScriptedWindow::Resized)
            .Handles(ui::Window::kLayoutEvent, &ScriptedWindow::Layout)
            .Handles(ui::Window::kCreateControlsEvent, &ScriptedWindow::CreateControls)
            .Handles(ui::Window::kOpenEvent, &ScriptedWindow::Open)
            .Handles(ui::Window::kResizedEvent, &ScriptedWindow::Resized)
            .Factory<ScriptedWindow>()
            .Build();
    return record;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // Events are processed while it waits, so the condition may depend on them.
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int RunTests(int argc, char** argv, const std::function<void()>& prepare) {
    ::testing::InitGoogleTest(&argc, argv);
    // Read after InitGoogleTest, which sets the flag from the arguments.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    ui::RuntimeInit();
    // No test waits for a person: a message box that a test does not expect is recorded here.
    const ui::test::MsgBoxRecorder unexpectedMessages;
    if (prepare) {
        prepare();
    }
    // Kept so that the runtime ends before main returns the tests' result.
    const int failed = RUN_ALL_TESTS();
    ui::RuntimeExit();
    return failed;
}

}  // namespace uitest
