#pragma once

#include <QStringList>

#include <optional>

namespace os {

/// An application that the desktop opens some kind of thing with.
struct DefaultApplication {
    /// The program, by its full path, and the arguments that come before the address.
    QStringList command;
    /// What stands before the address within its own argument, such as "--url=". Mostly empty.
    QString addressPrefix;
};

std::optional<DefaultApplication> defaultApplicationForScheme(const QString& scheme);
std::optional<DefaultApplication> defaultApplicationForHtml();

} // namespace os
