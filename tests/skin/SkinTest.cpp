#include "core/store/OpenIniFile.h"
#include "core/store/SkinColors.h"
#include "support/MorvaneTest.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

using ui::Rect;

class Skin : public test::MorvaneTest {
protected:
    void setKey(const QString& skin, const QString& section, const QString& key, const QString& value) {
        EXPECT_TRUE(test::succeeded(
            core::OpenIniFile::WriteIniValue(folder / "Skin/" + skin + "/skin.ini", section, key, value)));
    }

    /// A skin whose pictures are all `size`, and all one file.
    void addEvenSkin(const QString& name, QSize size) {
        QString ini = folder.read("Skin/晴空/skin.ini");
        folder.write("Skin/" + name + "/SKIN.INI",
                     ini.replace(QRegularExpression(R"(=\w+\.bmp)"), R"(=Pics\\one.gif)").toUtf8());
        folder.write("Skin/" + name + "/pics/ONE.GIF", "");
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(folder / "Skin/" + name + "/pics/ONE.GIF", "bmp"));
    }
};

TEST_F(Skin, TheFirstTwentyUsableSkinsAreOffered) {
    folder.write("Skin/00 no ini/title1.bmp", "");
    folder.write("Skin/01 old/skin.ini", "[main]\r\nEdition=3.0\r\n");
    folder.write("Skin/02 blank/skin.ini", "[main]\r\nEdition=3.1 \r\n");
    QStringList usable;
    for (int number = 10; number < 35; ++number) {
        usable << QString::number(number);
        folder.write("Skin/" + usable.last() + "/skin.ini", "[main]\r\nEdition=3.1\r\n");
    }
    start();
    EXPECT_EQ(user.readMenu(main().ImgComSkin), usable.first(20));

    user.choose(main().ImgComSkin, {"10"});
    EXPECT_EQ(user.messages(), QStringList{"出错啦: 读取配置文件出错"});
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(option("SkinPath"), "晴空");
}

TEST_F(Skin, BadPicturesAndColoursGetStandInsAndOneMessage) {
    for (const QString& picture : os::listFiles(folder / "Skin/晴空", {"*.bmp"}))
        folder.write("Skin/晴空/" + picture, "BM and no more");
    setKey("晴空", "color", "win_comcolor", "red");
    start();
    const QStringList messages = user.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("skin.ini"));
    EXPECT_EQ(main().LabComBar.foreColor(), Qt::black);

    user.click(main().ImgComMin);
    user.click(bar().ImgSmaMina);
    user.choose(main().ImgComSkin, {"暖阳"});
    EXPECT_EQ(option("SkinPath"), "暖阳");
}

TEST(SkinColor, RedIsTheLowestByte) {
    EXPECT_EQ(core::parseColor("255"), QColor(255, 0, 0));
    EXPECT_EQ(core::parseColor("&H00C08040&"), QColor(0x40, 0x80, 0xC0));
    for (const char* bad : {"", "red", "-1", "16777216", "&H", "1.5"})
        EXPECT_EQ(core::parseColor(bad), std::nullopt) << bad;
}

// The places below were worked out by hand for pictures of 150 by 120 twips.

TEST_F(Skin, TheMainWindowIsPlacedFromThePicturesSizes) {
    addEvenSkin("even", {10, 8});
    start();
    user.choose(main().ImgComSkin, {"even"});
    const std::pair<const ui::Control&, Rect> places[] = {
        {main().ImgTitleMain, {150, 0, 5625, 120}},       {main().ImgTitleMin, {5375, 0, 150, 120}},
        {main().ImgWindowsRight, {5775, 120, 150, 5330}}, {main().ImgBottonMain, {150, 5330, 5625, 120}},
        {main().ImgFrmRL1, {2100, 920, 150, 700}},        {main().ImgFrmOL1, {1600, 800, 500, 120}},
        {main().ImgFrmTxtM1, {650, 1000, 1110, 120}},     {main().ImgFra1ComDel, {1360, 1220, 650, 255}},
        {main().ImgFrmBL2, {2350, 1620, 1650, 120}},      {main().ImgFra2ComName, {3520, 1220, 500, 255}},
        {main().TxtFL, {2550, 1030, 1100, 70}},           {main().TxtWZ, {450, 1800, 5025, 70}},
        {main().ImgComMin, {1300, 1940, 150, 120}},       {main().LabComMin, {1450, 2010, 540, 180}},
        {main().ImgFrmRB3, {5475, 4180, 150, 120}},       {main().Picture1, {310, 2250, 5025, 2020}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control.rect(), place) << place.left << ", " << place.top;
}

TEST_F(Skin, TheDialogIsPlacedFromThePicturesSizes) {
    addEvenSkin("even", {10, 8});
    setOption("SkinPath", "even");
    start();
    morvane->program.menus.Mnu1Add.Click();
    const std::pair<const ui::Control&, Rect> places[] = {
        {dialog().ImgFrmOL1, {200, 450, 4150, 120}}, {dialog().PicListURL, {320, 1830, 4030, 1170}},
        {dialog().TxtUrl, {940, 2930, 3410, 80}},    {dialog().Combo1, {3175, 3230, 1425, 300}},
        {dialog().TxtSM, {940, 3260, 1835, 80}},     {dialog().ImgComCancel, {3450, 3640, 150, 120}},
    };
    for (const auto& [control, place] : places)
        EXPECT_EQ(control.rect(), place) << place.left << ", " << place.top;
}

TEST_F(Skin, TheBarFollowsASkinOfOtherSizesWithItsPanelOpen) {
    addEvenSkin("tall", {20, 60});
    start();
    user.click(main().ImgComMin);
    user.click(bar().ImgSmaJla);
    user.choose(bar().ImgSmaMnua, {"换肤", "tall"});
    EXPECT_EQ(bar().form.height(), 900);
    EXPECT_EQ(bar().Picture3.left(), bar().ImgSmaJla.right());
    EXPECT_EQ(bar().form.width(), 6 * 300 + 1335 + 2805 + 1395);
}

TEST_F(Skin, NoDamageToItsFilesCrashesTheProgram) {
    const QStringList files{"Options.ini", "DataFile/a.wf3", "Skin/晴空/skin.ini", "Skin/晴空/title1.bmp"};
    QRandomGenerator random(1);
    for (int round = 0; round < 60; ++round) {
        const QString& file = files[round % files.size()];
        const QByteArray whole = folder.read(file);
        QByteArray damaged = whole.first(whole.size() - random.bounded(20));
        for (int hit = 0; hit < 3; ++hit)
            damaged[random.bounded(std::min<int>(damaged.size(), 200))] = static_cast<char>(random.bounded(256));
        folder.write(file, damaged);

        start();
        const bool told = !user.messages().isEmpty();
        EXPECT_TRUE(exitCode ? told : main().form.isVisible() || bar().form.isVisible()) << round;
        main().form.surface().grab();
        folder.write(file, whole);
    }
}

} // namespace
