/*
 * Drives an HTML view that lives in a plug-in library, through a table of routines found by
 * position. An operation fetches its routine first, then asks View() for the handle, which binds a
 * view on demand; a lack of either ends in PluginUnavailableException. Answers come back through
 * two static callbacks: a finished document becomes a control event, a script's result goes to its
 * stored handler. The view belongs to the control's widget, so view_ means something only while
 * that widget exists. The list of living viewers and the count of bound views are shared by all
 * instances.
 */
#include "framework/ui/_HTMLViewerPlugin.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "ControlAccess.h"
#include "EventLoop.h"
#include "ViewerModule.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PluginLoader.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <QWidget>

namespace ui {

// A script whose result is still awaited. Its address is the context given to the plug-in, so
// scripts_ holds it by unique_ptr: the vector may move its elements as it grows, but the object
// stays where it is.
struct _HTMLViewerPlugin::PendingScript {
    _HTMLViewerPlugin* viewer;
    ScriptResult onResult;
};

namespace detail {

// Lets the free function FinalizeViewerList reach the viewer's Unbind.
struct ViewerAccess {
    static void Unbind(_HTMLViewerPlugin& viewer) { viewer.Unbind(); }
};

}  // namespace detail

namespace {

// Used for the text of the exception, and indexed by the entry enum, so the order must match it:
// position 2 is the name of Cancel. More names than the count would not compile; fewer would leave
// null pointers at the end.
constexpr std::array<const char*, QUORBEL_HTMLVIEWER_ENTRY_COUNT> kEntryNames =
    QUORBEL_HTMLVIEWER_ENTRY_NAMES;

// Gives null in three cases: no table, a table too short for the entry, or an empty slot. Callers
// that can do without an entry test for null; the others go through Routine, which throws.
void* FindEntry(QuorbelHtmlViewerEntry entry) noexcept {
    const rt::PluginEntrypointsTable* table = rt::PluginEntrypoints();
    return table != nullptr && entry < table->Size() ? table->At(entry) : nullptr;
}

[[noreturn]] void Unavailable(QuorbelHtmlViewerEntry entry) {
    throw rt::PluginUnavailableException(
        std::string("The HTML viewer's plug-in (" QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY
                    ") has no entry \"") +
        kEntryNames[static_cast<std::size_t>(entry)] + "\"");
}

// The routine at the entry's position, typed as the boundary declares it.
template <class Function>
Function Routine(QuorbelHtmlViewerEntry entry) {
    void* routine = FindEntry(entry);
    if (routine == nullptr) {
        Unavailable(entry);
    }
    // Nothing checks this cast: Function must be the boundary's type for that same position, or
    // the call uses the wrong signature.
    return reinterpret_cast<Function>(routine);
}

// Raw pointers, not owned: the constructor adds one and the destructor removes it. The vector is
// made on the heap and not deleted, so a viewer destroyed late in the program's exit still finds
// it.
std::vector<_HTMLViewerPlugin*>& LivingViewers() {
    static auto* viewers = new std::vector<_HTMLViewerPlugin*>;
    return *viewers;
}

// Rises in Bind and falls wherever view_ is given up, in Unbind or in View(). Both steps clear
// view_ at the same time, so a view is not counted down twice.
int boundViews = 0;

}  // namespace

_HTMLViewerPlugin::_HTMLViewerPlugin() {
    LivingViewers().push_back(this);
}

// Unbinding here is needed because the plug-in holds this object's address as its callback
// context; the view must end before the address does.
_HTMLViewerPlugin::~_HTMLViewerPlugin() {
    auto& living = LivingViewers();
    living.erase(std::remove(living.begin(), living.end(), this), living.end());
    Unbind();
}

QWidget* _HTMLViewerPlugin::MakeWidget() {
    // The plug-in's view fills this widget and follows its size.
    return new QWidget;
}

void _HTMLViewerPlugin::ShowState() {
    // A missing plug-in leaves the control empty; its operations say why.
    if (FindEntry(QUORBEL_HTMLVIEWER_BIND) != nullptr) {
        // A false result is ignored, since View() tries to bind again at the next operation.
        Bind();
    }
}

// Makes the plug-in's view inside the control's widget. Gives false when there is no widget or the
// plug-in returns null, and throws when the bind entry itself is missing.
bool _HTMLViewerPlugin::Bind() {
    QWidget* container = Widget();
    if (container == nullptr) {
        return false;
    }
    view_ = Routine<QuorbelHtmlViewBindFn>(QUORBEL_HTMLVIEWER_BIND)(container, &OnDocumentComplete,
                                                                    this);
    if (view_ == nullptr) {
        return false;
    }
    ++boundViews;
    // MakeWidget made the container empty, so its first direct child is taken for the view's
    // widget. Focus given to the container then goes on to it.
    if (auto* viewWidget = container->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        container->setFocusProxy(viewWidget);
    }
    // A renderer chosen before there was a view was only stored in renderer_; it takes effect
    // here. Without this entry the step is left out and binding still succeeds.
    if (void* set = FindEntry(QUORBEL_HTMLVIEWER_RENDERER_SET)) {
        reinterpret_cast<QuorbelRendererSetFn>(set)(view_, renderer_);
    }
    return true;
}

// Clears view_ before deleting the widget, so code that runs during the deletion sees an unbound
// control. A second call finds view_ null and deletes nothing, which lets both the finaliser and
// the destructor call it.
void _HTMLViewerPlugin::Unbind() {
    scripts_.clear();
    shownFile_ = nullptr;
    if (view_ != nullptr) {
        view_ = nullptr;
        --boundViews;
        delete Widget();  // the view goes with it; no callback comes after
    }
}

// Returns a live view or throws. If the widget has gone, the stale handle is dropped first; Bind
// then fails for want of a widget, and the message says so.
QuorbelHtmlView* _HTMLViewerPlugin::View() {
    if (Widget() == nullptr && view_ != nullptr) {
        view_ = nullptr;  // the window's widgets are gone, and the view with them
        --boundViews;
    }
    if (view_ == nullptr && !Bind()) {
        throw rt::PluginUnavailableException(
            "The HTML viewer's plug-in gave no view" +
            std::string(Widget() == nullptr ? " (the control has no widget)" : ""));
    }
    return view_;
}

void _HTMLViewerPlugin::LoadURL(const std::string& url) {
    Routine<QuorbelLoadUrlFn>(QUORBEL_HTMLVIEWER_LOAD_URL)(View(), url.c_str());
    // Comes after the load call: if the routine is missing or no view can be bound, the exception
    // leaves shownFile_ as it was.
    shownFile_ = nullptr;
}

void _HTMLViewerPlugin::Cancel() {
    Routine<QuorbelCancelFn>(QUORBEL_HTMLVIEWER_CANCEL)(View());
}

void _HTMLViewerPlugin::LoadPage(const rt::Ref<FolderItem>& file) {
    if (!file) {
        rt::ThrowNilObjectException("HTMLViewer.LoadPage with a nil file");
    }
    Routine<QuorbelLoadFileFn>(QUORBEL_HTMLVIEWER_LOAD_FILE)(View(), file->NativePath().c_str());
    // Keeps the FolderItem alive while its page is shown, until another load or Unbind replaces
    // it.
    shownFile_ = file;
}

void _HTMLViewerPlugin::LoadPage(const std::string& source, const rt::Ref<FolderItem>& baseFile) {
    if (!baseFile) {
        rt::ThrowNilObjectException("HTMLViewer.LoadPage with a nil base file");
    }
    const auto load = Routine<QuorbelLoadSourceFn>(QUORBEL_HTMLVIEWER_LOAD_SOURCE);
    // The size goes along, so a zero byte in the source does not end it at this boundary. On
    // failure the exception leaves shownFile_ at the earlier page's file.
    if (load(View(), source.data(), source.size(), baseFile->NativePath().c_str()) == 0) {
        throw rt::RuntimeException("The page could not be written to " + baseFile->NativePath());
    }
    shownFile_ = baseFile;  // the earlier page's file goes now
}

// A missing plug-in shows as an exception from Routine, not as false.
bool _HTMLViewerPlugin::IsAvailable() {
    return Routine<QuorbelIsAvailableFn>(QUORBEL_HTMLVIEWER_IS_AVAILABLE)(View()) != 0;
}

void _HTMLViewerPlugin::Print(bool showPrintDialog) {
    Routine<QuorbelPrintFn>(QUORBEL_HTMLVIEWER_PRINT)(View(), showPrintDialog ? 1 : 0);
}

bool _HTMLViewerPlugin::_CanGoBack() {
    return Routine<QuorbelCanGoBackFn>(QUORBEL_HTMLVIEWER_CAN_GO_BACK)(View()) != 0;
}

bool _HTMLViewerPlugin::_CanGoForward() {
    return Routine<QuorbelCanGoForwardFn>(QUORBEL_HTMLVIEWER_CAN_GO_FORWARD)(View()) != 0;
}

void _HTMLViewerPlugin::_GoForward() {
    Routine<QuorbelGoForwardFn>(QUORBEL_HTMLVIEWER_GO_FORWARD)(View());
}

void _HTMLViewerPlugin::_GoBack() {
    Routine<QuorbelGoBackFn>(QUORBEL_HTMLVIEWER_GO_BACK)(View());
}

void _HTMLViewerPlugin::_ExecuteJavaScript(const std::string& script, ScriptResult onResult) {
    const auto execute = Routine<QuorbelExecuteJavaScriptFn>(QUORBEL_HTMLVIEWER_EXECUTE_JAVASCRIPT);
    // Fetched before anything is stored, so a failed bind leaves no pending script behind.
    QuorbelHtmlView* view = View();
    if (!onResult) {
        execute(view, script.c_str(), nullptr, nullptr);
        return;
    }
    // Held here until the result comes; a view that goes first takes no callback with it.
    scripts_.push_back(std::make_unique<PendingScript>(PendingScript{this, std::move(onResult)}));
    // The script is already in scripts_ when the call starts, so even a result that came at once
    // would find its entry.
    execute(view, script.c_str(), &OnScriptResult, scripts_.back().get());
}

void _HTMLViewerPlugin::_ZoomTextIn() {
    Routine<QuorbelZoomTextInFn>(QUORBEL_HTMLVIEWER_ZOOM_TEXT_IN)(View());
}

void _HTMLViewerPlugin::_ZoomTextOut() {
    Routine<QuorbelZoomTextOutFn>(QUORBEL_HTMLVIEWER_ZOOM_TEXT_OUT)(View());
}

// Asks twice: the first call, without a buffer, only measures. For an agent of 5 bytes it returns
// 5, the buffer gets 6 to make room for the closing zero, and the second call fills it.
std::string _HTMLViewerPlugin::_UserAgent() {
    const auto userAgent = Routine<QuorbelUserAgentFn>(QUORBEL_HTMLVIEWER_USER_AGENT);
    QuorbelHtmlView* view = View();
    std::string agent(userAgent(view, nullptr, 0), '\0');
    if (!agent.empty()) {
        std::string buffer(agent.size() + 1, '\0');
        const std::size_t length = userAgent(view, buffer.data(), buffer.size());
        // The agent may differ between the two calls: if the second reports 9 after a first 5,
        // only the 5 bytes that fitted are taken.
        agent.assign(buffer.data(), std::min(length, agent.size()));
    }
    return agent;
}

void _HTMLViewerPlugin::_SetUserAgent(const std::string& userAgent) {
    Routine<QuorbelSetUserAgentFn>(QUORBEL_HTMLVIEWER_SET_USER_AGENT)(View(), userAgent.c_str());
}

// Asks the view when there is one, otherwise gives the stored choice. It avoids View(), so reading
// the property neither binds a view nor throws for a missing plug-in.
int32_t _HTMLViewerPlugin::Renderer() const {
    void* get = FindEntry(QUORBEL_HTMLVIEWER_RENDERER_GET);
    if (view_ != nullptr && Widget() != nullptr && get != nullptr) {
        return reinterpret_cast<QuorbelRendererGetFn>(get)(view_);
    }
    return renderer_;
}

void _HTMLViewerPlugin::SetRenderer(int32_t renderer) {
    // Stored in any case, so that a later Bind can apply it.
    renderer_ = renderer;
    void* set = FindEntry(QUORBEL_HTMLVIEWER_RENDERER_SET);
    if (view_ != nullptr && Widget() != nullptr && set != nullptr) {
        reinterpret_cast<QuorbelRendererSetFn>(set)(view_, renderer);
    }
}

void _HTMLViewerPlugin::DocumentCompleted(const std::string& url) {
    const rt::Value arguments[] = {rt::Value(std::in_place_type<std::string>, url)};
    detail::RaiseControlEvent(*this, DocumentCompleteEvent(), arguments);
}

void _HTMLViewerPlugin::OnDocumentComplete(void* context, const char* url) {
    // The view lives inside the control's widget, and the control deletes that widget before it
    // goes: while a callback can come, the control is alive.
    auto* viewer = static_cast<_HTMLViewerPlugin*>(context);
    // Inside a yield the program's handler is still running: the event comes after it.
    detail::RunOutsideYield([target = rt::WeakRef<_HTMLViewerPlugin>(*viewer),
                             address = std::string(url != nullptr ? url : "")] {
        // This may run after the control has gone; the weak reference then locks to nothing and
        // the event is dropped. The address was copied because url need not outlive the callback.
        if (const rt::Ref<_HTMLViewerPlugin> alive = target.Lock()) {
            alive->DocumentCompleted(address);
        }
    });
}

void _HTMLViewerPlugin::OnScriptResult(void* context, const char* json) {
    auto* pending = static_cast<PendingScript*>(context);
    _HTMLViewerPlugin* viewer = pending->viewer;
    // Keeps the viewer alive through the handler, which may let go of the last other reference to
    // it.
    const rt::Ref<_HTMLViewerPlugin> alive = rt::RefFrom(*viewer);
    auto& scripts = viewer->scripts_;
    const auto found = std::find_if(scripts.begin(), scripts.end(),
                                    [pending](const auto& p) { return p.get() == pending; });
    if (found == scripts.end()) {
        return;
    }
    // Taken out of the list before the handler runs, because the handler may start another script
    // or unbind the control, and both change scripts_. The local pointer keeps the handler itself
    // alive until it returns.
    std::unique_ptr<PendingScript> done = std::move(*found);
    scripts.erase(found);
    std::optional<std::string> result;
    // A failed script gives an empty optional, while a script whose result is JSON null gives the
    // text "null".
    if (json != nullptr) {
        result = json;
    }
    rt::RunProgramCallback([&] { done->onResult(std::move(result)); });
}

// Built once, on the first call, on top of the RectControl record. The two LoadPage entries differ
// only in their parameter types, so those lists must stay distinct.
const rt::ClassRecord& _HTMLViewerPlugin::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("_HTMLViewerPlugin", &RectControl::BuildClassRecord())
            .Method("LoadURL", {"String"})
            .Method("Cancel", &_HTMLViewerPlugin::Cancel)
            .Method("LoadPage", {"FolderItem"})
            .Method("LoadPage", {"String", "FolderItem"})
            .Method("IsAvailable", {}, "Boolean")
            .Method("Print", {"Boolean"})
            .Method("_CanGoBack", {}, "Boolean")
            .Method("_CanGoForward", {}, "Boolean")
            .Method("_GoForward", &_HTMLViewerPlugin::_GoForward)
            .Method("_GoBack", &_HTMLViewerPlugin::_GoBack)
            .Method("_ExecuteJavaScript", {"String"})
            .Method("_ZoomTextIn", &_HTMLViewerPlugin::_ZoomTextIn)
            .Method("_ZoomTextOut", &_HTMLViewerPlugin::_ZoomTextOut)
            .Method("_UserAgent", {}, "String")
            .Method("_SetUserAgent", {"String"})
            .Event(kDocumentCompleteEvent, "DocumentComplete")
            .Property("Renderer", &_HTMLViewerPlugin::Renderer, &_HTMLViewerPlugin::SetRenderer)
            .Build();
    return record;
}

namespace detail {

void InitializeBoundViewCount() {
    boundViews = 0;
}

// Forgets the pointers without unbinding the viewers.
void InitializeViewerList() {
    LivingViewers().clear();
}

void FinalizeViewerList() {
    // A copy, so the loop stays valid if the list changes while a widget is being deleted. The
    // viewers are not destroyed here; each stays listed until its destructor runs.
    const std::vector<_HTMLViewerPlugin*> living = LivingViewers();
    for (_HTMLViewerPlugin* viewer : living) {
        ViewerAccess::Unbind(*viewer);
    }
}

int BoundViewCount() noexcept {
    return boundViews;
}

}  // namespace detail
}  // namespace ui
