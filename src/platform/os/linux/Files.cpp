#include "platform/os/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

QString spellingOnDisk(const Path& folder, const QString& name) {
    if (exists(folder + '/' + name))
        return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

/// Zero, or the error's number. The new file gets the permissions of `model`, if there is such a file.
int writeToDisk(const QByteArray& file, QByteArrayView content, const QByteArray& model) {
    unlink(file.constData());
    const int descriptor = open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return errno;
    auto closer = qScopeGuard([&] { close(descriptor); });

    struct stat old {};
    if (stat(model.constData(), &old) == 0)
        fchmod(descriptor, old.st_mode & ACCESSPERMS);
    while (!content.isEmpty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0)
            content = content.sliced(written);
        else if (errno != EINTR)
            return errno;
    }
    if (fsync(descriptor) != 0)
        return errno;
    // Some file systems tell of a failed write only here.
    closer.dismiss();
    return close(descriptor) == 0 ? 0 : errno;
}

/// A rename lasts through a power cut only once its folder is flushed. Not every file system can do that.
void flushFolder(const Path& folder) {
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

QString executablePath(const Path& folder, const QString& name) {
    return folder + '/' + name;
}

Path locate(const Path& folder, const QString& name) {
    Path path = folder;
    for (const QString& part : QString(name).replace('\\', '/').split('/', Qt::SkipEmptyParts))
        path += '/' + spellingOnDisk(path, part);
    return path;
}

bool isVisibleFile(const Path& path) {
    return isFile(path);
}

Outcome replaceFile(const Path& file, QByteArrayView content, const QString& scratchName) {
    // Through a symbolic link, the file it points to is replaced and the link stays.
    const QFileInfo real(exists(file) ? QFileInfo(file).canonicalFilePath() : file);
    const QByteArray target = QFile::encodeName(real.filePath());
    const QByteArray scratch = QFile::encodeName(real.path() + '/' + scratchName);
    if (real.exists() && !real.isWritable())
        return writeFailure(file, qt_error_string(EACCES));

    int error = writeToDisk(scratch, content, target);
    if (error == 0 && rename(scratch.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        unlink(scratch.constData());
        return writeFailure(file, qt_error_string(error));
    }
    flushFolder(real.path());
    return {};
}

} // namespace os
