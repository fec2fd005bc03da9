/*
 * Shows a button control as a QPushButton and turns its clicks into the Action event. The caption
 * lives in caption_, so it can be set before the widget exists; ShowState copies it over once
 * there is one. A user's click and a Push from code both end in RaiseAction.
 */
#include "framework/ui/PushButton.h"

#include <utility>

#include "ControlAccess.h"
#include "QtSupport.h"
#include "framework/runtime/Exceptions.h"

#include <QPushButton>

namespace ui {

QWidget* PushButton::MakeWidget() {
    auto* button = new QPushButton;
    // Otherwise Qt could let Enter press the button in a dialog merely because it has the focus.
    button->setAutoDefault(false);
    // The lambda holds a plain this; ~RectControl deletes the widget, and the connection ends with
    // it.
    QObject::connect(button, &QPushButton::clicked, [this] { RaiseAction(); });
    return button;
}

// RectControl::Constructor calls this after linking the widget, hence no null test.
void PushButton::ShowState() {
    auto* button = static_cast<QPushButton*>(Widget());
    button->setText(detail::ToQString(caption_));
    button->setFont(detail::FontFor(*this));
}

void PushButton::TextStyleChanged() {
    if (QWidget* button = Widget()) {
        button->setFont(detail::FontFor(*this));
    }
}

void PushButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (auto* button = static_cast<QPushButton*>(Widget())) {
        button->setText(detail::ToQString(caption_));
    }
}

void PushButton::Push() {
    if (!Enabled()) {
        return;
    }
    if (auto* button = static_cast<QPushButton*>(Widget())) {
        // Action comes back through the clicked signal, so it must not be raised here as well.
        button->click();  // a button whose window is disabled refuses it too
    } else {
        RaiseAction();
    }
}

void PushButton::RaiseAction() {
    detail::RaiseControlEvent(*this, kActionEvent);
}

rt::Value PushButton::ActionStub(const rt::Delegate& delegate,
                                 std::span<const rt::Value> arguments) {
    // RaiseControlEvent puts the sender first and RaiseAction adds nothing, which makes exactly
    // one argument.
    if (arguments.size() != 1 || !std::holds_alternative<rt::Ref<rt::Object>>(arguments[0])) {
        throw rt::TypeMismatchException("Action takes the button");
    }
    return delegate.Invoke(arguments);
}

const rt::ClassRecord& PushButton::BuildClassRecord() {
    static const rt::ClassRecord& record = []() -> const rt::ClassRecord& {
        rt::ClassRecordBuilder builder("PushButton", &RectControl::BuildClassRecord());
        builder.Method("Push", &PushButton::Push)
            .Event(kActionEvent, "Action")
            .Property("Caption", &PushButton::Caption, &PushButton::SetCaption)
            .Property("ButtonStyle", &PushButton::ButtonStyle, &PushButton::SetButtonStyle)
            .Property("Default", &PushButton::Default, &PushButton::SetDefault)
            .Property("Cancel", &PushButton::Cancel, &PushButton::SetCancel);
        return DeclareTextStyleProperties<PushButton>(builder).Factory<PushButton>().Build();
    }();
    return record;
}

}  // namespace ui
