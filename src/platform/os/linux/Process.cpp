#include "platform/os/Process.h"

#include <gio/gio.h>

#include <unistd.h>
#include <vector>

namespace os {

Outcome startProgram(const QStringList& command) {
    std::vector<QByteArray> words;
    for (const QString& word : command)
        words.push_back(word.toUtf8());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // In a session of its own, the browser outlives the terminal that we were started from.
    const GSpawnChildSetupFunc detach = [](gpointer) { setsid(); };
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    g_autoptr(GError) error = nullptr;
    if (command.isEmpty() ||
        !g_spawn_async(nullptr, arguments.data(), nullptr, flags, detach, nullptr, nullptr, &error))
        return startFailure(command.value(0), error ? error->message : "命令为空");
    return {};
}

Outcome shellOpen(const QString& address) {
    g_autoptr(GError) error = nullptr;
    if (!g_app_info_launch_default_for_uri(address.toUtf8().constData(), nullptr, &error))
        return startFailure(address, error ? error->message : "");
    return {};
}

} // namespace os
