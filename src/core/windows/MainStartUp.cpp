#include "core/store/Notice.h"
#include "core/windows/frmMain.h"
#include "core/windows/frmPicture.h"
#include "platform/ui/Boxes.h"

#include <chrono>

namespace core {

frmMain::frmMain(Program& program) : program_(program), system_(program.system), store_(program.store) {
    wireButtons();
    wireList();
    PicMnu1.setVisible(false);
    TxtWZ.setFocus();
    WebBro.LinkClick = [this](const QString& address) { openAddress(address); };
    QObject::connect(&Timer1, &QTimer::timeout, [this] { onNewsTick(); });
}

bool frmMain::Load(frmPicture& menus) {
    if (program_.lock.isHeldElsewhere()) {
        warn("Morvane 已经在运行！\n\r如果看不到主窗体，请找屏幕顶端的工具栏。");
        program_.end(1);
        return false;
    }

    if (const os::Outcome fetched = fetchNotice(system_))
        Timer1.start(std::chrono::minutes(1));
    else // The wide space is what the bottom bar's left piece covers of the status line.
        LabMsg.setCaption(u'\u3000' + fetched.message());

    report(os::makeFolder(system_.path("Skin")));
    program_.skin->ScanSkinFolders();
    const auto skinName = system_.readSetting("SkinPath");
    const auto fileName = system_.readSetting("FilePath");
    if (!skinName || !fileName || !system_.readOptions()) {
        endOnBadSettings();
        return false;
    }
    if (!applySkin(*skinName))
        return false;
    form.centerOnScreen();
    menus.Load(*skinName);

    showChange(program_.files.openAtStart(*fileName));

    form.setTopmost(system_.OptOnTop == 1);
    if (system_.OptToolbarAtStart == 1)
        program_.compact->show();
    if (isNewerEdition(ListGo(system_.NoticeText).value(0), system_.Edition))
        warn("Tavrelo已有新版本更新，\n\r请到我们的网站下载最新版本！");
    showNewsOrStatus();
    program_.compact->Load();

    if (system_.OptToolbarAtStart != 1)
        form.show();
    return true;
}

void frmMain::endOnBadSettings() {
    ui::MsgBox("读取配置文件出错", ui::BoxStyle::Exclamation, "出错啦");
    close(1);
}

bool frmMain::close(int exitCode) {
    if (!mayLeaveFile())
        return false;
    program_.end(exitCode);
    return true;
}

bool frmMain::applySkin(const QString& name) {
    system_.SkinFolder = system_.path("Skin/" + name);
    if (!program_.skin->ReadSkinIni()) {
        endOnBadSettings();
        return false;
    }
    const os::Outcome loaded = program_.skin->LoadSkinImages();
    program_.skin->LayoutMainForm(*this);
    report(loaded);
    return true;
}

void frmMain::showNewsOrStatus() {
    if (system_.NewsOnline)
        WebBro.Navigate(newsPage(system_));
    PicMsg.setVisible(system_.NewsOnline);
    LabMsg.setVisible(!system_.NewsOnline);
}

void frmMain::onNewsTick() {
    if (++system_.RefreshTicks <= 30)
        return;
    system_.RefreshTicks = 0;
    WebBro.Refresh();
    program_.compact->news().Refresh();
}

} // namespace core
