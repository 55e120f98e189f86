// The floor for starting up: the least that a Qt program with Chinese text can do.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel label("网址", nullptr, Qt::FramelessWindowHint);
    label.resize(395, 363);
    label.move(label.screen()->geometry().center() - label.rect().center());
    label.show();
    return QApplication::exec();
}
