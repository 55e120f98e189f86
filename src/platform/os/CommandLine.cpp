#include "platform/os/CommandLine.h"

#include <algorithm>
#include <optional>

namespace os {
namespace {

QString quoteArgument(const QString& word) {
    if (!word.isEmpty() && std::ranges::none_of(word, [](QChar c) { return c.isSpace() || c == '"'; }))
        return word;

    QString quoted = "\"";
    qsizetype backslashes = 0;
    for (const QChar c : word) {
        if (c == '"')
            quoted += QString(backslashes + 1, '\\');
        quoted += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return quoted + QString(backslashes, '\\') + '"';
}

} // namespace

QStringList splitCommandLine(const QString& line) {
    QStringList words;
    std::optional<QString> word;
    bool quoted = false;
    qsizetype backslashes = 0;
    for (const QChar c : line) {
        if (!quoted && (c == ' ' || c == '\t')) {
            if (word)
                words << *word;
            word.reset();
        } else if (c == '"') {
            word = word.value_or("").chopped(backslashes - backslashes / 2);
            if (backslashes % 2 == 1)
                *word += c;
            else
                quoted = !quoted;
        } else {
            word = word.value_or("") + c;
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    if (word)
        words << *word;
    return words;
}

QString joinCommandLine(const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words)
        quoted << quoteArgument(word);
    return quoted.join(' ');
}

} // namespace os
