#pragma once

#include "platform/os/Outcome.h"

/// Morvane's message boxes and input box.
namespace core {

inline constexpr const char* programTitle = "Tavrelo 2005";

/// With the exclamation icon.
void warn(const QString& text);
/// Without an icon, under the program's title.
void inform(const QString& text);
/// Warns of a failure; says nothing of a success.
void report(const os::Outcome& outcome);

[[nodiscard]] bool confirm(const QString& question, const QString& title);

/// Empty when the user cancels.
QString ask(const QString& prompt);

} // namespace core
