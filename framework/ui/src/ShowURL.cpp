/*
 * Sends a URL to the desktop's handler through Qt, or, while a recording list is set, appends it
 * there instead.
 */
#include "framework/ui/ShowURL.h"

#include "QtSupport.h"
#include "RecordedCalls.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void ShowURL(std::string_view url) {
    if (detail::recordedShownUrls != nullptr) {
        detail::recordedShownUrls->emplace_back(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(detail::ToQString(url)));
}

}  // namespace ui
