#pragma once

#include "core/store/System.h"

#include <QColor>

namespace core {

/// A skin's colours, by their slots in `SkinStr`.
enum SkinColor { win_forecolor = 58, win_comcolor, win_backcolor };

/// Reads a number in decimal or, after "&H", in hexadecimal, with red in its lowest byte.
std::optional<QColor> parseColor(const QString& text);

/// The current skin's colour. Where the skin's value is no colour, one that can be read beside the others.
QColor skinColor(const System& system, SkinColor slot);

} // namespace core
