#include "support/Browser.h"

#include <QFile>

namespace test {

Browser::Browser() : program_(os::executablePath(folder_.path(), "browser")) {
    EXPECT_TRUE(QFile::copy(ARGUMENT_RECORDER, program_));
    registerBrowser(program_);
}

QStringList recordedArguments(const os::Path& folder) {
    QStringList arguments;
    for (const QString& start : os::listFiles(folder, {"*.started"}))
        arguments << QString(contentOf(folder + '/' + start)).split('\n', Qt::SkipEmptyParts);
    return arguments;
}

QStringList Browser::waitForAddresses(int count) const {
    EXPECT_TRUE(eventually([&] { return addresses().size() >= count; }));
    return addresses();
}

} // namespace test
