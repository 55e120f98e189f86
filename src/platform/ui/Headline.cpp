#include "platform/ui/Headline.h"

#include "platform/os/CodePage.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace ui {
namespace {

/// The first line lies near the top, and parsing megabytes would hold up the window.
constexpr qsizetype bytesRead = qsizetype{256} * 1024;
constexpr qsizetype longestLine = 200;

QString decode(const QByteArray& page, const QByteArray& contentType) {
    if (const auto marked = QStringConverter::encodingForData(page))
        return QStringDecoder(*marked)(page);

    static const QRegularExpression charset(R"((?:^[^<]*|<meta[^>]*)charset\s*=\s*["']?([\w-]+))",
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QByteArray& source : {contentType, page.left(4096)})
        if (auto text = os::decodeCharset(page, charset.match(QString::fromLatin1(source)).captured(1).toLatin1()))
            return *text;

    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(page);
    return utf8.hasError() ? os::decodeGbk(page) : text;
}

/// Rewrites what Qt would break into lines differently from a browser.
QString simplified(QString html) {
    const auto tag = [](const char* pattern) {
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    };
    // A table's row is one line, so its cells become runs of one paragraph.
    html.replace(tag(R"(<(/?)(?:table|tbody|thead|tr)\b)"), "<\\1div").replace(tag(R"(<(/?)t[dh]\b)"), "<\\1span");
    // Qt waits for an end tag that these never have, and hides all that follows.
    return html.remove(tag(R"(<(?:link|base)\b[^<>]*>)"));
}

/// A page must not make us read a file, as a style sheet's address could.
class ClosedDocument : public QTextDocument {
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

QColor colorOf(const QBrush& brush) {
    return brush.style() == Qt::SolidPattern ? brush.color() : QColor();
}

Headline::Run runOf(const QString& text, const QTextCharFormat& format, const QUrl& address) {
    const QUrl target = format.anchorHref().isEmpty() ? QUrl() : address.resolved(format.anchorHref());
    const bool isWebPage = target.scheme() == "http" || target.scheme() == "https";
    return {text, colorOf(format.foreground()), format.fontWeight() > QFont::Normal, format.fontUnderline(),
            isWebPage ? target : QUrl()};
}

QList<Headline::Run> firstLineOf(const QTextBlock& block, const QUrl& address) {
    QList<Headline::Run> runs;
    for (auto piece = block.begin(); !piece.atEnd() && runs.size() < longestLine; ++piece) {
        const QTextFragment fragment = piece.fragment();
        const QStringList lines = fragment.text().remove(QChar::ObjectReplacementCharacter).split(QChar::LineSeparator);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0 && !runs.isEmpty())
                return runs;
            if (!runs.isEmpty() || !lines[i].trimmed().isEmpty())
                runs << runOf(lines[i].left(longestLine), fragment.charFormat(), address);
        }
    }
    return runs;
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
    document.setHtml(simplified(decode(page.left(bytesRead), contentType)));

    Headline headline{{}, colorOf(document.rootFrame()->frameFormat().background())};
    for (QTextBlock block = document.begin(); block.isValid() && headline.runs.isEmpty(); block = block.next())
        headline.runs = firstLineOf(block, address);
    return headline;
}

} // namespace ui
