#include "common/TextLines.h"
#include "core/windows/frmMain.h"
#include "platform/ui/Boxes.h"

namespace core {

void frmMain::showChange(const os::Outcome& outcome) {
    // The window first: it is painted while the message stands over it. An open panel may list what is gone.
    PicMnu1.setVisible(false);
    showStore();
    report(outcome);
}

bool frmMain::mayLeaveFile() {
    const os::Outcome saved = store_.saveUnsaved();
    return saved || ui::MsgBox(saved.message() + "\n\n按“确定”放弃尚未保存的修改，按“取消”返回。",
                               ui::BoxStyle::CancelByDefault, "警告");
}

void frmMain::addFile() {
    const QString stem = ask("请输入保存网址的文件名");
    if (stem.isEmpty())
        return;
    if (program_.files.isTaken(stem))
        return inform("文件已经存在！请另取一个文件名");
    if (mayLeaveFile())
        showChange(program_.files.create(stem));
}

void frmMain::deleteFile() {
    if (system_.FileCount() < 1)
        return warn("没有可删除的文件！");
    if (confirm("您确定要删除<" + TxtFile.text() + ">这个文件，\n\r如果“确定”该文件保存的网址也同时删除！！", "警告"))
        showChange(program_.files.deleteCurrent());
}

std::optional<Category> frmMain::acceptCategoryName(const QString& name) const {
    if (system_.categoryNames().contains(name)) {
        inform("该分类已经存在，请重新命名！");
        return std::nullopt;
    }
    const auto line = common::encodeLine(name);
    report(line.outcome());
    return line ? std::optional(Category{*line}) : std::nullopt;
}

void frmMain::addCategory() {
    if (!system_.hasOpenFile())
        return warn("请先新建保存网址的文件！");
    const QString name = ask("请输入网址分类的名称");
    if (name.isEmpty())
        return;
    if (system_.CategoryCount() >= System::mostCategories)
        return inform("对不起！分类最多为20个！");
    if (const auto category = acceptCategoryName(name))
        showChange(store_.addCategory(*category));
}

void frmMain::deleteCategory() {
    if (system_.CategoryCount() < 1)
        return warn("没有可删除的分类！");
    if (confirm("您确定要删除分类<" + TxtFL.text() + ">？\n\r点击“确定”将同时删除该分类中的网址！！", "警告"))
        showChange(store_.deleteCurrentCategory());
}

void frmMain::renameCategory() {
    if (system_.CategoryCount() < 1)
        return warn("没有可重命名的分类！");
    const QString name = ask("请输入新的分类名");
    if (name.isEmpty())
        return;
    if (const auto category = acceptCategoryName(name)) {
        PicMnu1.setVisible(false);
        TxtFL.setText(name);
        report(store_.renameCurrentCategory(*category));
    }
}

} // namespace core
