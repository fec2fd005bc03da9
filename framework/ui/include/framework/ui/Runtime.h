#pragma once

#include <vector>

#include "framework/runtime/Delegate.h"
#include "framework/runtime/Initializers.h"
#include "framework/runtime/Object.h"

namespace ui {

class Application;

// The first call of the run: makes the application object of the user interface (with a fixed
// command line of its own: the real one changes nothing) and installs the framework's report
// of unhandled exceptions, a message box that names the exception's class, message and number
// and is also written to standard error. From here on TERM, INT and HUP quit the run as the quit
// command does; during a yield, once the handler that yielded has returned.
void RuntimeInit();

// Builds the record of every framework class.
void RuntimeInitExternalClasses();

// Makes the object the application object; the framework holds it.
void RuntimeRegisterAppObject(rt::Ref<Application> app);

// Calls the late start-up routine back, then raises the application object's Open event. Both
// run through the exception helper; what escapes either is reported.
void RunFrameworkInitialization(rt::CallableEntry lateStartup);

// The event loop, until the application quits or its last window has closed; then the
// framework lets go of the windows it still holds. Returns at once when no window is open, or
// when a quit signal came during start-up.
void RuntimeRun();

// The process's exit status: 0 after a normal end of the event loop, 1 when the loop never ran
// because start-up ended in an unhandled exception; a run's status counts only what happened
// since its RuntimeInit. Lets go of the windows still open, removes the run's temporary folder,
// gives the quit signals back what they did before the run, undoes what else RuntimeInit set up
// and ends the application object, so the web engine stops before the process exits;
// RuntimeInit would start a new run.
int RuntimeExit();

// The quit command: ends the event loop. Answers True, the command being handled.
bool QuitMenuAction();

// The framework's entries of the initialiser list (the record builder of every framework class
// and the HTML viewer's two module initialisers) and of the finaliser list.
std::vector<rt::InitializerEntry> FrameworkInitializers();
std::vector<rt::FinalizerEntry> FrameworkFinalizers();

}  // namespace ui
