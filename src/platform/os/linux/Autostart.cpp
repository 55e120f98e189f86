#include "platform/os/linux/Autostart.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <glib.h>

namespace os {
namespace {

constexpr const char* group = G_KEY_FILE_DESKTOP_GROUP;

Path autostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

Path entryFile(const QString& name) {
    return autostartFolder() + '/' + name + ".desktop";
}

QString execLine(Path program) {
    static const QRegularExpression special(R"((["`$\\]))");
    // Desktops look for the first word before they turn "%%" back into "%", and would not find it.
    const QString starter = program.contains('%') ? "env " : "";
    return starter + '"' + program.replace(special, R"(\\1)").replace('%', "%%") + '"';
}

} // namespace

std::optional<Path> autostartProgram(const QString& name) {
    g_autoptr(GKeyFile) entry = g_key_file_new();
    if (!g_key_file_load_from_file(entry, entryFile(name).toUtf8().constData(), G_KEY_FILE_NONE, nullptr) ||
        g_key_file_get_boolean(entry, group, "Hidden", nullptr))
        return std::nullopt;
    g_autofree char* line = g_key_file_get_string(entry, group, "Exec", nullptr);
    g_auto(GStrv) words = nullptr;
    int count = 0;
    if (!line || !g_shell_parse_argv(line, &count, &words, nullptr))
        return std::nullopt;
    return QString(words[count - 1]).replace("%%", "%");
}

Outcome addAutostart(const QString& name, const Path& program) {
    g_autoptr(GKeyFile) entry = g_key_file_new();
    g_key_file_set_string(entry, group, "Type", "Application");
    g_key_file_set_string(entry, group, "Name", name.toUtf8().constData());
    g_key_file_set_string(entry, group, "Exec", execLine(program).toUtf8().constData());
    g_autofree char* content = g_key_file_to_data(entry, nullptr, nullptr);

    if (Outcome made = makeFolder(autostartFolder()); !made)
        return made;
    return replaceFile(entryFile(name), content);
}

Outcome removeAutostart(const QString& name) {
    return removeFile(entryFile(name));
}

} // namespace os
