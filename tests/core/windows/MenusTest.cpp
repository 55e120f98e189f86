#include "support/MorvaneTest.h"
#include "support/WebServer.h"

namespace {

using Menus = test::MorvaneTest;
using test::rowsOf;

TEST_F(Menus, DeleteGoesByTheAddressBoxThroughAllCategories) {
    folder.write("DataFile/a.wf3", fileWith({a1, a2, a2, test::recordLine("932767B", "也是", "http://a2")}));
    start();
    user.enter(main().TxtWZ, " http://a2");
    user.choose(main().ImgComSave, {"删除选中的网址"});
    EXPECT_EQ(user.messages(), QStringList{"提示: 确定要删除选中的网址？\n请核实！删除请按“确定”"});
    EXPECT_EQ(saved(), fileWith({a1}));
    EXPECT_EQ(main().List2.selectedRow(), 0);
    EXPECT_EQ(main().TxtWZ.text(), "http://a1");
}

TEST_F(Menus, SwitchesActAtOnceAndLastThroughARestart) {
    start();
    for (const char* item : {"显示全部网址", "中文网名显示", "浏览网址后主窗体最小化", "随系统启动", "窗体总在最上面",
                             "启动时切换到工具栏状态"})
        user.choose(main().ImgComOpt, {item});
    EXPECT_EQ(rowsOf(main().List2), (QStringList{"http://a1", "http://a2", "http://a3", "http://b1"}));
    EXPECT_TRUE(folder.read("Options.ini").endsWith("Set1=1\r\nSet2=0\r\nSet3=1\r\nSet4=1\r\nSet5=1\r\nSet6=0\r\n"));

    start();
    EXPECT_FALSE(main().form.isVisible());
    EXPECT_EQ(user.readMenu(bar().ImgSmaMnua),
              (QStringList{"*显示全部网址", "中文网名显示", "*浏览网址后主窗体最小化", "*随系统启动", "*窗体总在最上面",
                           "*启动时切换到工具栏状态", "换肤", "订阅新闻", "Orvessa－精品网址", "Tavrelo论坛",
                           "Tavrelo主页", "关于"}));
    user.click(bar().ImgSmaMina);
    EXPECT_FALSE(user.readMenu(main().ImgComOpt).contains("换肤"));
}

TEST_F(Menus, FailedWritesAreReportedAndTheAutostartTickStaysTrue) {
    test::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart", "a file in the folder's place");
    start();
    user.choose(main().ImgComOpt, {"随系统启动"});
    EXPECT_TRUE(user.messages().join("").contains("autostart"));
    EXPECT_TRUE(user.readMenu(main().ImgComOpt).contains("随系统启动"));

    folder.blockSaving(".", "me.tmp");
    user.choose(main().ImgComOpt, {"显示全部网址"});
    EXPECT_TRUE(user.messages().join("").contains("Options.ini"));
}

TEST_F(Menus, SkinAndNewsKindChooseThePageOfBothStrips) {
    test::WebServer site;
    site.serve("/new/entnews/sky.htm", "sky");
    site.serve("/new/entnews/sun.htm", "sun");
    setHosts({"Site=" + site.host()});
    const auto bothShow = [&](const QString& text) {
        return test::eventually([&] { return main().WebBro.text() == text && bar().SmaWebBro.text() == text; });
    };
    start();
    user.choose(main().ImgComOpt, {"订阅新闻", "娱乐新闻"});
    EXPECT_TRUE(bothShow("sky"));

    user.choose(main().ImgComSkin, {"暖阳"});
    EXPECT_TRUE(bothShow("sun"));
    EXPECT_TRUE(main().PicMsg.isVisible());
    EXPECT_EQ(bar().ImgSmaLa.picture(), images().ImgSmaPic[0]);
    EXPECT_EQ(user.readMenu(main().ImgComSkin), (QStringList{"晴空", "*暖阳"}));
    EXPECT_EQ(option("SkinPath") + option("Set6"), "暖阳1");
}

TEST_F(Menus, WebLinksNeedTheirHosts) {
    setHosts({"Forum=forum.example", "Guide=guide.example"});
    start();
    for (const char* item : {"Tavrelo论坛", "Orvessa－精品网址", "Tavrelo主页"})
        user.choose(main().ImgComOpt, {item});
    EXPECT_EQ(user.messages(), QStringList{"提示: Hosts.ini 中没有设置 Site！"});
    EXPECT_THAT(
        browser.waitForAddresses(2),
        testing::UnorderedElementsAre("http://forum.example/Ibbs/index.asp?ibbs=kovrel", "http://guide.example"));
}

} // namespace
