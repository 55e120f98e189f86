#pragma once

#include <QList>
#include <QString>

namespace os {

struct OpenPage {
    QString title;
    QString address;

    bool operator==(const OpenPage&) const = default;
};

/// The web pages that are open in the user's browsers. Local files, folder windows and a browser's own pages are
/// left out, and so is whatever cannot be read. A page without a title has its host for one.
QList<OpenPage> openPages();

namespace native {
/// What each system supplies: everything that its browsers show, web page or not.
QList<OpenPage> browserPages();
} // namespace native

} // namespace os
