#include "support/User.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

namespace test {
namespace {

void send(QTest::MouseAction action, QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget& window = *widget.window();
    ASSERT_TRUE(widget.isVisible()) << "nobody can use what is hidden";
    ASSERT_TRUE(window.rect().contains(widget.mapTo(&window, point))) << "nobody can use what lies outside";
    QTest::mouseEvent(action, window.windowHandle(), button, {}, widget.mapTo(&window, point));
}

/// A little below the top: the lower part of the compact window's buttons lies behind its drag strip.
QPoint spotOn(const ui::Control& control) {
    const QRect area = control.areaInWidget();
    return {area.center().x(), area.top() + std::min(area.height() / 2, 14)};
}

void sendToRow(QTest::MouseAction action, QListView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    send(QTest::MouseMove, *view.viewport(), view.visualRect(index).center(), Qt::NoButton);
    send(action, *view.viewport(), view.visualRect(index).center());
}

} // namespace

User::User() {
    QObject::connect(&attention_, &QTimer::timeout, [this] { attend(); });
    attention_.start(1);
}

void User::attend() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages_ << box->windowTitle() + ": " + box->text();
        if (takesDefault)
            return QTest::keyClick(box, Qt::Key_Return);
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        QTest::mouseClick(cancel && !agrees ? cancel : box->button(QMessageBox::Ok), Qt::LeftButton);
    } else if (auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        question->setTextValue(std::exchange(answer_, {}));
        QTest::keyClick(question, agrees ? Qt::Key_Return : Qt::Key_Escape);
    } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        useMenu(*menu);
    }
}

void User::useMenu(QMenu& menu) {
    const QString wanted = menuPath_.isEmpty() ? QString() : menuPath_.takeFirst();
    menuRead_.clear();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        menuRead_ << (action->isChecked() ? "*" : "") + action->text();
        if (action->text() == wanted) {
            menu.setActiveAction(action);
            if (!action->menu())
                QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    }
    EXPECT_TRUE(wanted.isEmpty()) << "no item " << wanted.toStdString();
    menu.close();
}

void User::moveTo(QWidget& widget, QPoint point) {
    send(QTest::MouseMove, widget, point, Qt::NoButton);
}

void User::clickAt(QWidget& widget, QPoint point) {
    moveTo(widget, point);
    send(QTest::MouseClick, widget, point);
}

void User::turnWheel(QWidget& widget, QPoint point, int angle) {
    QWheelEvent turn(widget.mapTo(widget.window(), point), widget.mapToGlobal(point), {}, {0, -angle}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.window()->windowHandle(), &turn);
}

void User::moveOver(const ui::Control& control) {
    // Qt drops a movement that ends where the last one did.
    moveTo(control.widget(), spotOn(control) + QPoint(1, 0));
    moveTo(control.widget(), spotOn(control));
}

void User::press(const ui::Control& control, Qt::MouseButton button) {
    send(QTest::MousePress, control.widget(), spotOn(control), button);
}

void User::releaseOver(const ui::Control& control, Qt::MouseButton button) {
    send(QTest::MouseRelease, control.widget(), spotOn(control), button);
}

void User::click(const ui::Control& control) {
    clickAt(control.widget(), spotOn(control));
}

void User::clickRow(const ui::ListBox& list, int row) {
    sendToRow(QTest::MouseClick, static_cast<QListView&>(list.widget()), row);
}

void User::doubleClickRow(const ui::ListBox& list, int row) {
    sendToRow(QTest::MouseDClick, static_cast<QListView&>(list.widget()), row);
}

void User::pickEntry(int entry) {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup) << "no list has dropped down";
    auto* view = popup->findChild<QListView*>();
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

void User::enter(const ui::TextBox& box, const QString& text) {
    click(box);
    QTest::keyClick(&box.widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box.widget(), Qt::Key_Delete);
    QInputMethodEvent entered;
    entered.setCommitString(text);
    QApplication::sendEvent(&box.widget(), &entered);
}

void User::pressEnter(const ui::Control& focused) {
    QTest::keyClick(&focused.widget(), Qt::Key_Return);
}

void User::clickAndAnswer(const ui::Control& button, const QString& answer) {
    answer_ = answer;
    click(button);
}

void User::choose(const ui::Control& button, const QStringList& path) {
    menuPath_ = path;
    click(button);
    EXPECT_TRUE(menuPath_.isEmpty()) << "no menu came up";
}

QStringList User::readMenu(const ui::Control& button) {
    menuRead_.clear();
    choose(button, {});
    return menuRead_;
}

} // namespace test
