#pragma once

#include <QColor>
#include <QList>
#include <QUrl>

namespace ui {

/// The first line of text of a web page. A colour that the page does not set is invalid.
struct Headline {
    struct Run {
        QString text;
        QColor color;
        bool bold = false;
        bool underlined = false;
        /// Empty unless it leads to a web page.
        QUrl link;
    };

    QList<Run> runs;
    QColor background;

    QString text() const;
};

/// `page` is decoded by the character set that its mark, `contentType` or its own head names. Without one it is
/// UTF-8 where it can be, and GBK otherwise.
Headline headlineOf(const QByteArray& page, const QByteArray& contentType, const QUrl& address);

} // namespace ui
