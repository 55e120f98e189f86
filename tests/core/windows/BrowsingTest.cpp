#include "support/MorvaneTest.h"

namespace {

using Browsing = test::MorvaneTest;
using test::recordLine;

TEST_F(Browsing, ButtonEnterAndDoubleClickOpenAndCount) {
    start();
    user.click(main().ImgComBar);
    user.clickRow(main().List2, 1);
    user.pressEnter(main().TxtWZ);
    user.doubleClickRow(main().List2, 2);
    EXPECT_THAT(browser.waitForAddresses(3), testing::UnorderedElementsAre("http://a1", "http://a2", "http://a3"));
    EXPECT_EQ(saved(), fileWith({recordLine("932766A", "一", "http://a1"), recordLine("932766A", "二", "http://a2"),
                                 recordLine("932759A", "一", "http://a3"), b1}));
}

TEST_F(Browsing, TheToolTipIsThatOfTheSelectedRecordAsItNowStands) {
    start();
    EXPECT_EQ(main().List2.toolTip(), "一\n\r  浏览：0次");
    user.clickRow(main().List2, 2);
    user.click(main().ImgComBar);
    user.moveOver(main().List2);
    EXPECT_EQ(main().List2.toolTip(), "一\n\r  浏览：8次");

    pickCategory(1);
    EXPECT_EQ(main().List2.selectedRow(), -1);
    EXPECT_EQ(main().TxtWZ.text(), "http://b1");
    EXPECT_EQ(main().List2.toolTip(), "");
}

TEST_F(Browsing, WhatIsNoAddressIsRefusedAndAClickBringsTheRowsAddressBack) {
    start();
    user.enter(main().TxtWZ, "");
    user.pressEnter(main().TxtWZ);
    user.enter(main().TxtWZ, "  ");
    user.pressEnter(main().TxtWZ);
    EXPECT_EQ(user.messages(), (QStringList{"提示！: 请在网址栏内输入网址！", "Tavrelo 2005: 没有有效的URL连接"}));

    user.clickRow(main().List2, 0);
    EXPECT_EQ(main().TxtWZ.text(), "http://a1");
}

TEST_F(Browsing, AVisitThatCannotBeSavedIsReported) {
    start();
    folder.blockSaving("DataFile");
    user.click(main().ImgComBar);
    EXPECT_TRUE(user.messages().join("").contains("a.wf3"));
    EXPECT_EQ(saved(), fileWith({a1, a2, a3, b1}));
}

using Buttons = test::MorvaneTest;

TEST_F(Buttons, PicturesFollowTheMouseAndStayUntilAReset) {
    start();
    const ui::Image& button = main().ImgFra2ComDel;
    user.moveOver(main().LabFra2ComDel);
    user.moveOver(main().List2);
    EXPECT_EQ(button.picture(), images().ImgCom[ui::Hover]);

    // Released elsewhere, it is no click: no question comes up.
    user.press(button, Qt::RightButton);
    user.moveOver(main().ImgComBar);
    user.releaseOver(main().ImgComBar, Qt::RightButton);
    EXPECT_EQ(button.picture(), images().ImgCom[ui::Pressed]);
    EXPECT_EQ(main().ImgComBar.picture(), images().ImgCom[ui::Normal]);

    user.moveOver(main().ImgTitleMain);
    EXPECT_EQ(button.picture(), images().ImgCom[ui::Normal]);

    user.moveOver(main().ImgTitleMin);
    user.moveOver(main().ImgTitleClose);
    EXPECT_EQ(main().ImgTitleMin.picture(), images().Image10[ui::Normal]);
    EXPECT_EQ(main().ImgTitleClose.picture(), images().Image9[ui::Hover]);
    user.click(main().ImgTitleClose);
    EXPECT_EQ(exitCode, 0);
}

} // namespace
