#include "chart/design/ChartsDesign.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "app/PropertyListWriter.h"
#include "framework/runtime/Value.h"

namespace quorbel {
namespace {

constexpr rt::Color kWhite{{0xff, 0xff, 0xff, 0x00}};
constexpr rt::Color kBlack{{0x00, 0x00, 0x00, 0x00}};
// Every control is reached by its name alone, so none has an index of its own.
constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();
constexpr int32_t kStandardButtonStyle = 0;
constexpr uint8_t kDefaultFontUnit = 0;

// The first twelve records, the same in every control's list.
struct Place {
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

PropertyListWriter Control(const Place& place) {
    PropertyListWriter list;
    list.Text("Name", place.name)
        .Int32("Index", kNoIndex)
        .Int32("Left", place.left)
        .Int32("Top", place.top)
        .Int32("Width", place.width)
        .Int32("Height", place.height)
        .Boolean("LockLeft", place.lockLeft)
        .Boolean("LockTop", place.lockTop)
        .Boolean("LockRight", place.lockRight)
        .Boolean("LockBottom", place.lockBottom)
        .Int32("TabPanelIndex", 0)
        .Int32("TabIndex", place.tabIndex);
    return list;
}

std::string PushButton(const Place& place, std::string_view caption) {
    return Control(place)
        .Boolean("TabStop", true)
        .Text("Caption", caption)
        .Boolean("Default", false)
        .Boolean("Cancel", false)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Text("HelpTag", "")
        .Boolean("AutoDeactivate", true)
        .Int32("ButtonStyle", kStandardButtonStyle)
        .Text("TextFont", "System")
        .Single("TextSize", 0.0F)
        .Unit("TextUnit", kDefaultFontUnit)
        .Boolean("Bold", false)
        .Boolean("Italic", false)
        .Boolean("Underline", false)
        .Text("InitialParent", "")
        .Take();
}

std::string Label(const Place& place, std::string_view text, int32_t textAlign) {
    return Control(place)
        .Text("Text", text)
        .Int32("TextAlign", textAlign)
        .Colour("TextColor", kBlack)
        .Boolean("Multiline", false)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Boolean("Selectable", false)
        .Boolean("Transparent", false)
        .Text("HelpTag", "")
        .Boolean("AutoDeactivate", true)
        .Text("TextFont", "System")
        .Single("TextSize", 0.0F)
        .Unit("TextUnit", kDefaultFontUnit)
        .Boolean("Bold", false)
        .Boolean("Italic", false)
        .Boolean("Underline", false)
        .Text("DataSource", "")
        .Text("DataField", "")
        .Text("InitialParent", "")
        .Take();
}

std::string TextField(const Place& place, std::string_view text) {
    return Control(place)
        .Boolean("TabStop", true)
        .Boolean("Border", true)
        .Boolean("Password", false)
        .Boolean("UseFocusRing", true)
        .Colour("TextColor", kBlack)
        .Colour("BackColor", kWhite)
        .Boolean("Enabled", true)
        .Text("Format", "")
        .Boolean("Visible", true)
        .Text("HelpTag", "")
        .Boolean("AutoDeactivate", true)
        .Text("TextFont", "System")
        .Single("TextSize", 0.0F)
        .Unit("TextUnit", kDefaultFontUnit)
        .Boolean("Bold", false)
        .Boolean("Italic", false)
        .Boolean("Underline", false)
        .Text("CueText", "")
        .Text("Text", text)
        .Text("Mask", "")
        .Boolean("ReadOnly", false)
        .Int32("LimitText", 0)
        .Boolean("AcceptTabs", false)
        .Int32("Alignment", 2)
        .Boolean("AutomaticallyCheckSpelling", false)
        .Text("DataSource", "")
        .Text("DataField", "")
        .Take();
}

// The bottom row: captions right-aligned against their fields, the counter left-aligned.
constexpr int32_t kAlignRight = 2;
constexpr int32_t kAlignLeft = 0;

}  // namespace

std::string ChartsWindowDesign() {
    static const std::string list = PropertyListWriter()
                                        .Int32("Width", 640)
                                        .Int32("Height", 480)
                                        .Int32("MinWidth", 610)
                                        .Int32("MinHeight", 400)
                                        .Int32("MaxWidth", 32000)
                                        .Int32("MaxHeight", 32000)
                                        .Int32("Frame", 0)
                                        .Text("Title", "Quorbel")
                                        .Boolean("CloseButton", true)
                                        .Boolean("Resizeable", true)
                                        .Boolean("MaximizeButton", true)
                                        .Boolean("MinimizeButton", true)
                                        .Boolean("FullScreenButton", false)
                                        .Boolean("Composite", true)
                                        .Int32("MacProcID", 0)
                                        .Int32("Placement", 2)
                                        .Boolean("Visible", true)
                                        .Boolean("LiveResize", true)
                                        .Boolean("FullScreen", false)
                                        .Boolean("MenuBarVisible", true)
                                        .Boolean("HasBackColor", false)
                                        .Colour("BackColor", kWhite)
                                        .Take();
    return list;
}

std::string PbGraphDesign() {
    static const std::string list =
        PushButton({"pbGraph", 554, 445, 80, 22, false, false, true, true, 2}, "Graph");
    return list;
}

std::string LbFlipsDesign() {
    static const std::string list =
        Label({"lbFlips", 205, 445, 95, 20, true, false, false, true, 4},
              "Number of Flips:", kAlignRight);
    return list;
}

std::string LbStartingPriceDesign() {
    static const std::string list = Label(
        {"lbStartingPrice", 15, 445, 29, 20, true, false, false, true, 5}, "Price:", kAlignRight);
    return list;
}

std::string HtmlChartDesign() {
    static const std::string list =
        Control({"htmlChart", 0, 0, 641, 431, true, true, true, true, 7})
            .Boolean("TabStop", true)
            .Boolean("Visible", true)
            .Text("HelpTag", "")
            .Boolean("AutoDeactivate", true)
            .Boolean("Enabled", true)
            .Int32("Renderer", 0)
            .Text("InitialParent", "")
            .Take();
    return list;
}

std::string TfPriceDesign() {
    static const std::string list =
        TextField({"tfPrice", 47, 444, 50, 22, true, false, false, true, 8}, "50.00");
    return list;
}

std::string LbPerFlipDesign() {
    static const std::string list = Label(
        {"lbPerFlip", 100, 445, 48, 20, true, false, false, true, 9}, "Per Flip:", kAlignRight);
    return list;
}

std::string TfFlipDesign() {
    static const std::string list =
        TextField({"tfFlip", 153, 444, 50, 22, true, false, false, true, 10}, "0.50");
    return list;
}

std::string TfNumberDesign() {
    static const std::string list =
        TextField({"tfNumber", 305, 444, 50, 22, true, false, false, true, 11}, "200");
    return list;
}

std::string LbGraphsDesign() {
    static const std::string list = Label(
        {"lbGraphs", 364, 445, 74, 20, true, false, false, true, 13}, "Graphs: 0", kAlignLeft);
    return list;
}

std::string PbBackDesign() {
    static const std::string list =
        PushButton({"pbBack", 470, 445, 80, 22, false, false, true, true, 12}, "Back");
    return list;
}

}  // namespace quorbel
