#pragma once

#include <QStringList>

/// Command lines as the registry holds them, on every system: blanks separate words, double quotes protect blanks,
/// and a backslash is special only before a quote.
namespace os {

/// A quote that is never closed runs to the end.
QStringList splitCommandLine(const QString& line);

/// `word` in a form that is split back into exactly that word. It is quoted only where it must be.
QString quoteArgument(const QString& word);

} // namespace os
