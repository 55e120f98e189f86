#pragma once

#include "platform/ui/Twips.h"

#include <QPixmap>

#include <optional>

namespace ui {

/// A picture, or none. Copies share their pixels.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QPixmap& pixmap) : pixmap_(pixmap) {}

    /// Reads a bitmap, GIF, JPEG, icon or metafile, recognised by its content.
    static std::optional<Picture> decode(const QByteArray& content);
    /// One that is built into the program.
    static Picture builtIn(const QString& name);
    static Picture plain(Size size, const QColor& color);

    Twips width() const { return pixmap_.width() * twipsPerPixel; }
    Twips height() const { return pixmap_.height() * twipsPerPixel; }
    Size size() const { return {width(), height()}; }
    const QPixmap& pixmap() const { return pixmap_; }

    /// Whether both are the same picture, not whether they look alike.
    bool operator==(const Picture& other) const { return pixmap_.cacheKey() == other.pixmap_.cacheKey(); }

private:
    QPixmap pixmap_;
};

} // namespace ui
