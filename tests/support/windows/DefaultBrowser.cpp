#include "support/windows/DefaultBrowser.h"

#include "support/Browser.h"

#include <windows.h>

namespace test {

void setClassValue(const QString& key, const QString& value) {
    const std::wstring data = value.toStdWString();
    EXPECT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.toStdWString().c_str(), nullptr, REG_SZ, data.c_str(),
                              (data.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
}

void registerBrowser(const os::Path& program) {
    for (const QString name : {"http", "https", "ftp", "TestDocument"}) {
        // With the DDE values of whoever was registered before.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (name + "\\shell").toStdWString().c_str());
        setClassValue(name + R"(\shell\open\command)", '"' + program + "\" \"%1\"");
    }
    setClassValue(".html", "TestDocument");
}

} // namespace test
