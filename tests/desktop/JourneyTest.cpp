#include "desktop/Desktop.h"
#include "support/Browser.h"

#include <QFile>

namespace {

using test::Desktop;
using test::recordLine;
using test::textFile;

class Journey : public testing::Test {
protected:
    Journey() { test::install(folder.path()); }

    void expectFile(const QString& name, const QByteArray& content) const {
        // The program may still be writing, so the file is read until it matches. A failed
        // ASSERT_TRUE leaves only this helper, and the test goes on.
        const bool written = test::eventually([&] { return folder.read(name) == content; });
        ASSERT_TRUE(written) << testing::PrintToString(folder.read(name));
    }

    // Fills in the input box and confirms it, as type() sends the line feed as Return. Waiting for
    // the main window afterwards makes the next clicks count from its corner again.
    void answer(const QString& text) {
        desktop.expect("输入");
        desktop.type(text + '\n');
        desktop.expect(test::morvane::mainWindow);
    }

    void expectState(const QString& state, bool set) {
        // With `set` false this waits for the state to go. Part of the name is enough: "ABOVE" is
        // found in _NET_WM_STATE_ABOVE.
        Desktop::waitUntil(state, [&] { return desktop.property("_NET_WM_STATE").contains(state) == set; });
    }

    void expectToDrag(QPoint grip) {
        // A window at (300, 200) must end up at (230, 240) with its size unchanged.
        const QRect moved = desktop.geometry().translated(-70, 40);
        desktop.drag(grip, {-70, 40});
        Desktop::waitUntil("the window to follow the mouse", [&] { return desktop.geometry() == moved; });
    }

    test::Folder folder;
    test::Browser browser;
    // Declared last, so the programs end before the browser and the folder that they use are
    // destroyed.
    Desktop desktop;
};

TEST_F(Journey, Morvane) {
    using namespace test::morvane;
    QProcess& first = desktop.start(folder / "Morvane/Morvane");
    desktop.expect(mainWindow);
    desktop.click(newFile);
    answer("mine");
    desktop.click(newCategory);
    answer("work");
    desktop.click(fileArrow);
    desktop.click(secondFile);

    desktop.popUp(addressMenu, "Down Return");
    desktop.expect(addDialog);
    for (const char* entry : {"Example.org\tfirst", "https://second.example/\tsecond"}) {
        // The tab in the entry moves from the address to the title.
        desktop.type(entry);
        // Goes back to the address field, where the next round starts to type.
        desktop.keys("shift+Tab");
        desktop.click(addOk);
    }
    desktop.keys("alt+F4");
    desktop.expect(mainWindow);

    desktop.popUp(addressMenu, "Down Down Return");
    desktop.expect(editDialog);
    // The tab skips the address, which stays as it was; the visit below still goes to example.org.
    desktop.type("\tedited");
    desktop.click(editOk);
    desktop.expect(mainWindow);

    desktop.doubleClick(secondRow);
    // Typed as Example.org, the address arrives in lower case and with a scheme in front.
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"http://example.org"});
    desktop.popUp(skinMenu, "Down Down Return");

    desktop.click(toBar);
    desktop.expect(bar);
    desktop.click(barToggle);
    desktop.expect(searchBar);
    // Home first, so that the choice does not depend on which engine was selected.
    desktop.popUp(barEngineArrow, "Home Down Return");
    desktop.keys("ctrl+a");
    desktop.type("a&b\n");
    // The typed & must arrive as %26, or it would end the search word.
    EXPECT_TRUE(browser.waitForAddresses(2).last().contains("www.baidu.com/s?tn=kovrel&ct=&lm=&z=&rn=&word=a%26b&"));
    desktop.click(searchBarBack);
    desktop.expect(mainWindow);

    // Up in a freshly opened menu goes to its last entry. Here that deletes the visited address,
    // after a question that Return confirms.
    desktop.popUp(addressMenu, "Up Return");
    desktop.expect("提示");
    desktop.keys("Return");
    desktop.expect(mainWindow);
    desktop.click(closeButton);
    EXPECT_EQ(Desktop::waitForEnd(first), 0);
    // Only the second address is left, with the number it started with, as it has not been visited
    // yet.
    const QByteArray left = textFile({" 1 ", "work", recordLine("932767A", "second", "https://second.example/")});
    expectFile("Morvane/DataFile/mine.wf3", left);

    QProcess& second = desktop.start(folder / "Morvane/Morvane");
    desktop.expect(mainWindow);
    desktop.keys("Return");
    EXPECT_EQ(browser.waitForAddresses(3).last(), "https://second.example/");
    // The backup still equals what the first run left, although this run has just visited an
    // address.
    EXPECT_EQ(folder.read("Morvane/Back/mine.tmp"), left);
    // The skin was chosen from the menu in the first run.
    EXPECT_TRUE(folder.read("Morvane/Options.ini").contains(test::gbk("SkinPath=暖阳")));
    desktop.keys("alt+F4");
    EXPECT_EQ(Desktop::waitForEnd(second), 0);
}

TEST_F(Journey, MorvanesWindowsUnderAWindowManager) {
    using namespace test::morvane;
    QProcess& program = desktop.start(folder / "Morvane/Morvane");
    desktop.expect(mainWindow);
    // The middle of the 1024 by 768 screen. A window of 395 by 363 cannot lie there exactly: at
    // (314, 202) its center() is (511, 383), which makes a distance of 2.
    EXPECT_LE((desktop.geometry().center() - QPoint(512, 384)).manhattanLength(), 2);
    EXPECT_TRUE(desktop.property("_NET_WM_ICON").contains("Icon ("));
    expectState("SKIP_TASKBAR", false);
    expectToDrag(title);

    // Taken once before both switches, so that small shifts would add up and show.
    const QRect place = desktop.geometry();
    for (const bool onTop : {true, false}) {
        desktop.popUp(optionsMenu, "Down Down Down Down Down Return");
        expectState("ABOVE", onTop);
        EXPECT_EQ(desktop.geometry(), place);
    }

    desktop.click(toBar);
    desktop.expect(bar);
    EXPECT_EQ(desktop.geometry().top(), 0);
    // The loop above ended with the option off, so this comes from the bar itself.
    expectState("ABOVE", true);
    expectState("SKIP_TASKBAR", true);
    expectToDrag(barGrip);
    desktop.keys("alt+F4");
    EXPECT_EQ(Desktop::waitForEnd(program), 0);
}

TEST_F(Journey, MorvanesAboutBoxStaysInFrontOfTheWindowThatItDisables) {
    using namespace test::morvane;
    // Expects the box to be open. Activating the main window must not bring it in front of the
    // box, and closing the box must give it the keyboard back.
    const auto raiseMainWindowAndCloseBox = [this] {
        desktop.activate(mainWindow);
        EXPECT_EQ(Desktop::frontmost(), aboutBox);
        desktop.activate(aboutBox);
        desktop.keys("alt+F4");
        desktop.expect(mainWindow);
    };
    desktop.start(folder / "Morvane/Morvane");
    desktop.expect(mainWindow);
    for (const bool onTop : {false, true}) {
        // The switch from the bar's menu at the end of the first round is what the second round
        // finds here.
        expectState("ABOVE", onTop);
        desktop.popUp(optionsMenu, "Up Return");
        desktop.expect(aboutBox);
        raiseMainWindowAndCloseBox();

        desktop.click(toBar);
        desktop.expect(bar);
        desktop.popUp(barMenu, "Up Return");
        desktop.expect(aboutBox);
        desktop.activate(bar);
        // Switches staying on top while the box is open; the box must still be active after the
        // way back to the main window.
        desktop.popUp(barMenu, "Down Down Down Down Down Return");
        desktop.click(barBack);
        desktop.expect(aboutBox);
        raiseMainWindowAndCloseBox();
    }
}

TEST_F(Journey, Tavrelo) {
    using namespace test::tavrelo;
    QProcess& first = desktop.start(folder / "Tavrelo/Tavrelo");
    desktop.expect(mainWindow);
    desktop.click(addButton);
    desktop.expect(addDialog);
    // An empty entry brings up a message, and the dialog must still be there after it.
    desktop.keys("Return");
    desktop.expect(message);
    desktop.keys("Return");
    desktop.expect(addDialog);
    // Each line feed adds an entry and leaves the dialog open for the next.
    desktop.type("one.example\tone\ntwo.example\ttwo\n");
    desktop.keys("alt+F4");
    desktop.expect(mainWindow);

    desktop.keys("Return");
    EXPECT_EQ(browser.waitForAddresses(1), QStringList{"http://one.example"});
    // The visit moved one.example to the end, so the entry deleted here is two.example.
    desktop.click(deleteButton);
    desktop.click(exitButton);
    EXPECT_EQ(Desktop::waitForEnd(first), 0);
    expectFile("Tavrelo/FileList.dat", textFile({recordLine("932766A", "one", "http://one.example")}));

    QProcess& second = desktop.start(folder / "Tavrelo/Tavrelo");
    desktop.expect(mainWindow);
    desktop.doubleClick(firstRow);
    EXPECT_EQ(browser.waitForAddresses(2).last(), "http://one.example");
    // A termination signal must lead to an ordinary exit with the data saved.
    second.terminate();
    EXPECT_EQ(Desktop::waitForEnd(second), 0);
    // Each visit lowers the number by one, across runs too: 932767, 932766, 932765.
    expectFile("Tavrelo/FileList.dat", textFile({recordLine("932765A", "one", "http://one.example")}));
}

TEST_F(Journey, ASecondCopyChangesNothingAndACrashLocksNobodyOut) {
    const struct {
        QString program, file;
        QSize window;
    } cases[] = {
        {"Morvane/Morvane", "Morvane/Back/网址.tmp", test::morvane::mainWindow},
        {"Tavrelo/Tavrelo", "Tavrelo/FileList.dat", test::tavrelo::mainWindow},
    };
    // A save would drop the empty line.
    const QByteArray content = textFile({"", recordLine("932767A", "一", "http://a")});
    for (const auto& [program, file, window] : cases) {
        QProcess& first = desktop.start(folder / program);
        desktop.expect(window);
        folder.write(file, content);

        QProcess& second = desktop.start(folder / program);
        desktop.expect("提示");
        expectState("ABOVE", true);
        desktop.keys("Return");
        // The second copy only shows its notice and ends with code 1.
        EXPECT_EQ(Desktop::waitForEnd(second), 1);
        EXPECT_EQ(folder.read(file), content);

        // kill() leaves the program no chance to clean up, so the restart below shows that the
        // remains of a dead copy do not pass for a running one.
        first.kill();
        Desktop::waitForEnd(first);
        Desktop::waitUntil("its window to go", [&] { return desktop.titles().filter("Tavrelo").isEmpty(); });
        desktop.start(folder / program);
        desktop.expect(window);
        desktop.keys("alt+F4");
    }
}

TEST_F(Journey, WhatIsUnsavedIsSavedAtASignalAndWhenTheDisplayGoes) {
    // Leaves a program whose visit exists only in memory: saving is blocked during the visit and
    // allowed again while the message is still open.
    const auto startMorvaneAndFailToSaveAVisit = [this]() -> QProcess& {
        QProcess& program = desktop.start(folder / "Morvane/Morvane");
        desktop.expect(test::morvane::mainWindow);
        folder.blockSaving("Morvane/DataFile");
        desktop.keys("Return");
        desktop.expect("提示");
        folder.allowSaving("Morvane/DataFile");
        return program;
    };
    QProcess& signalled = startMorvaneAndFailToSaveAVisit();
    signalled.terminate();
    EXPECT_EQ(Desktop::waitForEnd(signalled), 0);
    EXPECT_TRUE(folder.read("Morvane/DataFile/网址.wf3").contains("932766A"));

    // This run starts from the saved 932766, so its own visit must bring the number to 932765.
    QProcess& morvane = startMorvaneAndFailToSaveAVisit();
    QProcess& tavrelo = desktop.start(folder / "Tavrelo/Tavrelo");
    desktop.expect(test::tavrelo::mainWindow);
    desktop.click(test::tavrelo::addButton);
    desktop.expect(test::tavrelo::addDialog);
    // The second, empty entry brings up a message, by which we know that the first has been taken.
    desktop.type("one.example\tone\n\n");
    desktop.expect(test::tavrelo::message);
    // Nothing is on disk yet, so what is read at the end was saved after this point.
    EXPECT_FALSE(os::exists(folder / "Tavrelo/FileList.dat"));

    // Ends Xvfb, which the Desktop's constructor started first.
    desktop.endScreen();
    Desktop::waitForEnd(morvane);
    Desktop::waitForEnd(tavrelo);
    EXPECT_TRUE(folder.read("Morvane/DataFile/网址.wf3").contains("932765A"));
    EXPECT_EQ(folder.read("Tavrelo/FileList.dat"), textFile({recordLine("932767A", "one", "http://one.example")}));
}

TEST(Installation, InstallingAgainKeepsWhatTheUserChanged) {
    const test::Folder folder;
    test::install(folder.path());
    const QStringList changed{"Morvane/Options.ini", "Morvane/Hosts.ini", "Morvane/Skin/晴空/skin.ini",
                              "Tavrelo/FileList.dat"};
    for (const QString& file : changed)
        folder.write(file, "mine");
    // A data file that the user deleted must stay away after the second installation, while the
    // deleted program must come back.
    ASSERT_TRUE(QFile::remove(folder / "Morvane/DataFile/网址.wf3"));
    ASSERT_TRUE(QFile::remove(folder / "Morvane/Morvane"));

    test::install(folder.path());
    for (const QString& file : changed)
        EXPECT_EQ(folder.read(file), "mine");
    EXPECT_EQ(folder.entries("Morvane/DataFile"), QStringList());
    EXPECT_TRUE(os::isFile(folder / "Morvane/Morvane"));
}

} // namespace
