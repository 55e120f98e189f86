#pragma once

#include <QString>

namespace test {

/// Makes a desktop entry with this Exec line the default for http, https, ftp and HTML documents.
void registerDesktopEntry(const QString& exec);

} // namespace test
