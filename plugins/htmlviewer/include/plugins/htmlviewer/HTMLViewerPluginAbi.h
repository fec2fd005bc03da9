#pragma once

/* The boundary between the framework's HTMLViewer control and the HTML viewer plug-in library.
 * Only plain C types cross it: a view is an opaque handle, texts are UTF-8 and zero-terminated
 * unless a length comes with them. The plug-in exports one routine per lookup name below, under
 * exactly that name; the framework finds them by name and keeps them by position. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORBEL_HTMLVIEWER_PLUGIN_LIBRARY "HTMLViewerCocoa.dylib"
#define QUORBEL_HTMLVIEWER_ENTRY_COUNT 18

typedef struct QuorbelHtmlView QuorbelHtmlView;

/* Called once for every load of a document that ends, with the document's URL: when the document
 * is complete, and when the engine gives up on it (its file is gone, the renderer process ended).
 */
typedef void (*QuorbelDocumentCompleteFn)(void* context, const char* url);
/* Called once with the result of a script as JSON text, or NULL when the script failed. */
typedef void (*QuorbelScriptResultFn)(void* context, const char* jsonResult);

/* Position 0, "_": makes a view inside parentWidget (a QWidget*), filling it and following its
 * size. The view is destroyed with its parent widget; no callback comes after that. */
typedef QuorbelHtmlView* (*QuorbelHtmlViewBindFn)(void* parentWidget,
                                                  QuorbelDocumentCompleteFn onComplete,
                                                  void* context);
/* 1 */ typedef void (*QuorbelLoadUrlFn)(QuorbelHtmlView* view, const char* url);
/* 2 */ typedef void (*QuorbelCancelFn)(QuorbelHtmlView* view);
/* 3 */ typedef void (*QuorbelLoadFileFn)(QuorbelHtmlView* view, const char* filePath);
/* 4: writes the source into the base file, then loads that file as HTML; returns 0 when the file
 * could not be written (nothing is loaded then), 1 otherwise. */
typedef int (*QuorbelLoadSourceFn)(QuorbelHtmlView* view, const char* source, size_t sourceLength,
                                   const char* baseFilePath);
/* 5 */ typedef int (*QuorbelIsAvailableFn)(QuorbelHtmlView* view);
/* 6 */ typedef void (*QuorbelPrintFn)(QuorbelHtmlView* view, int showPrintDialog);
/* 7 */ typedef int (*QuorbelCanGoBackFn)(QuorbelHtmlView* view);
/* 8 */ typedef int (*QuorbelCanGoForwardFn)(QuorbelHtmlView* view);
/* 9 */ typedef void (*QuorbelGoForwardFn)(QuorbelHtmlView* view);
/* 10 */ typedef void (*QuorbelGoBackFn)(QuorbelHtmlView* view);
/* 11: runs the script in the page; onResult (may be NULL) gets its result later. */
typedef void (*QuorbelExecuteJavaScriptFn)(QuorbelHtmlView* view, const char* script,
                                           QuorbelScriptResultFn onResult, void* context);
/* 12 */ typedef void (*QuorbelZoomTextInFn)(QuorbelHtmlView* view);
/* 13 */ typedef void (*QuorbelZoomTextOutFn)(QuorbelHtmlView* view);
/* 14: copies the user agent (zero-terminated, cut to capacity) and returns its full length in
 * bytes. */
typedef size_t (*QuorbelUserAgentFn)(QuorbelHtmlView* view, char* buffer, size_t capacity);
/* 15 */ typedef void (*QuorbelSetUserAgentFn)(QuorbelHtmlView* view, const char* userAgent);
/* 16 */ typedef int32_t (*QuorbelRendererGetFn)(QuorbelHtmlView* view);
/* 17 */ typedef void (*QuorbelRendererSetFn)(QuorbelHtmlView* view, int32_t renderer);

/* The positions of the entry table. */
typedef enum QuorbelHtmlViewerEntry {
    QUORBEL_HTMLVIEWER_BIND = 0,
    QUORBEL_HTMLVIEWER_LOAD_URL,
    QUORBEL_HTMLVIEWER_CANCEL,
    QUORBEL_HTMLVIEWER_LOAD_FILE,
    QUORBEL_HTMLVIEWER_LOAD_SOURCE,
    QUORBEL_HTMLVIEWER_IS_AVAILABLE,
    QUORBEL_HTMLVIEWER_PRINT,
    QUORBEL_HTMLVIEWER_CAN_GO_BACK,
    QUORBEL_HTMLVIEWER_CAN_GO_FORWARD,
    QUORBEL_HTMLVIEWER_GO_FORWARD,
    QUORBEL_HTMLVIEWER_GO_BACK,
    QUORBEL_HTMLVIEWER_EXECUTE_JAVASCRIPT,
    QUORBEL_HTMLVIEWER_ZOOM_TEXT_IN,
    QUORBEL_HTMLVIEWER_ZOOM_TEXT_OUT,
    QUORBEL_HTMLVIEWER_USER_AGENT,
    QUORBEL_HTMLVIEWER_SET_USER_AGENT,
    QUORBEL_HTMLVIEWER_RENDERER_GET,
    QUORBEL_HTMLVIEWER_RENDERER_SET,
} QuorbelHtmlViewerEntry;

/* The lookup names, by position. */
#define QUORBEL_HTMLVIEWER_ENTRY_NAMES                                                             \
    {                                                                                              \
        "_", "_HTMLViewerPlugin.LoadURL(url as String)", "_HTMLViewerPlugin.Cancel()",             \
            "_HTMLViewerPlugin.LoadPage( file as FolderItem )",                                    \
            "_HTMLViewerPlugin.LoadPage( source as String, baseFile as FolderItem )",              \
            "_HTMLViewerPlugin.IsAvailable() as Boolean",                                          \
            "_HTMLViewerPlugin.Print( showPrintDialog As Boolean = True )",                        \
            "_HTMLViewerPlugin._CanGoBack() as Boolean",                                           \
            "_HTMLViewerPlugin._CanGoForward() as Boolean", "_HTMLViewerPlugin._GoForward()",      \
            "_HTMLViewerPlugin._GoBack()", "_HTMLViewerPlugin._ExecuteJavaScript( js as string )", \
            "_HTMLViewerPlugin._ZoomTextIn()", "_HTMLViewerPlugin._ZoomTextOut()",                 \
            "_HTMLViewerPlugin._UserAgent() as string",                                            \
            "_HTMLViewerPlugin._SetUserAgent( s as string )", "_HTMLViewerPlugin.Renderer.Get",    \
            "_HTMLViewerPlugin.Renderer.Set"                                                       \
    }

#ifdef __cplusplus
}
#endif
