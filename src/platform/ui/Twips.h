#pragma once

#include <QRect>

#include <cmath>

namespace ui {

/// Positions and sizes are kept in twips, exactly, and rounded only for painting.
using Twips = int;
inline constexpr Twips twipsPerPixel = 15;

struct Point {
    Twips left = 0;
    Twips top = 0;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
};

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    bool operator==(const Rect&) const = default;
};

inline int toPixels(Twips twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

/// Rounds the edges, not the size, so that pieces which touch in twips touch in pixels.
inline QRect toPixels(const Rect& rect) {
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    return {left, top, toPixels(rect.left + rect.width) - left, toPixels(rect.top + rect.height) - top};
}

} // namespace ui
