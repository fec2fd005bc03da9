// The plug-in's exported routines, one per lookup name of the entry table. Each is exported
// under exactly its lookup name, blanks and all, through an assembler label; nothing else of
// the library is visible.

#include "QuorbelHtmlView.h"
#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QApplication>
#include <QWebEngineHistory>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <unistd.h>

// GCC writes the label into its assembly as it stands, so a name with blanks needs quotes there;
// clang takes the label as the symbol name itself and quotes it on its own.
#if defined(__clang__)
#define QUORBEL_ENTRY(name) __asm__(name) __attribute__((visibility("default")))
#else
// Adjacent literals join, so "_" becomes a label of three characters: quote, underscore, quote.
#define QUORBEL_ENTRY(name) __asm__("\"" name "\"") __attribute__((visibility("default")))
#endif

extern "C" {

// These labels must match the entry names in the boundary header character for character, because
// the framework looks the routines up by name. A label given on the first declaration holds for
// the definition too, so the definitions further down do not repeat it.
QuorbelHtmlView* BindView(void* parentWidget, QuorbelDocumentCompleteFn onComplete, void* context)
    QUORBEL_ENTRY("_");
void LoadUrl(QuorbelHtmlView* view, const char* url)
    QUORBEL_ENTRY("_HTMLViewerPlugin.LoadURL(url as String)");
void Cancel(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin.Cancel()");
void LoadFile(QuorbelHtmlView* view, const char* filePath)
    QUORBEL_ENTRY("_HTMLViewerPlugin.LoadPage( file as FolderItem )");
int LoadSource(QuorbelHtmlView* view, const char* source, size_t sourceLength,
               const char* baseFilePath)
    QUORBEL_ENTRY("_HTMLViewerPlugin.LoadPage( source as String, baseFile as FolderItem )");
int IsAvailable(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin.IsAvailable() as Boolean");
void Print(QuorbelHtmlView* view, int showPrintDialog)
    QUORBEL_ENTRY("_HTMLViewerPlugin.Print( showPrintDialog As Boolean = True )");
int CanGoBack(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin._CanGoBack() as Boolean");
int CanGoForward(QuorbelHtmlView* view)
    QUORBEL_ENTRY("_HTMLViewerPlugin._CanGoForward() as Boolean");
void GoForward(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin._GoForward()");
void GoBack(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin._GoBack()");
void ExecuteJavaScript(QuorbelHtmlView* view, const char* script, QuorbelScriptResultFn onResult,
                       void* context)
    QUORBEL_ENTRY("_HTMLViewerPlugin._ExecuteJavaScript( js as string )");
void ZoomTextIn(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin._ZoomTextIn()");
void ZoomTextOut(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin._ZoomTextOut()");
size_t UserAgent(QuorbelHtmlView* view, char* buffer, size_t capacity)
    QUORBEL_ENTRY("_HTMLViewerPlugin._UserAgent() as string");
void SetUserAgent(QuorbelHtmlView* view, const char* userAgent)
    QUORBEL_ENTRY("_HTMLViewerPlugin._SetUserAgent( s as string )");
int32_t RendererGet(QuorbelHtmlView* view) QUORBEL_ENTRY("_HTMLViewerPlugin.Renderer.Get");
void RendererSet(QuorbelHtmlView* view, int32_t renderer)
    QUORBEL_ENTRY("_HTMLViewerPlugin.Renderer.Set");

}  // extern "C"

#undef QUORBEL_ENTRY

// Each routine has exactly the type that the framework calls it through.
static_assert(std::is_same_v<decltype(&BindView), QuorbelHtmlViewBindFn>);
static_assert(std::is_same_v<decltype(&LoadUrl), QuorbelLoadUrlFn>);
static_assert(std::is_same_v<decltype(&Cancel), QuorbelCancelFn>);
static_assert(std::is_same_v<decltype(&LoadFile), QuorbelLoadFileFn>);
static_assert(std::is_same_v<decltype(&LoadSource), QuorbelLoadSourceFn>);
static_assert(std::is_same_v<decltype(&IsAvailable), QuorbelIsAvailableFn>);
static_assert(std::is_same_v<decltype(&Print), QuorbelPrintFn>);
static_assert(std::is_same_v<decltype(&CanGoBack), QuorbelCanGoBackFn>);
static_assert(std::is_same_v<decltype(&CanGoForward), QuorbelCanGoForwardFn>);
static_assert(std::is_same_v<decltype(&GoForward), QuorbelGoForwardFn>);
static_assert(std::is_same_v<decltype(&GoBack), QuorbelGoBackFn>);
static_assert(std::is_same_v<decltype(&ExecuteJavaScript), QuorbelExecuteJavaScriptFn>);
static_assert(std::is_same_v<decltype(&ZoomTextIn), QuorbelZoomTextInFn>);
static_assert(std::is_same_v<decltype(&ZoomTextOut), QuorbelZoomTextOutFn>);
static_assert(std::is_same_v<decltype(&UserAgent), QuorbelUserAgentFn>);
static_assert(std::is_same_v<decltype(&SetUserAgent), QuorbelSetUserAgentFn>);
static_assert(std::is_same_v<decltype(&RendererGet), QuorbelRendererGetFn>);
static_assert(std::is_same_v<decltype(&RendererSet), QuorbelRendererSetFn>);

namespace {

// Null reads as empty text, so the routines below can pass on their string arguments without a
// test of their own.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8 != nullptr ? utf8 : "");
}

// Before the first view: the engine refuses to start as root with its sandbox on, and only
// then is the sandbox switched off. It also wants contexts shared, which only the program can
// ask for before its application object exists.
void PrepareEngine() {
    // The environment and the application attribute belong to the whole process, so one pass is
    // enough however many views follow.
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    if (::geteuid() == 0) {
        // The engine reads this variable as it starts, so setting it after the first view would
        // come too late.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
        // Without the shared context the engine crashes making its first view; the engine's
        // own set-up makes one late, and warns.
        std::fputs(
            "HTMLViewerCocoa: Qt::AA_ShareOpenGLContexts was not set before the application "
            "object was made; setting up the web engine late\n",
            stderr);
        QtWebEngineQuick::initialize();
    }
}

}  // namespace

// Needs a parent and a QApplication; a plain QCoreApplication is not enough, because the view is a
// widget. Null tells the framework that no view was made, and its View() turns that into an
// exception.
QuorbelHtmlView* BindView(void* parentWidget, QuorbelDocumentCompleteFn onComplete, void* context) {
    if (parentWidget == nullptr ||
        qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    PrepareEngine();
    // The pointer must have been a QWidget* when it became void*, as it is in the framework's
    // Bind; one converted from another base class could yield a wrong address. The parent destroys
    // the view, so the caller must not delete the handle.
    return new QuorbelHtmlView(static_cast<QWidget*>(parentWidget), onComplete, context);
}

void LoadUrl(QuorbelHtmlView* view, const char* url) {
    if (view != nullptr) {
        // QUrl parses in its tolerant mode by default, which mends small slips such as blanks in
        // the address.
        view->LoadUrl(QUrl(Text(url)));
    }
}

void Cancel(QuorbelHtmlView* view) {
    if (view != nullptr) {
        view->stop();
    }
}

void LoadFile(QuorbelHtmlView* view, const char* filePath) {
    if (view != nullptr) {
        view->LoadFile(Text(filePath));
    }
}

// A null view gives 0, the same answer as a file that could not be written. The source skips
// Text() and goes on as bytes with a length, so a zero byte does not end it.
int LoadSource(QuorbelHtmlView* view, const char* source, size_t sourceLength,
               const char* baseFilePath) {
    if (view == nullptr) {
        return 0;
    }
    return view->LoadSource(source, sourceLength, Text(baseFilePath)) ? 1 : 0;
}

// Tells only that there is a view; neither its page nor the engine is asked.
int IsAvailable(QuorbelHtmlView* view) {
    return view != nullptr ? 1 : 0;
}

void Print(QuorbelHtmlView* view, int showPrintDialog) {
    if (view != nullptr) {
        // The boundary carries the flag as an int, and any non-zero value counts as true.
        view->Print(showPrintDialog != 0);
    }
}

int CanGoBack(QuorbelHtmlView* view) {
    // The null test must stand first, as it keeps history() from being called on a null view. &&
    // binds tighter than ?:, so the two tests together choose between 1 and 0.
    return view != nullptr && view->history()->canGoBack() ? 1 : 0;
}

int CanGoForward(QuorbelHtmlView* view) {
    return view != nullptr && view->history()->canGoForward() ? 1 : 0;
}

void GoForward(QuorbelHtmlView* view) {
    if (view != nullptr) {
        view->GoForward();
    }
}

void GoBack(QuorbelHtmlView* view) {
    if (view != nullptr) {
        view->GoBack();
    }
}

// With a null view nothing runs and onResult is not called, so whatever context points to stays
// the caller's to release.
void ExecuteJavaScript(QuorbelHtmlView* view, const char* script, QuorbelScriptResultFn onResult,
                       void* context) {
    if (view != nullptr) {
        view->ExecuteJavaScript(Text(script), onResult, context);
    }
}

void ZoomTextIn(QuorbelHtmlView* view) {
    if (view != nullptr) {
        view->ZoomTextIn();
    }
}

void ZoomTextOut(QuorbelHtmlView* view) {
    if (view != nullptr) {
        view->ZoomTextOut();
    }
}

// Returns the full length in bytes, without the closing zero, whatever was copied. For an agent of
// 10 bytes and a capacity of 4, it copies 3 bytes and a zero and returns 10, so the caller can
// tell that the text was cut.
size_t UserAgent(QuorbelHtmlView* view, char* buffer, size_t capacity) {
    const QByteArray agent = view != nullptr ? view->UserAgent().toUtf8() : QByteArray();
    const auto length = static_cast<size_t>(agent.size());
    // A null buffer or a capacity of 0 makes the call a pure measurement. The test also keeps
    // capacity - 1 from wrapping round to a huge number.
    if (buffer != nullptr && capacity > 0) {
        // The cut is made by bytes, so it can fall inside a UTF-8 character of several bytes.
        const size_t copied = std::min(length, capacity - 1);
        std::memcpy(buffer, agent.constData(), copied);
        buffer[copied] = '\0';
    }
    return length;
}

void SetUserAgent(QuorbelHtmlView* view, const char* userAgent) {
    if (view != nullptr) {
        view->SetUserAgent(Text(userAgent));
    }
}

// The 0 for a null view looks the same as a renderer numbered 0; the framework checks its handle
// before calling and uses its stored value instead.
int32_t RendererGet(QuorbelHtmlView* view) {
    return view != nullptr ? view->Renderer() : 0;
}

// A null view drops the value; the framework keeps its own copy and sends it again when it binds a
// view.
void RendererSet(QuorbelHtmlView* view, int32_t renderer) {
    if (view != nullptr) {
        view->SetRenderer(renderer);
    }
}
