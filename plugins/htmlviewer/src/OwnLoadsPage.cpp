/*
 * Lets the main frame through once per announced address: acceptance uses up the expectation and
 * opens a window for redirects, which the end of the load closes.
 */
#include "OwnLoadsPage.h"

OwnLoadsPage::OwnLoadsPage(QObject* parent) : QWebEnginePage(parent) {
    connect(this, &QWebEnginePage::loadFinished, this, [this] { ownLoadRunning_ = false; });
}

void OwnLoadsPage::ExpectLoadOf(const QUrl& url) {
    expected_ = url;
}

bool OwnLoadsPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!isMainFrame) {
        return true;
    }
    if (!expected_.isEmpty() && url == expected_) {
        expected_.clear();
        ownLoadRunning_ = true;
        return true;
    }
    return type == NavigationTypeRedirect && ownLoadRunning_;
}
