#pragma once

#include "platform/os/Outcome.h"

#include <QStringList>

namespace os {

/// Starts the program `command[0]` and does not wait for it. Every further element reaches it as exactly one
/// argument; no shell sees them. Its window is asked to come up minimised with the focus, where the system lets a
/// starter ask for that.
Outcome startProgram(const QStringList& command);

/// The shell's open action: hands `address` to its default handler, in a normal window.
Outcome shellOpen(const QString& address);

/// The failure to start `program`, in the words that every system uses.
inline Outcome startFailure(const QString& program, const QString& reason) {
    return Outcome::failure("无法启动程序", program, reason);
}

} // namespace os
