#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace rt {

// A property list is a window's or control's design in one byte string: records back to back,
// each the property's name in ASCII, one blank, then the value in the width of the type the
// target's class declares (Boolean and 1-byte unit 1 byte; int32, single and colour 4 bytes
// little-endian; text a 4-byte little-endian byte count and that many UTF-8 bytes). There is no
// count, separator or terminator, so a list is read front to back against the target's class.
//
// A malformed list raises PropertyListException naming the fault and its byte offset from the
// start of the list. The whole list is read and checked before anything is set: a bad list
// leaves its target untouched. Only a setter that raises while the records are applied stops
// part-way, with the records before it set.

// One record as read: where it starts, the key as the list spells it (a view into the list),
// the declared property it names, and its value.
struct PropertyListRecord {
    std::size_t offset = 0;
    std::string_view key;
    const PropertyRecord* property = nullptr;
    Value value;
};

// Reads and checks a whole list against a class's declared properties (and its bases'),
// matching names without regard to ASCII case. Sets nothing.
std::vector<PropertyListRecord> ReadPropertyList(const ClassRecord& record, std::string_view list);

// Reads `list` against the target's class and then sets each record's property, in list order.
void RuntimeMassPropertySetter(Object& target, std::string_view list);

// The framework operation the program calls with a design: hands both to the mass property
// setter unchanged. A nil target raises NilObjectException.
void _SetProperties(const Ref<Object>& target, std::string_view list);

}  // namespace rt
