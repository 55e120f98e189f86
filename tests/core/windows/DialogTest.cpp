#include "support/MorvaneTest.h"
#include "support/linux/FirefoxProfile.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using test::recordLine;
using test::rowsOf;

class Dialog : public test::MorvaneTest {
protected:
    void submit(const QString& address, const QString& siteName) {
        user.enter(dialog().TxtUrl, address);
        user.enter(dialog().TxtSM, siteName);
        user.click(dialog().ImgComOK);
    }
};

TEST_F(Dialog, AddsIntoTheChosenCategoryUntilItIsClosed) {
    start();
    user.choose(main().ImgComSave, {"增加网址"});
    EXPECT_FALSE(main().form.isVisible());
    QTest::keyClicks(&dialog().TxtUrl.widget(), "Example.COM");
    user.pressEnter(dialog().TxtUrl);
    EXPECT_EQ(dialog().TxtUrl.text(), "example.com");
    user.click(dialog().ImgComOK);

    user.clickAt(dialog().Combo1.widget(), {dialog().Combo1.widget().width() - 8, 10});
    user.pickEntry(2);
    QApplication::clipboard()->setText(" HTTPS://Pasted/\r\n");
    QTest::keyClick(&dialog().TxtUrl.widget(), Qt::Key_V, Qt::ControlModifier);
    user.enter(dialog().TxtSM, "一二三四五六七八九十一二三四五");
    user.click(dialog().ImgComOK);
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1, recordLine("932767A", "没有该网址的网名！", "http://example.com"),
                                 "932767C一二三四五六七八九十一二三四五HTTPS://Pasted/"}));

    user.click(dialog().ImgComCancel);
    EXPECT_TRUE(main().form.isVisible());
    EXPECT_EQ(rowsOf(main().List2), (QStringList{"一", "二", "一", "没有该网址的网名！"}));
}

TEST_F(Dialog, ARefusedEntryStaysInItsBoxes) {
    const struct {
        QString address, siteName, message;
    } cases[] = {
        {"", "名", "请输入完整的信息！"},
        {" \u3000", "名", "请输入完整的信息！"},
        {"http://b1 ", "名", "网页地址已经保存在列表中！"},
        {"http://new", "一二三四五六七八九十一二三四五六", "网名内容的字符数不能超过15！"},
        {"http://new", "😀", "含有GBK无法保存的字符！"},
        {"http://한", "", "含有GBK无法保存的字符！"},
    };
    start();
    user.choose(main().ImgComSave, {"增加网址"});
    for (const auto& [address, siteName, message] : cases) {
        submit(address, siteName);
        EXPECT_EQ(user.messages(), QStringList{"提示: " + message});
        EXPECT_EQ(dialog().TxtUrl.text(), address);
        EXPECT_EQ(dialog().TxtSM.text(), siteName);
    }
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1}));
}

TEST_F(Dialog, AnOpenPageIsPickedFromEitherListWithItsOwnTitle) {
    test::installFirefoxProfile("p", test::firefoxSession(R"({"windows": [{"tabs": [
        {"index": 1, "entries": [{"url": "file:///local", "title": "本地"}]},
        {"index": 1, "entries": [{"url": "http://One", "title": "第一"}]},
        {"index": 1, "entries": [{"url": "https://two", "title": "第二"}]}]}]})"),
                                QCoreApplication::applicationPid());
    start();
    user.choose(main().ImgComSave, {"增加网址"});
    user.clickRow(dialog().ListName, 1);
    EXPECT_EQ(dialog().TxtSM.text() + dialog().TxtUrl.text(), "第二https://two");
    user.clickRow(dialog().ListURL, 0);
    EXPECT_EQ(dialog().TxtSM.text() + dialog().TxtUrl.text(), "第一http://One");
    EXPECT_EQ(dialog().ListName.selectedRow(), 0);
}

TEST_F(Dialog, AnEditedRecordKeepsItsHeadAndMovesToTheEnd) {
    start();
    user.clickRow(main().List2, 2);
    user.choose(main().ImgComSave, {"修改选中的网址"});
    EXPECT_EQ(dialog().TxtSM.text() + dialog().TxtUrl.text(), "一http://a3");
    submit("a1", "重复");
    EXPECT_FALSE(dialog().form.isVisible());
    EXPECT_EQ(saved(), fileWith({a1, a2, b1, recordLine("932760A", "重复", "http://a1")}));
    EXPECT_EQ(rowsOf(main().List2), (QStringList{"一", "二", "重复"}));
}

TEST_F(Dialog, EditingGoesByTheAddressBoxWhenNoRowIsSelected) {
    start();
    pickCategory(1);
    user.choose(main().ImgComSave, {"修改选中的网址"});
    EXPECT_EQ(dialog().TxtSM.text(), "独");
    user.click(dialog().ImgOptClose);

    user.enter(main().TxtWZ, "http://typed");
    user.choose(main().ImgComSave, {"修改选中的网址"});
    user.click(dialog().ImgComOK);
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1, recordLine("932767B", "没有该网址的网名！", "http://typed")}));
}

TEST_F(Dialog, AnEditThatCouldNeverBeSavedIsRefused) {
    folder.write("DataFile/a.wf3", test::textFile({" 0 ", a1}));
    start();
    user.choose(main().ImgComSave, {"修改选中的网址"});
    submit("http://new", "新");
    EXPECT_EQ(user.messages(), QStringList{"提示: 请先建立保存网址的分类！"});
}

TEST_F(Dialog, TheAboutBoxHoldsTheMainWindowUntilItIsClicked) {
    start();
    user.choose(main().ImgComOpt, {"关于"});
    EXPECT_EQ(dialog().form.surface().size(), QSize(286, 181));
    user.click(main().ImgTitleClose);
    EXPECT_EQ(exitCode, std::nullopt);

    user.clickAt(dialog().form.surface(), {5, 5});
    EXPECT_FALSE(dialog().form.isVisible());
    user.click(main().ImgTitleClose);
    EXPECT_EQ(exitCode, 0);
}

} // namespace
