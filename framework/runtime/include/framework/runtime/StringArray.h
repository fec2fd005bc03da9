#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/Object.h"

namespace rt {

// The framework's growable array of texts, indexed from 0. Elements are moved in and rewritten in
// place, never copied by the array.
class StringArray : public Object {
    RT_OBJECT(StringArray)

public:
    void Append(std::string text);
    // The index of the last element: -1 when the array is empty.
    int32_t LastIndex() const noexcept { return Count() - 1; }
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }

    // Element access; an index outside 0..LastIndex() raises OutOfBoundsException.
    const std::string& At(int32_t index) const;
    std::string& At(int32_t index);
    void Set(int32_t index, std::string text);

protected:
    StringArray() = default;

private:
    size_t Checked(int32_t index) const;

    std::vector<std::string> items_;
};

}  // namespace rt
