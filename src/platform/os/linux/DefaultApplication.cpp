#include "platform/os/linux/DefaultApplication.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <gio/gio.h>

namespace os {
namespace {

/// Takes over the reference to `found`.
std::optional<DefaultApplication> describe(GAppInfo* found) {
    g_autoptr(GAppInfo) info = found;
    const char* line = info ? g_app_info_get_commandline(info) : nullptr;
    g_auto(GStrv) words = nullptr;
    if (!line || !g_shell_parse_argv(line, nullptr, &words, nullptr))
        return std::nullopt;

    static const QRegularExpression addressCode("%[uUfF]");
    static const QRegularExpression otherCode("^%[a-zA-Z]$");
    const QString program = QStandardPaths::findExecutable(words[0]);
    DefaultApplication application{{program.isEmpty() ? QString(words[0]) : program}, {}};
    for (char** next = words + 1; *next; ++next) {
        QString word = *next;
        if (const qsizetype code = word.indexOf(addressCode); code >= 0) {
            application.addressPrefix = word.left(code);
            break;
        }
        if (!word.contains(otherCode))
            application.command << word.replace("%%", "%");
    }
    return application;
}

} // namespace

std::optional<DefaultApplication> defaultApplicationForScheme(const QString& scheme) {
    if (scheme.isEmpty())
        return std::nullopt;
    return describe(g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData()));
}

std::optional<DefaultApplication> defaultApplicationForHtml() {
    return describe(g_app_info_get_default_for_type("text/html", FALSE));
}

} // namespace os
