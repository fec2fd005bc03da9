#pragma once

#include <cstdint>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Value.h"
#include "framework/ui/RectControl.h"

namespace ui {

// A straight line from (X1, Y1) to (X2, Y2) in the content area, BorderWidth pixels thick.
// The line is drawn where its end points say; its bounds are kept and read back.
class Line : public RectControl {
    RT_OBJECT(Line)

public:
    int32_t X1() const noexcept { return x1_; }
    void SetX1(int32_t x);
    int32_t Y1() const noexcept { return y1_; }
    void SetY1(int32_t y);
    int32_t X2() const noexcept { return x2_; }
    void SetX2(int32_t x);
    int32_t Y2() const noexcept { return y2_; }
    void SetY2(int32_t y);
    int32_t BorderWidth() const noexcept { return borderWidth_; }
    void SetBorderWidth(int32_t width);
    rt::Color LineColor() const noexcept { return lineColor_; }
    void SetLineColor(rt::Color color);

protected:
    Line() = default;

private:
    QWidget* MakeWidget() override;
    bool TakesFocus() const noexcept override { return false; }
    Bounds WidgetBounds() const noexcept override;
    void Redraw();

    int32_t x1_ = 0;
    int32_t y1_ = 0;
    int32_t x2_ = 0;
    int32_t y2_ = 0;
    int32_t borderWidth_ = 1;
    rt::Color lineColor_{};
};

}  // namespace ui
