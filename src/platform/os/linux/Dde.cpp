#include "platform/os/Dde.h"

#include "platform/os/Process.h"
#include "platform/os/linux/DefaultApplication.h"

namespace os {

bool ddeRequest(const DdeServer& server, const QString& item) {
    const auto browser = defaultApplicationForHtml();
    if (!browser || browser->command.first() != server.application)
        return false;
    // The browser would take this for an option, or a script for more of itself.
    if (item.startsWith('-') || browser->addressPrefix.contains(' '))
        return false;
    // One start does both jobs: the browser comes up with the address, or passes it to its running instance. After a
    // plain start of its own, Firefox drops an address that arrives while the empty window is still opening.
    return static_cast<bool>(startProgram(browser->command + QStringList{browser->addressPrefix + item}));
}

} // namespace os
