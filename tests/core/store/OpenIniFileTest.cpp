#include "core/store/OpenIniFile.h"
#include "core/store/System.h"
#include "support/Support.h"

namespace {

using namespace core::OpenIniFile;
using test::gbk;
using test::succeeded;

TEST(Settings, ReaderScansCharacters) {
    const struct {
        const char* what;
        QString file;
        std::optional<QString> value;
    } cases[] = {
        {"plain", "[main]\r\nKey=0\r\n[System]\r\nA=1\r\nKey=值\r\n", "值"},
        {"the rest of the line", "[System]\r\nKey= a=b \r\n", " a=b "},
        {"empty value", "[System]\r\nKey=\r\n", ""},
        {"no last line end", "[System]\r\nKey=1", "1"},
        {"LF alone", "[System]\nKey=1\n", "1"},
        {"a bracket's byte inside a character", "[main]\r\nA=乕\r\n[System]\r\nKey=1\r\n", "1"},
        {"second key of a later section", "[System]\r\nA=1\r\n[b]\r\nB=2\r\nKey=3\r\n", "3"},
        {"first key of a later section", "[System]\r\nA=1\r\n[b]\r\nKey=3\r\n", std::nullopt},
        {"blanks around the sign", "[System]\r\nKey = 1\r\n", std::nullopt},
        {"after an empty line", "[System]\r\nA=1\r\n\r\nKey=1\r\n", std::nullopt},
        {"blank after the header", "[System] \r\nKey=1\r\n", std::nullopt},
        {"open bracket before the header", "[main]\r\nA=[\r\n[System]\r\nKey=1\r\n", std::nullopt},
        {"other letter case", "[system]\r\nKey=1\r\n", std::nullopt},
        {"header ends the file", "[System]", std::nullopt},
    };
    const test::Folder folder;
    EXPECT_EQ(ReadIniValue(folder / "a.ini", "System", "Key"), std::nullopt);
    for (const auto& [what, file, value] : cases) {
        folder.write("a.ini", gbk(file));
        EXPECT_EQ(ReadIniValue(folder / "a.ini", "System", "Key"), value) << what;
    }
}

TEST(Settings, WriterChangesOnlyTheKeysLine) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"[main]\r\nKey=a\r\n[System]\r\nB=Key\xFF\r\n Key =old\r\nC=1",
         "[main]\r\nKey=a\r\n[System]\r\nB=Key\xFF\r\nKey=new\r\nC=1\r\n"},
        {"[System]\nA=1\n\n[main]\nB=2\n", "[System]\r\nA=1\r\n\r\n[main]\r\nB=2\r\nKey=new\r\n"},
        {"[main]\r\nKey=a\r\n", "[main]\r\nKey=a\r\n"},
    };
    const test::Folder folder;
    for (const auto& [before, after] : cases) {
        folder.write("a.ini", before);
        EXPECT_TRUE(succeeded(WriteIniValue(folder / "a.ini", "System", "Key", "new")));
        EXPECT_EQ(folder.read("a.ini"), after);
    }
    EXPECT_EQ(folder.entries(), QStringList{"a.ini"});
}

TEST(Settings, FailedWriteLeavesTheFileAndGoesAlongWithTheNext) {
    const test::Folder folder;
    folder.write("Options.ini", "[System]\r\nSet1=0\r\nSet2=0\r\n");
    core::System system(folder.path());

    folder.blockSaving(".", "me.tmp");
    EXPECT_TRUE(system.saveSetting("Set1", "1").message().contains("Options.ini"));
    EXPECT_EQ(folder.read("Options.ini"), "[System]\r\nSet1=0\r\nSet2=0\r\n");

    folder.allowSaving(".", "me.tmp");
    EXPECT_FALSE(system.saveSetting("FilePath", "a[.wf3"));
    EXPECT_TRUE(succeeded(system.saveSetting("Set2", "1")));
    EXPECT_EQ(folder.read("Options.ini"), "[System]\r\nSet1=1\r\nSet2=1\r\n");
}

TEST(Settings, AMissingHostIsTheShippedOneAndAnEmptyOneIsNotSet) {
    const test::Folder folder;
    folder.write("Hosts.ini", "[Hosts]\r\nSite=example.org:8080\r\nGoogle=\r\n");
    const core::Hosts hosts(folder / "Hosts.ini");
    EXPECT_EQ(*hosts.fillIn("http://{Site}/?{Baidu}"), "http://example.org:8080/?www.baidu.com");
    EXPECT_TRUE(hosts.fillIn("http://{Google}/").outcome().message().contains("Google"));
}

} // namespace
