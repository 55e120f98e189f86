#pragma once

#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"

#include <QTimer>

#include <utility>

class QMenu;

namespace test {

/// Works a program's windows with the mouse and the keyboard, and deals with the boxes and menus that come up.
/// Mouse events go to the window, so whatever lies in front of a control takes them, as it would for a person.
class User {
public:
    User();

    void moveOver(const ui::Control& control);
    void press(const ui::Control& control, Qt::MouseButton button = Qt::LeftButton);
    void releaseOver(const ui::Control& control, Qt::MouseButton button = Qt::LeftButton);
    void click(const ui::Control& control);
    /// At a pixel of a window or a box.
    void moveTo(QWidget& widget, QPoint point);
    void clickAt(QWidget& widget, QPoint point);
    /// Downwards for more than zero. A notch is 120.
    void turnWheel(QWidget& widget, QPoint point, int angle);

    void clickRow(const ui::ListBox& list, int row);
    void doubleClickRow(const ui::ListBox& list, int row);
    /// In the list that has just dropped down.
    void pickEntry(int entry);

    /// Replaces the box's text, as an input method would enter it.
    void enter(const ui::TextBox& box, const QString& text);
    void pressEnter(const ui::Control& focused);

    /// Clicks `button` and answers the input box that comes up.
    void clickAndAnswer(const ui::Control& button, const QString& answer);
    /// Clicks `button` and picks an item, by the captions on the way to it, from the menu that comes up.
    void choose(const ui::Control& button, const QStringList& path);
    /// Clicks `button`, reads the menu and closes it. A ticked item's caption begins with "*".
    QStringList readMenu(const ui::Control& button);

    /// The message boxes since the last call, each as "title: text".
    QStringList messages() { return std::exchange(messages_, {}); }
    /// Whether a question gets OK or Cancel.
    bool agrees = true;
    /// Closes message boxes with Enter, whatever they ask.
    bool takesDefault = false;

private:
    void attend();
    void useMenu(QMenu& menu);

    QTimer attention_;
    QStringList messages_;
    QString answer_;
    QStringList menuPath_;
    QStringList menuRead_;
};

QStringList rowsOf(const auto& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.text(row);
    return texts;
}

} // namespace test
