#include "platform/os/OpenPages.h"

#include "platform/os/Files.h"
#include "platform/os/linux/BrowserTabs.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <sys/stat.h>

namespace os {
namespace {

/// A running browser keeps a symbolic link whose target ends in `separator` and its process id.
bool isRunning(const Path& lock, QChar separator) {
    const int process = QFileInfo(lock).symLinkTarget().section(separator, -1).toInt();
    return process > 0 && kill(process, 0) == 0;
}

/// When the link itself was made, to the second.
QDateTime linkTime(const Path& link) {
    struct stat status {};
    lstat(QFile::encodeName(link).constData(), &status);
    return QDateTime::fromSecsSinceEpoch(status.st_mtime);
}

QByteArray sessionIn(const Path& file) {
    const auto content = readFile(file);
    return content ? *content : QByteArray();
}

QList<OpenPage> firefoxPages(const Path& profiles) {
    QList<OpenPage> pages;
    for (const QString& name : listFolders(profiles)) {
        const Path profile = profiles + '/' + name;
        if (isRunning(profile + "/lock", '+'))
            pages << firefoxTabs(sessionIn(profile + "/sessionstore-backups/recovery.jsonlz4"));
    }
    return pages;
}

QList<OpenPage> chromiumPages(const Path& profiles) {
    const Path lock = profiles + "/SingletonLock";
    if (!isRunning(lock, '-'))
        return {};
    QList<OpenPage> pages;
    for (const QString& name : listFolders(profiles)) {
        const QDir sessions(profiles + '/' + name + "/Sessions");
        const QFileInfoList newestFirst = sessions.entryInfoList({"Session_*"}, QDir::Files, QDir::Time);
        // One lock covers all profiles. A session older than the lock is that of a profile which is not open.
        if (!newestFirst.isEmpty() && newestFirst.first().lastModified() >= linkTime(lock))
            pages << chromiumTabs(sessionIn(newestFirst.first().filePath()));
    }
    return pages;
}

} // namespace

QList<OpenPage> native::browserPages() {
    const Path config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QList<OpenPage> pages =
        firefoxPages(config + "/mozilla/firefox") + firefoxPages(QDir::homePath() + "/.mozilla/firefox");
    for (const char* browser : {"/chromium", "/google-chrome", "/microsoft-edge"})
        pages << chromiumPages(config + browser);
    return pages;
}

} // namespace os
