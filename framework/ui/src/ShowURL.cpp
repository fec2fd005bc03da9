#include "framework/ui/ShowURL.h"

#include "framework/ui/QtSupport.h"
#include "framework/ui/TestSeams.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

void ShowURL(std::string_view url) {
    if (test::RecordShownURL(url)) {
        return;
    }
    QDesktopServices::openUrl(QUrl(detail::ToQString(url)));
}

}  // namespace ui
