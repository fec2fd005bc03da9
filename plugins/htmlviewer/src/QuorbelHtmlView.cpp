#include "QuorbelHtmlView.h"

#include "OwnLoadsPage.h"
#include "PageFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>

namespace {

constexpr qreal kZoomStep = 1.2;
// The engine's own limits of the zoom factor.
constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 5.0;

QByteArray JsonText(const QJsonValue& value) {
    // QJsonDocument writes only arrays and objects: write the value inside an array, then
    // take the brackets off.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Runs the script as the page would (global scope, through an indirect eval) and tells a
// result apart from a script that threw.
QString WrapScript(const QString& script) {
    return QStringLiteral(
               "(function(){try{return [true,(0,eval)(%1)];}catch(e){return [false];}})()")
        .arg(QString::fromUtf8(JsonText(QJsonValue(script))));
}

}  // namespace

QuorbelHtmlView::QuorbelHtmlView(QWidget* parent, QuorbelDocumentCompleteFn onComplete,
                                 void* context)
    : QWebEngineView(parent),
      page_(new OwnLoadsPage(this)),
      onComplete_(onComplete),
      context_(context) {
    setPage(page_);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // A page read from a local file may fetch the chart library over the network, and nothing
    // it fetches may read the user's files.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);

    if (parent->layout() == nullptr) {
        auto* layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    parent->layout()->addWidget(this);

    connect(page(), &QWebEnginePage::loadingChanged, this,
            [this, alive = alive_](const QWebEngineLoadingInfo& info) {
                if (*alive) {
                    OnLoadingChanged(info);
                }
            });
    connect(this, &QWebEngineView::printFinished, this, [this, alive = alive_] {
        if (*alive) {
            printer_.reset();
        }
    });
}

QuorbelHtmlView::~QuorbelHtmlView() {
    *alive_ = false;
    disconnect(page(), nullptr, this, nullptr);
    ForgetAlias();
    if (printer_ != nullptr) {
        // A print still running may use the printer while the engine tears the page down.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [printer = printer_.release()] { delete printer; });
    }
}

void QuorbelHtmlView::Navigate(const QUrl& url) {
    ForgetAlias();
    aliasUrl_.clear();
    baseUrl_.clear();
    page_->ExpectLoadOf(url);
    load(url);
}

void QuorbelHtmlView::GoBack() {
    if (history()->canGoBack()) {
        page_->ExpectLoadOf(history()->backItem().url());
        back();
    }
}

void QuorbelHtmlView::GoForward() {
    if (history()->canGoForward()) {
        page_->ExpectLoadOf(history()->forwardItem().url());
        forward();
    }
}

void QuorbelHtmlView::LoadUrl(const QUrl& url) {
    Navigate(url);
}

void QuorbelHtmlView::LoadFile(const QString& path) {
    Navigate(QUrl::fromLocalFile(path));
}

bool QuorbelHtmlView::LoadSource(const char* source, size_t length, const QString& baseFile) {
    if (!htmlviewer::WritePageFile(baseFile, source, length)) {
        return false;
    }
    const QUrl baseUrl = QUrl::fromLocalFile(baseFile);
    if (htmlviewer::HasHtmlName(baseFile)) {
        Navigate(baseUrl);
        return true;
    }
    ForgetAlias();
    const QString alias = htmlviewer::MakeHtmlAlias(baseFile, source, length);
    if (alias.isEmpty()) {
        return false;
    }
    Navigate(QUrl::fromLocalFile(alias));
    alias_ = alias;
    aliasUrl_ = QUrl::fromLocalFile(alias);
    baseUrl_ = baseUrl;
    return true;
}

void QuorbelHtmlView::ForgetAlias() {
    if (!alias_.isEmpty()) {
        QFile::remove(alias_);
        alias_.clear();
    }
}

void QuorbelHtmlView::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
    const QUrl url = info.url();
    switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            loadPending_ = true;
            return;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            loadPending_ = false;
            if (url == aliasUrl_) {
                ForgetAlias();
            }
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // The engine gave up on the document (its file was gone, or the renderer process
            // ended): the load is over all the same, and whoever waits for it must hear so.
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            break;
    }
    if (!loadPending_) {
        return;
    }
    loadPending_ = false;
    QByteArray reported = url.toString(QUrl::FullyEncoded).toUtf8();
    if (url == aliasUrl_) {
        // The engine has read the whole document by now.
        ForgetAlias();
        reported = baseUrl_.toString(QUrl::FullyEncoded).toUtf8();
    }
    if (onComplete_ == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [onComplete = onComplete_, context = context_, reported, alive = alive_] {
            if (*alive) {
                onComplete(context, reported.constData());
            }
        },
        Qt::QueuedConnection);
}

void QuorbelHtmlView::Print(bool showPrintDialog) {
    if (printer_ != nullptr) {
        return;  // the engine prints one document at a time
    }
    auto printer = std::make_unique<QPrinter>();
    if (showPrintDialog) {
        // The dialog is a child of the view: if the view goes while the dialog is open, the
        // dialog goes with it, and nothing of the view may be touched after.
        const auto alive = alive_;
        QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), this);
        const int answer = dialog->exec();
        if (!*alive) {
            return;
        }
        delete dialog;
        if (answer != QDialog::Accepted) {
            return;
        }
    }
    printer_ = std::move(printer);
    print(printer_.get());
}

void QuorbelHtmlView::ExecuteJavaScript(const QString& script, QuorbelScriptResultFn onResult,
                                        void* context) {
    if (onResult == nullptr) {
        page()->runJavaScript(script);
        return;
    }
    page()->runJavaScript(
        WrapScript(script), [this, onResult, context, alive = alive_](const QVariant& result) {
            if (!*alive) {
                return;
            }
            // Empty when the script threw, or the page went away before it ended.
            const QVariantList outcome = result.toList();
            const bool succeeded = outcome.size() == 2 && outcome.front().toBool();
            const QByteArray json =
                succeeded ? JsonText(QJsonValue::fromVariant(outcome.back())) : QByteArray();
            QMetaObject::invokeMethod(
                this,
                [onResult, context, succeeded, json, alive] {
                    if (*alive) {
                        onResult(context, succeeded ? json.constData() : nullptr);
                    }
                },
                Qt::QueuedConnection);
        });
}

void QuorbelHtmlView::ZoomTextIn() {
    setZoomFactor(std::min(zoomFactor() * kZoomStep, kMaxZoom));
}

void QuorbelHtmlView::ZoomTextOut() {
    setZoomFactor(std::max(zoomFactor() / kZoomStep, kMinZoom));
}

QString QuorbelHtmlView::UserAgent() const {
    return page()->profile()->httpUserAgent();
}

void QuorbelHtmlView::SetUserAgent(const QString& userAgent) {
    page()->profile()->setHttpUserAgent(userAgent);
}

void QuorbelHtmlView::undo() {
    triggerPageAction(QWebEnginePage::Undo);
}

void QuorbelHtmlView::cut() {
    triggerPageAction(QWebEnginePage::Cut);
}

void QuorbelHtmlView::copy() {
    triggerPageAction(QWebEnginePage::Copy);
}

void QuorbelHtmlView::paste() {
    triggerPageAction(QWebEnginePage::Paste);
}

void QuorbelHtmlView::selectAll() {
    triggerPageAction(QWebEnginePage::SelectAll);
}
