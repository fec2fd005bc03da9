/*
 * Ties the application's open event to Open through the class record, whose factory lets the start
 * sequence create the object from the record although its C++ constructor is protected.
 */
#include "App.h"

#include "AboutMac.h"
#include "Charts.h"

namespace quorbel {

void App::Open() {
    implicit::Charts()->Show();
    implicit::AboutMac()->Show();
}

void App::Constructor() {}

const rt::ClassRecord& App::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("App", &ui::Application::BuildClassRecord())
            .Method("Open", &App::Open)
            .Method("Constructor", &App::Constructor)
            .Handles(ui::Application::kOpenEvent, &App::Open)
            .Factory<App>()
            .Build();
    return record;
}

}  // namespace quorbel
