#include "core/store/DataFolder.h"
#include "support/Support.h"

namespace {

using test::recordLine;
using test::succeeded;
using test::textFile;

QString record(char category, const QString& host, const QString& counter = "932767") {
    return recordLine(counter + category, "网站" + host, "http://" + host);
}

class DataFile : public testing::Test {
protected:
    DataFile() { folder.write("Options.ini", textFile({"[System]", "FilePath=a.wf3"})); }

    void open(const QByteArray& content) {
        folder.write("DataFile/a.wf3", content);
        ASSERT_TRUE(succeeded(files.openAtStart("a.wf3")));
    }

    QByteArray saved() const { return folder.read("DataFile/a.wf3"); }

    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < store.rowCount(); ++row)
            texts << store.textOfRow(row);
        return texts;
    }

    test::Folder folder;
    core::System system{folder.path()};
    core::LoadSaveFile store{system};
    core::DataFolder files{system, store};
};

TEST_F(DataFile, ListFollowsTheCategoryAndTheOptions) {
    open(textFile({"", "2", "甲", "", "乙", " ", record('A', "a"), record('B', "b"), "", record('A', "c")}));
    EXPECT_EQ(system.categoryNames(), (QStringList{"甲", "乙"}));
    EXPECT_EQ(rows(), (QStringList{"http://a", "http://c"}));

    system.OptChineseNames = 1;
    store.SelectCategory(2);
    EXPECT_EQ(rows(), QStringList{"网站b"});

    system.OptShowAll = 1;
    store.FillUrlList();
    EXPECT_EQ(rows(), (QStringList{"网站a", "网站b", "网站c"}));

    system.OptShowAll = 2;
    store.FillUrlList();
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(DataFile, AVisitChangesOneCounterAndNoOtherByte) {
    const auto file = [](const QString& counter) {
        return " 1 \r\nbad \xFF\x81 name\r\nshort\r\n\x81\xFF broken bytes in a line that is long enough\r\n" +
               textFile({record('A', "a", counter), record('A', "a")});
    };
    open(file("932767").replace("\r\n", "\n"));
    EXPECT_TRUE(succeeded(store.CountVisit(" http://a")));
    EXPECT_EQ(saved(), file("932766"));
}

TEST_F(DataFile, AHundredThousandRecordsAreAnOrdinaryFile) {
    QStringList lines{" 1 ", "甲"};
    for (int i = 0; i < 100'000; ++i)
        lines << record('A', QString::number(i));
    open(textFile(lines));
    EXPECT_EQ(store.textOfRow(99'999), "http://99999");

    EXPECT_TRUE(succeeded(store.CountVisit("http://99999")));
    lines.last() = record('A', "99999", "932766");
    EXPECT_EQ(saved(), textFile(lines));
}

TEST_F(DataFile, FailedSaveLeavesTheOldFileAndTheNextSaveHasTheChange) {
    open(textFile({" 1 ", "甲", record('A', "a")}));
    folder.blockSaving("DataFile");
    EXPECT_TRUE(store.CountVisit("http://a").message().contains("a.wf3"));
    EXPECT_EQ(saved(), textFile({" 1 ", "甲", record('A', "a")}));

    folder.allowSaving("DataFile");
    EXPECT_TRUE(succeeded(store.CountVisit("http://a")));
    EXPECT_EQ(saved(), textFile({" 1 ", "甲", record('A', "a", "932765")}));
}

TEST_F(DataFile, ADamagedFileIsNeitherOpenedNorWrittenNorBackedUp) {
    folder.write("Back/a.tmp", "the last good copy");
    for (const QByteArray content : {"", "\r\n\r\n", "x\r\nname\r\n", "21\r\n", "-1\r\n", " 2 \r\nonly one\r\n"}) {
        folder.write("DataFile/a.wf3", content);
        EXPECT_TRUE(files.openAtStart("a.wf3").message().contains("a.wf3"));
        EXPECT_FALSE(system.hasOpenFile());
        EXPECT_TRUE(succeeded(store.deleteAddress("http://a")));
        EXPECT_EQ(saved(), content);
    }
    EXPECT_EQ(folder.entries("DataFile"), QStringList{"a.wf3"});
    EXPECT_EQ(folder.read("Back/a.tmp"), "the last good copy");
}

TEST_F(DataFile, ChoosingAFileThatWillNotOpenKeepsTheOpenOne) {
    folder.write("DataFile/bad.wf3", "damaged");
    folder.write("DataFile/gone.wf3", " 0 \r\n");
    open(textFile({" 1 ", "甲", record('A', "a")}));
    ASSERT_TRUE(succeeded(os::removeFile(folder / "DataFile/gone.wf3")));

    EXPECT_FALSE(files.choose("bad.wf3"));
    EXPECT_FALSE(files.choose("gone.wf3"));
    EXPECT_EQ(system.CurrentFile, "a.wf3");
    EXPECT_EQ(system.readSetting("FilePath"), "a.wf3");
    EXPECT_EQ(system.FileName, (QStringList{"a.wf3", "bad.wf3"}));
    EXPECT_EQ(rows(), QStringList{"http://a"});
}

TEST_F(DataFile, StartFallsBackToTheFirstFileAndBacksItUp) {
    folder.write("DataFile/b.WFE", textFile({" 1 ", "甲"}));
    folder.write("DataFile/c.wf3", " 0 \r\n");

    EXPECT_TRUE(succeeded(files.openAtStart("NO")));
    EXPECT_FALSE(system.hasOpenFile());
    EXPECT_FALSE(os::exists(folder / "Back"));

    EXPECT_TRUE(succeeded(files.openAtStart("missing.wf3")));
    EXPECT_EQ(system.CurrentFile, "b.WFE");
    EXPECT_EQ(system.readSetting("FilePath"), "b.WFE");
    EXPECT_EQ(folder.read("Back/b.tmp"), textFile({" 1 ", "甲"}));
}

TEST_F(DataFile, ConversionWritesFirstAndSparesAFileOfTheSameStem) {
    const QStringList older = QString("1 2 3 4 5 6 7 8 9 10 十一").split(' ') << record('K', "k");
    folder.write("DataFile/a.wfe", textFile(older));
    folder.write("DataFile/A.wf3", "somebody's addresses");

    folder.blockSaving("DataFile");
    EXPECT_FALSE(files.openAtStart("a.wfe"));
    EXPECT_EQ(folder.read("DataFile/a.wfe"), textFile(older));

    folder.allowSaving("DataFile");
    EXPECT_TRUE(succeeded(files.openAtStart("a.wfe")));
    EXPECT_EQ(folder.entries("DataFile"), (QStringList{"A.wf3", "a2.wf3"}));
    EXPECT_EQ(system.FileName, (QStringList{"A.wf3", "a2.wf3"}));
    EXPECT_EQ(system.readSetting("FilePath"), "a2.wf3");
    EXPECT_EQ(folder.read("DataFile/A.wf3"), "somebody's addresses");
    EXPECT_EQ(folder.read("DataFile/a2.wf3"), " 11 \r\n" + textFile(older));
}

TEST_F(DataFile, AShortOlderFileGetsItsMissingCategories) {
    folder.write("DataFile/a.wfe", textFile({"甲", "乙"}));
    EXPECT_TRUE(succeeded(files.openAtStart("a.wfe")));
    EXPECT_EQ(saved(),
              textFile(QString(" 11 |甲|乙|分类3|分类4|分类5|分类6|分类7|分类8|分类9|分类10|分类11").split('|')));
}

TEST_F(DataFile, DeletingACategoryMovesTheLaterOnesDown) {
    open(textFile({" 4 ", "甲", "乙", "丙", "丁", record('D', "d"), record('C', "c1"), record('B', "b"),
                   record('C', "c2"), record('A', "a"), record('Z', "stray")}));
    store.SelectCategory(2);
    EXPECT_TRUE(succeeded(store.deleteCurrentCategory()));
    EXPECT_EQ(saved(), textFile({" 3 ", "甲", "丙", "丁", record('A', "a"), record('Z', "stray"), record('B', "c2"),
                                 record('B', "c1"), record('C', "d")}));

    for (int left = 3; left > 0; --left)
        EXPECT_TRUE(succeeded(store.deleteCurrentCategory()));
    EXPECT_EQ(saved(), textFile({" 0 ", record('Z', "stray")}));
}

TEST_F(DataFile, ANewFileNeedsAUsableNameAndAFreeSlot) {
    open(textFile({" 1 ", "甲"}));
    for (const QString stem : {"../out", "..\\out", "a?", "CON", "😀", "a[b", "[main]", "A"})
        EXPECT_FALSE(files.create(stem)) << stem.toStdString();
    EXPECT_EQ(folder.entries(), (QStringList{"Back", "DataFile", "Options.ini"}));
    EXPECT_EQ(folder.entries("DataFile"), QStringList{"a.wf3"});

    for (int number = 2; number <= 100; ++number)
        ASSERT_TRUE(succeeded(files.create(QString("资料[%1]").arg(number))));
    EXPECT_FALSE(files.create("one too many"));
    EXPECT_EQ(folder.read("DataFile/资料[100].wf3"), " 0 \r\n");
}

} // namespace
