/*
 * Looks up a value by moving a view forward through the decoded text, but writes by going through
 * the file's lines. The two recognise a section differently: the reader wants the exact name
 * between brackets, the writer any line with "[" and the name in it. canHold therefore checks a
 * value against both. A Reader keeps the text it was built with, so it does not see later writes.
 */
#include "core/store/OpenIniFile.h"

#include "common/TextLines.h"
#include "platform/os/CodePage.h"

namespace core::OpenIniFile {
namespace {

/// Takes from `text` what comes before `delimiter`, and drops the delimiter. Without one it takes everything.
QStringView takeUntil(QStringView& text, QChar delimiter) {
    const qsizetype end = text.indexOf(delimiter);
    const QStringView taken = end < 0 ? text : text.first(end);
    // Without a delimiter the position lies past the end, and mid gives an empty view. The callers
    // take an empty text as the sign that nothing is left.
    text = text.mid(taken.size() + 1);
    return taken;
}

void skipToSection(QStringView& text, const QString& section) {
    do
        takeUntil(text, '[');
    while (!text.isEmpty() && takeUntil(text, ']') != section);
    // Drops the line end behind the header, which would otherwise become part of the first key's
    // name.
    text = text.mid(common::lineEnd.size());
}

bool opensSection(const QString& line, const QString& section) {
    return line.contains('[') && line.contains(section);
}

bool holdsKey(const QString& line, const QString& key) {
    return line.contains('=') && common::trimBlanks(line.section('=', 0, 0)) == key;
}

} // namespace

// A file that cannot be read leaves the text empty, and every lookup then finds nothing. Line ends
// are reduced to "\n" before they become "\r\n", so that no "\r" is doubled.
Reader::Reader(const os::Path& file) {
    // Decoded first: the second byte of a Chinese character can be that of a bracket.
    if (const auto content = os::readFile(file))
        text_ = os::decodeGbk(*content).replace("\r\n", "\n").replace('\n', "\r\n");
}

std::optional<QString> Reader::value(const QString& section, const QString& key) const {
    QStringView text = text_;
    skipToSection(text, section);
    while (true) {
        const QStringView name = takeUntil(text, '=');
        if (text.isEmpty())
            return std::nullopt;
        // From "Set6=1\r\n" the name is "Set6", the line "1\r" and the result "1". A further "="
        // stays in the value.
        QStringView line = takeUntil(text, '\n');
        if (name == key)
            return takeUntil(line, '\r').toString();
    }
}

std::optional<QString> ReadIniValue(const os::Path& file, const QString& section, const QString& key) {
    return Reader(file).value(section, key);
}

QString TryReadIniValue(const os::Path& file, const QString& section, const QString& key) {
    return ReadIniValue(file, section, key).value_or(QString());
}

os::Outcome WriteIniValue(const os::Path& file, const QString& section, const QString& key, const QString& value) {
    // Encoded before the file is touched, so a value that has no encoding changes nothing on disk.
    const auto keyLine = common::encodeLine(key + '=' + value);
    if (!keyLine)
        return os::writeFailure(file, keyLine.outcome().message());
    const auto content = os::readFile(file);
    if (!content)
        return content.outcome();

    QByteArray copy;
    bool seekingKey = false;
    for (QByteArrayView line : common::splitLines(*content)) {
        // Once on, the search passes later headers without stopping, as the reader's does. After
        // the key is replaced, only another matching header starts it again.
        if (!seekingKey) {
            seekingKey = opensSection(os::decodeGbk(line), section);
        } else if (holdsKey(os::decodeGbk(line), key)) {
            line = *keyLine;
            seekingKey = false;
        }
        copy.append(line).append(common::lineEnd);
    }
    if (seekingKey)
        copy.append(*keyLine).append(common::lineEnd);
    return os::replaceFile(file, copy, "me.tmp");
}

bool canHold(const QString& value) {
    // A bracket left open swallows the next section's header; a section's name passes for its header.
    const bool bracketOpen = value.lastIndexOf('[') > value.lastIndexOf(']');
    // "a[b]" passes, while "a]b[" is refused because its last bracket is an opening one. Any "["
    // together with "System" is refused, since WriteIniValue would take that line for the
    // section's header.
    return common::encodeLine(value) && !bracketOpen && !value.contains("[main]") && !opensSection(value, "System");
}

} // namespace core::OpenIniFile
