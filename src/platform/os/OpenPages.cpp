#include "platform/os/OpenPages.h"

#include <QUrl>

namespace os {

QList<OpenPage> openPages() {
    const QStringList webSchemes{"http", "https", "ftp"};
    QList<OpenPage> pages;
    for (const auto& [title, address] : native::browserPages())
        if (webSchemes.contains(address.section("://", 0, 0), Qt::CaseInsensitive))
            pages.append({title.isEmpty() ? QUrl(address).host() : title.simplified(), address});
    return pages;
}

} // namespace os
