/*
 * Stores the text style and calls TextStyleChanged after each change. The field is set before the
 * call because the hook reads it: TextEdit applies its whole look again there.
 */
#include "framework/ui/TextStyle.h"

#include <utility>

namespace ui {

void TextStyle::SetTextFont(std::string font) {
    font_ = std::move(font);
    TextStyleChanged();
}

void TextStyle::SetTextSize(float size) {
    size_ = size;
    TextStyleChanged();
}

void TextStyle::SetTextUnit(FontUnits unit) {
    unit_ = unit;
    TextStyleChanged();
}

void TextStyle::SetBold(bool bold) {
    bold_ = bold;
    TextStyleChanged();
}

void TextStyle::SetItalic(bool italic) {
    italic_ = italic;
    TextStyleChanged();
}

void TextStyle::SetUnderline(bool underline) {
    underline_ = underline;
    TextStyleChanged();
}

}  // namespace ui
