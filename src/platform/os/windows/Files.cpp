#include "platform/os/Files.h"

#include "platform/os/windows/Win32.h"

#include <QScopeGuard>

namespace os {
namespace {

DWORD writeToDisk(const std::wstring& file, QByteArrayView content) {
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError();
    auto closer = qScopeGuard([handle] { CloseHandle(handle); });

    for (DWORD written = 0; !content.isEmpty(); content = content.sliced(written))
        if (!WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr))
            return GetLastError();
    if (!FlushFileBuffers(handle))
        return GetLastError();
    closer.dismiss();
    return CloseHandle(handle) ? ERROR_SUCCESS : GetLastError();
}

} // namespace

QString executablePath(const Path& folder, const QString& name) {
    return QDir::toNativeSeparators(QDir(folder).filePath(name + ".exe"));
}

Path locate(const Path& folder, const QString& name) {
    return folder + '/' + QDir::fromNativeSeparators(name);
}

bool isVisibleFile(const Path& path) {
    // A missing file has every attribute.
    constexpr DWORD unseen = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (GetFileAttributesW(nativePath(path).c_str()) & unseen) == 0;
}

Outcome replaceFile(const Path& file, QByteArrayView content, const QString& scratchName) {
    const std::wstring scratch = nativePath(QFileInfo(file).path() + '/' + scratchName);
    DWORD error = writeToDisk(scratch, content);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(scratch.c_str(), nativePath(file).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error == ERROR_SUCCESS)
        return {};
    DeleteFileW(scratch.c_str());
    return writeFailure(file, errorText(error));
}

} // namespace os
