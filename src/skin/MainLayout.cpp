#include "core/store/SkinColors.h"
#include "platform/ui/Application.h"
#include "skin/PrintFrm.h"
#include "skin/Shapes.h"

namespace skin::PrintFrm {
namespace {

using core::ImageStore;
using core::MainControls;
using ui::Normal;

constexpr Twips width = 5925;
constexpr Twips height = 5450;

void layOutBorder(const ImageStore& store, MainControls& c) {
    c.ImgTitleLeft.show(store.ImgPic[1], {.left = 0, .top = 0});
    showBefore(c.ImgTitleRight, store.ImgPic[3], width, 0);
    const Twips titleHeight = c.ImgTitleLeft.height();
    c.ImgTitleMain.stretch(store.ImgPic[2], {.left = c.ImgTitleLeft.right(),
                                             .top = 0,
                                             .width = c.ImgTitleRight.left() - c.ImgTitleLeft.right(),
                                             .height = titleHeight});
    placeTitleButtons(c.ImgTitleClose, c.ImgTitleMin, store, width);

    stretchDown(c.ImgWindowsLeft, store.ImgPic[4], 0, titleHeight, height);
    stretchDown(c.ImgWindowsRight, store.ImgPic[5], width - store.ImgPic[5].width(), titleHeight,
                titleHeight + height - c.ImgTitleRight.height());

    c.ImgBottonLeft.show(store.ImgPic[6], {.left = 0, .top = height - store.ImgPic[6].height()});
    showBefore(c.ImgBottonRight, store.ImgPic[8], width, height - store.ImgPic[8].height());
    stretchAcross(c.ImgBottonMain, store.ImgPic[7], height - store.ImgPic[7].height(), c.ImgBottonLeft.right(),
                  c.ImgBottonRight.left());
}

/// One of the two frames at the top, with its drop-down field. The top edge leaves a gap for the heading.
void layOutChooser(const ImageStore& store, const GroupFrame& frame, const Field& field, Twips left,
                   Twips topEdgeFrom) {
    frame.LO.show(store.ImgCape1, {.left = left, .top = 800});
    frame.LB.show(store.ImgCape3, {.left = left, .top = frame.LO.bottom() + 700});
    frame.RO.show(store.ImgCape2, {.left = left + 1800, .top = 800});
    frame.RB.show(store.ImgCape4, {.left = left + 1800, .top = frame.LB.bottom() - store.ImgCape4.height()});
    frame.joinCorners(store, topEdgeFrom);
    // Here the right edge runs on behind its corner, down to the bottom edge.
    frame.RL.resize({.width = frame.RL.width(), .height = frame.BL.top() - frame.RL.top()});
    field.place({store.ImgTxtL, store.ImgTxtM, store.ImgTxtR[Normal]}, 1000, left + 200, frame.RL.left() - 200);
}

void layOutChoosers(const ImageStore& store, MainControls& c) {
    layOutChooser(
        store, {c.ImgFrmLO1, c.ImgFrmRO1, c.ImgFrmLB1, c.ImgFrmRB1, c.ImgFrmLL1, c.ImgFrmRL1, c.ImgFrmOL1, c.ImgFrmBL1},
        {c.ImgFrmTxtL1, c.ImgFrmTxtM1, c.ImgFrmTxtR1}, 300, 1600);
    c.ImgFrmTxtM1.resize({.width = c.ImgFrmTxtM1.width() + 10, .height = c.ImgFrmTxtM1.height()});
    layOutChooser(
        store, {c.ImgFrmLO2, c.ImgFrmRO2, c.ImgFrmLB2, c.ImgFrmRB2, c.ImgFrmLL2, c.ImgFrmRL2, c.ImgFrmOL2, c.ImgFrmBL2},
        {c.ImgFrmTxtL2, c.ImgFrmTxtM2, c.ImgFrmTxtR2}, c.ImgFrmRL1.left() + 100, 3600);

    const auto button = [&](ui::Image& image, Twips left, Twips buttonWidth) {
        image.stretch(store.ImgCom[Normal],
                      {.left = left, .top = c.ImgFrmTxtL1.bottom() + 100, .width = buttonWidth, .height = 255});
    };
    button(c.ImgFra1ComAdd, c.ImgFrmTxtL1.left(), 650);
    button(c.ImgFra1ComDel, c.ImgFra1ComAdd.right() + 210, 650);
    button(c.ImgFra2ComAdd, c.ImgFrmLL2.left() + 120, 500);
    button(c.ImgFra2ComDel, c.ImgFra2ComAdd.right() + 100, 500);
    button(c.ImgFra2ComName, c.ImgFra2ComDel.right() + 100, 500);
}

void layOutCommands(const ImageStore& store, MainControls& c) {
    const Twips margin = c.ImgFrmLL1.left();
    const Field address{c.ImgTextL, c.ImgTextM, c.ImgTextR};
    address.place({store.ImgTxtL, store.ImgTxtM, store.ImgTxtR[3]}, c.ImgFrmBL1.top() + 150, margin, width - margin);

    const Twips top = c.ImgTextL.bottom() + 50;
    c.ImgComBar.show(store.ImgCom[Normal], {.left = margin, .top = top});
    c.ImgComSave.show(store.ImgCom1[Normal], {.left = c.ImgComBar.right() + 100, .top = top});
    c.ImgComOpt.show(store.ImgCom1[Normal], {.left = c.ImgComSave.right() + 100, .top = top});
    c.ImgComSkin.show(store.ImgCom1[Normal], {.left = c.ImgComOpt.right() + 100, .top = top});
    c.ImgComMin.show(store.ImgCom[Normal], {.left = c.ImgComSkin.right() + 100, .top = top});
}

void layOutList(const ImageStore& store, MainControls& c) {
    const GroupFrame frame{c.ImgFrmLO3, c.ImgFrmRO3, c.ImgFrmLB3, c.ImgFrmRB3,
                           c.ImgFrmLL3, c.ImgFrmRL3, c.ImgFrmOL3, c.ImgFrmBL3};
    frame.LO.show(store.ImgCape1, {.left = c.ImgComBar.left(), .top = c.ImgComBar.bottom() + 50});
    frame.LB.show(store.ImgCape3, {.left = frame.LO.left(), .top = frame.LO.bottom() + 1950});
    showBefore(frame.RO, store.ImgCape2, c.ImgTextR.right(), frame.LO.top());
    showBefore(frame.RB, store.ImgCape4, frame.RO.right(), frame.LB.bottom() - store.ImgCape4.height());
    frame.joinCorners(store, frame.LO.right());

    c.Picture1.place({.left = frame.LL.left() + 10,
                      .top = frame.OL.bottom() + 20,
                      .width = frame.RL.left() - frame.LL.right(),
                      .height = frame.BL.top() - frame.LO.bottom() + 70});
    c.List2.place({.left = -10, .top = -10, .width = c.Picture1.width() + 30, .height = c.Picture1.height() + 50});
}

void writeHeadings(const QColor& color, MainControls& c) {
    QFont font = ui::font("方正舒体", 11);
    font.setBold(true);
    c.LabFra1Head.setFont(font);
    c.LabFra2Head.setFont(font);
    write(c.LabFra1Head, "选择文件:", color, {.left = 500, .top = 650});
    write(c.LabFra2Head, "选择分类:", color, {.left = c.ImgFrmLL2.right() + 200, .top = 650});
}

void writeCaptions(const QColor& color, MainControls& c) {
    writeOn(c.ImgFra1ComAdd, c.LabFra1ComAdd, "增加", color, {.left = 150, .top = 40});
    writeOn(c.ImgFra1ComDel, c.LabFra1ComDel, "删除", color, {.left = 150, .top = 40});
    writeOn(c.ImgFra2ComAdd, c.LabFra2ComAdd, "增加", color, {.left = 90, .top = 40});
    writeOn(c.ImgFra2ComDel, c.LabFra2ComDel, "删除", color, {.left = 80, .top = 40});
    writeOn(c.ImgFra2ComName, c.LabFra2ComName, "重名", color, {.left = 80, .top = 40});
    writeOn(c.ImgComBar, c.LabComBar, "浏览", color, {.left = 250, .top = 70});
    writeOn(c.ImgComSave, c.LabComSave, "操作", color, {.left = 250, .top = 70});
    writeOn(c.ImgComOpt, c.LabComOpt, "设置", color, {.left = 250, .top = 70});
    writeOn(c.ImgComSkin, c.LabComSkin, "换肤", color, {.left = 250, .top = 70});
    writeOn(c.ImgComMin, c.LabComMin, "小窗口", color, {.left = 150, .top = 70});
}

void layOutTextBoxes(const QColor& color, MainControls& c) {
    const auto between = [&](ui::TextBox& box, const ui::Image& leftCap, const ui::Image& rightCap) {
        box.place({.left = leftCap.right(),
                   .top = leftCap.top() + 30,
                   .width = rightCap.left() - leftCap.right(),
                   .height = leftCap.height() - 50});
        box.setForeColor(color);
    };
    between(c.TxtWZ, c.ImgTextL, c.ImgTextR);
    between(c.TxtFile, c.ImgFrmTxtL1, c.ImgFrmTxtR1);
    between(c.TxtFL, c.ImgFrmTxtL2, c.ImgFrmTxtR2);
    c.TxtFile.setReadOnly(true);
    c.TxtFL.setReadOnly(true);
}

} // namespace

void LayoutMainForm(const core::Program& program, MainControls& c) {
    const QColor text = skinColor(program.system, core::win_comcolor);
    const QColor background = skinColor(program.system, core::win_backcolor);
    c.form.resize({width, height});
    c.form.setBackColor(background);

    layOutBorder(program.images, c);
    layOutChoosers(program.images, c);
    layOutCommands(program.images, c);
    layOutList(program.images, c);
    c.Picture1.setBackColor(Qt::white);
    c.List2.setForeColor(text);
    writeHeadings(skinColor(program.system, core::win_forecolor), c);
    writeCaptions(text, c);
    layOutTextBoxes(text, c);

    c.PicMsg.setVisible(false);
    placeNewsStrip(c.PicMsg, c.WebBro, background, {.left = 1380, .top = 5160});
    c.LabMsg.setVisible(false);
    c.LabMsg.setForeColor(text);
    c.LabMsg.moveTo({.left = c.ImgBottonMain.left() - 160, .top = c.ImgBottonMain.top() + 50});
}

void ResetMainButtons(core::Program& program, MainControls& c) {
    const ImageStore& store = program.images;
    c.ImgTitleClose.show(store.Image9[Normal]);
    c.ImgTitleMin.show(store.Image10[Normal]);
    for (ui::Image* button : {&c.ImgFra1ComAdd, &c.ImgFra1ComDel, &c.ImgFra2ComAdd, &c.ImgFra2ComDel, &c.ImgFra2ComName,
                              &c.ImgComBar, &c.ImgComMin})
        button->show(store.ImgCom[Normal]);
    for (ui::Image* arrow : {&c.ImgFrmTxtR1, &c.ImgFrmTxtR2})
        arrow->show(store.ImgTxtR[Normal]);
    for (ui::Image* button : {&c.ImgComSave, &c.ImgComOpt, &c.ImgComSkin})
        button->show(store.ImgCom1[Normal]);

    c.PicMnu1.setVisible(false);
    program.system.DropDownFileMode = false;
}

void AddDropDownRow(MainControls& c) {
    constexpr ui::Size rowSize{1455, 195};
    const Twips top = rowSize.height * static_cast<int>(c.TxtFileName.size());
    ui::Label& row = c.TxtFileName.emplace_back(c.PicMnu1, ui::Label::Fixed);
    row.place({.left = 0, .top = top, .width = rowSize.width, .height = rowSize.height});
    row.setBackColor(Qt::white);
}

} // namespace skin::PrintFrm
