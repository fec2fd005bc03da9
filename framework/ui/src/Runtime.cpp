#include "framework/ui/Runtime.h"

#include <cstdio>
#include <string>
#include <utility>

#include "BuiltApplicationName.h"
#include "EventLoop.h"
#include "QuitSignals.h"
#include "TemporaryFolder.h"
#include "ViewerModule.h"
#include "WindowAccess.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Random.h"
#include "framework/runtime/StringArray.h"
#include "framework/ui/Application.h"
#include "framework/ui/FolderItem.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/MsgBox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/TextEdit.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "framework/ui/_HTMLViewerPlugin.h"

#include <QApplication>
#include <QEvent>

namespace ui {
namespace {

rt::Ref<Application>& AppObject() {
    static auto* app = new rt::Ref<Application>;
    return *app;
}

// What one run, from RuntimeInit to RuntimeExit, has come to.
struct RunState {
    bool loopRan = false;
    int loopStatus = 0;
    int exceptionsBefore = 0;  // reported before this run began
};
RunState currentRun;

void ReportInMessageBox(const std::exception_ptr& exception) {
    const std::string description = rt::DescribeException(exception);
    std::fprintf(stderr, "Unhandled exception: %s\n", description.c_str());
    MsgBox("An exception was not handled: " + description);
}

// The record builders of the framework's classes, by qualified name.
std::vector<rt::InitializerEntry> ClassRecordBuilders() {
    return {
        {"Application", [] { Application::BuildClassRecord(); }},
        {"Control", [] { RectControl::BuildControlClassRecord(); }},
        {"FolderItem", [] { FolderItem::BuildClassRecord(); }},
        {"HTMLViewer", [] { HTMLViewer::BuildClassRecord(); }},
        {"Label", [] { Label::BuildClassRecord(); }},
        {"Line", [] { Line::BuildClassRecord(); }},
        {"MenuBar", [] { MenuBar::BuildClassRecord(); }},
        {"MenuItem", [] { MenuItem::BuildClassRecord(); }},
        {"PushButton", [] { PushButton::BuildClassRecord(); }},
        {"QuitMenuItem", [] { QuitMenuItem::BuildClassRecord(); }},
        {"Random", [] { rt::Random::BuildClassRecord(); }},
        {"RectControl", [] { RectControl::BuildClassRecord(); }},
        {"StringArray", [] { rt::StringArray::BuildClassRecord(); }},
        {"TextEdit", [] { TextEdit::BuildClassRecord(); }},
        {"TextField", [] { TextField::BuildClassRecord(); }},
        {"Window", [] { Window::BuildClassRecord(); }},
        {"_HTMLViewerPlugin", [] { _HTMLViewerPlugin::BuildClassRecord(); }},
        {"_Keyboard", [] { _Keyboard::BuildClassRecord(); }},
    };
}

}  // namespace

void RuntimeInit() {
    if (QCoreApplication::instance() == nullptr) {
        // The web engine, loaded later from the viewer's plug-in, wants this before the
        // application object exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        static int argc = 1;
        static char programName[] = "quorbel";
        static char* argv[] = {programName, nullptr};
        new QApplication(argc, argv);  // lives until RuntimeExit
    }
    if (const char* name = detail::BuiltApplicationName::Name()) {
        // Not the display name: Qt would append that to every window's title.
        QCoreApplication::setApplicationName(QString::fromUtf8(name));
    }
    // The framework ends the run when the last of its windows closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    detail::InstallKeyTracking();
    detail::InstallQuitSignals();
    rt::SetBackgroundTaskHook(&detail::YieldToEventLoop);
    rt::SetUnhandledExceptionReporter(&ReportInMessageBox);
    currentRun = RunState{.exceptionsBefore = rt::UnhandledExceptionCount()};
}

void RuntimeInitExternalClasses() {
    for (const rt::InitializerEntry& builder : ClassRecordBuilders()) {
        builder.run();
    }
}

void RuntimeRegisterAppObject(rt::Ref<Application> app) {
    AppObject() = std::move(app);
}

void RunFrameworkInitialization(rt::CallableEntry lateStartup) {
    if (lateStartup) {
        rt::RunProgramCallback([&lateStartup] { lateStartup({}); });
    }
    if (const rt::Ref<Application> app = AppObject()) {
        rt::RunProgramCallback([&app] { rt::RaiseClassEvent(*app, Application::kOpenEvent); });
    }
}

void RuntimeRun() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw rt::UnsupportedOperationException("RuntimeRun before RuntimeInit");
    }
    // With no window open there is nothing to wait for: no window could ever close. A signal
    // during start-up has asked for the end already.
    const bool quitSignalled = detail::TakeQuitRequest();
    if (detail::WindowAccess::AnyWindowOpen() && !quitSignalled) {
        detail::SetEventLoopRunning(true);
        currentRun.loopStatus = QApplication::exec();
        detail::SetEventLoopRunning(false);
        currentRun.loopRan = true;
    }
    detail::WindowAccess::ReleaseHeldWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int RuntimeExit() {
    AppObject() = nullptr;
    // Windows still open go while the application object they live in is still there.
    detail::WindowAccess::ReleaseHeldWindows();
    detail::DeleteTemporaryFolder();
    detail::RemoveQuitSignals();
    detail::ForgetDeferredWork();
    rt::SetBackgroundTaskHook(nullptr);
    rt::SetUnhandledExceptionReporter(nullptr);
    const bool startFailed = rt::UnhandledExceptionCount() > currentRun.exceptionsBefore;
    const int status = currentRun.loopRan ? currentRun.loopStatus : (startFailed ? 1 : 0);
    // The application object goes before the process exits: the web engine's threads must stop
    // while everything they use is still there, not race the exit handlers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete QCoreApplication::instance();
    return status;
}

bool QuitMenuAction() {
    detail::QuitEventLoop();
    return true;
}

std::vector<rt::InitializerEntry> FrameworkInitializers() {
    std::vector<rt::InitializerEntry> entries = ClassRecordBuilders();
    entries.push_back({"HTMLViewer.MainLoopRefCount", &detail::InitializeBoundViewCount});
    entries.push_back({"HTMLViewer.WebKitHTMLViewerList", &detail::InitializeViewerList});
    return entries;
}

std::vector<rt::FinalizerEntry> FrameworkFinalizers() {
    return {{"HTMLViewer.WebKitHTMLViewerList", &detail::FinalizeViewerList}};
}

}  // namespace ui
