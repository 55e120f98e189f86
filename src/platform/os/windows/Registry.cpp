#include "platform/os/Registry.h"

#include "platform/os/windows/Win32.h"

#include <cstring>

namespace os {
namespace {

HKEY handleOf(RootKey root) {
    // In the order of RootKey.
    const HKEY handles[] = {nullptr,    HKEY_CLASSES_ROOT,     HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE,
                            HKEY_USERS, HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};
    return handles[static_cast<size_t>(root)];
}

/// Opens `key`, calls `use` with it and closes it. Gives the status of the opening or else of `use`.
template <typename Use>
LSTATUS withKey(const RegistryKey& key, REGSAM access, const Use& use) {
    const std::wstring path = key.path.split('\\', Qt::SkipEmptyParts).join('\\').toStdWString();
    HKEY handle = nullptr;
    LSTATUS status = RegOpenKeyExW(handleOf(key.root), path.c_str(), 0, access, &handle);
    if (status == ERROR_SUCCESS) {
        status = use(handle);
        RegCloseKey(handle);
    }
    return status;
}

Outcome outcomeOf(LSTATUS status, const RegistryKey& key, const QString& name) {
    if (status == ERROR_SUCCESS)
        return {};
    return Outcome::failure("无法修改注册表", key.path + '\\' + name, errorText(status));
}

} // namespace

RegistryValue readRegistryValue(const RegistryKey& key, const QString& name) {
    const std::wstring valueName = name.toStdWString();
    DWORD type = REG_NONE;
    std::wstring data;
    const LSTATUS status = withKey(key, KEY_QUERY_VALUE, [&](HKEY handle) {
        DWORD size = 0;
        RegQueryValueExW(handle, valueName.c_str(), nullptr, nullptr, nullptr, &size);
        // With room for a NUL, which the registry does not promise.
        data.resize(size / sizeof(wchar_t) + 2);
        return RegQueryValueExW(handle, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    });
    if (status == ERROR_SUCCESS && type == REG_SZ)
        return QString::fromWCharArray(data.c_str());
    if (status == ERROR_SUCCESS && type == REG_DWORD) {
        quint32 number = 0;
        std::memcpy(&number, data.data(), sizeof number);
        return number;
    }
    return {};
}

Outcome writeRegistryText(const RegistryKey& key, const QString& name, const QString& text) {
    const std::wstring data = text.toStdWString();
    const LSTATUS status = withKey(key, KEY_SET_VALUE, [&](HKEY handle) {
        return RegSetValueExW(handle, name.toStdWString().c_str(), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(data.c_str()),
                              static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    });
    return outcomeOf(status, key, name);
}

Outcome deleteRegistryValue(const RegistryKey& key, const QString& name) {
    const LSTATUS status =
        withKey(key, KEY_SET_VALUE, [&](HKEY handle) { return RegDeleteValueW(handle, name.toStdWString().c_str()); });
    return outcomeOf(status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status, key, name);
}

} // namespace os
