#include "core/store/Regedit.h"
#include "support/Browser.h"
#include "support/linux/DefaultBrowser.h"

#include <QFile>

#include <gio/gdesktopappinfo.h>

namespace {

using test::succeeded;

TEST(DesktopEntry, TheBrowsersOwnArgumentsAreKept) {
    const test::Browser browser;
    test::registerDesktopEntry('"' + browser.program() + R"(" --profile "my profile" %i --url=%U)");
    core::System system("/nowhere");
    system.NewsOnline = true;
    EXPECT_TRUE(succeeded(core::Regedit::OpenUrl(system, "HTTPS://a b").outcome));
    EXPECT_EQ(browser.waitForAddresses(3), (QStringList{"--profile", "my profile", "--url=HTTPS://a b"}));
}

TEST(DesktopEntry, ABrowserThatCannotStartIsReported) {
    const test::Browser browser;
    test::writeFile(browser.program(), "#!/no/such/interpreter\n");
    core::System system("/nowhere");
    system.NewsOnline = true;
    EXPECT_TRUE(core::Regedit::OpenUrl(system, "http://a").outcome.message().contains(browser.program()));
}

TEST(DesktopEntry, AutostartStartsTheProgramFromAnAwkwardFolder) {
    const test::Folder folder;
    const os::Path programFolder = folder / R"(100% "$HOME" `x`)";
    ASSERT_TRUE(succeeded(os::makeFolder(programFolder)));
    ASSERT_TRUE(QFile::copy(ARGUMENT_RECORDER, programFolder + "/Morvane"));
    ASSERT_TRUE(succeeded(core::Regedit::setStartWithSystem(core::System(programFolder), true)));

    const QByteArray file = qgetenv("XDG_CONFIG_HOME") + "/autostart/Morvane.desktop";
    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(file.constData());
    ASSERT_TRUE(entry && g_app_info_launch(G_APP_INFO(entry), nullptr, nullptr, nullptr));
    EXPECT_TRUE(test::eventually([&] { return !os::listFiles(programFolder, {"*.started"}).isEmpty(); }));
}

} // namespace
