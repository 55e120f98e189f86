/*
 * Ties the main window's pictures and labels to their actions and puts buttons back to their
 * normal look when the pointer leaves them. One table describes the buttons, and ui::wire connects
 * each entry, all with the same ButtonDown flag. The tooltips and the direct handlers follow, and
 * some of them build on what the loop has set. Moves over the title bar or the background lead to
 * resetButtons, which leaves the work to the skin.
 */
#include "core/windows/frmMain.h"

namespace core {

void frmMain::wireButtons() {
    const ImageStore& images = program_.images;
    Menus& menus = program_.menus;
    const ui::Faces plain = ui::facesOf(images.ImgCom);
    const ui::Faces menu = ui::facesOf(images.ImgCom1);
    const ui::Faces arrow = ui::facesOf(images.ImgTxtR);
    form.CloseRequest = [this] { close(); };
    const ui::Handler toCompact = [this] { switchToCompact(); };
    const auto afterReset = [this](const ui::Handler& action) {
        // `action` is captured by value, because the parameter is gone by the time of a click. The
        // reset comes first, since the action opens a menu or hides the window, and the pointer
        // may then leave without a move that would reset the button.
        return [this, action] {
            resetButtons();
            action();
        };
    };

    // The handlers with [&] run long after this function has ended. They may use `images` and
    // `menus` because these refer to objects that belong to `program_`; a local object such as
    // `plain` would be gone. The two title buttons stand side by side, so each has a handler that
    // gives the other its normal picture back.
    const ui::Button buttons[] = {
        {ImgTitleClose, nullptr, ui::facesOf(images.Image9), "关闭", form.CloseRequest,
         [&] { ImgTitleMin.show(images.Image10[ui::Normal]); }},
        {ImgTitleMin, nullptr, ui::facesOf(images.Image10), "切换到小窗口", toCompact,
         [&] { ImgTitleClose.show(images.Image9[ui::Normal]); }},
        {ImgComBar, &LabComBar, plain, "游览网址", [this] { browse(); }},
        {ImgComSave, &LabComSave, menu, "增加网址", afterReset([&] { ui::popUp(menus.MnuSave, form); })},
        {ImgComOpt, &LabComOpt, menu, "设置选项", afterReset([&] { menus.popUpOptions(form, false); })},
        {ImgComSkin, &LabComSkin, menu, "更换软件皮肤", afterReset([&] { ui::popUp(menus.MnuSkin, form); })},
        {ImgComMin, &LabComMin, plain, "切换到小窗口", afterReset(toCompact)},
        {ImgFra1ComAdd, &LabFra1ComAdd, plain, "增加网址文件", [this] { addFile(); }},
        {ImgFra1ComDel, &LabFra1ComDel, plain, "删除网址文件", [this] { deleteFile(); }},
        {ImgFra2ComAdd, &LabFra2ComAdd, plain, "增加网址分类", [this] { addCategory(); }},
        {ImgFra2ComDel, &LabFra2ComDel, plain, "删除网址分类", [this] { deleteCategory(); }},
        {ImgFra2ComName, &LabFra2ComName, plain, "重命名网址分类", [this] { renameCategory(); }},
        {ImgFrmTxtR1, nullptr, arrow, "选择保存网址的文件", [this] { dropDown(true); }},
        {ImgFrmTxtR2, nullptr, arrow, "选择网址分类", [this] { dropDown(false); }},
    };
    for (const ui::Button& button : buttons)
        ui::wire(button, &system_.ButtonDown);
    // Has to follow the loop to have the last word over what ui::wire gives this label. Its click
    // goes straight to the compact window, without the reset.
    LabComMin.Click = toCompact;

    // The text is read from the arrow itself, so the arrow must have been wired before.
    for (ui::Image* piece : {&ImgFrmTxtL1, &ImgFrmTxtM1})
        piece->setToolTip(ImgFrmTxtR1.toolTip());
    for (ui::Image* piece : {&ImgFrmTxtL2, &ImgFrmTxtM2})
        piece->setToolTip(ImgFrmTxtR2.toolTip());
    for (ui::Image* piece : {&ImgTextM, &ImgTextR})
        piece->setToolTip("网址内容");

    // The title bar serves both for dragging the window and for catching the pointer as it leaves
    // the title buttons.
    for (ui::Image* piece : {&ImgTitleLeft, &ImgTitleMain, &ImgTitleRight}) {
        piece->MouseDown = [this](Qt::MouseButton) { form.DragForm(); };
        piece->MouseMove = [this] { resetButtons(); };
    }
    form.background().MouseMove = [this] { resetButtons(); };
}

void frmMain::resetButtons() {
    program_.skin->ResetMainButtons(*this);
}

void frmMain::switchToCompact() {
    // The window is hidden, not closed, so its fields and selection are still there on return.
    form.hide();
    program_.compact->show();
}

} // namespace core
