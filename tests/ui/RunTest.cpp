/*
 * Takes the framework's runtime through start, loop and end several times in one process and
 * checks what each stage delivers, holds back or leaves behind: temporary files, window events,
 * key state, open windows and the exit status. The tests share that one runtime, so a test that
 * ends it also starts it again for the next. Work is queued first, by zero timers or as platform
 * events, and then delivered by a loop that yields, by ProcessEvents or by RuntimeRun. The
 * yielding loops carry a deadline, so an event that never comes fails an expectation instead of
 * hanging the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "TemporaryFolder.h"
#include "UiTestSupport.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/Application.h"
#include "framework/ui/FolderItem.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/TemporaryFiles.h"
#include "framework/ui/testing/QtAccess.h"
#include "framework/ui/testing/TestSeams.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using uitest::ScriptedWindow;

// Points TMPDIR elsewhere (nothing: unsets it) for one test.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::optional<std::string>& path) {
        if (const char* old = std::getenv("TMPDIR")) {
            // Copies the text, because the pointer from getenv need not survive the setenv or
            // unsetenv below.
            old_ = old;
        }
        if (path) {
            ::setenv("TMPDIR", path->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    ~TemporaryFolder() {
        // An empty optional means that the variable was not set at all, which is restored as unset
        // and not as an empty string.
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> old_;
};

class CountingApp final : public ui::Application {
    RT_OBJECT(CountingApp)

public:
    // Has to be set before the Open event is raised, since Open uses it without a check.
    std::vector<std::string>* log = nullptr;
    void Open() { log->push_back("App.Open"); }

protected:
    CountingApp() = default;
};

const rt::ClassRecord& CountingApp::BuildClassRecord() {
    // Built on the first call and shared by later ones, so the class has a single record.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("CountingApp", &ui::Application::BuildClassRecord())
            .Method("Open", &CountingApp::Open)
            .Handles(ui::Application::kOpenEvent, &CountingApp::Open)
            .Factory<CountingApp>()
            .Build();
    return record;
}

// Widens the window by 10 while a handler's long loop yields; false when it did not change.
bool WidenInAYield(ScriptedWindow& window) {
    QWidget* frame = ui::qt::FrameOf(window);
    // Read before the resize is queued: from a width of 300 the loop waits for 310. The last line
    // asks for equality, so a window that jumped to 320 would end the wait and still give false.
    const int32_t wanted = window.Width() + 10;
    // Runs only inside one of the yields below, which is what makes the change happen during the
    // handler.
    QTimer::singleShot(0, [frame] { frame->resize(frame->width() + 10, frame->height()); });
    const auto start = std::chrono::steady_clock::now();
    while (window.Width() < wanted &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        rt::YieldToBackgroundTasks();
    }
    return window.Width() == wanted;
}

TEST(TemporaryFiles, FreshPrivateHtmlFilesInAPrivateFolderOfTheRunThatGoesAtItsEnd) {
    const QTemporaryDir folder;
    // Declared after the folder and so destroyed before it: TMPDIR has its old value again by the
    // time the folder is removed.
    const TemporaryFolder tmpdir(folder.path().toStdString());
    ui::detail::DeleteTemporaryFolder();  // so that the run's folder is made under this TMPDIR

    rt::Ref<ui::FolderItem> first = ui::GetTemporaryFolderItem();
    rt::Ref<ui::FolderItem> second = ui::GetTemporaryFolderItem();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first->NativePath(), second->NativePath());
    const QString runFolder = QFileInfo(QString::fromStdString(first->NativePath())).absolutePath();
    EXPECT_EQ(QFileInfo(QString::fromStdString(second->NativePath())).absolutePath(), runFolder);
    // The layout is two levels deep: the folder TMPDIR names, then the run's folder, then the
    // files.
    EXPECT_EQ(QFileInfo(runFolder).absolutePath(), QDir(folder.path()).absolutePath());
    struct stat status {};
    ASSERT_EQ(::stat(runFolder.toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask keeps the set-user, set-group and sticky bits beside the permissions, so 0700 also
    // shows that none of those is set.
    EXPECT_EQ(status.st_mode & 07777, 0700U);
    EXPECT_EQ(status.st_uid, ::getuid());
    for (const rt::Ref<ui::FolderItem>& item : {first, second}) {
        SCOPED_TRACE(item->NativePath());
        EXPECT_TRUE(item->Exists());
        EXPECT_TRUE(QString::fromStdString(item->NativePath()).endsWith(".html"));
        ASSERT_EQ(::stat(item->NativePath().c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 07777, 0600U);
        EXPECT_EQ(status.st_size, 0);
    }

    // The path is copied first because the item that knows it is about to go.
    const std::string path = first->NativePath();
    // Drops the last reference to the item, and its file goes with it; the second file stays
    // because its item is still held.
    first = nullptr;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_TRUE(second->Exists());
    // The second file still exists here, so the folder is removed together with its contents.
    ui::detail::DeleteTemporaryFolder();
    EXPECT_FALSE(QFileInfo::exists(runFolder));
}

TEST(TemporaryFiles, TheRunsFolderIsInTheFolderTmpdirNamesElseInTmp) {
    const QTemporaryDir folder;
    const std::string aFile = folder.filePath("plain-file").toStdString();
    // Opening for writing creates the file, and the unnamed QFile closes it at the end of the
    // statement.
    QFile(QString::fromStdString(aFile)).open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        std::optional<std::string> tmpdir;
        QString parent;
    };
    const Case cases[] = {
        {"a folder", folder.path().toStdString(), QDir(folder.path()).absolutePath()},
        {"unset", std::nullopt, "/tmp"},
        {"empty", "", "/tmp"},
        {"a missing folder", folder.filePath("missing").toStdString(), "/tmp"},
        {"a plain file", aFile, "/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemporaryFolder tmpdir(c.tmpdir);
        // The run's folder is kept from one call to the next, so without this a case would get the
        // folder made under the TMPDIR of the case before.
        ui::detail::DeleteTemporaryFolder();
        const rt::Ref<ui::FolderItem> item = ui::GetTemporaryFolderItem();
        ASSERT_TRUE(item);
        // The inner path() is the folder of the file; wrapped in a QFileInfo again, that folder
        // becomes the entry looked at. For /tmp/quorbel-x/a.html, fileName() is then quorbel-x and
        // absolutePath() is /tmp.
        const QFileInfo runFolder(QFileInfo(QString::fromStdString(item->NativePath())).path());
        EXPECT_EQ(runFolder.absolutePath(), c.parent);
        EXPECT_TRUE(runFolder.fileName().startsWith("quorbel-"))
            << runFolder.fileName().toStdString();
        ui::detail::DeleteTemporaryFolder();
    }
}

TEST(TemporaryFiles, NoneWhenTheTemporaryFolderCannotBeWritten) {
    // Root writes into any folder whatever its mode, but not into /proc.
    const TemporaryFolder tmpdir(std::string("/proc"));
    // A folder left by an earlier test would still serve, and the call would succeed without
    // trying /proc.
    ui::detail::DeleteTemporaryFolder();
    EXPECT_FALSE(ui::GetTemporaryFolderItem());
}

TEST(BackgroundTasks, ResizedWaitsForTheHandlerThatYieldedAndComesOnce) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    QWidget* frame = ui::qt::FrameOf(*window);
    // Each timer reads the width when it runs, not when it is queued, so the two steps add up: 300
    // becomes 310 and then 320, the width the loop below waits for.
    QTimer::singleShot(0, [frame] { frame->resize(frame->width() + 10, frame->height()); });
    QTimer::singleShot(0, [frame] { frame->resize(frame->width() + 10, frame->height()); });

    // A handler's long loop.
    const auto start = std::chrono::steady_clock::now();
    while (window->Width() < 320 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        rt::YieldToBackgroundTasks();
    }
    ASSERT_EQ(window->Width(), 320) << "the window did change";
    // Both resizes have reached the window by now, as its width shows, but the event has not been
    // raised.
    EXPECT_EQ(std::count(window->log.begin(), window->log.end(), "Resized"), 0);

    // This turns the event loop outside any yield, so the held event can be raised: one Resized
    // stands for both resizes.
    uitest::ProcessEvents();
    EXPECT_EQ(std::count(window->log.begin(), window->log.end(), "Resized"), 1);
    frame->close();
    uitest::ProcessEvents();
}

// A click on the widget, queued as the platform queues what the user does: the event loop
// delivers it.
void QueueClick(const QWidget& widget) {
    QWidget* frame = widget.window();
    // The event is sent to the platform window of the whole frame, so the widget's centre is
    // needed in the frame's coordinates and in the screen's.
    const QPointF at = widget.mapTo(frame, QPointF(widget.rect().center()));
    const QPointF global = frame->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        frame->windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    // The first button argument is what is held after the event, the second what changed: on
    // release no button is held any more, but the left one is still named.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        frame->windowHandle(), at, global, Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
}

TEST(BackgroundTasks, AClickDuringAYieldRunsItsCommandOnlyOnceTheHandlerThatYieldedHasReturned) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    // Set before Constructor, which is when the window makes its controls; the button can be
    // looked up by name only afterwards.
    window->onCreateControls = [](ScriptedWindow& w) {
        uitest::MakeControl<ui::PushButton>(w, "pbBack");
    };
    window->Constructor();
    const auto button = rt::RuntimeCheckCast<ui::PushButton>(window->_ControlByName("pbBack"));
    int actions = 0;
    uitest::Connect(button, ui::PushButton::kActionEvent, &ui::PushButton::ActionStub,
                    std::function<void(rt::Ref<ui::PushButton>)>([&actions](auto) { ++actions; }));
    QueueClick(*ui::qt::WidgetOf(*button));

    // A handler's long loop.
    const auto start = std::chrono::steady_clock::now();
    // When all is well this loop runs its full 300 milliseconds, because actions stays 0; it ends
    // early only if the click got through during a yield.
    while (actions == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        rt::YieldToBackgroundTasks();
    }
    EXPECT_EQ(actions, 0) << "the click ran its command inside the handler that yielded";

    // Offscreen, the loop hands over input that a yield held back with the platform's next
    // event; this hands it over at once.
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(actions, 1) << "the click was held back, not dropped";
    ui::qt::FrameOf(*window)->close();
    uitest::ProcessEvents();
}

// Ends the tests' run and starts the next, as a second start in the same process would.
void Restart() {
    // The end comes first, so that the start which follows finds no run still going.
    ui::RuntimeExit();
    ui::RuntimeInit();
}

TEST(Run, AStartThatEndedInAnUnhandledExceptionExitsWithAFailureAndTheNextRunStartsClean) {
    // A run of its own: what earlier tests' loops did is no part of its status.
    Restart();
    // In place before the exception is reported, so that the message goes to this recorder and
    // opens no box that waits for an answer.
    const ui::test::MsgBoxRecorder messages;
    // The exception is handed over ready made, without being thrown, as if it had reached the top
    // of the program.
    rt::RuntimeUnhandledException(std::make_exception_ptr(rt::NilObjectException("at start")));
    ASSERT_EQ(messages.Texts().size(), 1U);
    ui::RuntimeRun();  // no window is open: nothing to wait for
    EXPECT_NE(ui::RuntimeExit(), 0);

    ui::RuntimeInit();
    // Nothing fails in this second run, so a status other than 0 could only be carried over from
    // the first.
    ui::RuntimeRun();
    EXPECT_EQ(ui::RuntimeExit(), 0) << "the exception of the run before counts in this one";
    ui::RuntimeInit();  // for the tests that follow
}

TEST(Run, TheNextRunFollowsTheKeysAfresh) {
    {
        QLineEdit field;
        // Only the press is sent, so the key still counts as held when the run ends. The braces
        // destroy the field before Restart ends that run.
        QTest::keyPress(&field, Qt::Key_Return);
    }
    // Return answers to 36 here; this makes sure that the key really is down, without which the
    // check after Restart would prove nothing.
    ASSERT_TRUE(ui::Keyboard()->AsyncKeyDown(36));
    Restart();
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(36)) << "held in the run before";

    QLineEdit field;
    QTest::keyPress(&field, Qt::Key_Return);
    EXPECT_TRUE(ui::Keyboard()->AsyncKeyDown(36)) << "the new application object's keys";
    QTest::keyRelease(&field, Qt::Key_Return);
    // The release has to arrive as well: key state that followed presses alone would pass the line
    // before and fail here.
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(36));
}

TEST(Run, TheNextRunHoldsNoWindowOrWorkOfTheRunBefore) {
    // The counter is shared by all the tests in the process, so it is compared with its value at
    // the start and not with zero.
    const int livingBefore = ScriptedWindow::living;
    // A window left open, and its Resized held back by a yield when the run ends.
    rt::Ref<ScriptedWindow> left = rt::New<ScriptedWindow>();
    left->Constructor();
    // No events are processed after this, so the window's Resized is still waiting when the run
    // ends.
    ASSERT_TRUE(WidenInAYield(*left));
    // From here only the framework holds the window, so the count can fall back only if the end of
    // the run releases it.
    left = nullptr;
    Restart();
    EXPECT_EQ(ScriptedWindow::living, livingBefore) << "the window still open ended with its run";

    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    ASSERT_TRUE(WidenInAYield(*window));
    // A yield that the runtime still believed to be in progress from the run before would keep
    // Resized back here, and the count would stay 0.
    uitest::ProcessEvents();
    EXPECT_EQ(std::count(window->log.begin(), window->log.end(), "Resized"), 1)
        << "Resized, held back by a yield, waits for work that the run before left";
    ui::qt::FrameOf(*window)->close();
    uitest::ProcessEvents();
}

TEST(Run, StartThenQuitEndsTheLoopAndReleasesTheWindows) {
    const QTemporaryDir folder;
    const TemporaryFolder tmpdir(folder.path().toStdString());
    std::vector<std::string> log;
    const int livingBefore = ScriptedWindow::living;

    rt::Ref<CountingApp> app =
        rt::RuntimeCheckCast<CountingApp>(rt::RuntimeNewObject(CountingApp::BuildClassRecord()));
    // Comes before the registration and the start-up below, as the Open handler writes to this
    // log.
    app->log = &log;
    ui::RuntimeRegisterAppObject(app);
    // Leaves the registered reference as the one that keeps the application object alive.
    app = nullptr;

    // Held across RuntimeExit on purpose: releasing the item would delete its file by itself, and
    // the check at the end would then say nothing about the run.
    const rt::Ref<ui::FolderItem> leftOver = ui::GetTemporaryFolderItem();
    QWidget* frame = nullptr;
    // Stands for the program's own start-up code. The log shows that it runs before the
    // application's Open.
    ui::RunFrameworkInitialization([&](std::span<const rt::Value>) -> rt::Value {
        log.push_back("late start-up");
        rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
        window->onLayout = [](ScriptedWindow& w) {
            rt::Ref<ui::MenuBar> bar = rt::New<ui::MenuBar>();
            rt::Ref<ui::MenuItem> file = rt::New<ui::MenuItem>();
            file->SetName("FileMenu");
            file->SetText("&File");
            rt::Ref<ui::MenuItem> quit = rt::New<ui::QuitMenuItem>();
            quit->SetName("FileQuit");
            quit->SetText("&Quit");
            file->Append(quit);
            bar->Append(file);
            w.SetMenuBar(bar);
        };
        window->Constructor();
        // Only the plain frame pointer leaves the callback. The window outlives it because the
        // framework holds open windows, which the count below confirms.
        frame = ui::qt::FrameOf(*window);
        return {};
    });
    EXPECT_EQ(log, (std::vector<std::string>{"late start-up", "App.Open"}));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ScriptedWindow::living, livingBefore + 1);

    // The action is found by the name given to the menu item, and triggering it is the same as
    // choosing Quit from the menu.
    QTimer::singleShot(0, [frame] { frame->findChild<QAction*>("FileQuit")->trigger(); });
    ui::RuntimeRun();
    EXPECT_EQ(ScriptedWindow::living, livingBefore) << "the loop's end lets go of the windows";

    EXPECT_EQ(ui::RuntimeExit(), 0);
    EXPECT_FALSE(leftOver->Exists()) << "what is left is deleted at the end of the run";
    ui::RuntimeInit();  // for the tests that follow
}

TEST(Run, ClosingTheLastWindowEndsTheLoop) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    QWidget* frame = ui::qt::FrameOf(*window);
    // With the test's reference gone, the open window is held by the framework alone, and closing
    // it can release it.
    window = nullptr;
    QTimer::singleShot(0, [frame] { frame->close(); });
    ui::RuntimeRun();
    // Asks by class name for a window of this class that is still kept, and expects none.
    EXPECT_FALSE(ui::Window::_GetImplicitWindow("ScriptedWindow"));
}

TEST(BackgroundTasks, ALongLoopThatYieldsLetsTheEventLoopRun) {
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    const auto start = std::chrono::steady_clock::now();
    // No event loop is started in this test, so the timer can fire only from within a yield.
    while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        rt::YieldToBackgroundTasks();
    }
    EXPECT_TRUE(ran);
}

}  // namespace
