#pragma once

#include <exception>
#include <vector>

#include "framework/runtime/Delegate.h"
#include "framework/runtime/Initializers.h"
#include "framework/runtime/Object.h"

// The road from the process entry to the exit status: main runs RuntimeInit, the initialiser
// list, _Main, the finaliser list and RuntimeExit, in that order.
namespace quorbel::start {

// Every class-record builder of the run and the three module initialisers, in one list.
std::vector<rt::InitializerEntry> Initializers();
std::vector<rt::FinalizerEntry> Finalizers();

// The start steps, the event loop and the one catch-all.
void _Main();
void _EarlyStartup();
void _InitPluginEntrypoints();
void InitPluginEntrypoints();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

// The exception helper handed to the framework: calls `function` with `argument` and gives nil,
// or the RuntimeException that escaped.
std::exception_ptr _CallFunctionWithExceptionHandling(void* function, void* argument);

void _RuntimeSetExceptionHelper(rt::CallableEntry helper);
void _RuntimeInitExternalClasses();
void _RuntimeRegisterAppObject(const rt::Ref<rt::Object>& app);
void _RunFrameworkInitialization(rt::CallableEntry lateStartup);
void _RuntimeRun();
void _UnhandledException(const std::exception_ptr& exception);

}  // namespace quorbel::start
