// The Windows programs under Wine. `scripts/test windows` names the Wine prefix, the programs (WINDOWS_PROGRAMS) and
// the Windows build of the program that stands in for a browser (WINDOWS_RECORDER).

#include "desktop/Desktop.h"
#include "support/Browser.h"

namespace {

using test::Desktop;

class UnderWine : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qEnvironmentVariableIsSet("WINEPREFIX")) << "run this through scripts/test windows";
        test::copyFolder(qEnvironmentVariable("WINDOWS_PROGRAMS"), windows.path());
        test::install(native.path());

        windows.write("browser.exe", test::contentOf(qEnvironmentVariable("WINDOWS_RECORDER")));
        const QString program = "\"Z:" + (windows / "browser.exe").replace('/', '\\') + '"';
        setClassValue(R"(https\shell\open\command)", program + " \"%1\"");
        setClassValue(R"(Page\shell\open\command)", program + " \"%1\"");
        setClassValue(".html", "Page");
    }

    /// Wine's server is tied to the screen that it first saw.
    void TearDown() override { test::run("wineserver", {"-k"}); }

    void setClassValue(const QString& key, const QString& value) {
        QProcess& reg = desktop.start("wine", {"reg", "add", "HKCR\\" + key, "/ve", "/d", value, "/f"});
        ASSERT_EQ(Desktop::waitForEnd(reg), 0);
    }

    /// Starts the program `name` of each build, presses Enter, clicks `exit`, and compares the two `dataFile`s.
    void visitInBothBuilds(const QString& name, QSize window, QPoint exit, const QString& dataFile) {
        const QString program = name + '/' + name;
        for (const QStringList& command :
             {QStringList{"wine", windows / program + ".exe"}, QStringList{native / program}}) {
            QProcess& process = desktop.start(command.first(), command.mid(1));
            desktop.expect(window);
            desktop.keys("Return");
            desktop.click(exit);
            EXPECT_EQ(Desktop::waitForEnd(process), 0);
        }
        EXPECT_TRUE(
            test::eventually([this] { return test::recordedArguments(windows.path()) == QStringList{address}; }));
        EXPECT_TRUE(windows.read(dataFile).contains(test::gbk(test::recordLine("932766A", "百度", address))));
        EXPECT_EQ(windows.read(dataFile), native.read(dataFile));
    }

    const QString address = "https://www.baidu.com/";
    test::Folder windows;
    test::Folder native;
    test::Browser nativeBrowser;
    Desktop desktop;
};

TEST_F(UnderWine, MorvaneOpensAnAddressAndSavesWhatTheLinuxBuildSaves) {
    visitInBothBuilds("Morvane", test::morvane::mainWindow, test::morvane::closeButton, "Morvane/DataFile/网址.wf3");
}

TEST_F(UnderWine, TavreloOpensAnAddressAndSavesWhatTheLinuxBuildSaves) {
    for (const test::Folder* folder : {&windows, &native})
        folder->write("Tavrelo/FileList.dat", test::textFile({test::recordLine("932767A", "百度", address),
                                                              test::recordLine("932767K", "€ 镕", "http://例子.cn")}));
    visitInBothBuilds("Tavrelo", test::tavrelo::mainWindow, test::tavrelo::exitButton, "Tavrelo/FileList.dat");
}

} // namespace
