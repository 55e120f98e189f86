#include "platform/os/FolderLock.h"

#include "platform/os/windows/Win32.h"

#include <QCryptographicHash>

namespace os {
namespace {

/// The same however the folder was reached: in other letter case, by a short name or through a link.
QString trueNameOf(const Path& folder) {
    const HANDLE handle =
        CreateFileW(nativePath(folder).c_str(), 0, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::wstring name(UNICODE_STRING_MAX_CHARS, L'\0');
    DWORD size = 0;
    if (handle != INVALID_HANDLE_VALUE) {
        size = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), VOLUME_NAME_NT);
        CloseHandle(handle);
    }
    return (size > 0 ? QString::fromWCharArray(name.c_str()) : folder).toUpper();
}

} // namespace

FolderLock::FolderLock(const Path& folder, const QString& program) {
    // A mutex lasts while a process has it open. Its name is short, holds no path, and is seen by every user.
    const QByteArray digest = QCryptographicHash::hash(trueNameOf(folder).toUtf8(), QCryptographicHash::Sha256);
    const std::wstring name = ("Global\\" + program + '-' + digest.toHex()).toStdWString();
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    const DWORD error = GetLastError();
    // We may not open that of another user, or of a copy with administrator rights.
    heldElsewhere_ = error == ERROR_ALREADY_EXISTS || (!mutex && error == ERROR_ACCESS_DENIED);
    if (mutex)
        mark_.reset(mutex, CloseHandle);
    if (heldElsewhere_)
        mark_.reset();
}

} // namespace os
