#include "platform/os/Dde.h"

#include "platform/os/Process.h"
#include "platform/os/linux/DefaultApplication.h"

namespace os {

bool ddeRequest(const QString& application, const QString& /*topic*/, const QString& item) {
    const auto browser = defaultApplicationForHtml();
    // The browser would take an item that begins with "-" for an option.
    if (!browser || browser->command.first() != application || item.startsWith('-') ||
        browser->addressPrefix.contains(' '))
        return false;
    return static_cast<bool>(startProgram(browser->command + QStringList{browser->addressPrefix + item}));
}

} // namespace os
