/*
 * Shows a text in a QLabel and keeps the label's state in its own fields. The setters shown here
 * store the value first and then call ShowText or ShowLook, which do nothing while there is no
 * widget; ShowState later applies both to it. Both end in PlaceWidget, since text, font and line
 * mode can change the width that WidgetBounds asks for.
 */
#include "framework/ui/Label.h"

#include <utility>

#include "QtSupport.h"

#include <QLabel>
#include <QPalette>

namespace ui {

QWidget* Label::MakeWidget() {
    auto* label = new QLabel;
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void Label::ShowState() {
    ShowText();
    ShowLook();
}

void Label::TextStyleChanged() {
    ShowLook();
}

void Label::ShowText() {
    if (auto* label = static_cast<QLabel*>(Widget())) {
        label->setText(detail::WithLineBreaks(text_));
        // The new text may need more or less room than the old one.
        PlaceWidget();
    }
}

// Widens a single-line label whose text does not fit, so that it is not cut off. With a width of
// 80 and a text that needs 100, the extra is 20: alignment 2 moves the left edge by 20, alignment
// 1 by 10, and other values leave it, so the text grows to the right.
RectControl::Bounds Label::WidgetBounds() const noexcept {
    Bounds bounds = RectControl::WidgetBounds();
    const auto* label = static_cast<const QLabel*>(Widget());
    // A multi-line label wraps within its designed width, so it has no need to grow.
    if (label == nullptr || multiLine_) {
        return bounds;
    }
    const int32_t needed = label->sizeHint().width();
    if (needed <= bounds.width) {
        return bounds;
    }
    const int32_t extra = needed - bounds.width;
    if (textAlign_ == 2) {
        bounds.left -= extra;
    } else if (textAlign_ == 1) {
        // Whole-number division: an extra of 5 puts 2 on the left and the remaining 3 on the
        // right.
        bounds.left -= extra / 2;
    }
    bounds.width = needed;
    return bounds;
}

void Label::ShowLook() {
    auto* label = static_cast<QLabel*>(Widget());
    if (label == nullptr) {
        return;
    }
    // Font and word wrap have to be set before PlaceWidget below, because the size hint is worked
    // out from them.
    label->setFont(detail::FontFor(*this));
    label->setWordWrap(multiLine_);
    // One line sits in the middle of its rectangle, like the field beside it; more start at
    // the top.
    label->setAlignment(detail::HorizontalAlignment(textAlign_) |
                        (multiLine_ ? Qt::AlignTop : Qt::AlignVCenter));
    label->setTextInteractionFlags(selectable_ ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    // Works on a copy of the widget's palette, so the other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, detail::ToQColor(textColor_));
    label->setPalette(palette);
    label->setAutoFillBackground(!transparent_);
    PlaceWidget();
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    ShowText();
}

void Label::SetTextAlign(int32_t alignment) {
    textAlign_ = alignment;
    ShowLook();
}

void Label::SetTextColor(rt::Color color) {
    textColor_ = color;
    ShowLook();
}

void Label::SetMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    ShowLook();
}

void Label::SetSelectable(bool selectable) {
    selectable_ = selectable;
    ShowLook();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    ShowLook();
}

const rt::ClassRecord& Label::BuildClassRecord() {
    static const rt::ClassRecord& record = []() -> const rt::ClassRecord& {
        // DeclareTextStyleProperties takes the builder by name to add to it, hence the lambda
        // instead of one chain. The builder ends with the lambda, while the record lives on.
        rt::ClassRecordBuilder builder("Label", &RectControl::BuildClassRecord());
        builder.Property("Text", &Label::Text, &Label::SetText)
            .Property("TextAlign", &Label::TextAlign, &Label::SetTextAlign)
            .Property("TextColor", &Label::TextColor, &Label::SetTextColor)
            .Property("MultiLine", &Label::MultiLine, &Label::SetMultiLine)
            .Property("Selectable", &Label::Selectable, &Label::SetSelectable)
            .Property("Transparent", &Label::Transparent, &Label::SetTransparent)
            .Property("DataSource", &Label::DataSource, &Label::SetDataSource)
            .Property("DataField", &Label::DataField, &Label::SetDataField);
        return DeclareTextStyleProperties<Label>(builder).Factory<Label>().Build();
    }();
    return record;
}

}  // namespace ui
