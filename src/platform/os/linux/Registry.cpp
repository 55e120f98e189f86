#include "platform/os/Registry.h"

#include "platform/os/CommandLine.h"
#include "platform/os/linux/Autostart.h"
#include "platform/os/linux/DefaultApplication.h"

namespace os {
namespace {

/// The class of ".html". No scheme can have this name.
const QString htmlClass = "text/html";

QStringList partsOf(const RegistryKey& key) {
    return key.path.toLower().split('\\', Qt::SkipEmptyParts);
}

bool isRunKey(const RegistryKey& key) {
    return key.root == RootKey::LocalMachine &&
           partsOf(key) == QStringList{"software", "microsoft", "windows", "currentversion", "run"};
}

Outcome noSuchKey(const RegistryKey& key) {
    return Outcome::failure("无法打开注册表项", key.path, "本系统没有这一项");
}

QString openCommand(const DefaultApplication& application) {
    const QString& program = application.command.first();
    if (application.command.size() == 1 && application.addressPrefix.isEmpty())
        return '"' + program + "\" \"%1\"";

    // Of a command that begins with a quote only the program counts. Opening the quote one character later keeps
    // the arguments, and means the same word.
    QString line = joinCommandLine(application.command + QStringList{application.addressPrefix + "%1"});
    if (line.startsWith('"'))
        std::swap(line[0], line[1]);
    return line;
}

RegistryValue classValue(const QStringList& parts) {
    if (parts == QStringList{".html"})
        return htmlClass;

    const QString name = parts.value(0);
    const QString rest = parts.mid(1).join('\\');
    if (name != htmlClass) {
        const auto application = rest == R"(shell\open\command)" ? defaultApplicationForScheme(name) : std::nullopt;
        return application ? openCommand(*application) : RegistryValue();
    }

    const auto application = defaultApplicationForHtml();
    if (application && rest == R"(shell\open\command)")
        return joinCommandLine(application->command);
    if (application && rest == R"(shell\open\ddeexec\application)")
        return application->command.first();
    if (application && rest == R"(shell\open\ddeexec\topic)")
        return QString("WWW_OpenURL");
    return {};
}

} // namespace

RegistryValue readRegistryValue(const RegistryKey& key, const QString& name) {
    if (key.root == RootKey::ClassesRoot && name.isEmpty())
        return classValue(partsOf(key));
    const auto program = isRunKey(key) ? autostartProgram(name) : std::nullopt;
    return program ? *program : RegistryValue();
}

Outcome writeRegistryText(const RegistryKey& key, const QString& name, const QString& text) {
    return isRunKey(key) ? addAutostart(name, text.trimmed()) : noSuchKey(key);
}

Outcome deleteRegistryValue(const RegistryKey& key, const QString& name) {
    return isRunKey(key) ? removeAutostart(name) : noSuchKey(key);
}

} // namespace os
