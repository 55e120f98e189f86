#pragma once

#include <QDir>
#include <QString>

#include <windows.h>

#include <string>

namespace os {

inline std::wstring nativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

/// The system's words for an error code.
inline QString errorText(DWORD code) {
    return qt_error_string(static_cast<int>(code));
}

} // namespace os
