/*
 * Supplies small classes with real class records, so that property lists can be tried on objects
 * that are not windows or controls. Each class keeps its properties in public fields and defines
 * BuildClassRecord below itself, where names are tied to members and the base's record is handed
 * to the builder. The chain of records formed this way is what a lookup by name can climb, and
 * Snapshot walks it to capture an object's state for comparison.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

// Stand-ins for the framework's designable classes: each declares the properties a design
// list names, with the declared spelling and type, as plain stored fields. Bases declare what
// their subclasses share, so the lookup across bases is exercised too.
namespace fixture {

// The design lists hold TextUnit as one byte and ButtonStyle as an int32, and the underlying types
// here match those widths.
enum class FontUnits : uint8_t { Default = 0 };
enum class ButtonFrameStyle : int32_t { Default = 0 };

class Window : public rt::Object {
    RT_OBJECT(Window)

public:
    int32_t Width = 0, Height = 0, MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    // The window designs spell MacProcId as MacProcID, so a lookup must ignore case to find it.
    int32_t Frame = 0, MacProcId = 0, Placement = 0;
    bool CloseButton = false, Resizeable = false, MaximizeButton = false, MinimizeButton = false;
    bool FullScreenButton = false, Composite = false, Visible = false, LiveResize = false;
    bool FullScreen = false, MenuBarVisible = false, HasBackColor = false;
    std::string Title;
    rt::Color BackColor;

protected:
    Window() = default;
};

// The static makes the first call build the record and later calls return that same one. It is
// inline because the definition sits in a header that more than one source may include. Object's
// record is an argument, so the base is built before this class. The other classes follow the same
// pattern.
inline const rt::ClassRecord& Window::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Window", &rt::Object::BuildClassRecord())
            .Property("Width", &Window::Width)
            .Property("Height", &Window::Height)
            .Property("MinWidth", &Window::MinWidth)
            .Property("MinHeight", &Window::MinHeight)
            .Property("MaxWidth", &Window::MaxWidth)
            .Property("MaxHeight", &Window::MaxHeight)
            .Property("Frame", &Window::Frame)
            .Property("MacProcId", &Window::MacProcId)
            .Property("Placement", &Window::Placement)
            .Property("CloseButton", &Window::CloseButton)
            .Property("Resizeable", &Window::Resizeable)
            .Property("MaximizeButton", &Window::MaximizeButton)
            .Property("MinimizeButton", &Window::MinimizeButton)
            .Property("FullScreenButton", &Window::FullScreenButton)
            .Property("Composite", &Window::Composite)
            .Property("Visible", &Window::Visible)
            .Property("LiveResize", &Window::LiveResize)
            .Property("FullScreen", &Window::FullScreen)
            .Property("MenuBarVisible", &Window::MenuBarVisible)
            .Property("HasBackColor", &Window::HasBackColor)
            .Property("Title", &Window::Title)
            .Property("BackColor", &Window::BackColor)
            .Factory<Window>()
            .Build();
    return record;
}

// Control and RectControl in one: every control has these.
class RectControl : public rt::Object {
    RT_OBJECT(RectControl)

public:
    // Index needs the whole int32 range, since the control designs store the least int32,
    // -2147483648, in it.
    int32_t Index = 0, TabPanelIndex = 0, Left = 0, Top = 0, Width = 0, Height = 0, TabIndex = 0;
    bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;
    bool TabStop = false, Enabled = false, Visible = false, AutoDeactivate = false;
    std::string Name, HelpTag, InitialParent;

protected:
    RectControl() = default;
};

// No factory is registered: this record serves as a base, and its 18 properties are reached
// through the records of its subclasses.
inline const rt::ClassRecord& RectControl::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("RectControl", &rt::Object::BuildClassRecord())
            .Property("Index", &RectControl::Index)
            .Property("TabPanelIndex", &RectControl::TabPanelIndex)
            .Property("Left", &RectControl::Left)
            .Property("Top", &RectControl::Top)
            .Property("Width", &RectControl::Width)
            .Property("Height", &RectControl::Height)
            .Property("TabIndex", &RectControl::TabIndex)
            .Property("LockLeft", &RectControl::LockLeft)
            .Property("LockTop", &RectControl::LockTop)
            .Property("LockRight", &RectControl::LockRight)
            .Property("LockBottom", &RectControl::LockBottom)
            .Property("TabStop", &RectControl::TabStop)
            .Property("Enabled", &RectControl::Enabled)
            .Property("Visible", &RectControl::Visible)
            .Property("AutoDeactivate", &RectControl::AutoDeactivate)
            .Property("Name", &RectControl::Name)
            .Property("HelpTag", &RectControl::HelpTag)
            .Property("InitialParent", &RectControl::InitialParent)
            .Build();
    return record;
}

class PushButton : public RectControl {
    RT_OBJECT(PushButton)

public:
    ButtonFrameStyle ButtonStyle = ButtonFrameStyle::Default;
    bool Default = false, Cancel = false, Bold = false, Italic = false, Underline = false;
    std::string Caption, TextFont;
    // The designs carry 0.0, so a start of -1 lets an applied list show, which a start of zero
    // would hide.
    float TextSize = -1.0F;
    FontUnits TextUnit = FontUnits::Default;

protected:
    PushButton() = default;
};

inline const rt::ClassRecord& PushButton::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("PushButton", &RectControl::BuildClassRecord())
            .Property("ButtonStyle", &PushButton::ButtonStyle)
            .Property("Default", &PushButton::Default)
            .Property("Cancel", &PushButton::Cancel)
            .Property("Bold", &PushButton::Bold)
            .Property("Italic", &PushButton::Italic)
            .Property("Underline", &PushButton::Underline)
            .Property("Caption", &PushButton::Caption)
            .Property("TextFont", &PushButton::TextFont)
            .Property("TextSize", &PushButton::TextSize)
            .Property("TextUnit", &PushButton::TextUnit)
            .Factory<PushButton>()
            .Build();
    return record;
}

class Label : public RectControl {
    RT_OBJECT(Label)

public:
    int32_t TextAlign = 0;
    // The label designs write this key as Multiline, with a small l, so it too depends on a lookup
    // that ignores case.
    bool MultiLine = false, Selectable = false, Transparent = false;
    bool Bold = false, Italic = false, Underline = false;
    std::string Text, TextFont, DataSource, DataField;
    rt::Color TextColor;
    float TextSize = -1.0F;
    FontUnits TextUnit = FontUnits::Default;

protected:
    Label() = default;
};

// With the base's 18 these 14 make 32 properties, while a label design has 31 records: it carries
// no TabStop, so that field keeps its value when such a list is applied.
inline const rt::ClassRecord& Label::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Label", &RectControl::BuildClassRecord())
            .Property("TextAlign", &Label::TextAlign)
            .Property("MultiLine", &Label::MultiLine)
            .Property("Selectable", &Label::Selectable)
            .Property("Transparent", &Label::Transparent)
            .Property("Bold", &Label::Bold)
            .Property("Italic", &Label::Italic)
            .Property("Underline", &Label::Underline)
            .Property("Text", &Label::Text)
            .Property("TextFont", &Label::TextFont)
            .Property("DataSource", &Label::DataSource)
            .Property("DataField", &Label::DataField)
            .Property("TextColor", &Label::TextColor)
            .Property("TextSize", &Label::TextSize)
            .Property("TextUnit", &Label::TextUnit)
            .Factory<Label>()
            .Build();
    return record;
}

// TextEdit's properties and TextField's together.
class TextField : public RectControl {
    RT_OBJECT(TextField)

public:
    int32_t LimitText = 0, Alignment = 0;
    bool Border = false, Password = false, UseFocusRing = false, ReadOnly = false;
    bool AcceptTabs = false, AutomaticallyCheckSpelling = false;
    bool Bold = false, Italic = false, Underline = false;
    // Text is also the start of TextFont, TextColor, TextSize and TextUnit. In a list a space ends
    // the key, and only the whole key tells them apart.
    std::string Text, TextFont, Format, CueText, Mask, DataSource, DataField;
    rt::Color TextColor, BackColor;
    float TextSize = -1.0F;
    FontUnits TextUnit = FontUnits::Default;

protected:
    TextField() = default;
};

// Of the 40 properties reachable from here, 22 own and 18 inherited, a field design names 39 and
// leaves InitialParent alone.
inline const rt::ClassRecord& TextField::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("TextField", &RectControl::BuildClassRecord())
            .Property("LimitText", &TextField::LimitText)
            .Property("Alignment", &TextField::Alignment)
            .Property("Border", &TextField::Border)
            .Property("Password", &TextField::Password)
            .Property("UseFocusRing", &TextField::UseFocusRing)
            .Property("ReadOnly", &TextField::ReadOnly)
            .Property("AcceptTabs", &TextField::AcceptTabs)
            .Property("AutomaticallyCheckSpelling", &TextField::AutomaticallyCheckSpelling)
            .Property("Bold", &TextField::Bold)
            .Property("Italic", &TextField::Italic)
            .Property("Underline", &TextField::Underline)
            .Property("Text", &TextField::Text)
            .Property("TextFont", &TextField::TextFont)
            .Property("Format", &TextField::Format)
            .Property("CueText", &TextField::CueText)
            .Property("Mask", &TextField::Mask)
            .Property("DataSource", &TextField::DataSource)
            .Property("DataField", &TextField::DataField)
            .Property("TextColor", &TextField::TextColor)
            .Property("BackColor", &TextField::BackColor)
            .Property("TextSize", &TextField::TextSize)
            .Property("TextUnit", &TextField::TextUnit)
            .Factory<TextField>()
            .Build();
    return record;
}

// The viewer's Renderer is declared by its plug-in base, not by the viewer itself.
class HTMLViewerPlugin : public RectControl {
    RT_OBJECT(HTMLViewerPlugin)

public:
    // Starts at -1, while the chart viewer's design holds 0, so a value that was applied differs
    // from one that was not.
    int32_t Renderer = -1;

protected:
    HTMLViewerPlugin() = default;
};

// The registered name has a leading underscore that the C++ class name lacks; a lookup by name
// needs the registered one. There is no factory, as HTMLViewer is the class that gets made.
inline const rt::ClassRecord& HTMLViewerPlugin::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("_HTMLViewerPlugin", &RectControl::BuildClassRecord())
            .Property("Renderer", &HTMLViewerPlugin::Renderer)
            .Build();
    return record;
}

// Declares nothing itself, so each key of a viewer list is found on a base: Renderer one step up,
// Name and the other common ones two steps up.
class HTMLViewer : public HTMLViewerPlugin {
    RT_OBJECT(HTMLViewer)

public:
protected:
    HTMLViewer() = default;
};

inline const rt::ClassRecord& HTMLViewer::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("HTMLViewer", &HTMLViewerPlugin::BuildClassRecord())
            .Factory<HTMLViewer>()
            .Build();
    return record;
}

class Line : public RectControl {
    RT_OBJECT(Line)

public:
    int32_t X1 = 0, X2 = 0, Y1 = 0, Y2 = 0, BorderWidth = 0;
    // Four ones differ from the zeros of the black that Line1's design holds, so an applied colour
    // can be told from the start value.
    rt::Color LineColor{{1, 1, 1, 1}};

protected:
    Line() = default;
};

inline const rt::ClassRecord& Line::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Line", &RectControl::BuildClassRecord())
            .Property("X1", &Line::X1)
            .Property("X2", &Line::X2)
            .Property("Y1", &Line::Y1)
            .Property("Y2", &Line::Y2)
            .Property("BorderWidth", &Line::BorderWidth)
            .Property("LineColor", &Line::LineColor)
            .Factory<Line>()
            .Build();
    return record;
}

// What no design holds: a read-only property, one of a type a list cannot carry, and a setter
// that refuses a value, as the framework's own setters may.
class Oddities : public rt::Object {
    RT_OBJECT(Oddities)

public:
    // Public as well as bound to the Checked property, so a test can read or set the stored value
    // without going through SetChecked.
    int32_t checked = 0;
    rt::Ref<rt::Object> parent;

    // The check comes before the store, so a refused value leaves the old one: after 5, passing -1
    // throws and checked is still 5. Zero is accepted.
    void SetChecked(int32_t value) {
        if (value < 0) {
            throw rt::OutOfBoundsException("Checked must not be negative");
        }
        checked = value;
    }
    int32_t Checked() const { return checked; }

protected:
    Oddities() = default;
};

// Fixed is put together by hand as a record with a getter that gives 7 for each object and no
// function for storing. Parent is bound to a Ref field, and Checked goes through its getter and
// setter, so a value can be turned down while it is being applied.
inline const rt::ClassRecord& Oddities::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Oddities", &rt::Object::BuildClassRecord())
            .Property(rt::PropertyRecord{"Fixed",
                                         rt::ValueType::Int32,
                                         {},
                                         [](const rt::Object&) { return rt::Value(int32_t{7}); },
                                         {}})
            .Property("Parent", &Oddities::parent)
            .Property("Checked", &Oddities::Checked, &Oddities::SetChecked)
            .Factory<Oddities>()
            .Build();
    return record;
}

// Every declared property's value, the bases' included: what "left untouched" is checked against.
inline std::vector<rt::Value> Snapshot(const rt::Object& object) {
    // The order is that of the records, from the object's own class up to the root, where Base()
    // is null. Two snapshots of one class can thus be compared element by element.
    std::vector<rt::Value> values;
    for (const rt::ClassRecord* record = &object.Record(); record != nullptr;
         record = record->Base()) {
        for (const rt::PropertyRecord& property : record->Properties()) {
            // Calls the getter whatever kind of property it is, so each declared property has to
            // have one, Fixed included.
            values.push_back(property.get(object));
        }
    }
    return values;
}

}  // namespace fixture
