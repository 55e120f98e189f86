#include "platform/os/Metafile.h"

#include "platform/os/windows/Win32.h"

#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace os {
namespace {

/// Metafiles measure in hundredths of a millimetre.
constexpr int unitsPerInch = 2540;

/// Converts an older metafile. The system does not check that it is one, nor that it is whole.
HENHMETAFILE convert(const BYTE* bytes, UINT size, const METAFILEPICT* extent) {
    METAHEADER header{};
    std::memcpy(&header, bytes, std::min<size_t>(size, sizeof header));
    const bool whole = size >= sizeof header && header.mtHeaderSize == sizeof header / 2 && header.mtSize <= size / 2;
    return whole ? SetWinMetaFileBits(size, bytes, nullptr, extent) : nullptr;
}

/// Reads an enhanced metafile, or an older one with or without the header that gives its size.
HENHMETAFILE load(const QByteArray& content) {
    const auto* bytes = reinterpret_cast<const BYTE*>(content.constData());
    const auto size = static_cast<UINT>(content.size());
    constexpr UINT headerSize = 22;
    if (size <= headerSize)
        return nullptr;
    if (content.startsWith(QByteArrayView("\1\0\0\0", 4)))
        return SetEnhMetaFileBits(size, bytes);
    if (!content.startsWith("\xD7\xCD\xC6\x9A"))
        return convert(bytes, size, nullptr);

    const auto field = [bytes](int offset) { return qFromLittleEndian<qint16>(bytes + offset); };
    const int inch = field(14);
    const METAFILEPICT extent{MM_ANISOTROPIC, MulDiv(field(10) - field(6), unitsPerInch, inch),
                              MulDiv(field(12) - field(8), unitsPerInch, inch), nullptr};
    return convert(bytes + headerSize, size - headerSize, &extent);
}

QImage play(HENHMETAFILE metafile, int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    const HDC canvas = CreateCompatibleDC(nullptr);
    const auto closer = qScopeGuard([&] {
        DeleteDC(canvas);
        DeleteObject(bitmap);
    });
    if (!bitmap || !canvas)
        return {};

    SelectObject(canvas, bitmap);
    PatBlt(canvas, 0, 0, width, height, WHITENESS);
    const RECT area{0, 0, width, height};
    PlayEnhMetaFile(canvas, metafile, &area);
    GdiFlush();
    // GDI leaves the fourth byte of a pixel undefined; a format without one drops it.
    return QImage(static_cast<const uchar*>(pixels), width, height, QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace

QImage renderMetafile(const QByteArray& content) {
    const HENHMETAFILE metafile = load(content);
    if (!metafile)
        return {};
    const auto closer = qScopeGuard([metafile] { DeleteEnhMetaFile(metafile); });

    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    const int width = MulDiv(header.rclFrame.right - header.rclFrame.left, metafilePixelsPerInch, unitsPerInch);
    const int height = MulDiv(header.rclFrame.bottom - header.rclFrame.top, metafilePixelsPerInch, unitsPerInch);
    return isMetafileSize(width, height) ? play(metafile, width, height) : QImage();
}

} // namespace os
