/*
 * Fetches a page over HTTP, decodes it as GBK and finds the links in it by searching the text,
 * without an HTML parser. fetchNotice leaves the page's text and the online flag in the shared
 * System, where code such as Regedit::OpenUrl reads them. ListGo turns such a text into targets:
 * takeAnchor cuts off one anchor at a time, and linkTarget reduces it to the bare value. The
 * parsing works on views, so the string behind a view has to live as long as the search.
 */
#include "core/store/Notice.h"

#include "platform/os/Http.h"

namespace core {
namespace {

// ListGo yields "301" for this text, three characters as isNewerEdition requires.
constexpr const char* builtInNotice = R"(<a href="301">Morvane 3.01</a>)";
constexpr QStringView href = u"href=";

bool isQuote(QChar c) {
    return c == '"' || c == '\'';
}

// Blank or empty text gives a null character, which is neither a quote nor a slash, so callers
// need no test for emptiness.
QChar firstNonBlank(QStringView text) {
    const auto found = std::ranges::find_if(text, [](QChar c) { return c != ' '; });
    return found == text.end() ? QChar() : *found;
}

QChar lastNonBlank(QStringView text) {
    const auto found = std::find_if(text.rbegin(), text.rend(), [](QChar c) { return c != ' '; });
    return found == text.rend() ? QChar() : *found;
}

/// Takes the next anchor out of `page`, from the blank before "href=" to the "<" of its end tag.
std::optional<QStringView> takeAnchor(QStringView& page) {
    const qsizetype start = page.indexOf(u" href=", 0, Qt::CaseInsensitive);
    const qsizetype end = start < 0 ? -1 : page.indexOf(u"</a>", start, Qt::CaseInsensitive);
    // An anchor without an end tag ends the search and leaves `page` as it was.
    if (end < 0)
        return std::nullopt;
    const QStringView anchor = page.sliced(start, end - start + 1);
    // What remains begins at "</a>", behind the anchor just taken, so repeated calls move forward
    // and come to an end.
    page = page.sliced(end);
    return anchor;
}

/// The value of "href=". Where that holds "href=" again, as a redirector's does, the innermost one.
QStringView innermostHref(QStringView text) {
    // Without the delimiter `end` is -1, and left(-1) keeps the whole view, so a failed cut
    // changes nothing.
    const auto cutBefore = [&text](QChar delimiter) {
        const qsizetype end = text.indexOf(delimiter);
        text = text.left(end);
        return end >= 0;
    };
    // Each round cuts away one kind of delimiter for good, so there are four at most.
    for (qsizetype at = 0; (at = text.indexOf(href, 0, Qt::CaseInsensitive)) >= 0;) {
        // For `href="go?href=abc">`, the first round leaves `go?href=abc` and the second `abc`.
        // That one has no delimiter behind it, which ends the loop with the text as it is.
        text = text.sliced(at + href.size());
        const QChar first = firstNonBlank(text);
        if (isQuote(first))
            text = text.sliced(1);
        if (isQuote(first) ? !cutBefore(first) : !cutBefore(' ') && !cutBefore('>'))
            break;
    }
    return text;
}

QString linkTarget(QStringView anchor) {
    QStringView target = innermostHref(anchor);
    if (isQuote(firstNonBlank(target)))
        target = target.sliced(1);
    if (isQuote(lastNonBlank(target)))
        target.chop(1);
    // One slash comes off at most: "/a/b" becomes "a/b".
    if (firstNonBlank(target) == '/')
        target = target.sliced(1);
    return target.toString();
}

} // namespace

os::Outcome fetchNotice(System& system) {
    const auto address = system.hosts.fillIn("http://{Site}/msg.htm");
    // Without an address the built-in text counts as a successful fetch, so NewsOnline becomes
    // true with no request made.
    const os::Result<QString> page = address ? GetURL(*address) : QString(builtInNotice);
    system.NewsOnline = static_cast<bool>(page);
    system.NoticeText = page ? *page : QString();
    return page.outcome();
}

os::Result<QString> GetURL(const QUrl& address) {
    const auto response = os::httpGet(address);
    return response ? DecodeResponse(response->body) : response.outcome();
}

os::Result<QString> DecodeResponse(QByteArrayView body) {
    qsizetype end = 0;
    // A byte below 0x80 is a character of its own; any other begins a pair. For 41 C4 E3 `end`
    // goes 1, 3 and meets the size; for 41 C4 it also reaches 3, past the size of 2, so the last
    // character is cut short.
    while (end < body.size())
        end += static_cast<unsigned char>(body[end]) < 0x80 ? 1 : 2;
    if (end > body.size())
        return os::Outcome::failure("网页内容不完整");
    return os::decodeGbk(body);
}

QStringList ListGo(const QString& page) {
    QStringView unread = page;
    const auto first = takeAnchor(unread);
    if (!first)
        return {};
    QStringList UrlList{linkTarget(*first)};

    // Only the first anchor is read as it was sent.
    const QString rest = unread.toString().remove('\r').remove('\n').replace('\t', ' ');
    // takeAnchor wants a blank before "href=", so the tabs had to become blanks for it. Line
    // breaks are removed outright, which joins a target that was split over two lines. `rest` must
    // be a named string, because `unread` only points into it.
    unread = rest;
    while (const auto anchor = takeAnchor(unread))
        UrlList << linkTarget(*anchor);
    return UrlList;
}

bool isNewerEdition(const QString& newest, const QString& own) {
    // Compares as text, which orders three-digit numbers rightly: "302" is newer than "301b",
    // whose first three characters are "301". The length test keeps out targets such as
    // "index.htm".
    return newest.size() == 3 && newest > own.left(3);
}

QUrl newsPage(const System& system) {
    const QString kind = system.NewsKind == 1 ? "entnews" : "realnews";
    const auto folder = system.hosts.fillIn("http://{Site}/new/" + kind + '/');
    // The skin's page name goes into the site's address only; the built-in page depends on the
    // kind alone.
    return folder ? *folder + system.SkinIndex + ".htm" : "qrc:/morvane/" + kind + ".htm";
}

} // namespace core
