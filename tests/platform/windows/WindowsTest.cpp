#include "classic/Launch.h"
#include "common/RegistryReader.h"
#include "core/store/Regedit.h"
#include "platform/os/OpenPages.h"
#include "platform/os/Process.h"
#include "platform/os/windows/Win32.h"
#include "support/Browser.h"
#include "support/windows/DefaultBrowser.h"

#include <QThread>

#include <ddeml.h>

#include <future>

namespace {

using test::setClassValue;
using test::succeeded;

/// Serves the topic "Open" of the application "TestBrowser" from a thread of its own, and keeps the item asked for.
class DdeServer {
public:
    DdeServer() {
        std::promise<void> listening;
        thread_.reset(QThread::create([&] { serve(listening); }));
        thread_->start();
        listening.get_future().wait();
    }

    /// Stops serving.
    QStringList items() {
        thread_->requestInterruption();
        thread_->wait();
        return items_;
    }

private:
    static void serve(std::promise<void>& listening) {
        DdeInitializeW(&instance_, answer, APPCLASS_STANDARD, 0);
        DdeNameService(instance_, DdeCreateStringHandleW(instance_, L"TestBrowser", CP_WINUNICODE), nullptr,
                       DNS_REGISTER);
        listening.set_value();
        while (!QThread::currentThread()->isInterruptionRequested()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&message);
        }
        DdeUninitialize(instance_);
    }

    static QString textOf(HSZ name) {
        wchar_t text[256] = {};
        DdeQueryStringW(instance_, name, text, std::size(text), CP_WINUNICODE);
        return QString::fromWCharArray(text);
    }

    static HDDEDATA CALLBACK answer(UINT type, UINT format, HCONV, HSZ topic, HSZ item, HDDEDATA, ULONG_PTR,
                                    ULONG_PTR) {
        if (type == XTYP_CONNECT)
            return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(textOf(topic) == "Open"));
        if (type != XTYP_REQUEST)
            return nullptr;
        items_ << textOf(item);
        BYTE reply[] = "1";
        return DdeCreateDataHandle(instance_, reply, sizeof reply, 0, item, format, 0);
    }

    // The callback has no place for an object.
    static inline DWORD instance_ = 0;
    static inline QStringList items_;
    std::unique_ptr<QThread> thread_;
};

/// As the browsers did that spoke DDE. `arguments` follow the program in its command.
void registerForDde(const test::Browser& browser, const QString& arguments) {
    setClassValue(R"(TestDocument\shell\open\command)", '"' + browser.program() + "\" " + arguments);
    setClassValue(R"(TestDocument\shell\open\ddeexec\Application)", "TestBrowser");
    setClassValue(R"(TestDocument\shell\open\ddeexec\Topic)", "Open");
}

TEST(Dde, TheServerReceivesTheAddressAndTheShellDoesNot) {
    const test::Browser browser;
    registerForDde(browser, "-profile=100%20%USERNAME%");
    DdeServer server;
    classic::LJWEB("ftp://例子.cn/a b");
    EXPECT_EQ(server.items(), QStringList{"ftp://例子.cn/a b"});

    classic::openThroughShell("http://later");
    EXPECT_THAT(browser.waitForAddresses(2),
                testing::UnorderedElementsAre("-profile=100%20%USERNAME%", "http://later"));
}

TEST(Dde, ACommandWithAPlaceholderIsNotStartedAndTheShellGetsTheAddressOnce) {
    const test::Browser browser;
    QStringList opened{"http://without-dde-values"};
    classic::LJWEB(opened.last());
    for (const char* arguments : {"--single-argument %1", "-url \"%L\"", "%*"}) {
        registerForDde(browser, arguments);
        opened << "http://a/" + QString::number(opened.size());
        classic::LJWEB(opened.last());
    }
    EXPECT_THAT(browser.waitForAddresses(opened.size()), testing::UnorderedElementsAreArray(opened));
}

TEST(Dde, WithoutAServerTheAddressGoesToTheShell) {
    const test::Browser browser;
    registerForDde(browser, "");
    classic::LJWEB("http://a/b");
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"http://a/b"});
}

TEST(WindowsLaunch, AnUnquotedCommandWithBlanksInItsPathGetsOneArgument) {
    const test::Browser browser;
    setClassValue(R"(test\shell\open\command)", browser.program() + R"( -url "%1" -dropped)");
    core::System system("C:/nowhere");
    system.NewsOnline = true;
    const QString hostile = R"(test:a" --evil "b c\)";
    EXPECT_TRUE(succeeded(core::Regedit::OpenUrl(system, hostile).outcome));
    EXPECT_THAT(browser.waitForAddresses(2), testing::IsSupersetOf({QString("-url"), hostile}));
    EXPECT_EQ(browser.addresses().last(), hostile);
}

TEST(WindowsLaunch, NoAddressGoesThroughTheCommandInterpreter) {
    const test::Folder folder;
    folder.write("open.bat", "exit\r\n");
    EXPECT_FALSE(os::startProgram({folder / "open.bat", "http://a&calc"}));
    EXPECT_FALSE(os::startProgram({"cmd.exe", "/c", "rem", "http://a&calc"}));
}

TEST(WindowsRegistry, TheRunValueIsThePathAndFiveBlanks) {
    const core::System system("C:/我的 程序");
    ASSERT_TRUE(succeeded(core::Regedit::setStartWithSystem(system, true)));
    EXPECT_EQ(
        common::GetRegValue(os::RootKey::LocalMachine, R"(Software\Microsoft\Windows\CurrentVersion\Run)", "Morvane"),
        R"(C:\我的 程序\Morvane.exe     )");
    EXPECT_TRUE(succeeded(core::Regedit::setStartWithSystem(system, false)));
}

TEST(WindowsFiles, AFileThatIsHeldOpenIsReportedAndStaysWhole) {
    const test::Folder folder;
    folder.write("a.wf3", "old");
    const HANDLE holder = CreateFileW(os::nativePath(folder / "a.wf3").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(os::replaceFile(folder / "a.wf3", "new"));
    CloseHandle(holder);
    EXPECT_EQ(folder.read("a.wf3"), "old");
    EXPECT_EQ(folder.entries(), QStringList{"a.wf3"});
}

TEST(WindowsPages, WithoutABrowserWindowNothingIsListed) {
    EXPECT_TRUE(os::openPages().isEmpty());
}

} // namespace
