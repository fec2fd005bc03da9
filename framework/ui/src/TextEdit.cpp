/*
 * Keeps an edit control's properties in fields and mirrors them onto a QLineEdit once that widget
 * exists. ShowState moves the stored text into the widget, which Text and SetText use from then
 * on. The look stays in the fields: the setters for it store their value and call ShowLook, which
 * applies the whole set again.
 */
#include "framework/ui/TextEdit.h"

#include <limits>
#include <utility>

#include "QtSupport.h"

#include <QLineEdit>
#include <QPalette>

namespace ui {

QWidget* TextEdit::MakeWidget() {
    return new QLineEdit;
}

void TextEdit::ShowState() {
    auto* edit = static_cast<QLineEdit*>(Widget());
    edit->setText(detail::ToQString(text_));
    text_.clear();  // the widget holds the text from now on
    ShowLook();
}

void TextEdit::TextStyleChanged() {
    ShowLook();
}

// Without a widget this does nothing, so the setters may run early; ShowState calls it again once
// there is a widget.
void TextEdit::ShowLook() {
    auto* edit = static_cast<QLineEdit*>(Widget());
    if (edit == nullptr) {
        return;
    }
    edit->setFont(detail::FontFor(*this));
    edit->setAlignment(detail::HorizontalAlignment(alignment_) | Qt::AlignVCenter);
    edit->setReadOnly(readOnly_);
    // Qt's own default is a limit too (32767).
    edit->setMaxLength(limitText_ > 0 ? limitText_ : std::numeric_limits<int>::max());
    edit->setFrame(border_);
    // The palette is copied, changed in two roles and set back, so the other roles keep their
    // colours.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, detail::ToQColor(textColor_));
    palette.setColor(QPalette::Base, detail::ToQColor(backColor_));
    edit->setPalette(palette);
}

// The widget comes first because the user may have typed into it, and because ShowState has
// emptied text_.
std::string TextEdit::Text() const {
    if (const auto* edit = static_cast<const QLineEdit*>(Widget())) {
        return detail::ToStdString(edit->text());
    }
    return text_;
}

void TextEdit::SetText(std::string text) {
    if (auto* edit = static_cast<QLineEdit*>(Widget())) {
        edit->setText(detail::ToQString(text));
    } else {
        text_ = std::move(text);
    }
}

void TextEdit::SetAlignment(int32_t alignment) {
    alignment_ = alignment;
    ShowLook();
}

void TextEdit::SetTextColor(rt::Color color) {
    textColor_ = color;
    ShowLook();
}

void TextEdit::SetBackColor(rt::Color color) {
    backColor_ = color;
    ShowLook();
}

void TextEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    ShowLook();
}

// Zero or less means no limit: ShowLook then passes the largest int, while 10 stops the text at 10
// characters. Qt also cuts a text already longer than a new limit.
void TextEdit::SetLimitText(int32_t limit) {
    limitText_ = limit;
    ShowLook();
}

void TextEdit::SetBorder(bool border) {
    border_ = border;
    ShowLook();
}

const rt::ClassRecord& TextEdit::BuildClassRecord() {
    // Built once, on the first call; the lambda gives the builder a name, so that
    // DeclareTextStyleProperties can add to it.
    static const rt::ClassRecord& record = []() -> const rt::ClassRecord& {
        rt::ClassRecordBuilder builder("TextEdit", &RectControl::BuildClassRecord());
        builder.Property("Text", &TextEdit::Text, &TextEdit::SetText)
            .Property("Alignment", &TextEdit::Alignment, &TextEdit::SetAlignment)
            .Property("TextColor", &TextEdit::TextColor, &TextEdit::SetTextColor)
            .Property("BackColor", &TextEdit::BackColor, &TextEdit::SetBackColor)
            .Property("ReadOnly", &TextEdit::ReadOnly, &TextEdit::SetReadOnly)
            .Property("LimitText", &TextEdit::LimitText, &TextEdit::SetLimitText)
            .Property("Border", &TextEdit::Border, &TextEdit::SetBorder)
            .Property("UseFocusRing", &TextEdit::UseFocusRing, &TextEdit::SetUseFocusRing)
            .Property("AcceptTabs", &TextEdit::AcceptTabs, &TextEdit::SetAcceptTabs)
            .Property("AutomaticallyCheckSpelling", &TextEdit::AutomaticallyCheckSpelling,
                      &TextEdit::SetAutomaticallyCheckSpelling)
            .Property("Format", &TextEdit::Format, &TextEdit::SetFormat)
            .Property("DataSource", &TextEdit::DataSource, &TextEdit::SetDataSource)
            .Property("DataField", &TextEdit::DataField, &TextEdit::SetDataField);
        return DeclareTextStyleProperties<TextEdit>(builder).Build();
    }();
    return record;
}

}  // namespace ui
