#include "classic/FrmAdd.h"

#include "classic/ModXP.h"

namespace classic {
namespace {

void placeRow(ui::Label& caption, const QString& text, ui::PictureBox& host, ui::TextBox& box, ui::Twips top) {
    caption.setCaption(text);
    caption.moveTo({.left = 270, .top = top + 105});
    host.place({.left = 930, .top = top, .width = 3065, .height = 315});
    box.place({.left = 20, .top = 20, .width = 3015, .height = 270});
    box.setForeColor(Qt::black);
    ModXP::DrawXPTextBox(box, host, {240, 232, 224});
}

} // namespace

FrmAdd::FrmAdd(MainControls& main, LoadSaveFile& store, FrmMsgBox& messages, ui::Handler added)
    : Dialog(main,
             {.caption = "增加网址", .picture = "add", .size = {4335, 2535}, .barWidth = 3795, .closeLeft = 3960}),
      store_(store), messages_(messages), added_(std::move(added)) {
    placeRow(addressCaption, "网址：", PicTxt1, TxtWz1, 705);
    placeRow(siteNameCaption, "说明：", PicSM, TxtSM, 1140);
    TxtWz1.setToolTip("在这里输入网页地址");
    TxtSM.setToolTip("在这里输入对该网页地址要说明的内容！");
    ImgClose.setToolTip("关闭");

    form.Command1 = [this] { accept(); };
    addButton(Label1, ImgCom[0], "确定", {.left = 1320, .top = 1890, .width = 765, .height = 345}, form.Command1);
    addButton(Label3, ImgCom[1], "取消", {.left = 2550, .top = 1890, .width = 765, .height = 345}, form.CloseRequest);
}

void FrmAdd::show() {
    if (!form.isVisible())
        clear();
    open(main_.form);
}

void FrmAdd::clear() {
    TxtWz1.setText({});
    TxtSM.setText({});
    TxtWz1.setFocus();
}

void FrmAdd::accept() {
    const QString address = common::withScheme(TxtWz1.text());
    if (address.isEmpty())
        return messages_.show(form, "请输入网址！");
    TxtWz1.setText(address);

    if (store_.siteNameOf(address)) {
        TxtWz1.setText({});
        return messages_.show(form, "网页地址已经保存在列表中！");
    }
    if (TxtSM.text().size() > common::Record::longestSiteName)
        return messages_.show(form, "网页说明内容的字符数不能超过15！");

    const QString siteName = TxtSM.text().isEmpty() ? "没有该网址的说明内容！" : TxtSM.text();
    if (const os::Outcome stored = store_.add(siteName, address); !stored)
        return messages_.show(form, stored.message());
    clear();
    added_();
}

} // namespace classic
