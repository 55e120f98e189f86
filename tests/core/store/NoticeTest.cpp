#include "core/store/Notice.h"
#include "support/Support.h"
#include "support/WebServer.h"

namespace {

TEST(Notice, LinkTargetsAreCutFromThePage) {
    const std::pair<QString, QStringList> cases[] = {
        {R"(<A HREF="302">x</A><a class=c href='/b/c'>y</a>)", {"302", "b/c"}},
        {"<a href=302 target=_top>x</a><a href=//303>y</a>", {"302", "/303"}},
        {"<a\thref=1>x</a><a href=2>x</a><a\thref=3\r\n4>x</a>", {"2", "34"}},
        {R"(<a href="go?href='302'">x</a>)", {"302"}},
        {"<a href=302>never closed", {}},
        {"no links", {}},
    };
    for (const auto& [page, targets] : cases)
        EXPECT_EQ(core::ListGo(page), targets);
}

TEST(Notice, OnlyAGreaterEditionOfThreeCharactersIsNewer) {
    EXPECT_TRUE(core::isNewerEdition("301", "300"));
    EXPECT_TRUE(core::isNewerEdition("300", "30"));
    for (const char* newest : {"301", "299", "4000", "40", ""})
        EXPECT_FALSE(core::isNewerEdition(newest, "301")) << newest;
}

TEST(Notice, AnyWholeResponseMakesTheRunOnline) {
    test::WebServer site;
    const test::Folder folder;
    folder.write("Hosts.ini", test::textFile({"[Hosts]", "Site=" + site.host()}));
    core::System system(folder.path());

    site.serve("/msg.htm", test::gbk("出错了"), "text/html", 500);
    EXPECT_TRUE(test::succeeded(core::fetchNotice(system)));
    EXPECT_TRUE(system.NewsOnline);
    EXPECT_EQ(system.NoticeText, "出错了");

    site.serve("/msg.htm", test::gbk("出错了").chopped(1));
    EXPECT_FALSE(core::fetchNotice(system));
    EXPECT_FALSE(system.NewsOnline);
}

} // namespace
