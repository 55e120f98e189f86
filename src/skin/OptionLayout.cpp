#include "core/store/SkinColors.h"
#include "skin/PrintSmaFrm.h"
#include "skin/Shapes.h"

namespace skin::PrintSmaFrm {
namespace {

using core::ImageStore;
using core::OptionControls;
using ui::Normal;

void LayoutOptionFrame(const core::Program& program, OptionControls& c, ui::Size size) {
    const ImageStore& store = program.images;
    c.form.resize(size);
    c.form.setBackColor(skinColor(program.system, core::win_backcolor));

    const Field title{c.ImgOptTitleL, c.ImgOptTitleM, c.ImgOptTitleR};
    title.place({store.ImgPic[1], store.ImgPic[2], store.ImgPic[3]}, 0, 0, size.width);
    stretchAcross(c.ImgOptB, store.ImgBottonLine, size.height - store.ImgBottonLine.height(), 0, size.width);
    stretchDown(c.ImgOptL, store.ImgPic[4], 0, 0, size.height);
    stretchDown(c.ImgOptR, store.ImgPic[5], size.width - store.ImgPic[5].width(), 0, size.height);
    placeTitleButtons(c.ImgOptClose, c.ImgOptMin, store, size.width);
}

/// Where the two text rows and the buttons go: all that differs between adding and editing.
struct RowPlan {
    ui::Point caption; ///< Of the address row.
    Twips captionGap;  ///< Down to the site name's caption.
    Twips addressEnd;  ///< The right ends of the two fields.
    Twips siteNameEnd;
    Twips buttonMargin; ///< From the window's sides.
};

void layOutRows(const core::Program& program, OptionControls& c, const RowPlan& plan) {
    const ImageStore& store = program.images;
    const QColor color = skinColor(program.system, core::win_comcolor);
    write(c.Label2, "网址：", color, plan.caption);
    write(c.Label3, "说明：", color, {.left = c.Label2.left(), .top = c.Label2.bottom() + plan.captionGap});

    const auto row = [&](ui::TextBox& box, const Field& field, const ui::Label& caption, Twips end) {
        field.place({store.ImgTxtL, store.ImgTxtM, store.ImgTxtR[3]}, caption.top() - 50, c.Label2.right() + 50, end);
        box.place({.left = field.middle.left(),
                   .top = field.leftCap.top() + 30,
                   .width = field.middle.width(),
                   .height = field.leftCap.height() - 40});
        box.setForeColor(color);
    };
    row(c.TxtUrl, {c.ImgTxtL, c.ImgTxtM, c.ImgTxtR}, c.Label2, plan.addressEnd);
    row(c.TxtSM, {c.ImgTxtL1, c.ImgTxtM1, c.ImgTxtR1}, c.Label3, plan.siteNameEnd);

    const Twips top = c.TxtSM.bottom() + 300;
    c.ImgComOK.show(store.ImgCom[Normal], {.left = plan.buttonMargin, .top = top});
    showBefore(c.ImgComCancel, store.ImgCom[Normal], c.form.width() - plan.buttonMargin, top);
    writeOn(c.ImgComOK, c.Label4, "确定", color, {.left = 250, .top = 80});
    writeOn(c.ImgComCancel, c.Label5, "取消", color, {.left = 250, .top = 80});
}

void layOutPageList(const core::Program& program, const OptionControls& c, const GroupFrame& frame,
                    ui::PictureBox& holder, ui::ListBox& list, Twips top) {
    const ImageStore& store = program.images;
    frame.LO.show(store.ImgCape1, {.left = c.ImgOptL.left() + 200, .top = top});
    frame.RO.show(store.ImgCape2, {.left = c.ImgOptR.left() - 300, .top = top});
    frame.LB.show(store.ImgCape3, {.left = frame.LO.left(), .top = top + 1090});
    frame.RB.show(store.ImgCape4, {.left = frame.RO.left(), .top = top + 1090});
    frame.joinCorners(store, frame.LO.left());

    // By the corner's height, not its width: skins are drawn for that.
    const Twips left = frame.LO.left() + frame.LO.height();
    holder.place({.left = left, .top = frame.OL.bottom(), .width = frame.RL.left() - left, .height = 1170});
    list.place({.left = -10, .top = -10, .width = holder.width() + 30, .height = 1200});
    list.setForeColor(skinColor(program.system, core::win_comcolor));
    list.setBackColor(skinColor(program.system, core::win_backcolor));
}

void layOutForAdding(const core::Program& program, OptionControls& c) {
    const QColor color = skinColor(program.system, core::win_comcolor);
    LayoutOptionFrame(program, c, {.width = 4800, .height = 4800});
    write(c.Label1, "打开的网页信息：", color, {.left = c.ImgOptL.left() + 200, .top = c.ImgOptTitleL.height() + 100});

    const GroupFrame titles{c.ImgFrmLO1, c.ImgFrmRO1, c.ImgFrmLB1, c.ImgFrmRB1,
                            c.ImgFrmLL1, c.ImgFrmRL1, c.ImgFrmOL1, c.ImgFrmBL1};
    const GroupFrame addresses{c.ImgFrmLO2, c.ImgFrmRO2, c.ImgFrmLB2, c.ImgFrmRB2,
                               c.ImgFrmLL2, c.ImgFrmRL2, c.ImgFrmOL2, c.ImgFrmBL2};
    layOutPageList(program, c, titles, c.PicListName, c.ListName, c.Label1.bottom() + 50);
    layOutPageList(program, c, addresses, c.PicListURL, c.ListURL, titles.LB.bottom() + 50);

    constexpr ui::Size comboSize{1425, 300};
    const Twips comboLeft = c.form.width() - comboSize.width - 200;
    layOutRows(program, c,
               {.caption = {.left = addresses.LL.left(), .top = addresses.BL.top() + 150},
                .captionGap = 150,
                .addressEnd = addresses.RL.right(),
                .siteNameEnd = comboLeft - addresses.RL.width() - 100,
                .buttonMargin = 1200});
    c.Combo1.place(
        {.left = comboLeft, .top = c.Label3.top() - 50, .width = comboSize.width, .height = comboSize.height});
    c.Combo1.setForeColor(color);
    c.Combo1.setRows(ui::Rows::of(program.system.categoryNames()), 0);
}

void layOutForEditing(const core::Program& program, OptionControls& c) {
    LayoutOptionFrame(program, c, {.width = 4200, .height = 2200});
    layOutRows(program, c,
               {.caption = {.left = 200, .top = c.ImgOptTitleL.height() + 350},
                .captionGap = 250,
                .addressEnd = c.ImgOptR.left() - 200,
                .siteNameEnd = c.ImgOptR.left() - 200,
                .buttonMargin = 1000});
}

} // namespace

void LayoutOptionForm(const core::Program& program, OptionControls& c) {
    switch (program.system.OptionMode) {
    case core::DialogMode::Add:
        return layOutForAdding(program, c);
    case core::DialogMode::Edit:
        return layOutForEditing(program, c);
    case core::DialogMode::About:
        c.form.setPicture(program.images.ImgAbout);
        return c.form.resize(program.images.ImgAbout.size());
    }
}

void ResetOptionButtons(const core::Program& program, OptionControls& c) {
    c.ImgOptClose.show(program.images.Image9[Normal]);
    c.ImgOptMin.show(program.images.Image10[Normal]);
    c.ImgComCancel.show(program.images.ImgCom[Normal]);
    c.ImgComOK.show(program.images.ImgCom[Normal]);
}

} // namespace skin::PrintSmaFrm
