#include "platform/ui/Boxes.h"

#include "platform/ui/Control.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {
namespace {

/// The window that a box belongs to. Without one it would come up behind a window that is always on top.
QWidget* owner() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && active->isEnabled())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isEnabled() && !window->parent() && window->windowType() != Qt::ToolTip)
            return window;
    return nullptr;
}

} // namespace

bool MsgBox(const QString& text, BoxStyle style, const QString& title) {
    const QMessageBox::Icon icon = style == BoxStyle::Plain  ? QMessageBox::NoIcon
                                   : style == BoxStyle::Stop ? QMessageBox::Critical
                                                             : QMessageBox::Warning;
    QMessageBox box(icon, title, withPlainBreaks(text), QMessageBox::Ok, owner());
    box.setTextFormat(Qt::PlainText);
    // With no window of ours on the screen, it could come up behind that of a copy which runs already.
    if (!box.parent())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (style == BoxStyle::OkCancel || style == BoxStyle::CancelByDefault)
        box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(style == BoxStyle::CancelByDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

QString InputBox(const QString& prompt, const QString& title) {
    return QInputDialog::getText(owner(), title, prompt).remove('\r').remove('\n');
}

} // namespace ui
