#include "support/Home.h"

namespace test {

Home::Home() {
    const QByteArray path = directory_.path().toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_RUNTIME_DIR", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_CONFIG_DIRS", path + "/etc");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_DATA_DIRS", path + "/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "QT_IM_MODULE",
                             "QT_SCALE_FACTOR", "http_proxy", "HTTP_PROXY", "all_proxy"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace test
