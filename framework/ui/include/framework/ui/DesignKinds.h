#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/PropertyListWriter.h"

namespace ui {

// The kinds of property list the window designs are made of. Each kind's records, their order
// and their spelling are written here once; a design gives only the values its list differs in.

// A label's TextAlign.
constexpr int32_t kTextAlignLeft = 0;
constexpr int32_t kTextAlignCentre = 1;
constexpr int32_t kTextAlignRight = 2;

// What differs between windows' own lists.
struct WindowValues {
    int32_t width;
    int32_t height;
    int32_t minWidth;
    int32_t minHeight;
    std::string_view title;
    bool resizeable;
    bool maximizeButton;
    bool composite;
    int32_t placement;
    bool liveResize;
};

std::string WindowList(const WindowValues& window);

// A control's place in its window: what the first twelve records of every control's list say.
struct ControlPlace {
    std::string_view name;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    bool lockLeft;
    bool lockTop;
    bool lockRight;
    bool lockBottom;
    int32_t tabIndex;
};

// The twelve records every control's list starts with; the kind's own records follow them.
rt::PropertyListWriter ControlList(const ControlPlace& place);

std::string PushButtonList(const ControlPlace& place, std::string_view caption);

// What differs between labels besides their place.
struct LabelValues {
    std::string_view text;
    int32_t textAlign;
    bool multiline;
    bool transparent;
};

std::string LabelList(const ControlPlace& place, const LabelValues& label);

std::string TextFieldList(const ControlPlace& place, std::string_view text);

std::string HtmlViewerList(const ControlPlace& place);

// A line has bounds and end points of its own, which need not agree, and neither lock flags nor
// a tab index.
struct LineValues {
    std::string_view name;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t x1;
    int32_t x2;
    int32_t y1;
    int32_t y2;
};

std::string LineList(const LineValues& line);

}  // namespace ui
