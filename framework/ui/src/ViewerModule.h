#pragma once

// The HTML viewer's module: the living viewers and the count of views bound to the engine.

namespace ui::detail {

// "HTMLViewer.MainLoopRefCount": no view is bound yet.
void InitializeBoundViewCount();
// "HTMLViewer.WebKitHTMLViewerList": the list of living viewers starts empty; its finaliser,
// run after the event loop, unbinds every viewer still living, so nothing of the engine and no
// page file outlives the loop.
void InitializeViewerList();
void FinalizeViewerList();

int BoundViewCount() noexcept;

}  // namespace ui::detail
