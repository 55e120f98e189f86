#pragma once

#include <QStringList>

/// Command lines as the registry holds them, on every system: blanks separate words, double quotes protect blanks,
/// and a backslash is special only before a quote.
namespace os {

/// A quote that is never closed runs to the end.
QStringList splitCommandLine(const QString& line);

/// A line that is split back into exactly these words. A word is quoted only where it must be.
QString joinCommandLine(const QStringList& words);

} // namespace os
