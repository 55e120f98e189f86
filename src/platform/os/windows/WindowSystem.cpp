#include "platform/os/WindowSystem.h"

namespace os {

void chooseWindowSystem() {
    // Windows has only the one.
}

QString interfaceFontFamily() {
    return "Microsoft YaHei";
}

void keepOutOfTaskBar(const QWindow& /*window*/) {
    // The task bar never lists a tool window.
}

} // namespace os
