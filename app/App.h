#pragma once

#include "framework/runtime/ClassRecord.h"
#include "framework/ui/Application.h"

namespace quorbel {

// The application object. When the application has opened it shows the chart window and then
// the About window, which thus ends in front.
class App final : public ui::Application {
    RT_OBJECT(App)

public:
    void Open();
    // Does nothing; no constructor of the base runs.
    void Constructor();

protected:
    App() = default;
};

}  // namespace quorbel
