#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "framework/runtime/Exceptions.h"

namespace rt {

template <class T>
class Ref;
template <class T, class... Args>
Ref<T> New(Args&&... args);

// A counted reference to a framework object; an empty one is nil, and a call through it raises
// NilObjectException. No reference is made from a raw pointer: objects come from New, and code
// that holds an object by reference takes a counted one with RefFrom.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(const Ref& other) noexcept : object_(other.object_) { Retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : object_(other.Get()) { Retain(); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& other)
    noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() { ReleaseHeld(); }

    Ref& operator=(const Ref& other) noexcept {
        Ref(other).Swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref(std::move(other)).Swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    T* Get() const noexcept { return object_; }
    T* operator->() const {
        if (object_ == nullptr) {
            ThrowNilObjectException();
        }
        return object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    bool IsNil() const noexcept { return object_ == nullptr; }

    void Reset() noexcept { Ref().Swap(*this); }
    void Swap(Ref& other) noexcept { std::swap(object_, other.object_); }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.object_ == nullptr; }

private:
    template <class U>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> New(Args&&... args);
    template <class U>
    friend Ref<U> RefFrom(U& object) noexcept;
    template <class U, class V>
    friend Ref<U> StaticCast(const Ref<V>& ref) noexcept;

    struct Adopting {};
    // Takes over the count that the object was born with.
    Ref(T* object, Adopting) noexcept : object_(object) {}
    explicit Ref(T* object) noexcept : object_(object) { Retain(); }

    void Retain() const noexcept {
        if (object_ != nullptr) {
            object_->Retain();
        }
    }
    void ReleaseHeld() noexcept {
        if (object_ != nullptr) {
            std::exchange(object_, nullptr)->Release();
        }
    }

    T* object_ = nullptr;
};

// Downcast without a check, for code that has already tested the class.
template <class U, class T>
Ref<U> StaticCast(const Ref<T>& ref) noexcept {
    return Ref<U>(static_cast<U*>(ref.Get()));
}

}  // namespace rt
