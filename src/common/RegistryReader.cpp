/*
 * Looks up a registry value and turns a string or a number into text, so that callers need not
 * tell the two apart.
 */
#include "common/RegistryReader.h"

namespace common {

std::optional<QString> QueryRegValue(const os::RegistryKey& key, const QString& name) {
    const os::RegistryValue value = os::readRegistryValue(key, name);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<quint32>(&value))
        return QString::number(*number);
    // Reached for a missing value and for other types alike.
    return std::nullopt;
}

QString GetRegValue(os::RootKey root, const QString& subKey, const QString& name) {
    return QueryRegValue({root, subKey}, name).value_or(QString());
}

} // namespace common
