/*
 * Takes the program from its initialiser list through start-up into the event loop. _Main installs
 * the exception helper, runs the early steps that load the plug-in and create the application
 * object, then starts the framework with a callback that makes the chart window, and last enters
 * the loop. An exception that escapes any of these steps reaches _UnhandledException. Callbacks
 * cross into the framework as entries taken from delegates.
 */
#include "StartSequence.h"

#include "AboutMac.h"
#include "App.h"
#include "Charts.h"
#include "MainMenuBar.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/PluginLoader.h"
#include "framework/ui/Application.h"
#include "framework/ui/Runtime.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

namespace quorbel::start {
namespace {

// The plug-in entry table; nothing frees it.
rt::PluginEntrypointsTable* pluginEntrypoints = nullptr;

// The array is sized by the count, so a longer name list does not compile and a shorter one would
// leave null names at its end.
const char* const kPluginEntryNames[QUORBEL_HTMLVIEWER_ENTRY_COUNT] =
    QUORBEL_HTMLVIEWER_ENTRY_NAMES;

// A delegate's callable entry, or a null entry when no delegate could be made.
rt::CallableEntry EntryOf(const rt::Ref<rt::Delegate>& delegate) {
    return delegate ? delegate->Entry() : rt::CallableEntry();
}

}  // namespace

std::vector<rt::InitializerEntry> Initializers() {
    std::vector<rt::InitializerEntry> entries = ui::FrameworkInitializers();
    // The lambda drops the returned reference, as the call is made only to have the static record
    // built.
    entries.push_back({"AboutMac", [] { AboutMac::BuildClassRecord(); }});
    entries.push_back({"App", [] { App::BuildClassRecord(); }});
    entries.push_back({"Charts", [] { Charts::BuildClassRecord(); }});
    entries.push_back({"MainMenuBar", [] { MainMenuBar::BuildClassRecord(); }});
    entries.push_back({"implicit.MainMenuBar", &MainMenuBarModuleInitializer});
    return entries;
}

std::vector<rt::FinalizerEntry> Finalizers() {
    std::vector<rt::FinalizerEntry> entries = ui::FrameworkFinalizers();
    entries.push_back({"implicit.MainMenuBar", &MainMenuBarModuleFinalizer});
    return entries;
}

// The function arrives as a bare pointer and is cast back, so it must really take one void* and
// return nothing.
std::exception_ptr _CallFunctionWithExceptionHandling(void* function, void* argument) {
    using Function = void (*)(void*);
    auto routine = [call = reinterpret_cast<Function>(function)](
                       rt::Object*, std::span<const rt::Value> arguments) -> rt::Value {
        call(rt::FromValue<void*>(arguments[0]));
        return {};
    };
    rt::Ref<rt::Delegate> delegate =
        rt::RuntimeCreateDelegate(&rt::InvokeRoutine, routine, nullptr, "( Ptr )", 0);
    try {
        // The pointer type is named outright so that the value holds just what FromValue<void*>
        // reads in the routine above.
        const rt::Value arguments[] = {rt::Value(std::in_place_type<void*>, argument)};
        delegate->Invoke(arguments);
    } catch (const rt::RuntimeException&) {
        // The exception pointer keeps the exception alive after this handler ends. Exceptions of
        // other types are not caught here and pass on to the caller.
        return std::current_exception();
    }
    return nullptr;
}

void _RuntimeSetExceptionHelper(rt::CallableEntry helper) {
    rt::RuntimeSetExceptionHelper(std::move(helper));
}
void _RuntimeInitExternalClasses() {
    ui::RuntimeInitExternalClasses();
}
void _RuntimeRegisterAppObject(const rt::Ref<rt::Object>& app) {
    ui::RuntimeRegisterAppObject(rt::RuntimeCheckCast<ui::Application>(app));
}
void _RunFrameworkInitialization(rt::CallableEntry lateStartup) {
    ui::RunFrameworkInitialization(std::move(lateStartup));
}
void _RuntimeRun() {
    ui::RuntimeRun();
}
void _UnhandledException(const std::exception_ptr& exception) {
    rt::RuntimeUnhandledException(exception);
}

void InitPluginEntrypoints() {
    // The library is loaded before its entries are looked up. Each entry goes into the slot of its
    // name's position, so the order of the names decides the table's layout.
    rt::RuntimeLoadPlugin(QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY);
    pluginEntrypoints = &rt::RuntimeAllocatePluginEntrypointsTable(QUORBEL_HTMLVIEWER_ENTRY_COUNT);
    for (int32_t position = 0; position < QUORBEL_HTMLVIEWER_ENTRY_COUNT; ++position) {
        pluginEntrypoints->Set(position,
                               rt::RuntimeLookupPluginEntrypoint(kPluginEntryNames[position]));
    }
}

void _InitPluginEntrypoints() {
    InitPluginEntrypoints();
    // Runs after the table has been filled, not before.
    rt::ResolvePluginClasses();
}

void _InitFileTypes() {}

void _NewAppInstance() {
    rt::Ref<App> app = rt::RuntimeCheckCast<App>(rt::RuntimeNewObject(App::BuildClassRecord()));
    // Constructor is an ordinary method that has to be called by hand, here before the object is
    // registered.
    app->Constructor();
    _RuntimeRegisterAppObject(app);
}

void _ApplicationAddMenuHandlers() {}

void _EarlyStartup() {
    _RuntimeInitExternalClasses();
    _InitPluginEntrypoints();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _MakeDefaultView() {
    // The returned window is ignored, as the call serves to make it; App::Open shows it through
    // the same accessor.
    implicit::Charts();
}

void _LateStartup() {
    _MakeDefaultView();
}

void _Main() {
    try {
        {
            // Installed before the other steps. The local delegate reference ends with this block,
            // so only the entry is handed on.
            rt::Ref<rt::Delegate> helper = rt::RuntimeCreateDelegate(
                &rt::InvokeRoutine, rt::FunctionRoutine(&_CallFunctionWithExceptionHandling),
                nullptr, "( Ptr, Ptr ) as Object", 0);
            _RuntimeSetExceptionHelper(EntryOf(helper));
        }
        _EarlyStartup();
        {
            rt::Ref<rt::Delegate> lateStartup = rt::RuntimeCreateDelegate(
                &rt::InvokeRoutine, rt::FunctionRoutine(&_LateStartup), nullptr, "(  )", 0);
            _RunFrameworkInitialization(EntryOf(lateStartup));
        }
        _RuntimeRun();
    } catch (...) {
        _UnhandledException(std::current_exception());
    }
}

}  // namespace quorbel::start
