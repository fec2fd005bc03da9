/*
 * Registers the quit item's class as a MenuItem that adds no members to its record.
 */
#include "framework/ui/QuitMenuItem.h"

namespace ui {

const rt::ClassRecord& QuitMenuItem::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("QuitMenuItem", &MenuItem::BuildClassRecord())
            .Factory<QuitMenuItem>()
            .Build();
    return record;
}

}  // namespace ui
