#include "support/linux/DefaultBrowser.h"

#include "support/Browser.h"

namespace test {

void registerDesktopEntry(const QString& exec) {
    writeFile(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/browser.desktop",
              "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec.toUtf8() + '\n');
    QByteArray defaults = "[Default Applications]\n";
    for (const QByteArray type :
         {"x-scheme-handler/http", "x-scheme-handler/https", "x-scheme-handler/ftp", "text/html"})
        defaults += type + "=browser.desktop\n";
    writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list", defaults);
}

void registerBrowser(const os::Path& program) {
    registerDesktopEntry('"' + program + "\" %u");
}

} // namespace test
