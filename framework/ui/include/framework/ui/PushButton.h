#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Value.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/TextStyle.h"

namespace ui {

// A push button. A click, or Push, raises Action; a disabled button refuses both.
class PushButton : public RectControl, public TextStyle {
    RT_OBJECT(PushButton)

public:
    static constexpr int32_t kActionEvent = 15;

    // The frame style; only the value is kept.
    enum class ButtonFrameStyle : int32_t { Default = 0 };

    const std::string& Caption() const noexcept { return caption_; }
    void SetCaption(std::string caption);
    // Presses the button as a click does: Action runs before Push returns.
    void Push();

    // Kept and read back.
    ButtonFrameStyle ButtonStyle() const noexcept { return buttonStyle_; }
    void SetButtonStyle(ButtonFrameStyle style) { buttonStyle_ = style; }
    bool Default() const noexcept { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const noexcept { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    // Action's stub: (the button).
    static rt::Value ActionStub(const rt::Delegate& delegate, std::span<const rt::Value> arguments);

protected:
    PushButton() = default;

private:
    QWidget* MakeWidget() override;
    void ShowState() override;
    void TextStyleChanged() override;
    void RaiseAction();

    std::string caption_;
    ButtonFrameStyle buttonStyle_ = ButtonFrameStyle::Default;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace ui
