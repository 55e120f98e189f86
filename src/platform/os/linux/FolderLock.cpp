#include "platform/os/FolderLock.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>

namespace os {

FolderLock::FolderLock(const Path& folder, const QString& program) {
    // Its descriptor is closed when a program is started.
    DIR* opened = opendir(QFile::encodeName(folder).constData());
    if (!opened)
        return;
    mark_.reset(opened, closedir);

    // A folder takes only shared locks, so we set ours, on the program's own byte, and then look for another. In this
    // order two copies never both go on.
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_start = qChecksum(program.toUtf8());
    lock.l_len = 1;
    if (fcntl(dirfd(opened), F_OFD_SETLK, &lock) != 0)
        return;
    lock.l_type = F_WRLCK;
    heldElsewhere_ = fcntl(dirfd(opened), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    if (heldElsewhere_)
        mark_.reset();
}

} // namespace os
