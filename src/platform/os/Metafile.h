#pragma once

#include <QByteArray>
#include <QImage>

namespace os {

inline constexpr int metafilePixelsPerInch = 96;

/// A few bytes can claim any size, and we would have to find the memory for it.
inline bool isMetafileSize(qint64 width, qint64 height) {
    constexpr int longestSide = 4096;
    return width > 0 && height > 0 && width <= longestSide && height <= longestSide;
}

/// Draws a Windows metafile at its own size. A null image when `content` is none.
QImage renderMetafile(const QByteArray& content);

} // namespace os
