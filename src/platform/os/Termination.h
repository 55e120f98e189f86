#pragma once

#include <QObject>

#include <functional>

namespace os {

/// What a program does when its end comes from outside.
struct Termination {
    /// Saves, and touches no window. False when that has failed.
    std::function<bool()> save;
    /// What the close button does. False when the program stays.
    std::function<bool()> close;
};

/// Holds while `owner` lives; call it once.
///
/// Before the desktop session ends it saves. If that fails it closes, and a program that stays calls the end off.
/// On Linux it also closes at SIGTERM, SIGHUP and SIGINT, and saves when the display has gone.
void onTermination(QObject& owner, const Termination& program);

/// What each system adds to the end of the session.
namespace native {
void onTermination(QObject& owner, const Termination& program);
} // namespace native

} // namespace os
