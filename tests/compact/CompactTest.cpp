#include "compact/SearchEngines.h"
#include "support/MorvaneTest.h"

namespace {

using Compact = test::MorvaneTest;
using Search = test::MorvaneTest;
using test::rowsOf;

TEST_F(Compact, ItOpensTheEntryThatItShows) {
    start();
    user.click(main().ImgTitleMin);
    EXPECT_FALSE(main().form.isVisible());
    EXPECT_EQ(rowsOf(bar().Combo2), (QStringList{"一", "二", "一"}));

    user.click(bar().ImgSmaTxt2Ra);
    user.pickEntry(2);
    user.enter(bar().TxtWaZi, "http://typed-here");
    user.pressEnter(bar().TxtWaZi);
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"http://a3"});
    user.moveOver(bar().TxtWaZi);
    EXPECT_EQ(bar().TxtWaZi.toolTip(), "一\n\r  浏览：8次");

    user.click(bar().ImgSmaTxt1Ra);
    user.pickEntry(1);
    EXPECT_EQ(bar().TxtFenLai.text() + bar().TxtWaZi.text() + main().TxtFL.text(), "乙独乙");
    user.click(bar().ImgSmaBra);
    EXPECT_EQ(browser.waitForAddresses(2).last(), "http://b1");

    user.click(bar().ImgSmaTxt1Ra);
    user.pickEntry(2);
    EXPECT_EQ(bar().TxtWaZi.text(), "");
    user.click(bar().ImgSmaClosea);
    EXPECT_EQ(exitCode, 0);
}

TEST_F(Compact, ItIsFilledAfreshEachTimeItIsShown) {
    setOption("Set5", "1");
    start();
    user.clickAndAnswer(main().ImgFra2ComName, "改名");
    user.doubleClickRow(main().List2, 1);
    EXPECT_TRUE(bar().form.isVisible());
    EXPECT_EQ(bar().TxtFenLai.text() + bar().TxtWaZi.text(), "改名二");

    user.choose(bar().ImgSmaMnua, {"中文网名显示"});
    EXPECT_EQ(bar().TxtWaZi.text(), "http://a1");

    user.click(bar().ImgSmaMina);
    EXPECT_FALSE(bar().form.isVisible());
    pickCategory(1);
    user.enter(main().TxtWZ, "http://typed");
    user.click(main().ImgComMin);
    EXPECT_EQ(bar().TxtFenLai.text() + bar().TxtWaZi.text(), "乙http://typed");
}

TEST_F(Compact, ItsAboutBoxLeavesTheMainWindowHidden) {
    setOption("Set4", "1");
    start();
    user.choose(bar().ImgSmaMnua, {"关于"});
    user.clickAt(dialog().form.surface(), {5, 5});
    EXPECT_FALSE(main().form.isVisible() || dialog().form.isVisible());
}

TEST_F(Search, ThePanelSearchesAndComesBackWorking) {
    start();
    user.clickRow(main().List2, 1);
    user.click(main().ImgComMin);
    const ui::Twips closedWidth = bar().form.width();
    user.click(bar().ImgSmaJla);
    user.click(bar().ImgSmaMina);
    user.click(main().ImgComMin);
    EXPECT_EQ(bar().form.width(), closedWidth + 1395);
    EXPECT_EQ(bar().TxtSoS.text() + bar().TxtWaZi.text(), "网易搜索请输入关键字搜索");

    user.click(bar().ImgSmaBra);
    EXPECT_EQ(user.messages(), QStringList{"提示: Hosts.ini 中没有设置 SearchGateway、SearchPortal！"});

    user.click(bar().ImgSmaTxt3Ra);
    user.pickEntry(4);
    user.enter(bar().TxtWaZi, "C++ & 网");
    user.pressEnter(bar().TxtWaZi);
    EXPECT_EQ(
        browser.waitForAddresses(1),
        QStringList{
            "http://www.google.com/search?hl=zh-CN&q=C%2B%2B%20%26%20%E7%BD%91&btnG=Google%E6%90%9C%E7%B4%A2&lr="});
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1}));

    user.click(bar().ImgSmaJla);
    EXPECT_EQ(bar().form.width(), closedWidth);
    EXPECT_EQ(bar().TxtWaZi.text(), "二");
}

TEST_F(Search, EachEngineHasItsAddress) {
    setHosts({"SearchGateway=gate", "SearchPortal=portal", "Search3721=three", "Token3721=T%3D", "Sina=sina"});
    const QString gateway =
        "http://gate:81/process4.jsp?ID=kovrel&NO=#&searchurl=http%3A%2F%2Fportal%2Fpsearch.php&q=%7BSina%7D";
    const std::pair<QString, QStringList> cases[] = {
        {"网易搜索", {QString(gateway).replace('#', "19919")}},
        {"百度搜索", {"http://www.baidu.com/s?tn=kovrel&ct=&lm=&z=&rn=&word=%7BSina%7D&_si.x=16&_si.y=5"}},
        {"3721搜索",
         {"http://three/search_result.htm?name=%7BSina%7D&oid=1722799361&e=T%3D&pid=J_tahwms_484679&fw=union"}},
        {"新浪搜索", {"http://sina/cgi-bin/search/searchpfp.cgi?_pid=48724&_searchkey=%7BSina%7D&fromlianmeng"}},
        {"Google",
         {"http://www.google.com/search?hl=zh-CN&q=%7BSina%7D&btnG=Google%E6%90%9C%E7%B4%A2&lr=",
          QString(gateway).replace('#', "0")}},
    };
    const core::Hosts hosts(folder / "Hosts.ini");
    for (const auto& [engine, addresses] : cases)
        EXPECT_EQ(*compact::searchAddresses(hosts, engine, "{Sina}"), addresses);
}

} // namespace
