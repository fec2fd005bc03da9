/*
 * Maps each value type to the wording used for it in messages, such as those about property lists.
 * The results are string literals, so they are never null, stay valid for the whole run and need
 * no freeing.
 */
#include "framework/runtime/Value.h"

namespace rt {

const char* TypeName(ValueType type) noexcept {
    switch (type) {
        case ValueType::None:
            return "nothing";
        case ValueType::Boolean:
            return "Boolean";
        case ValueType::Unit:
            return "1-byte unit";
        case ValueType::Int32:
            return "int32";
        case ValueType::Single:
            return "single";
        case ValueType::Color:
            return "colour";
        case ValueType::Text:
            return "text";
        case ValueType::Object:
            return "object";
        case ValueType::Ptr:
            return "Ptr";
        case ValueType::Exception:
            return "exception";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new enumerator has no case.
    return "unknown";
}

}  // namespace rt
