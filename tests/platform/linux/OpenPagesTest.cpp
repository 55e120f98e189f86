#include "platform/os/linux/BrowserTabs.h"
#include "support/Support.h"
#include "support/linux/FirefoxProfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

using Pages = QList<os::OpenPage>;

QByteArray int32(qint32 value) {
    return {reinterpret_cast<const char*>(&value), 4};
}

QByteArray command(char kind, const QByteArray& data) {
    return int32(data.size() + 1).first(2) + kind + data;
}

QByteArray navigation(int tab, int index, const QByteArray& address, const QString& title) {
    const QByteArray padding(-address.size() & 3, '\0');
    const QByteArray utf16(reinterpret_cast<const char*>(title.utf16()), title.size() * 2);
    return command(6, int32(0) + int32(tab) + int32(index) + int32(address.size()) + address + padding +
                          int32(title.size()) + utf16);
}

QByteArray tab(int window, int id, const QByteArray& address, const QString& title) {
    return command(0, int32(window) + int32(id)) + navigation(id, 0, address, title);
}

const QByteArray chromiumSession =
    "SNSS" + int32(3) + tab(1, 10, "http://first", "先") + navigation(10, 1, "http://second/", "后") +
    navigation(10, 2, "http://forward", "前") + command(7, int32(10) + int32(1)) + tab(1, 11, "http://closed", "关") +
    command(16, int32(11)) + tab(2, 12, "http://closed-window", "窗") + command(17, int32(2)) +
    tab(1, 13, "chrome://settings", "设置") + tab(1, 14, "https://untitled.example/a", "");

const QByteArray firefoxSession = test::firefoxSession(R"({"windows": [{
    "tabs": [{"index": 1, "entries": [{"url": "http://shown", "title": "显\n示"}, {"url": "http://forward"}]},
             {"index": 1, "entries": [{"url": "about:config"}]}, {"index": 1, "entries": [{"url": "file:///a"}]},
             {"index": 5, "entries": []}],
    "_closedTabs": [{"state": {"index": 1, "entries": [{"url": "http://closed"}]}}]}]})");

TEST(OpenPages, OnlyTheWebPagesOnShowInRunningBrowsersAreListed) {
    const os::Path chromium = qEnvironmentVariable("XDG_CONFIG_HOME") + "/chromium";
    ASSERT_TRUE(QDir().mkpath(chromium));
    ASSERT_TRUE(
        QFile::link("my-host-" + QString::number(QCoreApplication::applicationPid()), chromium + "/SingletonLock"));
    test::writeFile(chromium + "/Default/Sessions/Session_1", chromiumSession);
    test::installFirefoxProfile("running", firefoxSession, QCoreApplication::applicationPid());
    test::installFirefoxProfile("crashed", firefoxSession, std::numeric_limits<int>::max());

    test::writeFile(chromium + "/Closed/Sessions/Session_1", chromiumSession);
    QFile closed(chromium + "/Closed/Sessions/Session_1");
    ASSERT_TRUE(closed.open(QIODevice::Append));
    ASSERT_TRUE(closed.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));

    EXPECT_EQ(os::openPages(), (Pages{{"显 示", "http://shown"},
                                      {"后", "http://second/"},
                                      {"untitled.example", "https://untitled.example/a"}}));
}

TEST(OpenPages, HalfWrittenAndUnknownFilesGiveNoFalsePage) {
    for (qsizetype size = 0; size < firefoxSession.size(); ++size)
        EXPECT_EQ(os::firefoxTabs(firefoxSession.first(size)), Pages());
    for (qsizetype size = 0; size < chromiumSession.size(); ++size)
        for (const os::OpenPage& page : os::chromiumTabs(chromiumSession.first(size)))
            EXPECT_TRUE(chromiumSession.contains(int32(page.address.size()) + page.address.toUtf8()));

    EXPECT_EQ(os::chromiumTabs("SNSS" + int32(5) + chromiumSession.mid(8)), Pages());
    EXPECT_EQ(os::chromiumTabs("SNSS" + int32(3) + command(6, int32(0) + int32(1) + int32(0) + int32(-9))), Pages());
}

} // namespace
