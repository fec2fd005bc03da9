#pragma once

#include <cstdint>
#include <utility>

#include "framework/runtime/Ref.h"

namespace rt {

class ClassRecord;
struct EventConnections;
struct WeakLink;

// The root of every framework and program object: an intrusive count, the record of the object's
// class, and the events connected to it. Objects are made with rt::New (or a class record's
// factory) and never copied.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void Retain() const noexcept { ++refs_; }
    void Release() const noexcept {
        if (--refs_ == 0) {
            delete this;
        }
    }
    int32_t RefCount() const noexcept { return refs_; }

    const ClassRecord& Record() const noexcept { return *record_; }
    // True when the object's class is `record` or derives from it.
    bool IsA(const ClassRecord& record) const noexcept;

    static const ClassRecord& BuildClassRecord();

protected:
    Object() = default;

private:
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);
    friend class ClassRecord;
    friend class WeakRefBase;
    friend EventConnections& ConnectionsOf(Object& object);
    friend EventConnections* FindConnections(const Object& object) noexcept;

    mutable int32_t refs_ = 0;
    const ClassRecord* record_ = nullptr;
    mutable WeakLink* weak_ = nullptr;
    EventConnections* connections_ = nullptr;  // made on first connection
};

// Makes an object of class T; its C++ constructor is the object initialiser, and the framework
// constructor (a virtual `Constructor`, where the class has one) has not run yet.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    static_cast<Object*>(object.Get())->record_ = &T::BuildClassRecord();
    return object;
}

struct WeakLink {
    Object* object;
    int32_t weakRefs;
};

class WeakRefBase {
protected:
    static WeakLink* LinkOf(const Object* object);
    // Drops one weak reference; the link goes with the last one once its object is gone.
    static void DropLink(WeakLink* link) noexcept;
};

// A reference that does not keep its object alive: delegates hold their targets this way, so a
// window is not kept alive by the handlers connected to its controls.
template <class T>
class WeakRef : private WeakRefBase {
public:
    WeakRef() noexcept = default;
    WeakRef(const Ref<T>& object) : link_(object ? LinkOf(object.Get()) : nullptr) { Hold(); }
    WeakRef(const WeakRef& other) noexcept : link_(other.link_) { Hold(); }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }
    ~WeakRef() { Drop(); }

    // The object while it lives, else nil.
    Ref<T> Lock() const noexcept {
        if (link_ == nullptr || link_->object == nullptr || link_->object->RefCount() == 0) {
            return nullptr;
        }
        return Ref<T>(static_cast<T*>(link_->object));
    }

private:
    void Hold() noexcept {
        if (link_ != nullptr) {
            ++link_->weakRefs;
        }
    }
    void Drop() noexcept { DropLink(std::exchange(link_, nullptr)); }

    WeakLink* link_ = nullptr;
};

}  // namespace rt
