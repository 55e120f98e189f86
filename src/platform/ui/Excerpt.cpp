#include "platform/ui/Excerpt.h"

#include <algorithm>
#include <deque>

namespace ui {
namespace {

/// For each of the three: the styles, the elements around the line, and the line.
constexpr qsizetype mostCharacters = 3072;
/// Around the line, and again within it.
constexpr size_t mostTags = 32;
/// A longer tag loses its attributes.
constexpr qsizetype longestTag = 1024;

struct Tag {
    QStringView name;
    QStringView attributes;
    bool isEnd = false;

    bool is(std::initializer_list<QStringView> names) const {
        return std::ranges::any_of(names, [this](QStringView each) {
            return name.size() == each.size() && name.compare(each, Qt::CaseInsensitive) == 0;
        });
    }
};

bool isAsciiLetter(QChar c) {
    return c.unicode() < 0x80 && c.isLetter();
}

/// Takes from `html` what comes before the place `end`, or everything where there is no such place.
QStringView take(QStringView& html, qsizetype end) {
    const QStringView taken = html.left(end);
    html = html.sliced(taken.size());
    return taken;
}

/// Up to the next markup. A "<" that begins none is text.
QStringView takeText(QStringView& html) {
    const auto markup = std::ranges::adjacent_find(html, [](QChar c, QChar next) {
        return c == '<' && (isAsciiLetter(next) || next == '/' || next == '!' || next == '?');
    });
    return take(html, markup - html.begin());
}

/// `html` begins with markup. A comment or a declaration gives a tag without a name.
Tag takeTag(QStringView& html) {
    if (html.startsWith(u"<!--")) {
        take(html, html.indexOf(u"-->"));
        take(html, 3);
        return {};
    }
    const bool isEnd = html.startsWith(u"</");
    take(html, isEnd ? 2 : 1);
    const auto nameEnd = std::ranges::find_if_not(html, [](QChar c) { return isAsciiLetter(c) || c.isDigit(); });
    const QStringView name = take(html, nameEnd - html.begin());

    qsizetype end = 0;
    for (QChar last; end < html.size() && html[end] != '>'; ++end) {
        const QChar c = html[end];
        if (last == '=' && (c == '"' || c == '\''))
            end = std::find(html.begin() + end + 1, html.end(), c) - html.begin();
        if (!c.isSpace())
            last = c;
    }
    const QStringView attributes = take(html, end);
    take(html, 1);
    return {name, attributes, isEnd};
}

QStringView withoutLeadingSpace(QStringView text) {
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        take(text, std::ranges::find_if_not(text, [](QChar c) { return c.isSpace(); }) - text.begin());
        for (const QStringView space : {u"&nbsp;", u"&#160;"})
            if (text.startsWith(space))
                take(text, space.size());
    }
    return text;
}

/// So that Qt finds no tag where we found none.
QString escaped(QStringView text) {
    return text.toString().replace('<', "&lt;");
}

QString written(const Tag& tag) {
    // A table's row is one line, so its cells become runs of one paragraph.
    const QStringView name = tag.is({u"table", u"tbody", u"thead", u"tr"}) ? u"div"
                             : tag.is({u"td", u"th"})                      ? u"span"
                                                                           : tag.name.left(16);
    if (tag.isEnd)
        return "</" + name.toString() + '>';
    return '<' + name.toString() + ' ' + escaped(tag.attributes.size() > longestTag ? u"" : tag.attributes) + '>';
}

/// The first rules of `sheet`. Qt tries each declaration for each selector on each element, and on all the elements
/// around that; so the more elements there are, the fewer and shorter the rules that it gets.
QString styleSheet(QString sheet, qsizetype elements) {
    sheet.remove("<!--").remove("-->").remove('<');
    qsizetype affordable = 10'000 / (elements * (elements + 8));
    qsizetype end = 0;
    for (qsizetype next = 0; (next = sheet.indexOf('}', end) + 1) > 0; end = next) {
        const QStringView rule = QStringView(sheet).sliced(end, next - end);
        affordable -= (rule.count(',') + 1) * (rule.count(';') + 1) + rule.size() / 8;
        if (affordable < 0)
            break;
    }
    return "<style>" + sheet.first(end) + "</style>";
}

/// The innermost of the elements that are open.
class OpenElements {
public:
    void follow(const Tag& tag) {
        if (!tag.isEnd)
            tags_.push_front(tag);
        else if (const auto open = std::ranges::find_if(tags_, [&](const Tag& each) { return each.is({tag.name}); });
                 open != tags_.end())
            tags_.erase(tags_.begin(), open + 1);
        if (tags_.size() > mostTags)
            tags_.pop_back();
    }

    QString startTags() const {
        QString all;
        for (auto tag = tags_.begin(); tag != tags_.end() && all.size() < mostCharacters; ++tag)
            all.prepend(written(*tag));
        return all;
    }

private:
    std::deque<Tag> tags_;
};

} // namespace

QString excerptOf(QStringView html) {
    QString styles;
    Tag body{u"body", {}};
    OpenElements around;
    QString line;
    for (size_t tagsInLine = 0; tagsInLine < mostTags && line.size() < mostCharacters;) {
        const QStringView text = takeText(html);
        line += escaped((line.isEmpty() ? withoutLeadingSpace(text) : text).left(mostCharacters - line.size()));
        if (html.isEmpty())
            break;

        const Tag tag = takeTag(html);
        // These show nothing in a line of text, and some make Qt hide what follows.
        if (tag.is({u"", u"html", u"head", u"meta", u"link", u"base", u"img"}))
            continue;
        if (tag.is({u"script", u"style", u"title"})) {
            const qsizetype end = tag.isEnd ? 0 : html.indexOf("</" + tag.name.toString(), 0, Qt::CaseInsensitive);
            const QStringView content = take(html, end);
            if (tag.is({u"style"}))
                styles += content.left(mostCharacters - styles.size());
        } else if (tag.is({u"body"})) {
            body = tag.isEnd ? body : tag;
        } else if (line.isEmpty()) {
            if (!tag.is({u"br", u"hr"}))
                around.follow(tag);
        } else if (tag.is({u"br", u"p", u"div", u"tr", u"li"})) {
            break;
        } else {
            line += written(tag);
            ++tagsInLine;
        }
    }
    const QString elements = written(body) + around.startTags() + line;
    return styleSheet(styles, elements.count('<')) + elements;
}

} // namespace ui
