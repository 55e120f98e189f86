/*
 * Turns the colour texts in SkinStr into colours, and gives a fixed or contrasting colour where a
 * text cannot be read.
 */
#include "core/store/SkinColors.h"

namespace core {

std::optional<QColor> parseColor(const QString& text) {
    QString digits = text.trimmed();
    int base = 10;
    if (digits.startsWith("&H", Qt::CaseInsensitive)) {
        digits = digits.sliced(2).section('&', 0, 0);
        base = 16;
    }
    bool isNumber = false;
    const int number = digits.toInt(&isNumber, base);
    if (!isNumber || number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    // "&HFF8000&" loses its prefix and closing "&" and becomes red 0, green 128, blue 255.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, number >> 16);
}

QColor skinColor(const System& system, SkinColor slot) {
    if (const auto color = parseColor(system.SkinStr[slot]))
        return *color;
    // Returning here also ends the recursion below, which asks for this slot.
    if (slot == win_backcolor)
        return {0xF0, 0xF0, 0xF0};
    // The headings stand on the window's background; the other texts stand in white boxes too.
    const bool onDark = slot == win_forecolor && skinColor(system, win_backcolor).lightness() < 128;
    return onDark ? Qt::white : Qt::black;
}

} // namespace core
