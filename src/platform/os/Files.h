#pragma once

#include "platform/os/Outcome.h"

#include <QByteArray>
#include <QStringList>

namespace os {

/// An absolute path with "/" between its parts.
using Path = QString;

/// The folder of the running executable.
Path programFolder();

/// Where the program `name` lies in `folder`, spelled as the system spells a program's path.
QString executablePath(const Path& folder, const QString& name);

/// The path of `name` below `folder`, found as Windows finds it: "\" separates, and letter case is ignored.
/// What does not exist yet is spelled as given.
Path locate(const Path& folder, const QString& name);

bool exists(const Path& path);
bool isFile(const Path& path);
/// A file that is neither hidden nor a system file.
bool isVisibleFile(const Path& path);

/// Whether Windows can hold `name` as the name of an ordinary file. The answer is the same on every system.
bool isPlainFileName(const QString& name);

/// The names that match one of `patterns`, in alphabetical order. Letter case counts for neither.
QStringList listFiles(const Path& folder, const QStringList& patterns);
QStringList listFolders(const Path& folder);

/// Succeeds when the folder is there already.
Outcome makeFolder(const Path& folder);

Result<QByteArray> readFile(const Path& file);

/// Writes a scratch file beside `file`, flushes it to the disk and renames it over `file`. Whatever happens,
/// `file` is the whole old one or the whole new one. A read-only file is not replaced.
Outcome replaceFile(const Path& file, QByteArrayView content, const QString& scratchName = "saving.new");

/// Succeeds when the file is gone already.
Outcome removeFile(const Path& file);

/// The failure to write `file`, in the words that every writer uses.
Outcome writeFailure(const Path& file, const QString& reason);
/// The failure to read `file`, likewise.
Outcome readFailure(const Path& file, const QString& reason);

} // namespace os
