#pragma once

#include <cstdint>
#include <span>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Value.h"
#include "framework/ui/_HTMLViewerPlugin.h"

namespace ui {

// The HTML viewer control: raises DocumentComplete once for every load that ends, with the
// document's URL, also when the engine gives up on the document. Its own Edit handlers leave every
// command to the platform, which does it in the web view as far as the view supports it.
class HTMLViewer : public _HTMLViewerPlugin {
    RT_OBJECT(HTMLViewer)

public:
    static constexpr int32_t kDocumentCompleteEvent = 30;

    bool _EditClear_Action();
    bool _EditCopy_Action();
    bool _EditCut_Action();
    bool _EditPaste_Action();
    bool _EditSelectAll_Action();

    // DocumentComplete's stub: (the viewer, the URL as text).
    static rt::Value DocumentCompleteStub(const rt::Delegate& delegate,
                                          std::span<const rt::Value> arguments);

protected:
    HTMLViewer() = default;

private:
    int32_t DocumentCompleteEvent() const noexcept override { return kDocumentCompleteEvent; }
};

}  // namespace ui
