#include "platform/os/Termination.h"

#include <QGuiApplication>

namespace os {

void onTermination(QObject& owner, const std::function<void()>& handler) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &owner, handler);
}

} // namespace os
