/*
 * Binds routines to target objects and connects them to events. A Delegate holds a routine, the
 * invoker that calls it and a weak reference to its target; RuntimeAddEventHandler appends it with
 * a stub to the source's connections, where RaiseConnectedEvent finds it by event number. With the
 * default stub and invoker, control then runs from PassEventArguments through Delegate::Invoke and
 * InvokeRoutine to the routine.
 */
#include "framework/runtime/Delegate.h"

#include "EventConnections.h"

namespace rt {

Value InvokeRoutine(const Routine& routine, Object* target, std::span<const Value> arguments) {
    return routine(target, arguments);
}

Delegate::Delegate(Invoker invoker, Routine routine, const Ref<Object>& target,
                   std::string parameters, int32_t flag)
    : invoker_(invoker != nullptr ? invoker : &InvokeRoutine),
      routine_(std::move(routine)),
      target_(target),
      hasTarget_(static_cast<bool>(target)),
      parameters_(std::move(parameters)),
      flag_(flag) {}

Value Delegate::Invoke(std::span<const Value> arguments) const {
    // A delegate made without a target calls its routine with null. One whose target has died
    // since gives an empty Value and does not call the routine; the flag tells the two cases
    // apart.
    if (!hasTarget_) {
        return invoker_(routine_, nullptr, arguments);
    }
    // The counted reference keeps the target alive until the routine returns.
    Ref<Object> target = target_.Lock();
    if (!target) {
        return {};
    }
    return invoker_(routine_, target.Get(), arguments);
}

// Captures copies of the parts, not the delegate itself, so the entry still works after the
// delegate is gone. It too holds the target weakly.
CallableEntry Delegate::Entry() const {
    return [invoker = invoker_, routine = routine_, target = target_,
            hasTarget = hasTarget_](std::span<const Value> arguments) -> Value {
        if (!hasTarget) {
            return invoker(routine, nullptr, arguments);
        }
        Ref<Object> alive = target.Lock();
        return alive ? invoker(routine, alive.Get(), arguments) : Value{};
    };
}

const ClassRecord& Delegate::BuildClassRecord() {
    static const ClassRecord& record =
        ClassRecordBuilder("Delegate", &Object::BuildClassRecord()).Build();
    return record;
}

Ref<Delegate> RuntimeCreateDelegate(Invoker invoker, Routine routine, const Ref<Object>& target,
                                    std::string parameters, int32_t flag) {
    if (!routine) {
        return nullptr;
    }
    return New<Delegate>(invoker, std::move(routine), target, std::move(parameters), flag);
}

Value PassEventArguments(const Delegate& delegate, std::span<const Value> arguments) {
    return delegate.Invoke(arguments);
}

void RuntimeAddEventHandler(const Ref<Object>& source, int32_t eventNumber, EventStub stub,
                            const Ref<Delegate>& delegate) {
    if (!source || !delegate) {
        ThrowNilObjectException("Event connection with a nil source or delegate");
    }
    ConnectionsOf(*source).connections.push_back(
        EventConnection{eventNumber, stub != nullptr ? stub : &PassEventArguments, delegate});
}

// The first connection for the number answers the event; later ones for the same number are not
// reached. nullopt means that nothing is connected, while a dead target behind the default stub
// still gives a value, an empty one.
std::optional<Value> RaiseConnectedEvent(Object& source, int32_t eventNumber,
                                         std::span<const Value> arguments) {
    EventConnections* connections = FindConnections(source);
    if (connections == nullptr) {
        return std::nullopt;
    }
    // Keep the source alive while its handlers run; a handler may close its window.
    const Ref<Object> keepAlive = RefFrom(source);
    for (const EventConnection& connection : connections->connections) {
        if (connection.eventNumber == eventNumber) {
            // An own reference, so the delegate lasts through the call even if the handler changes
            // the connections.
            Ref<Delegate> delegate = connection.delegate;
            return connection.stub(*delegate, arguments);
        }
    }
    return std::nullopt;
}

bool HasConnectedEvent(const Object& source, int32_t eventNumber) noexcept {
    const EventConnections* connections = FindConnections(source);
    if (connections == nullptr) {
        return false;
    }
    for (const EventConnection& connection : connections->connections) {
        if (connection.eventNumber == eventNumber) {
            return true;
        }
    }
    return false;
}

namespace detail {

void CheckArity(std::span<const Value> arguments, std::size_t expected) {
    if (arguments.size() != expected) {
        throw TypeMismatchException("Expected " + std::to_string(expected) + " arguments, got " +
                                    std::to_string(arguments.size()));
    }
}

}  // namespace detail
}  // namespace rt
