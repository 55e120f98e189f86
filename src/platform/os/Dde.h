#pragma once

#include <QString>

namespace os {

struct DdeServer {
    /// The command line that starts it.
    QString command;
    QString application;
    QString topic;
};

/// Starts the server and makes one DDE request for `item`, waiting a few seconds at most. False when no server took
/// the request.
///
/// On Linux the server is the desktop's application for HTML documents, and is handed `item` to open.
[[nodiscard]] bool ddeRequest(const DdeServer& server, const QString& item);

} // namespace os
