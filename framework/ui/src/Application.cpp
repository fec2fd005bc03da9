/*
 * Describes the application class to the runtime. The record extends rt::Object's, pairs each
 * method name with the names of its parameter types, and ties event numbers to event names.
 */
#include "framework/ui/Application.h"

namespace ui {

const rt::ClassRecord& Application::BuildClassRecord() {
    // The local static is built on the first call and shared by later ones; the parent's record is
    // an argument of the builder, so it exists before this one. NewDocument and OpenDocument stand
    // here both as methods and as events, and only the events go by a number.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Application", &rt::Object::BuildClassRecord())
            .Method("AddTrayItem", {"TrayItem"})
            .Method("DoEvents", {"Integer"})
            .Method("NewDocument")
            .Method("OpenDocument", {"FolderItem"})
            .Method("RemoveTrayItem", {"TrayItem"})
            .Method("SleepCurrentThread", {"Integer"})
            .Method("YieldToNextThread")
            .Method("_AddMenuHandler", {"String", "Ptr"})
            .Method("_AddPollableObject", {"Object"})
            .Method("_DependencyList", {}, "Object")
            .Method("_DoSingleEvent", {"Boolean"})
            .Method("_RemovePollableObject", {"Object"})
            .Method("_x_SetVersionData", {"Ptr"})
            .Event(kActivateEvent, "Activate")
            .Event(kCancelCloseEvent, "CancelClose")
            .Event(kCloseEvent, "Close")
            .Event(kDeactivateEvent, "Deactivate")
            .Event(kEnableMenuItemsEvent, "EnableMenuItems")
            .Event(kHandleAppleEventEvent, "HandleAppleEvent")
            .Event(kNewDocumentEvent, "NewDocument")
            .Event(kOpenEvent, "Open")
            .Event(kOpenDocumentEvent, "OpenDocument")
            .Event(kUnhandledExceptionEvent, "UnhandledException")
            .Factory<Application>()
            .Build();
    // The reference stays valid until the program ends, since it is bound once and never rebound.
    return record;
}

}  // namespace ui
