#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "framework/runtime/Ref.h"

namespace rt {

class ClassRecord;
struct EventConnections;
struct WeakLink;

// Declares a class's own record and lets New make the class. Every class of objects names itself
// in it at the top of its body, and keeps its constructors protected: New refuses a class that
// would inherit its base's record, or that code could make without New.
#define RT_OBJECT(Class)                                \
public:                                                 \
    using RecordedClass = Class;                        \
    static const ::rt::ClassRecord& BuildClassRecord(); \
                                                        \
private:                                                \
    template <class RtMadeClass, class... RtArguments>  \
    friend rt::Ref<RtMadeClass> rt::New(RtArguments&&... arguments);

// The root of every framework and program object: an intrusive count, the record of the object's
// class, and the events connected to it. Objects are made with New (or a class record's factory),
// never copied, and used on the main thread only: neither the count nor the weak links are atomic.
class Object {
    RT_OBJECT(Object)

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
    // 0 only while the object is being destroyed.
    int32_t RefCount() const noexcept { return refs_; }

    // Known from the start of the object's construction: a constructor body reads the record of
    // the class being made.
    const ClassRecord& Record() const noexcept { return *record_; }
    // True when the object's class is `record` or derives from it.
    bool IsA(const ClassRecord& record) const noexcept;

protected:
    Object() noexcept;

private:
    friend class WeakRefBase;
    friend EventConnections& ConnectionsOf(Object& object);
    friend EventConnections* FindConnections(const Object& object) noexcept;

    // Born owned: New adopts this count.
    mutable int32_t refs_ = 1;
    const ClassRecord* record_;
    mutable WeakLink* weak_ = nullptr;
    EventConnections* connections_ = nullptr;  // made on first connection
};

namespace detail {

// The record of the object that New is making, which Object's constructor takes. Set for the
// span of one New, so that a New run inside a constructor makes its object with its own record.
class MakingScope {
public:
    explicit MakingScope(const ClassRecord& record) noexcept;
    ~MakingScope();
    MakingScope(const MakingScope&) = delete;
    MakingScope& operator=(const MakingScope&) = delete;

private:
    const ClassRecord* outer_;
};

}  // namespace detail

// Makes an object of class T; its C++ constructor is the object initialiser, and the framework
// constructor (a virtual `Constructor`, where the class has one) has not run yet.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static_assert(
        std::is_same_v<typename T::RecordedClass, T>,
        "the class declares no record of its own: RT_OBJECT(Class) at the top of its body");
    static_assert(!std::is_constructible_v<T, Args&&...>,
                  "a public constructor lets code make the object without New: make it protected");
    const detail::MakingScope making(T::BuildClassRecord());
    return Ref<T>(new T(std::forward<Args>(args)...), typename Ref<T>::Adopting{});
}

// A counted reference to an object held by reference, or nil while the object is being
// destroyed: a reference taken then would free it a second time.
template <class T>
Ref<T> RefFrom(T& object) noexcept {
    if (object.RefCount() == 0) {
        return nullptr;
    }
    return Ref<T>(&object);
}

struct WeakLink {
    Object* object;
    int32_t weakRefs;
};

class WeakRefBase {
protected:
    static WeakLink* LinkOf(const Object& object);
    // Drops one weak reference; the link goes with the last one once its object is gone.
    static void DropLink(WeakLink* link) noexcept;
};

// A reference that does not keep its object alive: delegates hold their targets this way, so a
// window is not kept alive by the handlers connected to its controls.
template <class T>
class WeakRef : private WeakRefBase {
public:
    WeakRef() noexcept = default;
    WeakRef(const Ref<T>& object) : link_(object ? LinkOf(*object.Get()) : nullptr) { Hold(); }
    // Takes no counted reference, so it may be made from code that runs in a destructor.
    explicit WeakRef(T& object) : link_(LinkOf(object)) { Hold(); }
    WeakRef(const WeakRef& other) noexcept : link_(other.link_) { Hold(); }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }
    ~WeakRef() { Drop(); }

    // The object while it lives, else nil; nil too while it is being destroyed.
    Ref<T> Lock() const noexcept {
        if (link_ == nullptr || link_->object == nullptr) {
            return nullptr;
        }
        return RefFrom(static_cast<T&>(*link_->object));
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
