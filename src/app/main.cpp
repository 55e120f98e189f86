#include "app/Morvane.h"
#include "platform/ui/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/morvane/icon.png"));
    app::Morvane morvane(os::programFolder(), ui::endProgram);
    return morvane.start() ? application.run() : 1;
}
