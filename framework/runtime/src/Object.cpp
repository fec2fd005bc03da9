/*
 * Gives an object its class record at construction and looks after its event connections and weak
 * link, both made on first need and ended with the object.
 */
#include "framework/runtime/Object.h"

#include "EventConnections.h"
#include "framework/runtime/ClassRecord.h"

namespace rt {
namespace {

const ClassRecord*& RecordInMaking() noexcept {
    static const ClassRecord* record = nullptr;
    return record;
}

}  // namespace

namespace detail {

MakingScope::MakingScope(const ClassRecord& record) noexcept
    : outer_(std::exchange(RecordInMaking(), &record)) {}

MakingScope::~MakingScope() {
    RecordInMaking() = outer_;
}

}  // namespace detail

// Takes the record that a MakingScope has set and clears it, so one scope serves at most one
// object.
Object::Object() noexcept : record_(std::exchange(RecordInMaking(), nullptr)) {}

Object::~Object() {
    delete connections_;
    // Weak references may outlive the object: they then find null, and the last one frees the link
    // in DropLink. With none left, the link is freed here.
    if (weak_ != nullptr) {
        weak_->object = nullptr;
        if (weak_->weakRefs == 0) {
            delete weak_;
        }
    }
}

bool Object::IsA(const ClassRecord& record) const noexcept {
    return record_->DerivesFrom(record);
}

const ClassRecord& Object::BuildClassRecord() {
    static const ClassRecord& record = ClassRecordBuilder("Object", nullptr).Build();
    return record;
}

WeakLink* WeakRefBase::LinkOf(const Object& object) {
    if (object.weak_ == nullptr) {
        object.weak_ = new WeakLink{const_cast<Object*>(&object), 0};
    }
    return object.weak_;
}

void WeakRefBase::DropLink(WeakLink* link) noexcept {
    // While the object lives its link stays, even with no weak references, and LinkOf hands it out
    // again.
    if (link != nullptr && --link->weakRefs == 0 && link->object == nullptr) {
        delete link;
    }
}

EventConnections& ConnectionsOf(Object& object) {
    if (object.connections_ == nullptr) {
        object.connections_ = new EventConnections;
    }
    return *object.connections_;
}

EventConnections* FindConnections(const Object& object) noexcept {
    return object.connections_;
}

}  // namespace rt
