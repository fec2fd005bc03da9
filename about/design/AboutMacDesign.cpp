#include "about/design/AboutMacDesign.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "app/PropertyListWriter.h"
#include "framework/runtime/Value.h"
#include "quorbel/Settings.h"

namespace quorbel {
namespace {

constexpr rt::Color kWhite{{0xff, 0xff, 0xff, 0x00}};
constexpr rt::Color kBlack{{0x00, 0x00, 0x00, 0x00}};
// Every control is reached by its name alone, so none has an index of its own.
constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();
constexpr int32_t kStandardButtonStyle = 0;
constexpr uint8_t kDefaultFontUnit = 0;
constexpr int32_t kAlignCentre = 1;
// A label's lines are separated by a carriage return alone.
constexpr char kLineBreak = '\r';

// Both buttons are 228 wide at 73, centred in the 374-pixel window.
std::string PushButton(std::string_view name, int32_t top, int32_t tabIndex,
                       std::string_view caption) {
    return PropertyListWriter()
        .Text("Name", name)
        .Int32("Index", kNoIndex)
        .Int32("Left", 73)
        .Int32("Top", top)
        .Int32("Width", 228)
        .Int32("Height", 22)
        .Boolean("LockLeft", true)
        .Boolean("LockTop", true)
        .Boolean("LockRight", true)
        .Boolean("LockBottom", false)
        .Int32("TabPanelIndex", 0)
        .Int32("TabIndex", tabIndex)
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

// The labels span the window's full width; what varies is their height, place and text.
struct LabelValues {
    std::string_view name;
    int32_t top;
    int32_t height;
    bool lockRight;
    int32_t tabIndex;
    std::string_view text;
    bool multiline;
};

std::string Label(const LabelValues& label) {
    return PropertyListWriter()
        .Text("Name", label.name)
        .Int32("Index", kNoIndex)
        .Int32("Left", 0)
        .Int32("Top", label.top)
        .Int32("Width", 374)
        .Int32("Height", label.height)
        .Boolean("LockLeft", true)
        .Boolean("LockTop", true)
        .Boolean("LockRight", label.lockRight)
        .Boolean("LockBottom", false)
        .Int32("TabPanelIndex", 0)
        .Int32("TabIndex", label.tabIndex)
        .Text("Text", label.text)
        .Int32("TextAlign", kAlignCentre)
        .Colour("TextColor", kBlack)
        .Boolean("Multiline", label.multiline)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Boolean("Selectable", false)
        .Boolean("Transparent", true)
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

}  // namespace

std::string AboutNoticeText() {
    std::string text = "Quorbel";
    for (std::string_view line : {std::string_view("by"), std::string_view(settings::kAuthorName),
                                  std::string_view(settings::kCopyrightLine)}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

std::string AboutRecommendationText() {
    std::string text = "market chart patterns are real, see my book:";
    for (std::string_view line : {std::string_view(), std::string_view("Malvestine"),
                                  std::string_view(), std::string_view("at"), std::string_view(),
                                  std::string_view(settings::kBookPageDisplay)}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

std::string AboutMacWindowDesign() {
    static const std::string list = PropertyListWriter()
                                        .Int32("Width", 374)
                                        .Int32("Height", 331)
                                        .Int32("MinWidth", 64)
                                        .Int32("MinHeight", 64)
                                        .Int32("MaxWidth", 32000)
                                        .Int32("MaxHeight", 32000)
                                        .Int32("Frame", 0)
                                        .Text("Title", "About")
                                        .Boolean("CloseButton", true)
                                        .Boolean("Resizeable", false)
                                        .Boolean("MaximizeButton", false)
                                        .Boolean("MinimizeButton", true)
                                        .Boolean("FullScreenButton", false)
                                        .Boolean("Composite", false)
                                        .Int32("MacProcID", 0)
                                        .Int32("Placement", 0)
                                        .Boolean("Visible", true)
                                        .Boolean("LiveResize", false)
                                        .Boolean("FullScreen", false)
                                        .Boolean("MenuBarVisible", true)
                                        .Boolean("HasBackColor", false)
                                        .Colour("BackColor", kWhite)
                                        .Take();
    return list;
}

std::string PbBookDesign() {
    static const std::string list = PushButton("pbBook", 291, 0, "Go to Book Home Page");
    return list;
}

std::string LbCopyrightDesign() {
    static const std::string list =
        Label({"lbCopyright", 15, 68, true, 1, AboutNoticeText(), true});
    return list;
}

std::string LbBookPitchDesign() {
    static const std::string list =
        Label({"lbBookPitch", 157, 131, false, 2, AboutRecommendationText(), true});
    return list;
}

std::string PbAppDesign() {
    static const std::string list = PushButton("pbApp", 94, 3, "Go to App Home Page");
    return list;
}

// Its bounds (20, 128, 100, 50) do not match its end points; the design sets both, bounds first.
std::string Line1Design() {
    static const std::string list = PropertyListWriter()
                                        .Text("Name", "Line1")
                                        .Int32("Index", kNoIndex)
                                        .Int32("Top", 128)
                                        .Int32("Left", 20)
                                        .Int32("Width", 100)
                                        .Int32("Height", 50)
                                        .Int32("X1", 20)
                                        .Int32("X2", 350)
                                        .Int32("Y1", 128)
                                        .Int32("Y2", 128)
                                        .Int32("TabPanelIndex", 0)
                                        .Boolean("Visible", true)
                                        .Int32("BorderWidth", 1)
                                        .Colour("LineColor", kBlack)
                                        .Text("InitialParent", "")
                                        .Take();
    return list;
}

// Single-line: the sentence goes on in the first line of lbBookPitch, directly below.
std::string Label1Design() {
    static const std::string list =
        Label({"Label1", 141, 20, false, 4, "For an extensive discussion of whether or not stock ",
               false});
    return list;
}

}  // namespace quorbel
