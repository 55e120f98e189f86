/*
 * Finds the first line of visible text in a web page and returns it as runs, each with its own
 * colour, weight and link. The start of the page is decoded, cut to an excerpt and laid out by a
 * QTextDocument that loads nothing. Its blocks are then searched in order until one gives runs,
 * and the result is shortened last, so the limits count only text that will be shown.
 */
#include "platform/ui/Headline.h"

#include "platform/os/CodePage.h"
#include "platform/ui/Excerpt.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace ui {
namespace {

/// The first line lies near the top, and decoding megabytes would hold up the window.
constexpr qsizetype bytesRead = qsizetype{256} * 1024;
constexpr qsizetype longestLine = 200;
constexpr qsizetype mostScripts = 8;

// Tries the sources in order of trust: byte order mark, content type, the page's own head, then
// UTF-8, then GBK.
QString decode(const QByteArray& page, const QByteArray& contentType) {
    if (const auto marked = QStringConverter::encodingForData(page))
        return QStringDecoder(*marked)(page);

    static const QRegularExpression charset(R"((?:^[^<]*|<meta[^>]*)charset\s*=\s*["']?([\w-]+))",
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so the name can be searched for before the
    // encoding is known. "text/html; charset=gb2312" gives "gb2312". A source that yields no text
    // leaves the turn to the next.
    for (const QByteArray& source : {contentType.left(256), page.left(4096)})
        if (auto text = os::decodeCharset(page, charset.match(QString::fromLatin1(source)).captured(1).toLatin1()))
            return *text;

    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(page);
    // One invalid sequence is enough to choose GBK. A character cut in half by the limit on bytes
    // read is held back by the decoder and does not count as an error.
    return utf8.hasError() ? os::decodeGbk(page) : text;
}

/// A page must not make us read a file, as a style sheet's address could.
class ClosedDocument : public QTextDocument {
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

QColor colorOf(const QBrush& brush) {
    // Gradients, textures and unset brushes give an invalid colour, which stands for "not set by
    // the page".
    return brush.style() == Qt::SolidPattern ? brush.color() : QColor();
}

Headline::Run runOf(const QString& text, const QTextCharFormat& format, const QUrl& address) {
    const QUrl target = format.anchorHref().isEmpty() ? QUrl() : address.resolved(format.anchorHref());
    // Other schemes, such as "javascript" or "file", lose their link but keep their text.
    const bool isWebPage = target.scheme() == "http" || target.scheme() == "https";
    return {text, colorOf(format.foreground()), format.fontWeight() > QFont::Normal, format.fontUnderline(),
            isWebPage ? target : QUrl()};
}

QList<Headline::Run> firstLineOf(const QTextBlock& block, const QUrl& address) {
    QList<Headline::Run> runs;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
        const QTextFragment fragment = piece.fragment();
        // An image leaves an object replacement character in the text, which would pass for
        // visible writing. A br element leaves a line separator.
        const QStringList lines = fragment.text().remove(QChar::ObjectReplacementCharacter).split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Reaching a second part means a break was crossed: "Hi", break, "there" stops after
            // "Hi". Breaks before the first visible text are skipped.
            if (i > 0 && !runs.isEmpty())
                return runs;
            if (!runs.isEmpty() || !lines[i].trimmed().isEmpty())
                runs << runOf(lines[i], fragment.charFormat(), address);
        }
    }
    return runs;
}

/// Ends the line where it gets too long, or has too many kinds of writing: for each, Qt searches all the fonts again.
void shorten(QList<Headline::Run>& runs) {
    // Both counts run on across the runs: after one of 150 characters, the next keeps 50 and those
    // after it become empty. Counting in UTF-32 keeps surrogate pairs whole.
    qsizetype length = 0;
    QSet<QChar::Script> scripts;
    const auto isTooMuch = [&](char32_t c) {
        scripts << QChar::script(c);
        return ++length > longestLine || scripts.size() > mostScripts;
    };
    for (Headline::Run& run : runs) {
        std::u32string characters = run.text.toStdU32String();
        characters.erase(std::ranges::find_if(characters, isTooMuch), characters.end());
        run.text = QString::fromStdU32String(characters);
    }
}

} // namespace

QString Headline::text() const {
    QString all;
    for (const Run& run : runs)
        all += run.text;
    return all;
}

Headline headlineOf(const QByteArray& page, const QByteArray& contentType, const QUrl& address) {
    ClosedDocument document;
    document.setHtml(excerptOf(decode(page.left(bytesRead), contentType)));

    Headline headline{{}, colorOf(document.rootFrame()->frameFormat().background())};
    for (QTextBlock block = document.begin(); block.isValid() && headline.runs.isEmpty(); block = block.next())
        headline.runs = firstLineOf(block, address);
    shorten(headline.runs);
    return headline;
}

} // namespace ui
