/*
 * Draws a straight line as a widget of its own, just large enough for the line. The end points,
 * width and colour live in Line; each setter stores one of them and calls Redraw, which places the
 * widget again and hands it the whole set. The ends are in the coordinates of the widget's parent,
 * and painting turns them into the widget's own.
 */
#include "framework/ui/Line.h"

#include <algorithm>

#include "QtSupport.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace ui {
namespace {

// Draws the line between its ends; the widget covers just the line.
class LineWidget final : public QWidget {
public:
    // Clicks go to whatever lies beneath the line.
    LineWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void Set(QPoint from, QPoint to, int width, QColor color) {
        from_ = from;
        to_ = to;
        width_ = width;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Qt draws a pen of width 0 one pixel wide, so a line without width has to stop here.
        if (width_ <= 0) {
            return;
        }
        QPainter painter(this);
        QPen pen(color_);
        pen.setWidth(width_);
        // Qt's default cap would run past the end points by half the width.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // Taking off the widget's position gives local coordinates: an end at 10 in a widget
        // placed at 9 is drawn at 1.
        painter.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_;
    QPoint to_;
    int width_ = 1;
    QColor color_;
};

}  // namespace

QWidget* Line::MakeWidget() {
    auto* widget = new LineWidget;
    widget->Set(QPoint(x1_, y1_), QPoint(x2_, y2_), borderWidth_, detail::ToQColor(lineColor_));
    return widget;
}

RectControl::Bounds Line::WidgetBounds() const noexcept {
    // A pen of width w reaches w/2 to each side of the line.
    const int32_t reach = std::max(borderWidth_, 1);
    // For ends (10, 20) and (110, 20) with width 3, the reach is 3 and half of it 1, so the widget
    // lies at (9, 19) and measures 103 by 3. The least reach of 1 keeps a level or upright line
    // from having an empty rectangle.
    const int32_t left = std::min(x1_, x2_) - reach / 2;
    const int32_t top = std::min(y1_, y2_) - reach / 2;
    return Bounds{left, top, std::max(x1_, x2_) - std::min(x1_, x2_) + reach,
                  std::max(y1_, y2_) - std::min(y1_, y2_) + reach};
}

void Line::Redraw() {
    if (auto* widget = static_cast<LineWidget*>(Widget())) {
        // Painting comes later, from the event loop, and then finds both the new position and the
        // new ends.
        PlaceWidget();
        widget->Set(QPoint(x1_, y1_), QPoint(x2_, y2_), borderWidth_, detail::ToQColor(lineColor_));
    }
}

// Moving a whole line takes up to four setter calls, and between them the line runs from new ends
// to old ones.
void Line::SetX1(int32_t x) {
    x1_ = x;
    Redraw();
}

void Line::SetY1(int32_t y) {
    y1_ = y;
    Redraw();
}

void Line::SetX2(int32_t x) {
    x2_ = x;
    Redraw();
}

void Line::SetY2(int32_t y) {
    y2_ = y;
    Redraw();
}

void Line::SetBorderWidth(int32_t width) {
    borderWidth_ = width;
    Redraw();
}

void Line::SetLineColor(rt::Color color) {
    lineColor_ = color;
    Redraw();
}

const rt::ClassRecord& Line::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Line", &RectControl::BuildClassRecord())
            .Property("X1", &Line::X1, &Line::SetX1)
            .Property("Y1", &Line::Y1, &Line::SetY1)
            .Property("X2", &Line::X2, &Line::SetX2)
            .Property("Y2", &Line::Y2, &Line::SetY2)
            .Property("BorderWidth", &Line::BorderWidth, &Line::SetBorderWidth)
            .Property("LineColor", &Line::LineColor, &Line::SetLineColor)
            .Factory<Line>()
            .Build();
    return record;
}

}  // namespace ui
