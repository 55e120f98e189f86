#include "platform/os/linux/BrowserTabs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <lz4.h>

namespace os {
namespace {

/// A mark, the unpacked size, and one LZ4 block.
QByteArray unpack(const QByteArray& file) {
    constexpr QByteArrayView mark("mozLz40\0", 8);
    constexpr qsizetype headerSize = 12;
    constexpr qint32 largestSession = 128 * 1024 * 1024;
    if (file.size() <= headerSize || !file.startsWith(mark))
        return {};
    const auto size = qFromLittleEndian<qint32>(file.constData() + mark.size());
    if (size <= 0 || size > largestSession)
        return {};

    QByteArray json(size, Qt::Uninitialized);
    const int packedSize = static_cast<int>(file.size() - headerSize);
    return LZ4_decompress_safe(file.constData() + headerSize, json.data(), packedSize, size) == size ? json
                                                                                                     : QByteArray();
}

} // namespace

QList<OpenPage> firefoxTabs(const QByteArray& session) {
    const QJsonDocument document = QJsonDocument::fromJson(unpack(session));
    QList<OpenPage> pages;
    for (const QJsonValue window : document["windows"].toArray())
        for (const QJsonValue tab : window["tabs"].toArray()) {
            // The entries are the tab's history; `index` counts from 1 to the one on show.
            const QJsonValue entry = tab["entries"][qsizetype{tab["index"].toInt()} - 1];
            pages.append({entry["title"].toString(), entry["url"].toString()});
        }
    return pages;
}

} // namespace os
