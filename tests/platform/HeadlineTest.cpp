#include "platform/ui/Headline.h"
#include "support/Support.h"

namespace {

const QUrl address("http://site/new/page.htm");

TEST(Headline, IsTheFirstLineOfTextInThePagesCharacterSet) {
    const struct {
        QByteArray contentType, page;
        QString text;
    } cases[] = {
        {"text/html; charset=big5", "<meta charset=utf-8>\xBA\xF4", "網"},
        {"text/html", "<meta http-equiv=Content-Type content='text/html; charset=gb2312'>\xC2\xA1", "隆"},
        {"", "\xEF\xBB\xBF新闻", "新闻"},
        {"", "新闻", "新闻"},
        {"", test::gbk("新闻"), "新闻"},
        {"", "<title>t</title><script>x()</script><body><p><img src=a></p><br><h1>a <b>b</b><br>c</h1>d", "a b"},
        {"", "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "ab"},
        {"", "", ""},
    };
    for (const auto& [contentType, page, text] : cases)
        EXPECT_EQ(ui::headlineOf(page, contentType, address).text(), text);
}

TEST(Headline, LinksLeadOnlyToWebPagesAndNoFileIsRead) {
    const test::Folder folder;
    folder.write("local.css", "a { color: #123456 }");
    const QByteArray styleSheet = QUrl::fromLocalFile(folder / "local.css").toEncoded();
    const QByteArray page = "<link rel=stylesheet href=a.css><style>@import url(" + styleSheet + ");</style>" +
                            "<a href='../more'>a</a><a href='file:///etc/passwd'>b</a>";
    const auto runs = ui::headlineOf(page, {}, address).runs;
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].link.toString(), "http://site/more");
    EXPECT_NE(runs[0].color, QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(runs[1].link.isEmpty());
}

} // namespace
