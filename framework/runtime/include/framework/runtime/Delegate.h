#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace rt {

// A routine called with a target (null for plain routines) and the arguments of a call.
using Routine = std::function<Value(Object* target, std::span<const Value> arguments)>;
// Calls a routine of a known parameter list with the target and the arguments.
using Invoker = Value (*)(const Routine& routine, Object* target, std::span<const Value> arguments);
// What the framework keeps of a delegate to call it later.
using CallableEntry = std::function<Value(std::span<const Value> arguments)>;

// The standard invoker: passes the arguments as they come.
Value InvokeRoutine(const Routine& routine, Object* target, std::span<const Value> arguments);

// A routine bound to a target. The target is held weakly, so that a window is not kept alive by
// the handlers of its own controls; once the target is gone the delegate does nothing.
class Delegate final : public Object {
    RT_OBJECT(Delegate)

public:
    Value Invoke(std::span<const Value> arguments) const;
    CallableEntry Entry() const;

    const Routine& Handler() const noexcept { return routine_; }
    const std::string& Parameters() const noexcept { return parameters_; }
    int32_t Flag() const noexcept { return flag_; }
    bool HasTarget() const noexcept { return hasTarget_; }
    Ref<Object> Target() const noexcept { return target_.Lock(); }

private:
    Delegate(Invoker invoker, Routine routine, const Ref<Object>& target, std::string parameters,
             int32_t flag);

    Invoker invoker_;
    Routine routine_;
    WeakRef<Object> target_;
    bool hasTarget_;
    std::string parameters_;
    int32_t flag_;
};

Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, Routine routine, const Ref<Object>& target,
                                    std::string parameters, int32_t flag);

// Hands an event's arguments to the delegate; each event number has its stub.
using EventStub = Value (*)(const Delegate& delegate, std::span<const Value> arguments);
Value PassEventArguments(const Delegate& delegate, std::span<const Value> arguments);

// Connects a delegate to an event of `source`, by the event's number.
void RuntimeAddEventHandler(const Ref<Object>& source, int32_t eventNumber, EventStub stub,
                            const Ref<Delegate>& delegate);
// Runs what is connected to the event; nullopt when nothing is.
std::optional<Value> RaiseConnectedEvent(Object& source, int32_t eventNumber,
                                         std::span<const Value> arguments);
bool HasConnectedEvent(const Object& source, int32_t eventNumber) noexcept;

namespace detail {

template <class A>
decltype(auto) ArgumentAs(const Value& value) {
    using V = std::remove_cvref_t<A>;
    return FromValue<V>(value);
}

template <class R, class Call>
Value ResultOf(Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else {
        return ToValue<std::remove_cvref_t<R>>(call());
    }
}

void CheckArity(std::span<const Value> arguments, std::size_t expected);

}  // namespace detail

// A routine that calls a method of T on its target, converting the arguments to its parameters.
template <class T, class R, class... A>
Routine MethodRoutine(R (T::*method)(A...)) {
    return [method](Object* target, std::span<const Value> arguments) -> Value {
        if (target == nullptr) {
            ThrowNilObjectException("Delegate without a target");
        }
        detail::CheckArity(arguments, sizeof...(A));
        T& self = *RuntimeCheckCast<T>(RefFrom(*target));
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return detail::ResultOf<R>(
                [&]() -> R { return (self.*method)(detail::ArgumentAs<A>(arguments[I])...); });
        }
        (std::index_sequence_for<A...>{});
    };
}

// A routine that calls a plain function.
template <class R, class... A>
Routine FunctionRoutine(R (*function)(A...)) {
    return [function](Object*, std::span<const Value> arguments) -> Value {
        detail::CheckArity(arguments, sizeof...(A));
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return detail::ResultOf<R>(
                [&]() -> R { return function(detail::ArgumentAs<A>(arguments[I])...); });
        }
        (std::index_sequence_for<A...>{});
    };
}

}  // namespace rt
