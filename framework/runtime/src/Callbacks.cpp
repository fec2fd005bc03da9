/*
 * Runs program callbacks so that no exception gets out of them, and reports the ones that do
 * arise. RunProgramCallback goes through the exception helper when one is set and calls directly
 * otherwise; either way an exception ends in RuntimeUnhandledException, which counts it and passes
 * it to the reporter or, without one, to stderr. Helper, reporter and count are shared by the
 * whole process.
 */
#include "framework/runtime/Callbacks.h"

#include <cstdio>

namespace rt {
namespace {

CallableEntry& ExceptionHelper() {
    static CallableEntry helper;
    return helper;
}

UnhandledExceptionReporter& Reporter() {
    static UnhandledExceptionReporter reporter;
    return reporter;
}

int reportedExceptions = 0;

// Makes a std::function callable through plain addresses: the helper gets this function and the
// callback's address as its two arguments.
void CallStdFunction(void* callback) {
    (*static_cast<const std::function<void()>*>(callback))();
}

}  // namespace

void RuntimeSetExceptionHelper(CallableEntry helper) {
    ExceptionHelper() = std::move(helper);
}

bool RunProgramCallback(const std::function<void()>& callback) noexcept {
    std::exception_ptr escaped;
    try {
        const CallableEntry& helper = ExceptionHelper();
        if (helper) {
            using Function = void (*)(void*);
            Function function = &CallStdFunction;
            const Value arguments[] = {
                Value(std::in_place_type<void*>, reinterpret_cast<void*>(function)),
                Value(std::in_place_type<void*>,
                      const_cast<void*>(static_cast<const void*>(&callback)))};
            Value result = helper(arguments);
            // An exception_ptr as the helper's result stands for an escaped exception; any other
            // result, or a null exception_ptr, counts as success.
            if (auto* exception = std::get_if<std::exception_ptr>(&result)) {
                escaped = *exception;
            }
        } else {
            callback();
        }
    } catch (...) {
        escaped = std::current_exception();
    }
    if (escaped) {
        RuntimeUnhandledException(escaped);
        return false;
    }
    return true;
}

void SetUnhandledExceptionReporter(UnhandledExceptionReporter reporter) {
    Reporter() = std::move(reporter);
}

std::string DescribeException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException& e) {
        return std::string(e.ClassName()) + " (error " + std::to_string(e.ErrorNumber()) + ")" +
               (e.Message().empty() ? "" : ": " + e.Message());
    } catch (const std::exception& e) {
        return std::string("Unexpected error: ") + e.what();
    } catch (...) {
        return "Unexpected error of unknown kind";
    }
}

void RuntimeUnhandledException(const std::exception_ptr& exception) noexcept {
    // Counted before the report, so a reporter that throws does not lose the exception from the
    // count.
    ++reportedExceptions;
    try {
        if (Reporter()) {
            Reporter()(exception);
            return;
        }
        std::fprintf(stderr, "Unhandled exception: %s\n", DescribeException(exception).c_str());
    } catch (...) {
        std::fprintf(stderr, "Unhandled exception, and its report failed\n");
    }
}

int UnhandledExceptionCount() noexcept {
    return reportedExceptions;
}

}  // namespace rt
