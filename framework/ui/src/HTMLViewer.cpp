/*
 * Adds to the plug-in's web view the edit actions and the DocumentComplete event that the runtime
 * finds by name; loading and showing pages stay with the base class.
 */
#include "framework/ui/HTMLViewer.h"

#include "framework/runtime/Exceptions.h"

namespace ui {

// The edit actions here all answer false. ChooseMenuItem takes false from a control's menu handler
// as not handled and goes on to the standard edit action.
bool HTMLViewer::_EditClear_Action() {
    return false;
}

bool HTMLViewer::_EditCopy_Action() {
    return false;
}

bool HTMLViewer::_EditCut_Action() {
    return false;
}

bool HTMLViewer::_EditPaste_Action() {
    return false;
}

bool HTMLViewer::_EditSelectAll_Action() {
    return false;
}

rt::Value HTMLViewer::DocumentCompleteStub(const rt::Delegate& delegate,
                                           std::span<const rt::Value> arguments) {
    // The count is tested first, so the two reads never go past the end of the span. A nil viewer
    // passes, as only the type held is looked at.
    if (arguments.size() != 2 || !std::holds_alternative<rt::Ref<rt::Object>>(arguments[0]) ||
        !std::holds_alternative<std::string>(arguments[1])) {
        throw rt::TypeMismatchException("DocumentComplete takes the viewer and the URL as text");
    }
    return delegate.Invoke(arguments);
}

const rt::ClassRecord& HTMLViewer::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("HTMLViewer", &_HTMLViewerPlugin::BuildClassRecord())
            .Method("_EditClear_Action", {}, "Boolean")
            .Method("_EditCopy_Action", {}, "Boolean")
            .Method("_EditCut_Action", {}, "Boolean")
            .Method("_EditPaste_Action", {}, "Boolean")
            .Method("_EditSelectAll_Action", {}, "Boolean")
            .Event(kDocumentCompleteEvent, "DocumentComplete")
            .Factory<HTMLViewer>()
            .Build();
    return record;
}

}  // namespace ui
