#include "platform/os/FolderLock.h"
#include "support/Support.h"

namespace {

using test::succeeded;

TEST(Files, ReplacingLeavesOnlyTheNewFile) {
    const test::Folder folder;
    folder.write("saving.new", "left by a crash, and longer than what follows");
    EXPECT_TRUE(succeeded(os::replaceFile(folder / "网址.txt", "first")));
    EXPECT_TRUE(succeeded(os::replaceFile(folder / "网址.txt", "2nd")));
    EXPECT_EQ(folder.read("网址.txt"), "2nd");
    EXPECT_EQ(folder.entries(), QStringList{"网址.txt"});
}

TEST(Files, FailedReplacementLeavesTheOldFileAndNamesIt) {
    const test::Folder folder;
    folder.write("data.txt", "old");
    folder.blockSaving(".");
    const os::Outcome outcome = os::replaceFile(folder / "data.txt", "new");
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.message().contains("data.txt"));
    EXPECT_EQ(folder.read("data.txt"), "old");
}

TEST(FolderLock, StopsOnlyTheSameProgramInTheSameFolderAndWritesNothing) {
    const test::Folder folder;
    const test::Folder other;
    const auto isTaken = [](const os::Path& path, const QString& program) {
        return os::FolderLock(path, program).isHeldElsewhere();
    };
    std::optional<os::FolderLock> first(std::in_place, folder.path(), "Morvane");
    const os::FolderLock second(folder / ".", "Morvane");
    EXPECT_FALSE(first->isHeldElsewhere());
    EXPECT_TRUE(second.isHeldElsewhere());
    EXPECT_TRUE(isTaken(folder.path(), "Morvane"));
    EXPECT_FALSE(isTaken(folder.path(), "Tavrelo"));
    EXPECT_FALSE(isTaken(other.path(), "Morvane"));
    EXPECT_FALSE(isTaken(folder / "cannot be opened", "Morvane"));
    EXPECT_EQ(folder.entries(), QStringList());

    // The copy that was turned away may still be showing its message.
    first.reset();
    EXPECT_FALSE(isTaken(folder.path(), "Morvane"));
}

TEST(Files, NamesAreFoundAsOnWindows) {
    const test::Folder folder;
    folder.write("Skin/Pics/Title.BMP", "picture");
    EXPECT_EQ(test::contentOf(os::locate(folder.path(), R"(skin\PICS\title.bmp)")), "picture");
    EXPECT_TRUE(succeeded(os::replaceFile(os::locate(folder.path(), R"(SKIN\New.txt)"), "")));
    EXPECT_EQ(folder.entries("Skin"), (QStringList{"New.txt", "Pics"}));
}

TEST(Files, ListingMatchesWholeExtensionsInAnyCase) {
    const test::Folder folder;
    for (const char* name : {"b.WF3", "C.wfe", "a.wf3", "d.wf3x", "e.wf3.tmp", "folder.wf3/f.wf3"})
        folder.write(name, "");
    EXPECT_EQ(os::listFiles(folder.path(), {"*.wf3", "*.wfe"}), (QStringList{"a.wf3", "b.WF3", "C.wfe"}));
}

TEST(Files, PlainNamesAreThoseWindowsCanHold) {
    for (const QString name : {"网址.wf3", "a b.c.wf3", "console.wf3", "COM10.wf3"})
        EXPECT_TRUE(os::isPlainFileName(name)) << name.toStdString();
    for (const QString& name : QStringList{"", "../a.wf3", "a\\b.wf3", "c:a.wf3", "a*.wf3", "a\tb.wf3", "nul.wf3",
                                           "Com1 .x.wf3", "a.", QString(300, 'a')})
        EXPECT_FALSE(os::isPlainFileName(name)) << name.toStdString();
}

} // namespace
