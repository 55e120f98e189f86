#include "app/Morvane.h"
#include "platform/ui/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    QApplication::setWindowIcon(ui::Picture::builtIn("morvane/icon.png").pixmap());
    app::Morvane morvane(os::programFolder(), ui::endProgram);
    return morvane.start() ? application.run() : 1;
}
