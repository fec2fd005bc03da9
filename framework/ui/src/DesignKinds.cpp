/*
 * Writes the property lists from which designed windows and controls get their values, with one
 * function for each kind. Push buttons, labels, text fields and HTML viewers begin with
 * ControlList, which writes the name, place, locks and tab index, and then add the properties of
 * their own kind. The window and the line begin with an empty writer, because their common part
 * differs. What a design may vary comes in through the value structs and text arguments; the rest
 * is written as a constant, so that the list names it too. Nothing is checked here: sizes and
 * texts go into the list as they are given.
 */
#include "framework/ui/DesignKinds.h"

#include <limits>

#include "framework/runtime/Value.h"

namespace ui {
namespace {

// Both colours have zero in their fourth byte, so they differ in the first three only.
constexpr rt::Color kWhite{{0xff, 0xff, 0xff, 0x00}};
constexpr rt::Color kBlack{{0x00, 0x00, 0x00, 0x00}};
// Every control is reached by its name alone, so none has an index of its own.
constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();
constexpr int32_t kStandardButtonStyle = 0;
constexpr uint8_t kDefaultFontUnit = 0;
// Label::WidgetBounds reads the number 2 in the same way: text that needs more room grows to the
// left, keeping its right edge.
constexpr int32_t kTextFieldAlignRight = 2;

}  // namespace

// The minimum size comes from the design, but the maximum is 32000 both ways for all windows. A
// minimum larger than the width or height is written unchanged.
std::string WindowList(const WindowValues& window) {
    return rt::PropertyListWriter()
        .Int32("Width", window.width)
        .Int32("Height", window.height)
        .Int32("MinWidth", window.minWidth)
        .Int32("MinHeight", window.minHeight)
        .Int32("MaxWidth", 32000)
        .Int32("MaxHeight", 32000)
        .Int32("Frame", 0)
        .Text("Title", window.title)
        .Boolean("CloseButton", true)
        .Boolean("Resizeable", window.resizeable)
        .Boolean("MaximizeButton", window.maximizeButton)
        .Boolean("MinimizeButton", true)
        .Boolean("FullScreenButton", false)
        .Boolean("Composite", window.composite)
        .Int32("MacProcID", 0)
        .Int32("Placement", window.placement)
        .Boolean("Visible", true)
        .Boolean("LiveResize", window.liveResize)
        .Boolean("FullScreen", false)
        .Boolean("MenuBarVisible", true)
        .Boolean("HasBackColor", false)
        .Colour("BackColor", kWhite)
        .Take();
}

// Hands back the writer and not the finished text, so that the caller can go on adding properties
// after the common ones. The caller must end with Take to get the string.
rt::PropertyListWriter ControlList(const ControlPlace& place) {
    rt::PropertyListWriter list;
    // The result of this chain is dropped and the named writer returned, so the calls have to add
    // to that same writer and not to copies of it.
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

// Only the caption and the place vary. A button from this list is neither the default nor the
// cancel button, so a window that wants one has to set it afterwards.
std::string PushButtonList(const ControlPlace& place, std::string_view caption) {
    // The writer that ControlList returns is a temporary. It lives to the end of this one
    // statement, so Take has to be in the same chain.
    return ControlList(place)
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

// Unlike a text field, a label brings its own alignment, line mode and transparency. Selectable is
// fixed at false, for which Label::ShowLook turns off all interaction with the text.
std::string LabelList(const ControlPlace& place, const LabelValues& label) {
    return ControlList(place)
        .Text("Text", label.text)
        .Int32("TextAlign", label.textAlign)
        .Colour("TextColor", kBlack)
        .Boolean("Multiline", label.multiline)
        .Boolean("Enabled", true)
        .Boolean("Visible", true)
        .Boolean("Selectable", false)
        .Boolean("Transparent", label.transparent)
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

// All text fields are editable, have no mask and are aligned with the same constant; just the
// place and the first text differ from one to the next.
std::string TextFieldList(const ControlPlace& place, std::string_view text) {
    return ControlList(place)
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
        .Int32("Alignment", kTextFieldAlignRight)
        .Boolean("AutomaticallyCheckSpelling", false)
        .Text("DataSource", "")
        .Text("DataField", "")
        .Take();
}

// The renderer written here, 0, equals the value that the control starts with, so the list leaves
// a new viewer's renderer as it was.
std::string HtmlViewerList(const ControlPlace& place) {
    return ControlList(place)
        .Boolean("TabStop", true)
        .Boolean("Visible", true)
        .Text("HelpTag", "")
        .Boolean("AutoDeactivate", true)
        .Boolean("Enabled", true)
        .Int32("Renderer", 0)
        .Text("InitialParent", "")
        .Take();
}

// A line's list sets its bounds, top first, before its end points.
std::string LineList(const LineValues& line) {
    // ControlList does not serve here: it would put Left before Top and add locks and a tab index,
    // which this list leaves out. The bounds do not decide where the line is drawn, because
    // Line::WidgetBounds works from the two end points alone.
    return rt::PropertyListWriter()
        .Text("Name", line.name)
        .Int32("Index", kNoIndex)
        .Int32("Top", line.top)
        .Int32("Left", line.left)
        .Int32("Width", line.width)
        .Int32("Height", line.height)
        .Int32("X1", line.x1)
        .Int32("X2", line.x2)
        .Int32("Y1", line.y1)
        .Int32("Y2", line.y2)
        .Int32("TabPanelIndex", 0)
        .Boolean("Visible", true)
        .Int32("BorderWidth", 1)
        .Colour("LineColor", kBlack)
        .Text("InitialParent", "")
        .Take();
}

}  // namespace ui
