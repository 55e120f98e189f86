#include "classic/FrmMain.h"
#include "platform/os/Termination.h"
#include "platform/ui/Application.h"

#include <QIcon>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    QApplication::setWindowIcon(ui::Picture::builtIn("tavrelo/icon.png").pixmap());
    classic::FrmMain tavrelo(os::programFolder(), ui::endProgram);
    os::onTermination(tavrelo.form.surface(), {.save = [&] { return static_cast<bool>(tavrelo.store.SaveList()); },
                                               .close = [&] { return tavrelo.Unload(); }});
    tavrelo.Load();
    return application.run();
}
