#include "support/MorvaneTest.h"

namespace {

using Categories = test::MorvaneTest;
using DataFiles = test::MorvaneTest;
using DropDown = test::MorvaneTest;
using test::rowsOf;
using test::textFile;

TEST_F(Categories, AfterEveryChangeTheListMatchesTheBox) {
    start();
    pickCategory(1);
    user.clickAndAnswer(main().ImgFra2ComName, "改名");
    EXPECT_EQ(main().TxtFL.text(), "改名");
    EXPECT_EQ(rowsOf(main().List2), QStringList{"独"});

    user.clickAndAnswer(main().ImgFra2ComAdd, "丁");
    EXPECT_EQ(main().TxtFL.text(), "甲");
    EXPECT_EQ(main().List2.count(), 3);

    user.click(main().ImgFra2ComDel);
    EXPECT_EQ(user.messages(), QStringList{"警告: 您确定要删除分类<甲>？\n点击“确定”将同时删除该分类中的网址！！"});
    EXPECT_EQ(main().TxtFL.text(), "改名");
    EXPECT_EQ(rowsOf(main().List2), QStringList{"独"});
    EXPECT_EQ(saved(), textFile({" 3 ", "改名", "丙", "丁", test::recordLine("932767A", "独", "http://b1")}));
}

TEST_F(Categories, RefusedAndCancelledChangesChangeNothing) {
    start();
    user.clickAndAnswer(main().ImgFra2ComAdd, "乙");
    user.clickAndAnswer(main().ImgFra2ComName, "甲");
    user.clickAndAnswer(main().ImgFra2ComAdd, "😀");
    user.clickAndAnswer(main().ImgFra2ComAdd, "");
    EXPECT_EQ(user.messages(),
              (QStringList{"Tavrelo 2005: 该分类已经存在，请重新命名！", "Tavrelo 2005: 该分类已经存在，请重新命名！",
                           "提示: 含有GBK无法保存的字符！"}));
    user.agrees = false;
    user.clickAndAnswer(main().ImgFra2ComName, "新");
    user.click(main().ImgFra2ComDel);
    user.click(main().ImgFra1ComDel);
    EXPECT_EQ(user.messages().size(), 2);
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1}));
}

TEST_F(Categories, TwentyIsTheLimit) {
    start();
    for (int number = 4; number <= 21; ++number)
        user.clickAndAnswer(main().ImgFra2ComAdd, QString::number(number));
    EXPECT_EQ(user.messages(), QStringList{"Tavrelo 2005: 对不起！分类最多为20个！"});
    pickCategory(19);
    EXPECT_EQ(main().TxtFL.text(), "20");
}

TEST_F(DataFiles, WithNoFileOpenNothingIsWritten) {
    setOption("FilePath", "NO");
    start();
    for (const ui::Image* button : {&main().ImgFra2ComAdd, &main().ImgFra2ComDel, &main().ImgFra2ComName})
        user.clickAndAnswer(*button, "名");
    user.choose(main().ImgComSave, {"增加网址"});
    user.choose(main().ImgComSave, {"修改选中的网址"});
    EXPECT_EQ(user.messages(), (QStringList{"提示: 请先新建保存网址的文件！", "提示: 没有可删除的分类！",
                                            "提示: 没有可重命名的分类！", "提示: 请先建立保存网址的分类！",
                                            "提示: 没有可修改的网址，请先选中\n要修改的网址在进行此操作！"}));
    user.choose(main().ImgComSave, {"删除选中的网址"});
    user.click(main().ImgFra1ComDel);
    EXPECT_EQ(user.messages().size(), 2);
    EXPECT_EQ(folder.entries("DataFile"), QStringList{"a.wf3"});
}

TEST_F(DataFiles, OnlyAPickIsRememberedForTheNextStart) {
    start();
    user.clickAndAnswer(main().ImgFra1ComAdd, "A");
    EXPECT_EQ(user.messages(), QStringList{"Tavrelo 2005: 文件已经存在！请另取一个文件名"});

    user.clickAndAnswer(main().ImgFra1ComAdd, "新 文件");
    EXPECT_EQ(main().TxtFile.text(), "新 文件.wf3");
    EXPECT_EQ(main().TxtFL.text() + main().TxtWZ.text(), "");
    EXPECT_EQ(option("FilePath"), "a.wf3");

    user.click(main().ImgFrmTxtR1);
    user.click(main().TxtFileName.at(1));
    EXPECT_EQ(option("FilePath"), "新 文件.wf3");
}

TEST_F(DataFiles, DeletingOpensTheFirstThatRemainsAndAtLastNone) {
    folder.write("DataFile/b.wf3", textFile({" 1 ", "别的"}));
    start();
    user.click(main().ImgFra1ComDel);
    EXPECT_EQ(user.messages(),
              QStringList{"警告: 您确定要删除<a.wf3>这个文件，\n如果“确定”该文件保存的网址也同时删除！！"});
    EXPECT_EQ(main().TxtFile.text() + main().TxtFL.text(), "b.wf3别的");

    ASSERT_TRUE(test::succeeded(os::removeFile(folder / "DataFile/b.wf3")));
    user.click(main().ImgFra1ComDel);
    user.click(main().ImgFra1ComDel);
    EXPECT_EQ(user.messages().mid(1), QStringList{"提示: 没有可删除的文件！"});
    EXPECT_EQ(main().TxtFile.text() + main().TxtFL.text(), "");
    EXPECT_EQ(folder.entries("DataFile"), QStringList());
}

TEST_F(DataFiles, AChangeWhoseSaveFailedIsSavedOnTheWayOutOrGivenUpOnPurpose) {
    const auto pickFile = [this](int row) {
        user.click(main().ImgFrmTxtR1);
        user.click(main().TxtFileName.at(row));
    };
    const std::pair<const char*, ui::Handler> waysOut[] = {
        {"close", [&] { user.click(main().ImgTitleClose); }},
        {"close the bar",
         [&] {
             if (main().form.isVisible())
                 user.click(main().ImgTitleMin);
             user.click(bar().ImgSmaClosea);
         }},
        {"a broken skin", [&] { user.choose(main().ImgComSkin, {"暖阳"}); }},
        {"the same file", [&] { pickFile(0); }},
        {"another file", [&] { pickFile(1); }},
        {"a new file", [&] { user.clickAndAnswer(main().ImgFra1ComAdd, "新"); }},
    };
    folder.write("DataFile/b.wf3", textFile({" 0 "}));
    folder.write("Skin/暖阳/skin.ini", folder.read("Skin/暖阳/skin.ini").replace("SkinIndex", "other"));

    for (const auto& [name, leave] : waysOut)
        for (const bool roomIsMade : {false, true}) {
            SCOPED_TRACE(name);
            folder.write("DataFile/a.wf3", fileWith({a1}));
            setOption("FilePath", "a.wf3");
            start();
            const auto skin = morvane->program.system.SkinStr;
            folder.blockSaving("DataFile");
            user.clickAndAnswer(main().ImgFra2ComName, "改名");

            user.takesDefault = true;
            leave();
            user.takesDefault = false;
            EXPECT_EQ(user.messages().filter("放弃").filter("a.wf3").size(), 1);
            EXPECT_EQ(exitCode, std::nullopt);
            EXPECT_EQ(main().TxtFile.text() + main().TxtFL.text(), "a.wf3改名");
            EXPECT_EQ(morvane->program.system.SkinStr, skin);

            if (roomIsMade)
                folder.allowSaving("DataFile");
            leave();
            const QStringList messages = user.messages();
            EXPECT_EQ(messages.filter("放弃").size(), roomIsMade ? 0 : 1);
            EXPECT_EQ(saved(), textFile({" 3 ", roomIsMade ? "改名" : "甲", "乙", "丙", a1}));
            if (!roomIsMade) {
                EXPECT_TRUE(exitCode || main().TxtFL.text() != "改名" || !messages.filter("新.wf3").isEmpty());
            }
        }
}

TEST_F(DataFiles, ClosingSavesOnlyWhatWasChanged) {
    folder.write("DataFile/a.wf3", textFile({" 1 ", "甲", a1}));
    start();
    folder.blockSaving("DataFile");
    user.choose(main().ImgComSave, {"增加网址"});
    user.click(dialog().ImgComCancel);
    user.click(main().ImgTitleClose);
    EXPECT_EQ(user.messages().filter("警告"), QStringList());
    EXPECT_EQ(exitCode, 0);

    start();
    user.click(main().ImgFra2ComDel);
    EXPECT_EQ(user.messages().size(), 2);
    folder.allowSaving("DataFile");
    user.click(main().ImgTitleClose);
    EXPECT_EQ(saved(), textFile({" 0 "}));
}

TEST_F(DropDown, ShowsExactlyItsEntriesUntilAReset) {
    start();
    user.click(main().ImgFrmTxtR2);
    EXPECT_EQ(main().PicMnu1.rect(), (ui::Rect{main().ImgFrmTxtL2.left(), main().ImgFrmTxtR2.bottom(), 1455, 3 * 195}));
    user.moveOver(main().TxtFileName.at(0));
    user.moveOver(main().TxtFileName.at(1));
    EXPECT_EQ(main().TxtFileName[0].backColor(), Qt::white);
    EXPECT_NE(main().TxtFileName[1].backColor(), Qt::white);

    user.click(main().ImgFrmTxtR1);
    EXPECT_EQ(main().PicMnu1.height(), 195);
    EXPECT_EQ(main().TxtFileName[0].caption(), "a.wf3");
    user.moveTo(main().form.surface(), {340, 90});
    EXPECT_FALSE(main().PicMnu1.isVisible());
}

TEST_F(DropDown, ALongListStaysUnderItsArrowAndScrollsBothWays) {
    for (int number = 10; number < 60; ++number)
        folder.write(QString("DataFile/f%1.wf3").arg(number), " 0 \r\n");
    start();
    QWidget& panel = main().PicMnu1.widget();
    const struct {
        std::vector<int> turns;
        int y;
        QString picked;
    } cases[] = {
        {{120}, 5, "f12.wf3"},
        {{12'000}, 18 * 13 + 5, "f59.wf3"},
        {{}, 5, "a.wf3"},
        {{12'000, -120}, 18 * 13 + 5, "f56.wf3"},
        {{-1'200, 20, 20}, 5, "f10.wf3"},
    };
    for (const auto& [turns, y, picked] : cases) {
        user.click(main().ImgFrmTxtR1);
        user.moveTo(panel, {50, y});
        for (const int angle : turns)
            user.turnWheel(panel, {50, y}, angle);
        EXPECT_EQ(main().PicMnu1.top(), main().ImgFrmTxtR1.bottom());
        EXPECT_LE(main().PicMnu1.bottom(), main().PicMsg.top());
        for (const ui::Label& row : main().TxtFileName)
            EXPECT_EQ(row.backColor() != Qt::white, row.caption() == picked);
        user.clickAt(panel, {50, y});
        EXPECT_EQ(main().TxtFile.text(), picked);
    }
}

} // namespace
