#pragma once

#include <QObject>

#include <functional>

namespace os {

/// Calls `handler` from the event loop, while `owner` lives, when the system asks the program to end: at the end of
/// the desktop session and, on Linux, at SIGTERM, SIGHUP and SIGINT. The handler saves and ends the program.
void onTermination(QObject& owner, const std::function<void()>& handler);

} // namespace os
