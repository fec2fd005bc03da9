#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A page that goes only where its view sends it: every other navigation of its main frame (a
// link, a dropped document, the mouse's back button, reloading) is refused, so the view keeps
// showing what it was asked to load. Frames inside the page load as the page wants.
class OwnLoadsPage final : public QWebEnginePage {
public:
    explicit OwnLoadsPage(QObject* parent);

    // The next navigation of the main frame to that address is the view's own.
    void ExpectLoadOf(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl expected_;
    // From an accepted load of the view's own until it ends: the server may redirect it.
    bool ownLoadRunning_ = false;
};
