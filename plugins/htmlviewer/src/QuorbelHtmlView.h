#pragma once

#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <QPrinter>
#include <QString>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include <cstddef>
#include <cstdint>
#include <memory>

class OwnLoadsPage;

// The plug-in's view: a web view that fills the widget it is bound to and dies with it. Every
// callback to the framework is posted to the view's own thread (the main thread) and comes from
// the event loop, never from inside the engine, so a handler may load or even delete the view.
// It shows only what it is asked to load: no link, drop, reload or history step of the user's
// leads anywhere, and it has no context menu.
struct QuorbelHtmlView final : public QWebEngineView {
    Q_OBJECT

public:
    QuorbelHtmlView(QWidget* parent, QuorbelDocumentCompleteFn onComplete, void* context);
    ~QuorbelHtmlView() override;

    void LoadUrl(const QUrl& url);
    void LoadFile(const QString& path);
    void GoBack();
    void GoForward();
    // Writes the page into the base file and shows that file as HTML; false when the file
    // cannot be written or shown, and nothing is loaded then.
    bool LoadSource(const char* source, size_t length, const QString& baseFile);
    void Print(bool showPrintDialog);
    void ExecuteJavaScript(const QString& script, QuorbelScriptResultFn onResult, void* context);
    void ZoomTextIn();
    void ZoomTextOut();
    QString UserAgent() const;
    void SetUserAgent(const QString& userAgent);
    int32_t Renderer() const noexcept { return renderer_; }
    void SetRenderer(int32_t renderer) noexcept { renderer_ = renderer; }

public slots:
    // The Edit commands in the page, under the names of Qt's text widgets' slots, by which the
    // framework runs a command on whichever widget has the focus.
    void undo();
    void cut();
    void copy();
    void paste();
    void selectAll();

private:
    void Navigate(const QUrl& url);
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void ForgetAlias();

    OwnLoadsPage* page_;
    QuorbelDocumentCompleteFn onComplete_;
    void* context_;
    // Cleared first thing in the destructor; engine callbacks still pending then see it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loadPending_ = false;
    // A page whose base file has no HTML name is shown through an ".html" alias of the file;
    // the alias goes once the engine has read it, and completion reports the base file.
    QString alias_;
    QUrl aliasUrl_;
    QUrl baseUrl_;
    std::unique_ptr<QPrinter> printer_;
    int32_t renderer_ = 0;
};
