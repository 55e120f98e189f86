#pragma once

#include "platform/os/Outcome.h"

#include <QByteArray>

#include <vector>

/// The lines of a text file, as bytes, so that a line nobody changed is written back as it was read.
namespace common {

inline constexpr QByteArrayView lineEnd = "\r\n";

/// Views into `content`, without their ends. A line ends in CR LF, in LF alone, or with the file.
std::vector<QByteArrayView> splitLines(QByteArrayView content);
std::vector<QByteArrayView> nonEmptyLines(QByteArrayView content);

/// `text` as the bytes of one line. Refuses a line break and what GBK cannot hold.
os::Result<QByteArray> encodeLine(const QString& text);

/// Without the blanks at both ends. Tabs and other spaces stay.
QByteArrayView trimBlanks(QByteArrayView bytes);
QString trimBlanks(const QString& text);

} // namespace common
