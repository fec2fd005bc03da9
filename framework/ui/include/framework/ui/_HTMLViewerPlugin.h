#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/ui/FolderItem.h"
#include "framework/ui/RectControl.h"

struct QuorbelHtmlView;

namespace ui {

namespace detail {
struct ViewerAccess;
}

// The web view control served by the HTML viewer's plug-in library. Every operation calls the
// plug-in's routine at its own position of the entry table; one that the library lacks (or no
// library at all) raises PluginUnavailableException naming the entry.
class _HTMLViewerPlugin : public RectControl {
    RT_OBJECT(_HTMLViewerPlugin)

public:
    // This class's own DocumentComplete; HTMLViewer raises its own instead.
    static constexpr int32_t kDocumentCompleteEvent = 17;

    // A script's result as JSON text, or nullopt when the script failed.
    using ScriptResult = std::function<void(std::optional<std::string> json)>;

    ~_HTMLViewerPlugin() override;

    void LoadURL(const std::string& url);
    void Cancel();
    // Shows the file. The control keeps the item until its next load, or its own end.
    void LoadPage(const rt::Ref<FolderItem>& file);
    // Writes the source into the base file and shows that file, so relative addresses resolve
    // against it. The control keeps the item until its next load, or its own end. A nil file
    // raises NilObjectException; a file that cannot be written, RuntimeException.
    void LoadPage(const std::string& source, const rt::Ref<FolderItem>& baseFile);
    bool IsAvailable();
    void Print(bool showPrintDialog = true);
    bool _CanGoBack();
    bool _CanGoForward();
    void _GoForward();
    void _GoBack();
    // Runs the script in the page; the result, when asked for, comes later from the event loop.
    void _ExecuteJavaScript(const std::string& script, ScriptResult onResult = {});
    void _ZoomTextIn();
    void _ZoomTextOut();
    std::string _UserAgent();
    void _SetUserAgent(const std::string& userAgent);
    // Kept by the control and handed to the view whenever it has one, so that a design applies
    // whether or not the plug-in is there.
    int32_t Renderer() const;
    void SetRenderer(int32_t renderer);

protected:
    _HTMLViewerPlugin();

    // The number of the DocumentComplete event that a completed load raises.
    virtual int32_t DocumentCompleteEvent() const noexcept { return kDocumentCompleteEvent; }

private:
    friend struct detail::ViewerAccess;
    struct PendingScript;

    QWidget* MakeWidget() override;
    void ShowState() override;
    // The plug-in's view, bound into the control's widget on first need.
    QuorbelHtmlView* View();
    bool Bind();
    // Lets go of the view and the shown file (the end of the run).
    void Unbind();
    void DocumentCompleted(const std::string& url);

    static void OnDocumentComplete(void* context, const char* url);
    static void OnScriptResult(void* context, const char* json);

    QuorbelHtmlView* view_ = nullptr;  // a child of the widget, gone with it
    rt::Ref<FolderItem> shownFile_;
    int32_t renderer_ = 0;
    std::vector<std::unique_ptr<PendingScript>> scripts_;
};

}  // namespace ui
