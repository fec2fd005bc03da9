#pragma once

// Conversions between the framework's values and Qt's, for the framework's own sources.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/Value.h"
#include "framework/ui/TextStyle.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

namespace ui::detail {

QString ToQString(std::string_view utf8);
std::string ToStdString(const QString& text);

// A colour's first three bytes are red, green and blue. The fourth is not alpha: the designs
// store black and white as 00 00 00 00 and ff ff ff 00, and both mean opaque colours.
QColor ToQColor(rt::Color color);

// The desktop's default font, changed as far as the style asks; a size is in the design's
// pixels.
QFont FontFor(const TextStyle& style);

// 0 left, 1 centred, 2 right; anything else reads as left.
Qt::Alignment HorizontalAlignment(int32_t alignment);

// A label's text: a carriage return (alone or before a line feed) is a line break.
QString WithLineBreaks(std::string_view utf8);

}  // namespace ui::detail
