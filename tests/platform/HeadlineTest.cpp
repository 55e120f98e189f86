#include "platform/ui/Headline.h"
#include "platform/ui/Excerpt.h"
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
        {"", "<!DOCTYPE html><!-- <p>no --><script>a<b;'<p>no'</SCRIPT><p>&nbsp;</p><p title='>'>1 < 2 &amp; 3",
         "1 < 2 & 3"},
        {"", "<p title='never closed>a", ""},
        {"", "a1中あアαя한אกअ", "a1中あアαя한"},
        {"", QByteArray(150, 'a') + "<b>" + QByteArray(150, 'a'), QString(200, 'a')},
        {"", "", ""},
    };
    for (const auto& [contentType, page, text] : cases)
        EXPECT_EQ(ui::headlineOf(page, contentType, address).text(), text);
}

TEST(Headline, IsFoundWithItsLooksInAPageOfWhichQtGetsLittle) {
    const auto many = [](const QByteArray& piece) { return piece.repeated(60'000 / piece.size()); };
    const QByteArray ballast[] = {
        many("<div>"),
        many("<b>") + many("</i>"),
        many("<ul><li>"),
        many("<table><tr><td>&nbsp;"),
        many("<p style='" + many("color:red;").left(1000) + "'>"),
        "<style>" + many("p b{color:red}") + "</style><script>" + many("f('<p>x');") + "</script>",
        many("<style>i{color:red}</style><meta name=a><link href=b>"),
    };
    for (const QByteArray& filler : ballast) {
        SCOPED_TRACE(filler.left(30).toStdString());
        const QByteArray page = "<head><style><!-- .top{color:#123456} --></style></head><body bgcolor=#654321>" +
                                filler + "<p><a class=top href=/story>news</a><br>" + many("< table>< tr>< td>") +
                                filler;
        const QString excerpt = ui::excerptOf(QString(page));
        ASSERT_LT(excerpt.size(), 16'000);
        ASSERT_LT(excerpt.count('<'), 100);
        ASSERT_LT(excerpt.count('<') * excerpt.count('{'), 2'000);

        const ui::Headline headline = ui::headlineOf(page, {}, address);
        ASSERT_EQ(headline.text(), "news");
        EXPECT_EQ(headline.runs[0].link.toString(), "http://site/story");
        EXPECT_EQ(headline.runs[0].color, QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(headline.background, QColor(0x65, 0x43, 0x21));
    }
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
