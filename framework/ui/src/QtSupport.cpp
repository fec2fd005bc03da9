#include "QtSupport.h"

#include <algorithm>
#include <cmath>

#include <QApplication>

namespace ui::detail {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStdString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

QColor ToQColor(rt::Color color) {
    return QColor(color.bytes[0], color.bytes[1], color.bytes[2]);
}

QFont FontFor(const TextStyle& style) {
    QFont font = QApplication::font();
    const std::string& family = style.TextFont();
    if (!family.empty() && family != "System") {
        font.setFamily(ToQString(family));
    }
    if (style.TextSize() > 0.0F) {
        // The designs measure everything in their own pixels, a point of text being one of
        // them; a size in this desktop's points (at 96 dots per inch) would outgrow the
        // rectangles it was chosen for by a third.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.TextSize()))));
    }
    font.setBold(style.Bold());
    font.setItalic(style.Italic());
    font.setUnderline(style.Underline());
    return font;
}

Qt::Alignment HorizontalAlignment(int32_t alignment) {
    switch (alignment) {
        case 1:
            return Qt::AlignHCenter;
        case 2:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

QString WithLineBreaks(std::string_view utf8) {
    QString text = ToQString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace ui::detail
