#pragma once

#include <QString>

namespace ui {

/// The part of a web page that decides its first line: the first style rules, the body's tag, the elements around the
/// first text, and the line from there on. Qt's work grows much faster than a page, so it never gets more than this:
/// a few dozen tags and a few thousand characters, found in one pass.
QString excerptOf(QStringView html);

} // namespace ui
