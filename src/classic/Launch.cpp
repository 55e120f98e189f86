#include "classic/Launch.h"

#include "common/RegistryReader.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Dde.h"
#include "platform/os/Process.h"

#include <tuple>

namespace classic {

void LJWEB(const QString& address) {
    const auto classValue = [](const QString& key) { return common::GetRegValue(os::RootKey::ClassesRoot, key); };
    const QString htmlClass = classValue(".html");
    const QString open = htmlClass + R"(\shell\open)";
    const QString command = htmlClass.isEmpty() ? QString() : classValue(open + R"(\command)");
    if (command.isEmpty())
        return;

    if (!os::startProgram(os::splitCommandLine(command)) ||
        !os::ddeRequest(classValue(open + R"(\ddeexec\Application)"), classValue(open + R"(\ddeexec\Topic)"), address))
        openThroughShell(address);
}

void openThroughShell(const QString& address) {
    std::ignore = os::shellOpen(address);
}

} // namespace classic
