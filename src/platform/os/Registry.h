#pragma once

#include "platform/os/Outcome.h"

#include <variant>

/// The registry. On Linux the keys that the programs use stand for the desktop's default applications and its
/// autostart folder; no other key exists there.
namespace os {

enum class RootKey { None, ClassesRoot, CurrentUser, LocalMachine, Users, PerformanceData, CurrentConfig, DynData };

struct RegistryKey {
    RootKey root = RootKey::None;
    /// Letter case is ignored, and so is a "\" at the end.
    QString path;
};

/// A text (REG_SZ, up to its first NUL), a number (REG_DWORD), or nothing: missing, or of another type.
using RegistryValue = std::variant<std::monostate, QString, quint32>;

/// An empty `name` means the key's default value.
RegistryValue readRegistryValue(const RegistryKey& key, const QString& name);

/// The key must exist.
Outcome writeRegistryText(const RegistryKey& key, const QString& name, const QString& text);

/// Succeeds when the value is gone already.
Outcome deleteRegistryValue(const RegistryKey& key, const QString& name);

} // namespace os
