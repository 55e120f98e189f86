/*
 * Splits key texts into root and path for reading and writing values, and makes a program with its
 * arguments out of a registered command. OpenUrl goes through its checks in a fixed order: online,
 * a colon, a well-formed scheme, a usable command, and only then the start. It relies on
 * NewsOnline, which fetchNotice has to set first. A failed read comes back as the text "Error",
 * and startsWithSystem depends on that.
 */
#include "core/store/Regedit.h"

#include "common/RegistryReader.h"
#include "common/TextLines.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Process.h"

#include <QRegularExpression>

namespace core::Regedit {
namespace {

constexpr const char* runKey = R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run)";
constexpr const char* runValue = "Morvane";

// OpenUrl builds a registry path from the scheme, so a backslash or a blank must not get through.
// \A and \z hold the match to the whole text, a final line break included.
bool isScheme(const QString& text) {
    static const QRegularExpression scheme(R"(\A[A-Za-z][A-Za-z0-9+.-]*\z)");
    return scheme.match(text).hasMatch();
}

} // namespace

os::RootKey RootKeyFromName(const QString& name) {
    using enum os::RootKey;
    const std::pair<const char*, os::RootKey> roots[] = {
        {"HKEY_CLASSES_ROOT", ClassesRoot},
        {"HKEY_CURRENT_USER", CurrentUser},
        {"HKEY_LOCAL_MACHINE", LocalMachine},
        {"HKEY_USERS", Users},
        {"HKEY_PERFORMANCE_DATA", PerformanceData},
        {"HKEY_CURRENT_CONFIG", CurrentConfig},
        {"HKEY_DYN_DATA", DynData},
    };
    for (const auto& [rootName, root] : roots)
        if (name == rootName)
            return root;
    // Names are compared exactly, case included. An unknown one is no failure here, so callers
    // have to test for None.
    return None;
}

os::Result<os::RegistryKey> SplitKeyPath(const QString& keyText) {
    if (!keyText.startsWith("HKEY_") || keyText.endsWith('\\'))
        return os::Outcome::failure("Incorrect Format:\n\n" + keyText);
    // "HKEY_CURRENT_USER\Software\X" gives CurrentUser and "Software\X". Without a backslash the
    // path is empty, and an unknown "HKEY_" name still succeeds, with None as its root.
    return os::RegistryKey{RootKeyFromName(keyText.section('\\', 0, 0)), keyText.section('\\', 1)};
}

QString ReadRegString(const QString& keyText, const QString& name) {
    const auto key = SplitKeyPath(keyText);
    if (!key || key->root == os::RootKey::None)
        return {};
    return common::trimBlanks(common::QueryRegValue(*key, name).value_or("Error"));
}

os::Outcome WriteRegString(const QString& keyText, const QString& name, const QString& value) {
    const auto key = SplitKeyPath(keyText);
    return key ? os::writeRegistryText(*key, name, value) : key.outcome();
}

bool startsWithSystem() {
    // `runKey` names a known root, so an empty result can only be an empty value, and that counts
    // as switched on.
    return ReadRegString(runKey, runValue) != "Error";
}

os::Outcome setStartWithSystem(const System& system, bool wanted) {
    if (wanted)
        return WriteRegString(runKey, runValue, os::executablePath(system.programFolder, "Morvane") + "     ");
    // The result needs no test before it is dereferenced, because `runKey` has the form that
    // SplitKeyPath asks for.
    return os::deleteRegistryValue(*SplitKeyPath(runKey), runValue);
}

os::Result<QStringList> commandFor(const QString& registered, const QString& address) {
    const auto malformed = os::startFailure(registered, "系统中登记的命令格式不正确");
    if (registered.startsWith('"')) {
        const qsizetype closing = registered.indexOf('"', 1);
        // -1 means that the quote is never closed, and 1 that nothing stands between the quotes.
        // Otherwise the rest of the command is dropped: `"C:\b.exe" -u "%1"` becomes C:\b.exe and
        // the address.
        if (closing < 2)
            return malformed;
        return QStringList{registered.sliced(1, closing - 1), address};
    }

    const qsizetype placeholder = registered.indexOf('%');
    // OpenUrl takes the empty list as nothing to start, which is not a failure.
    if (placeholder < 0)
        return QStringList();
    // Split before the address goes in, so that nothing in it can make a further argument.
    QStringList command = os::splitCommandLine(registered.first(placeholder + 1));
    // `C:\b.exe -u %1 -x` was split as far as its "%", so the last word is "%"; it loses that sign
    // and takes the address. What followed the "%" is left out. At least two words are required,
    // or the address would become part of the program's name.
    QString& last = command.last();
    last.chop(1);
    // In a word with blanks the address would become part of a script or of another command line.
    if (command.size() < 2 || last.contains(' '))
        return malformed;
    last += address;
    return command;
}

Launch OpenUrl(const System& system, const QString& address) {
    if (!system.NewsOnline)
        return {os::Outcome::failure("不能连接网络，请检查后重启本软件！")};
    if (!address.contains(':'))
        return {os::Outcome::failure("没有有效的URL连接"), true};

    const QString scheme = address.section(':', 0, 0);
    // Text with a colon but no well-formed scheme is passed over silently, with a successful
    // outcome.
    if (!isScheme(scheme))
        return {};
    const QString registered = common::GetRegValue(os::RootKey::ClassesRoot, scheme + R"(\shell\open\command\)");
    const auto command = commandFor(registered, address);
    if (!command)
        return {command.outcome()};
    return {command->isEmpty() ? os::Outcome() : os::startProgram(*command)};
}

} // namespace core::Regedit
