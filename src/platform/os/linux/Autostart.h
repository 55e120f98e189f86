#pragma once

#include "platform/os/Files.h"

#include <optional>

/// The entries of the user's autostart folder, which the desktop starts at log-in.
namespace os {

/// The program that the entry `name` starts; nothing when there is no such entry or it is switched off.
std::optional<Path> autostartProgram(const QString& name);
Outcome addAutostart(const QString& name, const Path& program);
Outcome removeAutostart(const QString& name);

} // namespace os
