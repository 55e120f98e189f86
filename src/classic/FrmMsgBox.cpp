#include "classic/FrmMsgBox.h"

#include "platform/ui/Application.h"

namespace classic {

FrmMsgBox::FrmMsgBox(MainControls& main)
    : Dialog(main,
             {.caption = "提示", .picture = "message", .size = {3315, 2295}, .barWidth = 2805, .closeLeft = 2940}) {
    Label2.place({.left = 1020, .top = 720, .width = 1845, .height = 615});
    Label2.setFont(ui::font("宋体", 10.5));
    form.Command1 = form.CloseRequest;
    addButton(Label1, ImgCommand, "确定", {.left = 1215, .top = 1635, .width = 855, .height = 345}, form.Command1);
}

void FrmMsgBox::show(const ui::Form& owner, const QString& message, const QString& details) {
    Label2.setCaption(message);
    Label2.setToolTip(details);
    open(owner);
}

} // namespace classic
