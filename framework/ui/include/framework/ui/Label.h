#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Value.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/TextStyle.h"

namespace ui {

// A text on the window. A carriage return in the text is a line break; TextAlign 0 is left,
// 1 centred, 2 right. A label that is not Transparent fills its rectangle with the window's
// colour. A one-line text wider than its rectangle (this desktop's font being wider than the
// one the design was made with) is not cut: it spills over the side its alignment faces away
// from, so a right-aligned caption still ends at its field.
class Label : public RectControl, public TextStyle {
    RT_OBJECT(Label)

public:
    const std::string& Text() const noexcept { return text_; }
    void SetText(std::string text);
    int32_t TextAlign() const noexcept { return textAlign_; }
    void SetTextAlign(int32_t alignment);
    rt::Color TextColor() const noexcept { return textColor_; }
    void SetTextColor(rt::Color color);
    // Several lines, wrapped at the label's width.
    bool MultiLine() const noexcept { return multiLine_; }
    void SetMultiLine(bool multiLine);
    // The text can be selected with the mouse.
    bool Selectable() const noexcept { return selectable_; }
    void SetSelectable(bool selectable);
    bool Transparent() const noexcept { return transparent_; }
    void SetTransparent(bool transparent);

    // Kept and read back.
    const std::string& DataSource() const noexcept { return dataSource_; }
    void SetDataSource(std::string source) { dataSource_ = std::move(source); }
    const std::string& DataField() const noexcept { return dataField_; }
    void SetDataField(std::string field) { dataField_ = std::move(field); }

protected:
    Label() = default;

private:
    QWidget* MakeWidget() override;
    void ShowState() override;
    bool TakesFocus() const noexcept override { return false; }
    Bounds WidgetBounds() const noexcept override;
    void TextStyleChanged() override;
    void ShowText();
    void ShowLook();

    std::string text_;
    int32_t textAlign_ = 0;
    rt::Color textColor_{};
    bool multiLine_ = false;
    bool selectable_ = false;
    bool transparent_ = false;
    std::string dataSource_;
    std::string dataField_;
};

}  // namespace ui
