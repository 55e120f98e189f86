#include "classic/FrmMain.h"
#include "support/Browser.h"
#include "support/User.h"

namespace {

using test::recordLine;
using test::rowsOf;
using test::textFile;

enum Command { Browse, Add, Delete, Exit, About };

class Tavrelo : public testing::Test {
protected:
    void start(const QStringList& records) {
        folder.write("FileList.dat", textFile(records));
        main.Load();
    }

    /// Reads the message window and closes it.
    QString message() {
        if (!main.messageBox.form.isVisible())
            return {};
        user.click(main.messageBox.ImgCommand);
        return main.messageBox.Label2.caption();
    }

    void submit(const QString& address, const QString& siteName) {
        user.enter(main.addDialog.TxtWz1, address);
        user.enter(main.addDialog.TxtSM, siteName);
        user.pressEnter(main.addDialog.TxtSM);
    }

    const QString a1 = recordLine("932767A", "一", "http://a1");
    const QString a2 = recordLine("932767A", "二", "ftp://a2");
    const QString k1 = recordLine("932767K", "酷", "http://k1");

    test::Folder folder;
    test::Browser browser;
    test::User user;
    std::optional<int> exitCode;
    classic::FrmMain main{folder.path(), [this](int code) { exitCode = code; }};
};

TEST_F(Tavrelo, ACategoryShowsItsAddressesAndTheCounts) {
    start({k1});
    EXPECT_EQ(main.LabCount.caption(), "欢迎使用Tavrelo V2.2   当前没有任何记录");
    user.click(main.ImgCom[Browse]);
    EXPECT_EQ(message(), "请输入网址！");

    user.moveOver(main.ImgFenLai[9]);
    user.click(main.ImgFenLai[10]);
    EXPECT_EQ(main.ImgFenLai[9].picture(), main.artwork.ImgYL);
    EXPECT_EQ(main.LabCom2[10].foreColor(), Qt::blue);
    EXPECT_EQ(main.LabCom2[0].foreColor(), Qt::black);
    EXPECT_EQ(main.TxtWz.text() + main.LabSM.caption(), "http://k1酷");
    EXPECT_EQ(main.LabCount.caption(), "欢迎使用Tavrelo V2.2   当前共存有网址：1个   当前分组共存有网址：1个");

    user.click(main.ImgFenLai[1]);
    EXPECT_EQ(main.TxtWz.text() + main.LabSM.caption(), "");
}

TEST_F(Tavrelo, BothWaysOfOpeningCountAndReachTheFileAtExit) {
    start({a1, a2, k1});
    user.clickRow(main.List1, 1);
    user.pressEnter(main.List1);
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"ftp://a2"});
    user.doubleClickRow(main.List1, 0);
    EXPECT_EQ(browser.waitForAddresses(2).last(), "http://a1");
    EXPECT_EQ(rowsOf(main.List1), (QStringList{"ftp://a2", "http://a1"}));
    EXPECT_EQ(folder.read("FileList.dat"), textFile({a1, a2, k1}));

    user.click(main.ImgCom[Exit]);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(folder.read("FileList.dat"),
              textFile({k1, recordLine("932766A", "二", "ftp://a2"), recordLine("932766A", "一", "http://a1")}));
}

TEST_F(Tavrelo, TheAddDialogChecksEachEntry) {
    start({k1});
    user.click(main.ImgCom[Add]);
    user.click(main.ImgCom[Exit]);
    EXPECT_EQ(exitCode, std::nullopt);

    const struct {
        QString address, siteName, message, addressLeft;
    } cases[] = {
        {"", "", "请输入网址！", ""},
        {"  ", "", "请输入网址！", "  "},
        {" http://k1", "", "网页地址已经保存在列表中！", ""},
        {"k1", "", "网页地址已经保存在列表中！", ""},
        {"new", "一二三四五六七八九十一二三四五六", "网页说明内容的字符数不能超过15！", "http://new"},
        {"new", "😀", "含有GBK无法保存的字符！", "http://new"},
        {"New", "", "", ""},
        {"HTTPS://b", "名\n字", "", ""},
    };
    for (const auto& each : cases) {
        submit(each.address, each.siteName);
        EXPECT_EQ(message(), each.message);
        EXPECT_EQ(main.addDialog.TxtWz1.text(), each.addressLeft);
    }
    // A message that closes gives the main window back, with the dialog still open.
    user.click(main.Img1Close);
    EXPECT_EQ(folder.read("FileList.dat"), textFile({k1, recordLine("932767A", "没有该网址的说明内容！", "http://New"),
                                                     recordLine("932767A", "名字", "HTTPS://b")}));
}

TEST_F(Tavrelo, DeleteGoesByTheSelectedRowAndAFailedSaveCanBeTriedAgain) {
    start({a1, a2});
    user.enter(main.TxtWz, "ftp://a2");
    user.click(main.ImgCom[Delete]);

    folder.blockSaving(".");
    user.click(main.ImgCom[Exit]);
    EXPECT_TRUE(message().contains("FileList.dat"));
    EXPECT_EQ(exitCode, std::nullopt);
    user.click(main.ImgCom[Exit]);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(folder.read("FileList.dat"), textFile({a1, a2}));

    folder.allowSaving(".");
    user.click(main.ImgCom[Exit]);
    EXPECT_EQ(folder.read("FileList.dat"), textFile({a2}));
}

TEST_F(Tavrelo, BothTextsScrollOutAndComeRoundAgain) {
    start({});
    user.click(main.ImgCom[About]);
    ui::Twips leftmost = 0;
    ui::Twips highest = 0;
    bool lineCameRound = false;
    bool textCameRound = false;
    QObject::connect(&main.Timer1, &QTimer::timeout, [&] {
        leftmost = std::min(leftmost, main.LabCount.left());
        lineCameRound |= main.LabCount.left() == 6300;
    });
    QObject::connect(&main.aboutBox.Timer1, &QTimer::timeout, [&] {
        highest = std::min(highest, main.aboutBox.Lababout.top());
        textCameRound |= main.aboutBox.Lababout.top() == 1760;
    });
    main.Timer1.setInterval(0);
    main.aboutBox.Timer1.setInterval(0);
    EXPECT_TRUE(test::eventually([&] { return lineCameRound && textCameRound; }));
    EXPECT_LE(leftmost, 10 - main.LabCount.width());
    EXPECT_LE(highest, 20 - main.aboutBox.Lababout.height());
}

} // namespace
