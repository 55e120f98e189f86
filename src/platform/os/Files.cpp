#include "platform/os/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace os {
namespace {

Outcome failureOn(const QString& what, const Path& path, const QString& reason) {
    return Outcome::failure(what, QDir::toNativeSeparators(path), reason);
}

bool isDeviceName(const QString& name) {
    const QString stem = name.section('.', 0, 0).trimmed().toUpper();
    if (stem.size() == 4 && (stem.startsWith("COM") || stem.startsWith("LPT")))
        return stem[3].isDigit();
    return QStringList{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}.contains(stem);
}

} // namespace

Path programFolder() {
    return QCoreApplication::applicationDirPath();
}

bool exists(const Path& path) {
    return QFileInfo::exists(path);
}

bool isFile(const Path& path) {
    return QFileInfo(path).isFile();
}

bool isPlainFileName(const QString& name) {
    constexpr qsizetype longestName = 255;
    const auto isForbidden = [](QChar c) { return c < u' ' || QStringView(u"<>:\"/\\|?*").contains(c); };
    return !name.isEmpty() && name.toUtf8().size() <= longestName && std::ranges::none_of(name, isForbidden) &&
           !name.endsWith('.') && !name.endsWith(' ') && !isDeviceName(name);
}

QStringList listFiles(const Path& folder, const QStringList& patterns) {
    // Hidden ones too: a name that begins with a dot is an ordinary name on Windows.
    QStringList names = QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    names.removeIf([&](const QString& name) { return !isVisibleFile(folder + '/' + name); });
    return names;
}

QStringList listFolders(const Path& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

Outcome makeFolder(const Path& folder) {
    if (QDir().mkpath(folder))
        return {};
    return failureOn("无法创建文件夹", folder, exists(folder) ? "已有同名的文件" : qt_error_string());
}

Result<QByteArray> readFile(const Path& file) {
    // A pipe or a device might never come to an end.
    if (exists(file) && !isFile(file))
        return readFailure(file, "这不是普通的文件");
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return readFailure(file, source.errorString());
    QByteArray content = source.readAll();
    if (source.error() != QFile::NoError)
        return readFailure(file, source.errorString());
    return content;
}

Outcome removeFile(const Path& file) {
    QFile victim(file);
    if (victim.remove() || !exists(file))
        return {};
    return failureOn("无法删除文件", file, victim.errorString());
}

Outcome writeFailure(const Path& file, const QString& reason) {
    return failureOn("无法保存文件", file, reason);
}

Outcome readFailure(const Path& file, const QString& reason) {
    return failureOn("无法读取文件", file, reason);
}

} // namespace os
