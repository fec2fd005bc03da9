#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Value.h"

namespace ui {

// The font unit of a text size. Only the value is kept; sizes are points here.
enum class FontUnits : uint8_t { Default = 0 };

// The font settings that captions and texts share. TextFont "System" (or empty) with TextSize 0
// is the desktop's default font; another name is a font family, another size is in points of
// the design, which measures a point as one of its pixels.
class TextStyle {
public:
    const std::string& TextFont() const noexcept { return font_; }
    void SetTextFont(std::string font);
    float TextSize() const noexcept { return size_; }
    void SetTextSize(float size);
    FontUnits TextUnit() const noexcept { return unit_; }
    void SetTextUnit(FontUnits unit);
    bool Bold() const noexcept { return bold_; }
    void SetBold(bool bold);
    bool Italic() const noexcept { return italic_; }
    void SetItalic(bool italic);
    bool Underline() const noexcept { return underline_; }
    void SetUnderline(bool underline);

protected:
    TextStyle() = default;
    ~TextStyle() = default;

    // Shows the settings after a change.
    virtual void TextStyleChanged() = 0;

private:
    std::string font_ = "System";
    float size_ = 0.0F;
    FontUnits unit_ = FontUnits::Default;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

namespace detail {

template <class T, class V, class G, class S>
rt::PropertyRecord StyleProperty(std::string name, G get, S set) {
    using Stored = rt::StorageOf<V>;
    return rt::PropertyRecord{
        std::move(name),
        rt::ValueTraits<Stored>::kType,
        {},
        [get](const rt::Object& self) -> rt::Value {
            return rt::ToValue<Stored>(static_cast<Stored>((static_cast<const T&>(self).*get)()));
        },
        [set](rt::Object& self, const rt::Value& value) {
            (static_cast<T&>(self).*set)(static_cast<V>(rt::FromValue<Stored>(value)));
        }};
}

}  // namespace detail

// Declares the font properties of T, a control that is also a TextStyle, in T's record.
template <class T>
rt::ClassRecordBuilder& DeclareTextStyleProperties(rt::ClassRecordBuilder& builder) {
    using detail::StyleProperty;
    return builder
        .Property(StyleProperty<T, std::string>("TextFont", &T::TextFont, &T::SetTextFont))
        .Property(StyleProperty<T, float>("TextSize", &T::TextSize, &T::SetTextSize))
        .Property(StyleProperty<T, FontUnits>("TextUnit", &T::TextUnit, &T::SetTextUnit))
        .Property(StyleProperty<T, bool>("Bold", &T::Bold, &T::SetBold))
        .Property(StyleProperty<T, bool>("Italic", &T::Italic, &T::SetItalic))
        .Property(StyleProperty<T, bool>("Underline", &T::Underline, &T::SetUnderline));
}

}  // namespace ui
