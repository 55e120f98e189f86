#include "classic/LoadSaveFile.h"
#include "support/Support.h"

#include <QDir>

namespace {

using test::recordLine;
using test::succeeded;
using test::textFile;

class FileList : public testing::Test {
protected:
    test::Folder folder;
    classic::LoadSaveFile store{folder.path()};
};

TEST_F(FileList, AVisitedRecordMovesToTheEndAndDamagedLinesAreKept) {
    const QString a1 = recordLine("932767A", "一", "http://a1");
    const QString b = recordLine("932767B", "乙", "http://b");
    folder.write("FileList.dat", "932767Ashort\xFF\n\n" + textFile({b, a1, a1}));
    ASSERT_TRUE(succeeded(store.LoadList()));
    EXPECT_EQ(store.rowCount(), 2);

    EXPECT_FALSE(store.RecordVisit("http://b"));
    EXPECT_FALSE(store.RecordVisit(" http://a1"));
    EXPECT_TRUE(store.RecordVisit("http://a1"));
    EXPECT_TRUE(succeeded(store.SaveList()));
    EXPECT_EQ(folder.read("FileList.dat"),
              "932767Ashort\xFF\r\n" + textFile({b, a1, recordLine("932766A", "一", "http://a1")}));
}

TEST_F(FileList, AnEmptyStoreEmptiesTheFileButCreatesNone) {
    EXPECT_TRUE(succeeded(store.LoadList()));
    EXPECT_TRUE(succeeded(store.SaveList()));
    EXPECT_EQ(folder.entries(), QStringList());

    folder.write("FileList.dat", textFile({recordLine("932767A", "一", "http://a")}));
    EXPECT_TRUE(succeeded(store.LoadList()));
    store.remove("http://a");
    EXPECT_TRUE(succeeded(store.SaveList()));
    EXPECT_EQ(folder.entries(), QStringList{"FileList.dat"});
    EXPECT_EQ(folder.read("FileList.dat"), "");
}

TEST_F(FileList, AnEmptyStoreLeavesAFileThatWasCopiedInMeanwhile) {
    EXPECT_TRUE(succeeded(store.LoadList()));
    folder.write("FileList.dat", "copied in");
    EXPECT_TRUE(succeeded(store.add("名", "http://a")));
    store.remove("http://a");
    EXPECT_TRUE(succeeded(store.SaveList()));
    EXPECT_EQ(folder.read("FileList.dat"), "copied in");
}

TEST_F(FileList, AFileThatCouldNotBeReadIsNeverWritten) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("FileList.dat"));
    EXPECT_FALSE(store.LoadList());
    ASSERT_TRUE(QDir(folder.path()).rmdir("FileList.dat"));
    folder.write("FileList.dat", "readable again");

    EXPECT_TRUE(succeeded(store.SaveList()));
    EXPECT_TRUE(succeeded(store.add("名", "http://a")));
    EXPECT_FALSE(store.SaveList());
    EXPECT_EQ(folder.read("FileList.dat"), "readable again");
}

} // namespace
