#include "support/MorvaneTest.h"
#include "support/WebServer.h"

#include <QDir>

namespace {

using StartUp = test::MorvaneTest;
using test::eventually;
using test::rowsOf;

TEST_F(StartUp, AFreshInstallationIsOnlineAndOpensAddresses) {
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    test::copyFolder(SHIPPED_FILES, folder.path());
    start();
    EXPECT_TRUE(main().form.isVisible());
    EXPECT_FALSE(bar().form.isVisible());
    EXPECT_TRUE(main().PicMsg.isVisible());
    EXPECT_NE(main().WebBro.text(), "");

    user.pressEnter(main().List2);
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"https://www.baidu.com/"});
}

TEST_F(StartUp, AMissingSettingEndsTheProgramWithItsMessage) {
    const QByteArray whole = folder.read("Options.ini");
    for (const char* key : {"Edition", "SkinPath", "FilePath", "Set1", "Set6", "[System]"}) {
        folder.write("Options.ini", QByteArray(whole).replace(key, "other"));
        start();
        EXPECT_EQ(user.messages(), QStringList{"出错啦: 读取配置文件出错"}) << key;
        EXPECT_EQ(exitCode, 1);
        EXPECT_FALSE(main().form.isVisible());
    }
}

TEST_F(StartUp, FoldersThatCannotBeMadeAreReportedAndTheProgramGoesOn) {
    folder.write("Back", "a file in the folder's place");
    setOption("Set1", "not a number");
    start();
    EXPECT_THAT(user.messages().join("").toStdString(), testing::HasSubstr("Back"));
    EXPECT_EQ(rowsOf(main().List2), (QStringList{"一", "二", "一"}));
}

TEST_F(StartUp, TheSitesNoticeAndNewsAreShownAndRefreshed) {
    test::WebServer site;
    site.serve("/msg.htm", "<a href=\"302\">new</a>");
    site.serve("/new/realnews/sky.htm", test::gbk("<a href=/story>今日要闻</a><p>第二行"));
    setHosts({"Site=" + site.host()});
    start();
    EXPECT_EQ(user.messages(), QStringList{"提示: Tavrelo已有新版本更新，\n请到我们的网站下载最新版本！"});
    ASSERT_TRUE(eventually([&] { return main().WebBro.text() == "今日要闻" && bar().SmaWebBro.text() == "今日要闻"; }));

    user.clickAt(main().PicMsg.widget(), {20, 8});
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{site.address("/story")});

    // The minutes pass at once, and stop at the refresh.
    site.serve("/new/realnews/sky.htm", "gone", "text/html", 404);
    int minutes = 0;
    QObject::connect(&main().Timer1, &QTimer::timeout, [&] {
        if (++minutes == 31)
            main().Timer1.stop();
    });
    EXPECT_EQ(main().Timer1.interval(), 60'000);
    main().Timer1.setInterval(0);
    EXPECT_TRUE(eventually([&] { return main().WebBro.text().isEmpty() && bar().SmaWebBro.text().isEmpty(); }));
    EXPECT_EQ(morvane->program.system.RefreshTicks, 0);
}

TEST_F(StartUp, ASiteThatNeverAnswersMakesAnOfflineRunWhichStillCountsVisits) {
    test::WebServer site;
    site.stall("/msg.htm");
    setHosts({"Site=" + site.host()});
    start();
    EXPECT_TRUE(main().LabMsg.isVisible());
    EXPECT_EQ(main().LabMsg.caption().trimmed(), "连接超时");
    EXPECT_FALSE(main().PicMsg.isVisible() || bar().PicSmaMsg.isVisible() || main().Timer1.isActive());

    user.click(main().ImgComBar);
    EXPECT_EQ(user.messages(), QStringList{"提示: 不能连接网络，请检查后重启本软件！"});
    EXPECT_TRUE(saved().contains("932766A"));
}

} // namespace
