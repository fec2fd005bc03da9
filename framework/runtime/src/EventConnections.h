#pragma once

#include <cstdint>
#include <vector>

#include "framework/runtime/Delegate.h"

namespace rt {

struct EventConnection {
    int32_t eventNumber;
    EventStub stub;
    Ref<Delegate> delegate;
};

// The events connected to one object, in the order they were connected.
struct EventConnections {
    std::vector<EventConnection> connections;
};

EventConnections& ConnectionsOf(Object& object);
EventConnections* FindConnections(const Object& object) noexcept;

}  // namespace rt
