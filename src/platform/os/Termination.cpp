#include "platform/os/Termination.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace os {

void onTermination(QObject& owner, const Termination& program) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &owner, [program](QSessionManager& session) {
        if (!program.save() && session.allowsErrorInteraction() && !program.close())
            session.cancel();
    });
    native::onTermination(owner, program);
}

} // namespace os
