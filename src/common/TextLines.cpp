/*
 * Cuts file contents into views of lines and turns text back into the GBK bytes of one line.
 * Splitting copies no bytes, so the content must outlive the views. Lines keep their blanks until
 * a caller trims them.
 */
#include "common/TextLines.h"

#include "platform/os/CodePage.h"

namespace common {
namespace {

template <typename View>
View withoutOuterBlanks(View view) {
    while (!view.isEmpty() && view.front() == ' ')
        view = view.sliced(1);
    while (!view.isEmpty() && view.back() == ' ')
        view.chop(1);
    return view;
}

} // namespace

std::vector<QByteArrayView> splitLines(QByteArrayView content) {
    std::vector<QByteArrayView> lines;
    // One more than the line feeds covers a last line without one, so the vector does not grow
    // again.
    lines.reserve(content.count('\n') + 1);
    while (!content.isEmpty()) {
        const qsizetype feed = content.indexOf('\n');
        const QByteArrayView line = feed < 0 ? content : content.first(feed);
        lines.push_back(line.endsWith('\r') ? line.chopped(1) : line);
        // Skipping the feed leaves nothing after a closing one: "a\r\n" gives one line, not a
        // second empty one.
        content = content.sliced(feed < 0 ? content.size() : feed + 1);
    }
    return lines;
}

std::vector<QByteArrayView> nonEmptyLines(QByteArrayView content) {
    std::vector<QByteArrayView> lines = splitLines(content);
    std::erase_if(lines, [](QByteArrayView line) { return line.isEmpty(); });
    return lines;
}

os::Result<QByteArray> encodeLine(const QString& text) {
    if (text.contains('\r') || text.contains('\n'))
        return os::Outcome::failure("内容中不能有换行！");
    if (const auto bytes = os::encodeGbk(text))
        return *bytes;
    return os::Outcome::failure("含有GBK无法保存的字符！");
}

QByteArrayView trimBlanks(QByteArrayView bytes) {
    return withoutOuterBlanks(bytes);
}

QString trimBlanks(const QString& text) {
    return withoutOuterBlanks(QStringView(text)).toString();
}

} // namespace common
