#pragma once

#include <cstdint>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"

namespace ui {

// The keyboard as it is now.
class _Keyboard : public rt::Object {
    RT_OBJECT(_Keyboard)

public:
    // True while the key with that macOS virtual key code is held down, read from the live key
    // state (Return is 36; the keypad's Enter, 76, is another key).
    bool AsyncKeyDown(int32_t macVirtualKeyCode) const;

protected:
    _Keyboard() = default;
};

// The framework's keyboard object.
rt::Ref<_Keyboard> Keyboard();

}  // namespace ui
