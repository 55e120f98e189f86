#pragma once

#include <QString>

namespace os {

/// Makes one DDE request for `item` to a server that may have been started only a moment ago, and waits a few
/// seconds at most. False when no server took it.
///
/// On Linux `application` is a desktop application, as the registry layer names it, and is handed `item` to open.
[[nodiscard]] bool ddeRequest(const QString& application, const QString& topic, const QString& item);

} // namespace os
