#pragma once

#include <QString>

/// Modal boxes. Their texts are plain, never markup.
namespace ui {

enum class BoxStyle {
    Plain,
    Stop,
    Exclamation,
    /// The exclamation icon, with OK and Cancel.
    OkCancel,
    /// The same, where Enter means Cancel.
    CancelByDefault,
};

/// True when it was closed with OK.
bool MsgBox(const QString& text, BoxStyle style, const QString& title);

/// Asks for one line. Empty on Cancel.
QString InputBox(const QString& prompt, const QString& title);

} // namespace ui
