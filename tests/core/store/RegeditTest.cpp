#include "core/store/Regedit.h"
#include "support/Browser.h"
#include "support/Support.h"

namespace {

using namespace core::Regedit;
using test::succeeded;

const QString hostile = R"(http://a/ b" --evil $(touch x) `y` ;&| %PATH% 中文\)";

TEST(Launch, TheAddressIsOneArgumentOfTheRegisteredCommand) {
    const std::pair<QString, QStringList> cases[] = {
        {R"("C:\My Programs\b.exe" -nohome "%1")", {R"(C:\My Programs\b.exe)", hostile}},
        {R"(b.exe -url "%1" -more)", {"b.exe", "-url", hostile}},
        {"b.exe --url=%1", {"b.exe", "--url=" + hostile}},
        {"b.exe -nohome", {}},
        {"", {}},
    };
    for (const auto& [registered, command] : cases)
        EXPECT_EQ(*commandFor(registered, hostile), command);

    for (const char* malformed : {R"("b.exe %1)", "%1", R"("" %1)", R"(sh -c "b %1")"})
        EXPECT_FALSE(commandFor(malformed, hostile)) << malformed;
}

TEST(Launch, TheDefaultBrowserGetsOnlyWhatMayBeOpened) {
    const test::Browser browser;
    const test::Folder folder;
    core::System system(folder.path());
    EXPECT_EQ(OpenUrl(system, "http://offline").outcome.message(), "不能连接网络，请检查后重启本软件！");

    system.NewsOnline = true;
    EXPECT_EQ(OpenUrl(system, "example.com").outcome.message(), "没有有效的URL连接");
    for (const char* unregistered : {"madeup://a", "http\\://a", "text/html:a", ":a"})
        EXPECT_TRUE(succeeded(OpenUrl(system, unregistered).outcome));

    EXPECT_TRUE(succeeded(OpenUrl(system, hostile).outcome));
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{hostile});
}

TEST(Registry, TheRunValueIsWrittenReadAndDeleted) {
    const test::Folder folder;
    const core::System system(folder.path());
    const QString runKey = R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run)";
    EXPECT_FALSE(startsWithSystem());

    EXPECT_TRUE(succeeded(setStartWithSystem(system, true)));
    EXPECT_EQ(ReadRegString(runKey, "Morvane"), os::executablePath(folder.path(), "Morvane"));

    EXPECT_TRUE(succeeded(setStartWithSystem(system, false)));
    EXPECT_EQ(ReadRegString(runKey, "Morvane"), "Error");
}

TEST(Registry, AWriteToABadKeyFails) {
    EXPECT_EQ(WriteRegString("hkey_users\\a", "n", "v").message(), "Incorrect Format:\n\nhkey_users\\a");
    EXPECT_FALSE(WriteRegString("HKEY_Users\\a", "n", "v"));
    EXPECT_FALSE(WriteRegString("HKEY_CURRENT_USER\\No\\Such\\Key", "n", "v"));
}

} // namespace
