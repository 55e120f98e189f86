#include "classic/FrmAbout.h"

namespace classic {
namespace {

constexpr const char* aboutText =
    "　　　　　 TavreloV2.2\n"
    "　　Tavrelo是用于保存网页地址的一款简易工具，有了它可以让你摆脱那些枯燥的，而又有必要去记住的那些网址。"
    "轻轻松松让你记住有用的网址。\n"
    "　　软件在完全具备1.0的功能外，还增加了分组存储的功能。更加方便和完善了网址的查找。\n"
    "　　如果你对本软件有什么好的建议或意见请发邮件给我。让我们做的更好！\n"
    "　　制作：Tavrelo 项目\n"
    "　　联系：Tavrelo 项目\n"
    "　　2004.8.2";

} // namespace

FrmAbout::FrmAbout(MainControls& main)
    : Dialog(main, {.caption = "关于", .picture = "about", .size = {4215, 2895}, .barWidth = 3735, .closeLeft = 3840}) {
    const ui::Picture panel = builtInPicture("about_panel");
    Picture1.setPicture(panel);
    Picture1.place({.left = 390, .top = 540, .width = panel.width(), .height = panel.height()});
    Lababout.setCaption(aboutText);
    Lababout.setForeColor(Qt::white);
    Lababout.resize({.width = 2985, .height = 3195});

    form.Command1 = form.CloseRequest;
    addButton(Label1, ImgCommand, "确定", {.left = 1680, .top = 2370, .width = 885, .height = 345}, form.Command1);
    Timer1.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer1, &QTimer::timeout, [this] { scroll(); });
}

void FrmAbout::show() {
    if (!form.isVisible()) {
        Lababout.moveTo({.left = (Picture1.width() - Lababout.width()) / 2, .top = 1470});
        Timer1.start(50);
    }
    open(main_.form);
}

void FrmAbout::Unload() {
    Timer1.stop();
    Dialog::Unload();
}

void FrmAbout::scroll() {
    const ui::Twips top = Lababout.top() - 20;
    Lababout.moveTo({.left = Lababout.left(), .top = top <= -Lababout.height() ? 1760 : top});
}

} // namespace classic
