#pragma once

#include <QByteArray>
#include <QImage>

namespace os {

/// Draws a Windows metafile at its own size, 96 pixels to the inch. A null image when `content` is none.
QImage renderMetafile(const QByteArray& content);

} // namespace os
