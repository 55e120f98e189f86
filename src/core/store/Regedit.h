#pragma once

#include "core/store/System.h"
#include "platform/os/Registry.h"

/// Morvane's two uses of the registry: starting with the system, and finding the program that opens an address.
namespace core::Regedit {

os::RootKey RootKeyFromName(const QString& name);
/// Splits a key text such as "HKEY_CURRENT_USER\Software" into its root and its path.
os::Result<os::RegistryKey> SplitKeyPath(const QString& keyText);

/// The value without blanks at its ends; "Error" when it cannot be read; empty when the key text names no root.
QString ReadRegString(const QString& keyText, const QString& name);
os::Outcome WriteRegString(const QString& keyText, const QString& name, const QString& value);

bool startsWithSystem();
os::Outcome setStartWithSystem(const System& system, bool wanted);

struct [[nodiscard]] Launch {
    os::Outcome outcome;
    /// The failure is only that the text is no address.
    bool notAnAddress = false;
};

/// Starts the program that is registered for the address's scheme. Where none is, nothing happens.
Launch OpenUrl(const System& system, const QString& address);

/// The program and its arguments for a registered command. Empty when the command has no place for an address.
os::Result<QStringList> commandFor(const QString& registered, const QString& address);

} // namespace core::Regedit
