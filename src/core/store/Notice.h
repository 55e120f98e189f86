#pragma once

#include "core/store/System.h"

#include <QUrl>

/// The maker's site: its notice page, which decides whether the run is online, and its news pages.
/// Where no site is set, pages built into the program stand in.
namespace core {

/// Sets `NoticeText` and `NewsOnline`. A failure's message is for the status line.
os::Outcome fetchNotice(System& system);

/// The text of the page at `address`, whatever the response's status.
os::Result<QString> GetURL(const QUrl& address);

/// Decodes GBK. Fails on a body that ends in the middle of a character.
os::Result<QString> DecodeResponse(QByteArrayView body);

/// The link targets of `page`, in order. The notice page's first one is the newest edition.
QStringList ListGo(const QString& page);

bool isNewerEdition(const QString& newest, const QString& own);

/// The news page for `NewsKind` and the current skin.
QUrl newsPage(const System& system);

} // namespace core
