#pragma once

#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace proplist {

// Every declared property's value, the bases' included: what "left untouched" is checked against.
inline std::vector<rt::Value> Snapshot(const rt::Object& object) {
    std::vector<rt::Value> values;
    for (const rt::ClassRecord* record = &object.Record(); record != nullptr;
         record = record->Base()) {
        for (const rt::PropertyRecord& property : record->Properties()) {
            values.push_back(property.get(object));
        }
    }
    return values;
}

}  // namespace proplist
