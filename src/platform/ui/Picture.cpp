#include "platform/ui/Picture.h"

#include "platform/os/Metafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace ui {
namespace {

/// Null for a metafile, which Qt does not read, and for what is no picture of ours.
const char* formatOf(const QByteArray& content) {
    const std::pair<QByteArrayView, const char*> marks[] = {
        {"BM", "bmp"},
        {"GIF8", "gif"},
        {"\xFF\xD8", "jpeg"},
        {{"\0\0\1\0", 4}, "ico"},
    };
    for (const auto& [mark, format] : marks)
        if (content.startsWith(mark))
            return format;
    return nullptr;
}

QImage readAs(const QByteArray& format, QIODevice&& source) {
    QImageReader reader(&source, format);
    // Left to guess, Qt loads every picture plug-in it has, which slows the start.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

std::optional<Picture> Picture::decode(const QByteArray& content) {
    const char* format = formatOf(content);
    QByteArray bytes = content;
    const QImage image = format ? readAs(format, QBuffer(&bytes)) : os::renderMetafile(content);
    // Beyond this, the sums of a layout would no longer fit a window.
    constexpr int longestSide = 8192;
    if (image.isNull() || image.width() > longestSide || image.height() > longestSide)
        return std::nullopt;
    return Picture(QPixmap::fromImage(image));
}

Picture Picture::builtIn(const QString& name) {
    return Picture(QPixmap::fromImage(readAs(name.section('.', -1).toLatin1(), QFile(":/" + name))));
}

Picture Picture::plain(Size size, const QColor& color) {
    QPixmap pixmap(toPixels(size.width), toPixels(size.height));
    pixmap.fill(color);
    return Picture(pixmap);
}

} // namespace ui
