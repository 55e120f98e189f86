#include "app/Morvane.h"
#include "platform/os/Termination.h"
#include "platform/ui/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    QApplication::setWindowIcon(ui::Picture::builtIn("morvane/icon.png").pixmap());
    app::Morvane morvane(os::programFolder(), ui::endProgram);
    if (!morvane.start())
        return 1;
    os::onTermination(morvane.main.form.surface(),
                      {.save = [&] { return static_cast<bool>(morvane.program.store.saveUnsaved()); },
                       .close = [&] { return morvane.main.close(); }});
    return application.run();
}
