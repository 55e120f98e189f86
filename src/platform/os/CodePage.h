#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Text files are GBK (code page 936) on every system.
namespace os {

/// How many bytes the character at `bytes[at]` takes. A byte that begins no well-formed pair stands alone.
inline qsizetype gbkCharacterSize(QByteArrayView bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x81 || lead == 0xFF || at + 1 == bytes.size())
        return 1;
    const auto trail = static_cast<unsigned char>(bytes[at + 1]);
    return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1;
}

/// Never fails: a character that does not decode becomes U+FFFD.
QString decodeGbk(QByteArrayView bytes);

/// Nothing when GBK lacks one of the characters. No look-alike or "?" is ever put in its place.
std::optional<QByteArray> encodeGbk(QStringView text);

/// Decodes a web page by its character set's name ("utf-8", "big5", ...). Nothing when the name is unknown.
std::optional<QString> decodeCharset(QByteArrayView bytes, const QByteArray& charset);

/// What each system supplies for the functions above. Both give nothing unless the whole text converts.
namespace native {
std::optional<QString> fromGbk(QByteArrayView bytes);
std::optional<QByteArray> toGbk(QStringView text);
} // namespace native

} // namespace os
