#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace rt {

struct Attribute {
    std::string name;
    std::string value;
};

// One operation of a class, in slot order. `invoke`, where set, is the generic invoker's way in.
struct MethodRecord {
    std::string name;
    std::vector<std::string> parameters;  // type names, the object itself left out
    std::string result;                   // empty: no result
    std::vector<Attribute> attributes;
    std::function<Value(Object&, std::span<const Value>)> invoke;
};

struct PropertyRecord {
    std::string name;
    ValueType type = ValueType::None;
    std::string typeName;  // for object properties: the class or array it holds
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set;  // empty: read-only
};

struct EventRecord {
    int32_t number;
    std::string name;
};

// A class's handler of one of its own events (window and application events).
using EventHandler = std::function<void(Object&)>;

// What the framework knows of a class: its base, operations, events, handlers and properties.
// Records are built once, before any object of the class is made, and live for the whole run.
class ClassRecord {
public:
    const std::string& Name() const noexcept { return name_; }
    const ClassRecord* Base() const noexcept { return base_; }

    std::span<const MethodRecord> Methods() const noexcept { return methods_; }
    // Every operation in slot order: the base's first, then this class's own.
    std::vector<const MethodRecord*> Slots() const;
    const MethodRecord* FindMethod(std::string_view name) const noexcept;

    std::span<const PropertyRecord> Properties() const noexcept { return properties_; }
    // Looks the name up in this class and then its bases, ignoring the case of ASCII letters.
    const PropertyRecord* FindProperty(std::string_view name) const noexcept;

    std::span<const EventRecord> Events() const noexcept { return events_; }
    const EventRecord* FindEvent(int32_t number) const noexcept;
    // The handler this class or its nearest base binds to the event, or null.
    const EventHandler* HandlerFor(int32_t number) const noexcept;
    // The class's own event table, number and handler.
    std::span<const std::pair<int32_t, EventHandler>> Handlers() const noexcept {
        return handlers_;
    }

    bool DerivesFrom(const ClassRecord& other) const noexcept;

    bool CanMake() const noexcept { return static_cast<bool>(factory_); }
    // A new object of this class, initialised, not yet constructed.
    Ref<Object> MakeObject() const;

private:
    friend class ClassRecordBuilder;
    ClassRecord() = default;

    std::string name_;
    const ClassRecord* base_ = nullptr;
    std::vector<MethodRecord> methods_;
    std::vector<PropertyRecord> properties_;
    std::vector<EventRecord> events_;
    std::vector<std::pair<int32_t, EventHandler>> handlers_;
    std::function<Ref<Object>()> factory_;
};

// The record of a class by its name, or null when no such record has been built.
const ClassRecord* FindClassRecord(std::string_view name) noexcept;

// Raises a class event by number: runs the handler that the object's class binds to it.
// Returns false when the class leaves the event unhandled.
bool RaiseClassEvent(Object& object, int32_t eventNumber);

template <class V>
struct ValueTraits;
template <>
struct ValueTraits<bool> {
    static constexpr ValueType kType = ValueType::Boolean;
};
template <>
struct ValueTraits<uint8_t> {
    static constexpr ValueType kType = ValueType::Unit;
};
template <>
struct ValueTraits<int32_t> {
    static constexpr ValueType kType = ValueType::Int32;
};
template <>
struct ValueTraits<float> {
    static constexpr ValueType kType = ValueType::Single;
};
template <>
struct ValueTraits<Color> {
    static constexpr ValueType kType = ValueType::Color;
};
template <>
struct ValueTraits<std::string> {
    static constexpr ValueType kType = ValueType::Text;
};
template <>
struct ValueTraits<void*> {
    static constexpr ValueType kType = ValueType::Ptr;
};
template <>
struct ValueTraits<std::exception_ptr> {
    static constexpr ValueType kType = ValueType::Exception;
};
template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueType kType = ValueType::Object;
};

// Property values of enumeration type travel as their underlying integer.
template <class V, bool = std::is_enum_v<V>>
struct Storage {
    using type = V;
};
template <class V>
struct Storage<V, true> {
    using type = std::underlying_type_t<V>;
};
template <class V>
using StorageOf = typename Storage<V>::type;

// Converts a value to V, raising TypeMismatchException when it holds another type.
template <class V>
V FromValue(const Value& value);
template <class V>
Value ToValue(const V& v);

// Builds one record. Used once per class, inside the class's BuildClassRecord.
class ClassRecordBuilder {
public:
    ClassRecordBuilder(std::string name, const ClassRecord* base);

    ClassRecordBuilder& Method(MethodRecord method);
    ClassRecordBuilder& Method(std::string name, std::vector<std::string> parameters = {},
                               std::string result = {}, std::vector<Attribute> attributes = {});
    // A method without parameters or result, callable through the generic invoker.
    template <class T>
    ClassRecordBuilder& Method(std::string name, void (T::*method)(),
                               std::vector<Attribute> attributes = {}) {
        return Method(MethodRecord{std::move(name),
                                   {},
                                   {},
                                   std::move(attributes),
                                   [method](Object& self, std::span<const Value>) -> Value {
                                       (static_cast<T&>(self).*method)();
                                       return {};
                                   }});
    }

    ClassRecordBuilder& Event(int32_t number, std::string name);
    ClassRecordBuilder& Handles(int32_t number, EventHandler handler);
    template <class T>
    ClassRecordBuilder& Handles(int32_t number, void (T::*method)()) {
        return Handles(number, [method](Object& self) { (static_cast<T&>(self).*method)(); });
    }

    ClassRecordBuilder& Property(PropertyRecord property);
    // A property read and written through a getter and a setter.
    template <class T, class G, class S>
    ClassRecordBuilder& Property(std::string name, G (T::*get)() const, void (T::*set)(S)) {
        using V = std::remove_cvref_t<G>;
        using Stored = StorageOf<V>;
        return Property(PropertyRecord{
            std::move(name),
            ValueTraits<Stored>::kType,
            {},
            [get](const Object& self) -> Value {
                return ToValue<Stored>(static_cast<Stored>((static_cast<const T&>(self).*get)()));
            },
            [set](Object& self, const Value& value) {
                (static_cast<T&>(self).*set)(static_cast<V>(FromValue<Stored>(value)));
            }});
    }
    // A plain stored field: reading gives the stored value, assigning replaces it.
    template <class T, class V>
    ClassRecordBuilder& Property(std::string name, V T::*field, std::string typeName = {}) {
        using Stored = StorageOf<V>;
        return Property(PropertyRecord{
            std::move(name), ValueTraits<Stored>::kType, std::move(typeName),
            [field](const Object& self) -> Value {
                return ToValue<Stored>(static_cast<Stored>(static_cast<const T&>(self).*field));
            },
            [field](Object& self, const Value& value) {
                static_cast<T&>(self).*field = static_cast<V>(FromValue<Stored>(value));
            }});
    }

    template <class T>
    ClassRecordBuilder& Factory() {
        record_->factory_ = [] { return Ref<Object>(New<T>()); };
        return *this;
    }

    // Registers the record for the rest of the run and hands it out.
    const ClassRecord& Build();

private:
    std::unique_ptr<ClassRecord> record_;
};

// Casts with a class test: nil stays nil; an object of the class or a subclass comes back as it
// is; anything else raises IllegalCastException.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record);

template <class T>
Ref<T> RuntimeCheckCast(const Ref<Object>& object) {
    Ref<Object> checked = RuntimeCheckCast(object, T::BuildClassRecord());
    if (checked && dynamic_cast<T*>(checked.Get()) == nullptr) {
        throw IllegalCastException("Object of class " + checked->Record().Name() + " is not a " +
                                   T::BuildClassRecord().Name());
    }
    return StaticCast<T>(checked);
}

// A new object of the class, whose initialisers have run and whose constructor has not.
Ref<Object> RuntimeNewObject(const ClassRecord& record);

template <class V>
V FromValue(const Value& value) {
    if constexpr (std::is_same_v<V, Ref<Object>>) {
        if (const auto* object = std::get_if<Ref<Object>>(&value)) {
            return *object;
        }
        if (std::holds_alternative<std::monostate>(value)) {
            return nullptr;
        }
    } else if constexpr (ValueTraits<V>::kType == ValueType::Object) {
        return RuntimeCheckCast<std::remove_cvref_t<decltype(*std::declval<V>())>>(
            FromValue<Ref<Object>>(value));
    } else {
        if (const auto* v = std::get_if<V>(&value)) {
            return *v;
        }
    }
    throw TypeMismatchException(std::string("Expected a value of type ") +
                                TypeName(ValueTraits<V>::kType) + ", got " +
                                TypeName(TypeOf(value)));
}

template <class V>
Value ToValue(const V& v) {
    if constexpr (ValueTraits<V>::kType == ValueType::Object) {
        return Value(std::in_place_type<Ref<Object>>, Ref<Object>(v));
    } else {
        return Value(std::in_place_type<V>, v);
    }
}

}  // namespace rt
