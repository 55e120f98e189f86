#pragma once

#include "platform/os/Outcome.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace os {

struct HttpResponse {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    /// Where the page was found, after redirections.
    QUrl address;
};

/// Starts a GET and returns at once; `done` is called from the event loop. A response of any status is a success.
/// One that takes more than 5 seconds or 4 MiB is a failure. Destroying the returned object abandons the request.
[[nodiscard]] std::unique_ptr<QObject> startHttpGet(const QUrl& address,
                                                    const std::function<void(const Result<HttpResponse>&)>& done);

/// The same, and waits for it.
Result<HttpResponse> httpGet(const QUrl& address);

} // namespace os
