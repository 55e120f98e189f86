#include "platform/os/CodePage.h"

#include <algorithm>

namespace os {
namespace {

/// Windows maps GBK's user-defined codes to private characters and iconv does not. Leaving them out makes a file
/// mean the same on both.
bool hasPrivateCharacter(QStringView text) {
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_PrivateUse; });
}

std::optional<QString> decodeWhole(QByteArrayView bytes) {
    std::optional<QString> text = native::fromGbk(bytes);
    return text && !hasPrivateCharacter(*text) ? text : std::nullopt;
}

} // namespace

QString decodeGbk(QByteArrayView bytes) {
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (const auto whole = decodeWhole(bytes))
        return *whole;

    QString text;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype size = gbkCharacterSize(bytes, at);
        text += decodeWhole(bytes.sliced(at, size)).value_or(QString(QChar::ReplacementCharacter));
        at += size;
    }
    return text;
}

std::optional<QByteArray> encodeGbk(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    std::optional<QByteArray> bytes = native::toGbk(text);
    // Reading it back catches whatever the system replaced or dropped without saying so.
    return bytes && decodeWhole(*bytes) == text.toString() ? bytes : std::nullopt;
}

} // namespace os
