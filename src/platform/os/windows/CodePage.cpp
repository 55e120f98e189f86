#include "platform/os/CodePage.h"

#include "platform/os/windows/Win32.h"

#include <QHash>

namespace os {
namespace {

constexpr UINT gbk = 936;

std::optional<QString> decode(QByteArrayView bytes, UINT codePage, DWORD flags) {
    // No code page makes more characters than there are bytes.
    const int size = static_cast<int>(bytes.size());
    std::wstring text(size, L'\0');
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), size);
    return length > 0 || size == 0 ? std::optional(QString::fromWCharArray(text.data(), length)) : std::nullopt;
}

/// 0 for an unknown name.
UINT codePageOf(const QByteArray& charset) {
    static const QHash<QByteArray, UINT> named{
        {"utf-8", CP_UTF8}, {"utf8", CP_UTF8}, {"gb2312", gbk}, {"gbk", gbk},      {"gb18030", 54936}, {"big5", 950},
        {"shift_jis", 932}, {"euc-jp", 20932}, {"euc-kr", 949}, {"koi8-r", 20866}, {"us-ascii", 1252},
    };
    if (charset.startsWith("windows-"))
        return charset.mid(8).toUInt();
    if (charset.startsWith("iso-8859-"))
        return 28590 + charset.mid(9).toUInt();
    return named.value(charset);
}

} // namespace

std::optional<QString> native::fromGbk(QByteArrayView bytes) {
    return decode(bytes, gbk, MB_ERR_INVALID_CHARS);
}

std::optional<QByteArray> native::toGbk(QStringView text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    BOOL substituted = FALSE;
    const int size = WideCharToMultiByte(gbk, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text.utf16()),
                                         static_cast<int>(text.size()), bytes.data(), static_cast<int>(bytes.size()),
                                         nullptr, &substituted);
    return size > 0 && !substituted ? std::optional(bytes.first(size)) : std::nullopt;
}

std::optional<QString> decodeCharset(QByteArrayView bytes, const QByteArray& charset) {
    const UINT codePage = codePageOf(charset.toLower());
    return codePage != 0 ? decode(bytes, codePage, 0) : std::nullopt;
}

} // namespace os
