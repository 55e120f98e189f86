#include "classic/Launch.h"

#include "common/RegistryReader.h"
#include "platform/os/Dde.h"
#include "platform/os/Process.h"

#include <QRegularExpression>

#include <tuple>

namespace classic {
namespace {

/// "%1", "%L", "%*" and their kin; not a variable such as "%TEMP%".
bool holdsPlaceholder(const QString& command) {
    static const QRegularExpression placeholder(R"(%[\w*](?!\w))");
    return command.contains(placeholder);
}

} // namespace

void LJWEB(const QString& address) {
    const auto classValue = [](const QString& key) { return common::GetRegValue(os::RootKey::ClassesRoot, key); };
    const QString htmlClass = classValue(".html");
    const QString open = htmlClass + R"(\shell\open)";
    const os::DdeServer browser{.command = classValue(open + R"(\command)"),
                                .application = classValue(open + R"(\ddeexec\Application)"),
                                .topic = classValue(open + R"(\ddeexec\Topic)")};
    if (htmlClass.isEmpty() || browser.command.isEmpty())
        return;
    if (holdsPlaceholder(browser.command) || !os::ddeRequest(browser, address))
        openThroughShell(address);
}

void openThroughShell(const QString& address) {
    std::ignore = os::shellOpen(address);
}

} // namespace classic
