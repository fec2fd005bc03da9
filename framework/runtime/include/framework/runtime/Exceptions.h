#pragma once

#include <cstdint>
#include <exception>
#include <new>
#include <string>

namespace rt {

// The framework's errors. Every class has its own error number; program code catches by class.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {})
        : RuntimeException(kNumber, std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    int32_t ErrorNumber() const noexcept { return errorNumber_; }
    virtual const char* ClassName() const noexcept { return "RuntimeException"; }

    static constexpr int32_t kNumber = 1;

protected:
    RuntimeException(int32_t errorNumber, std::string message)
        : errorNumber_(errorNumber), message_(std::move(message)) {}

private:
    int32_t errorNumber_;
    std::string message_;
};

#define RT_DECLARE_EXCEPTION(Name, Base, Number)                                                  \
    class Name : public Base {                                                                    \
    public:                                                                                       \
        explicit Name(std::string message = {}) : Base(kNumber, std::move(message)) {}            \
        const char* ClassName() const noexcept override { return #Name; }                         \
        static constexpr int32_t kNumber = Number;                                                \
                                                                                                  \
    protected:                                                                                    \
        Name(int32_t errorNumber, std::string message) : Base(errorNumber, std::move(message)) {} \
    }

RT_DECLARE_EXCEPTION(NilObjectException, RuntimeException, 2);
RT_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException, 3);
RT_DECLARE_EXCEPTION(IllegalCastException, RuntimeException, 4);
RT_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException, 5);
RT_DECLARE_EXCEPTION(StackOverflowException, RuntimeException, 6);
RT_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException, 7);
RT_DECLARE_EXCEPTION(ThreadAccessingUIException, RuntimeException, 8);
// A property list that does not read as records of the target's declared properties.
RT_DECLARE_EXCEPTION(PropertyListException, RuntimeException, 9);
// An operation of a plug-in whose library or entry point is missing.
RT_DECLARE_EXCEPTION(PluginUnavailableException, RuntimeException, 10);
// Making an object of a class that has no factory.
RT_DECLARE_EXCEPTION(UnsupportedOperationException, RuntimeException, 11);

#undef RT_DECLARE_EXCEPTION

[[noreturn]] void ThrowNilObjectException(const char* what = "Nil object reference");

// Runs `work`, turning a failed allocation into the framework's OutOfMemoryException.
template <class Work>
decltype(auto) TranslateAllocationFailure(Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryException("Out of memory");
    }
}

}  // namespace rt
