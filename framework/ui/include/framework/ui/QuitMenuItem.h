#pragma once

#include "framework/runtime/ClassRecord.h"
#include "framework/ui/MenuItem.h"

namespace ui {

// The item whose action is the framework's quit action.
class QuitMenuItem : public MenuItem {
    RT_OBJECT(QuitMenuItem)

protected:
    QuitMenuItem() = default;
};

}  // namespace ui
