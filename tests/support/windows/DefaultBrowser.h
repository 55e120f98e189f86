#pragma once

#include <QString>

namespace test {

/// Sets the default value of a key under HKEY_CLASSES_ROOT, creating the key.
void setClassValue(const QString& key, const QString& value);

} // namespace test
