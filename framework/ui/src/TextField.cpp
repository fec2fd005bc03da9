/*
 * Adds a password mode and a placeholder to TextEdit's line. Both are kept in fields; the setters
 * pass them to the widget if it exists, and ShowState does so otherwise.
 */
#include "framework/ui/TextField.h"

#include <utility>

#include "QtSupport.h"

#include <QLineEdit>

namespace ui {

// ShowLook knows nothing of the echo mode and the placeholder, so values set before the widget
// existed reach it only here.
void TextField::ShowState() {
    TextEdit::ShowState();
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
    edit->setPlaceholderText(detail::ToQString(cueText_));
}

void TextField::SetPassword(bool password) {
    password_ = password;
    if (auto* edit = static_cast<QLineEdit*>(Widget())) {
        edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void TextField::SetCueText(std::string cueText) {
    cueText_ = std::move(cueText);
    if (auto* edit = static_cast<QLineEdit*>(Widget())) {
        edit->setPlaceholderText(detail::ToQString(cueText_));
    }
}

const rt::ClassRecord& TextField::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("TextField", &TextEdit::BuildClassRecord())
            .Property("Password", &TextField::Password, &TextField::SetPassword)
            .Property("CueText", &TextField::CueText, &TextField::SetCueText)
            .Property("Mask", &TextField::Mask, &TextField::SetMask)
            .Factory<TextField>()
            .Build();
    return record;
}

}  // namespace ui
