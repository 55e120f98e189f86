#pragma once

#include "platform/os/Files.h"

#include <QHash>

namespace core {

/// The hosts that the installation chooses, from Hosts.ini.
class Hosts {
public:
    /// A missing file or key means the shipped value.
    explicit Hosts(const os::Path& file);

    /// Empty when it is not set.
    QString value(const QString& key) const { return values_.value(key); }

    /// `pattern` with every "{Key}" replaced by that key's value. Fails, naming the key, when one is not set.
    os::Result<QString> fillIn(const QString& pattern) const;

private:
    QHash<QString, QString> values_;
};

} // namespace core
