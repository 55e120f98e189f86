#pragma once

#include "platform/os/Registry.h"

namespace common {

/// The value as text, a number in decimal digits. Nothing when it is missing or of another type.
std::optional<QString> QueryRegValue(const os::RegistryKey& key, const QString& name);

/// The same, and empty for nothing. Without `name` it reads the key's default value.
QString GetRegValue(os::RootKey root, const QString& subKey, const QString& name = {});

} // namespace common
