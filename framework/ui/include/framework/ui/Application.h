#pragma once

#include <cstdint>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"

namespace ui {

// The application object. The program's subclass binds the events it handles in its class's
// event table; the framework raises them by number. Open comes once start-up is over.
class Application : public rt::Object {
    RT_OBJECT(Application)

public:
    static constexpr int32_t kActivateEvent = 1;
    static constexpr int32_t kCancelCloseEvent = 2;
    static constexpr int32_t kCloseEvent = 3;
    static constexpr int32_t kDeactivateEvent = 4;
    static constexpr int32_t kEnableMenuItemsEvent = 5;
    static constexpr int32_t kHandleAppleEventEvent = 6;
    static constexpr int32_t kNewDocumentEvent = 7;
    static constexpr int32_t kOpenEvent = 8;
    static constexpr int32_t kOpenDocumentEvent = 9;
    static constexpr int32_t kUnhandledExceptionEvent = 10;

protected:
    Application() = default;
};

}  // namespace ui
