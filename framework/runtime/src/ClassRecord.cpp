/*
 * Builds the run-time descriptions of classes and answers questions about them. A
 * ClassRecordBuilder fills one record and Build hands it to the registry, which then owns it; base
 * pointers link the records into a chain that ends at null. Lookups by name or number within a
 * class walk this chain from the class itself towards its bases, so the nearest declaration wins.
 * Event raising and cast checks rest on the same walk, object creation on the record's factory.
 */
#include "framework/runtime/ClassRecord.h"

#include <algorithm>
#include <deque>

namespace rt {
namespace {

char LowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// Every record of the run; a deque keeps their addresses stable.
std::deque<std::unique_ptr<ClassRecord>>& Registry() {
    static std::deque<std::unique_ptr<ClassRecord>> records;
    return records;
}

}  // namespace

// Base slots come first, so a method keeps its index in derived classes: with two base methods and
// three own ones, the own ones get 2 to 4. A method declared again under the same name gets a
// further slot and does not replace the base's. The pointers lead into the records' own method
// lists.
std::vector<const MethodRecord*> ClassRecord::Slots() const {
    std::vector<const MethodRecord*> slots =
        base_ != nullptr ? base_->Slots() : std::vector<const MethodRecord*>{};
    for (const MethodRecord& method : methods_) {
        slots.push_back(&method);
    }
    return slots;
}

// The match is exact, unlike FindProperty's; of several methods with one name in a class, the
// first added is found.
const MethodRecord* ClassRecord::FindMethod(std::string_view name) const noexcept {
    for (const ClassRecord* record = this; record != nullptr; record = record->base_) {
        for (const MethodRecord& method : record->methods_) {
            if (method.name == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

const PropertyRecord* ClassRecord::FindProperty(std::string_view name) const noexcept {
    for (const ClassRecord* record = this; record != nullptr; record = record->base_) {
        for (const PropertyRecord& property : record->properties_) {
            if (EqualIgnoringAsciiCase(property.name, name)) {
                return &property;
            }
        }
    }
    return nullptr;
}

const EventRecord* ClassRecord::FindEvent(int32_t number) const noexcept {
    for (const ClassRecord* record = this; record != nullptr; record = record->base_) {
        for (const EventRecord& event : record->events_) {
            if (event.number == number) {
                return &event;
            }
        }
    }
    return nullptr;
}

// A class's own handler hides its bases' handlers for the same number: one is returned, so
// RaiseClassEvent runs no inherited handler after it.
const EventHandler* ClassRecord::HandlerFor(int32_t number) const noexcept {
    for (const ClassRecord* record = this; record != nullptr; record = record->base_) {
        for (const auto& [eventNumber, handler] : record->handlers_) {
            if (eventNumber == number) {
                return &handler;
            }
        }
    }
    return nullptr;
}

// A class counts as deriving from itself. Identity is the record's address, not its name.
bool ClassRecord::DerivesFrom(const ClassRecord& other) const noexcept {
    for (const ClassRecord* record = this; record != nullptr; record = record->base_) {
        if (record == &other) {
            return true;
        }
    }
    return false;
}

Ref<Object> ClassRecord::MakeObject() const {
    if (!factory_) {
        throw UnsupportedOperationException("Class " + name_ + " cannot make objects");
    }
    return factory_();
}

// Scans in build order, so of two records with the same name the earlier one is found.
const ClassRecord* FindClassRecord(std::string_view name) noexcept {
    for (const auto& record : Registry()) {
        if (record->Name() == name) {
            return record.get();
        }
    }
    return nullptr;
}

bool RaiseClassEvent(Object& object, int32_t eventNumber) {
    const EventHandler* handler = object.Record().HandlerFor(eventNumber);
    if (handler == nullptr) {
        return false;
    }
    (*handler)(object);
    return true;
}

ClassRecordBuilder::ClassRecordBuilder(std::string name, const ClassRecord* base)
    : record_(new ClassRecord) {
    record_->name_ = std::move(name);
    record_->base_ = base;
}

ClassRecordBuilder& ClassRecordBuilder::Method(MethodRecord method) {
    record_->methods_.push_back(std::move(method));
    return *this;
}

ClassRecordBuilder& ClassRecordBuilder::Method(std::string name,
                                               std::vector<std::string> parameters,
                                               std::string result,
                                               std::vector<Attribute> attributes) {
    return Method(MethodRecord{
        std::move(name), std::move(parameters), std::move(result), std::move(attributes), {}});
}

ClassRecordBuilder& ClassRecordBuilder::Event(int32_t number, std::string name) {
    record_->events_.push_back(EventRecord{number, std::move(name)});
    return *this;
}

ClassRecordBuilder& ClassRecordBuilder::Handles(int32_t number, EventHandler handler) {
    record_->handlers_.emplace_back(number, std::move(handler));
    return *this;
}

ClassRecordBuilder& ClassRecordBuilder::Property(PropertyRecord property) {
    record_->properties_.push_back(std::move(property));
    return *this;
}

// Moves the record out, so the builder must not be used again: further calls would go through a
// null pointer. The returned reference stays valid because the registry keeps the record.
const ClassRecord& ClassRecordBuilder::Build() {
    Registry().push_back(std::move(record_));
    return *Registry().back();
}

// Nil passes the cast to any class and stays nil, as there is no object to test.
Ref<Object> RuntimeCheckCast(const Ref<Object>& object, const ClassRecord& record) {
    if (!object) {
        return nullptr;
    }
    if (!object->IsA(record)) {
        throw IllegalCastException("Object of class " + object->Record().Name() + " is not a " +
                                   record.Name());
    }
    return object;
}

Ref<Object> RuntimeNewObject(const ClassRecord& record) {
    return record.MakeObject();
}

}  // namespace rt
