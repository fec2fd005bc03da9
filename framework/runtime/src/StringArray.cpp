/*
 * Stores strings in a vector addressed by signed 32-bit indices from 0. At and Set reach an
 * element only through Checked, which throws OutOfBoundsException for a bad index, and Append
 * limits the count so that indices keep fitting.
 */
#include "framework/runtime/StringArray.h"

#include <limits>
#include <utility>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Exceptions.h"

namespace rt {

void StringArray::Append(std::string text) {
    // Counts and indices are 32-bit; one more element would make them lie.
    if (items_.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        // Reached at 2147483647 elements, which makes 2147483646 the highest possible index.
        throw OutOfBoundsException("StringArray is full");
    }
    items_.push_back(std::move(text));
}

const std::string& StringArray::At(int32_t index) const {
    return items_[Checked(index)];
}

// The reference points into the vector, so an Append that makes it grow invalidates it.
std::string& StringArray::At(int32_t index) {
    return items_[Checked(index)];
}

void StringArray::Set(int32_t index, std::string text) {
    items_[Checked(index)] = std::move(text);
}

size_t StringArray::Checked(int32_t index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index > LastIndex()) {
        throw OutOfBoundsException("Index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(LastIndex()));
    }
    return static_cast<size_t>(index);
}

const ClassRecord& StringArray::BuildClassRecord() {
    static const ClassRecord& record =
        ClassRecordBuilder("StringArray", &Object::BuildClassRecord())
            .Factory<StringArray>()
            .Build();
    return record;
}

}  // namespace rt
