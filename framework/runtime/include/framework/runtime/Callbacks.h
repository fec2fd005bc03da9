#pragma once

#include <exception>
#include <functional>

#include "framework/runtime/Delegate.h"

namespace rt {

// Installs the exception helper: the routine, called with a function address and one pointer
// argument, through which the framework runs program code; it returns nil, or the exception
// that escaped.
void RuntimeSetExceptionHelper(CallableEntry helper);

// Runs program code for the framework: through the exception helper when one is installed, and
// never lets an exception out; whatever escapes goes to the report of unhandled exceptions.
// Returns false when the callback ended in an exception.
bool RunProgramCallback(const std::function<void()>& callback) noexcept;

// The report of unhandled exceptions. The user interface installs its reporter (a message box);
// without one the report goes to standard error.
using UnhandledExceptionReporter = std::function<void(const std::exception_ptr&)>;
void SetUnhandledExceptionReporter(UnhandledExceptionReporter reporter);
void RuntimeUnhandledException(const std::exception_ptr& exception) noexcept;
// How many exceptions have been reported in this run.
int UnhandledExceptionCount() noexcept;

// One line naming an exception's class, message and number.
std::string DescribeException(const std::exception_ptr& exception);

}  // namespace rt
