#pragma once

#include "platform/os/OpenPages.h"

/// The open tabs in the files that browsers keep for restoring a session. A file that is half written or of an
/// unknown version gives what can be read of it, or nothing.
namespace os {

/// From a Firefox "recovery.jsonlz4".
QList<OpenPage> firefoxTabs(const QByteArray& session);

/// From a Chromium "Session_*".
QList<OpenPage> chromiumTabs(const QByteArray& session);

} // namespace os
