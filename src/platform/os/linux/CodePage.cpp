#include "platform/os/CodePage.h"

#include <QSysInfo>

#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace os {
namespace {

constexpr const char* utf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";

class Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (isOpen())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool isOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    /// Converts as far as it can, and leaves in `input` what it could not convert.
    QByteArray convert(QByteArrayView& input) const {
        QByteArray output;
        char* from = const_cast<char*>(input.data());
        size_t unread = input.size();
        char chunk[1024];
        for (bool more = isOpen(); more && unread > 0;) {
            char* to = chunk;
            size_t room = sizeof chunk;
            more = iconv(handle_, &from, &unread, &to, &room) != static_cast<size_t>(-1) || errno == E2BIG;
            output.append(chunk, to - chunk);
        }
        input = input.last(static_cast<qsizetype>(unread));
        return output;
    }

private:
    iconv_t handle_;
};

QString fromUtf16Bytes(const QByteArray& bytes) {
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

} // namespace

std::optional<QString> native::fromGbk(QByteArrayView bytes) {
    static const Converter converter("GBK", utf16);
    const QByteArray text = converter.convert(bytes);
    return bytes.isEmpty() ? std::optional(fromUtf16Bytes(text)) : std::nullopt;
}

std::optional<QByteArray> native::toGbk(QStringView text) {
    static const Converter converter(utf16, "GBK");
    QByteArrayView input(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    const QByteArray bytes = converter.convert(input);
    return input.isEmpty() ? std::optional(bytes) : std::nullopt;
}

std::optional<QString> decodeCharset(QByteArrayView bytes, const QByteArray& charset) {
    // Pages that say GB2312 use all of GBK.
    const Converter converter(charset.compare("gb2312", Qt::CaseInsensitive) == 0 ? "GBK" : charset.constData(), utf16);
    if (charset.isEmpty() || !converter.isOpen())
        return std::nullopt;
    QString text = fromUtf16Bytes(converter.convert(bytes));
    while (!bytes.isEmpty()) {
        bytes = bytes.sliced(1);
        text += QChar::ReplacementCharacter;
        text += fromUtf16Bytes(converter.convert(bytes));
    }
    return text;
}

} // namespace os
