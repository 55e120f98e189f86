#pragma once

#include "platform/os/Files.h"

/// The format of Options.ini, Hosts.ini and skin.ini.
///
/// The reader scans characters, not lines, and the files in use rely on what follows from that: names are matched
/// exactly, blanks included; a line without "=" becomes the beginning of the next key; and the search for a key
/// runs on into later sections.
namespace core::OpenIniFile {

/// A file read once, for looking up many keys.
class Reader {
public:
    explicit Reader(const os::Path& file);
    std::optional<QString> value(const QString& section, const QString& key) const;

private:
    QString text_;
};

/// Nothing when the file, the section or the key is missing. For Options.ini and the current skin that is fatal.
std::optional<QString> ReadIniValue(const os::Path& file, const QString& section, const QString& key);

/// Empty when the file, the section or the key is missing.
QString TryReadIniValue(const os::Path& file, const QString& section, const QString& key);

/// Replaces the key's line, or adds it at the end of the file. Every other line stays as it is.
os::Outcome WriteIniValue(const os::Path& file, const QString& section, const QString& key, const QString& value);

/// Whether Options.ini can take `value` and still be read and written rightly afterwards.
bool canHold(const QString& value);

} // namespace core::OpenIniFile
