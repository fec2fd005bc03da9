#include "framework/ui/MsgBox.h"

#include <cstdio>
#include <string>

#include "EventLoop.h"
#include "QtSupport.h"
#include "RecordedCalls.h"
#include "UiThread.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

void MsgBox(std::string_view text) {
    if (detail::recordedMessageBoxTexts != nullptr) {
        detail::recordedMessageBoxTexts->emplace_back(text);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
        !detail::OnMainThread()) {
        // Nowhere to show it: the message still reaches someone.
        const std::string line(text);
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    detail::WithLineBreaks(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The key that closed the box is released wherever the keyboard has gone since.
    detail::ForgetHeldKeys();
}

}  // namespace ui
