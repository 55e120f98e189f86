#include "classic/FrmMain.h"

#include "classic/Launch.h"
#include "classic/ModXP.h"

namespace classic {
namespace {

/// How the counter line begins.
constexpr const char* Label1 = "欢迎使用Tavrelo V2.2   ";

} // namespace

FrmMain::FrmMain(const os::Path& folder, std::function<void(int)> end)
    : store(folder), lock_(folder, "Tavrelo"), end_(std::move(end)) {
    form.CloseRequest = [this] { Unload(); };
    form.Command1 = [this] { browse(); };
    form.background().MouseMove = [this] { ResetButtons(); };
    dragBy(ImgBar, form);
    wireButtons();

    List1.Click = [this] { showSelection(); };
    List1.DblClick = [this] {
        openThroughShell(List1.text(List1.selectedRow()));
        countVisit();
    };
    Timer1.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer1, &QTimer::timeout, [this] { scrollCounterLine(); });
}

void FrmMain::wireButtons() {
    ui::wire({Img1Close, nullptr, ui::facesOf(artwork.ImgClose), "关闭", form.CloseRequest});
    ui::wire({Img1Min, nullptr, ui::facesOf(artwork.ImgMin), "最小化", [this] { form.minimize(); }});
    Img1Close.MouseUp = [this] { Img1Close.show(artwork.ImgClose[ui::Normal]); };
    Img1Min.MouseUp = [this] { Img1Min.show(artwork.ImgMin[ui::Normal]); };

    const ui::Faces faces = ui::facesOf(artwork.button);
    const ui::Handler commands[] = {
        form.Command1,     [this] { addDialog.show(); }, [this] { deleteSelected(); },
        form.CloseRequest, [this] { aboutBox.show(); },
    };
    for (size_t i = 0; i < ImgCom.size(); ++i)
        ui::wire({ImgCom[i], &LabCom1[i], faces, {}, commands[i]});

    for (size_t i = 0; i < ImgFenLai.size(); ++i) {
        const auto calmNeighbours = [this, i] {
            if (i > 0)
                ImgFenLai[i - 1].show(artwork.ImgYL);
            if (i + 1 < ImgFenLai.size())
                ImgFenLai[i + 1].show(artwork.ImgYL);
        };
        ui::wire({ImgFenLai[i], &LabCom2[i], faces, {}, [this, i] { showCategory(i); }, calmNeighbours});
    }
}

void FrmMain::ResetButtons() {
    Img1Min.show(artwork.ImgMin[ui::Normal]);
    Img1Close.show(artwork.ImgClose[ui::Normal]);
    for (auto* buttons : {&ImgCom, &ImgFenLai})
        for (ui::Image& button : *buttons)
            button.show(artwork.ImgYL);
}

void FrmMain::Load() {
    if (lock_.isHeldElsewhere()) {
        messageBox.Closed = [this] { end_(1); };
        // It has no entry in the task bar to be found by, once another window covers it.
        messageBox.form.setTopmost(true);
        return messageBox.show(form, "Tavrelo\n已经在运行！");
    }

    const os::Outcome loaded = store.LoadList();
    RefreshGroup();
    if (List1.count() == 0)
        LabCount.setCaption(Label1 + QString("当前没有任何记录"));

    Timer1.start(20);
    TxtWz.setFocus();
    form.centerOnScreen();
    form.show();
    if (!loaded)
        messageBox.show(form, "无法读取\nFileList.dat！", loaded.message());
}

bool FrmMain::Unload() {
    const os::Outcome saved = store.SaveList();
    if (saved || std::exchange(saveHasFailed_, true)) {
        end_(saved ? 0 : 1);
        return true;
    }
    // It may have been closed from the task bar, and a minimised window would hide its message.
    form.show();
    messageBox.show(form, "无法保存\nFileList.dat！", saved.message());
    return false;
}

void FrmMain::showCategory(size_t index) {
    store.showCategory(static_cast<char>('A' + index));
    ModXP::HighlightCategory(LabCom2, index);
    LabSM.setCaption({});
    RefreshGroup();
}

void FrmMain::RefreshGroup() {
    List1.setRows({store.rowCount(), [this](int row) { return store.addressOfRow(row); }});
    TxtWz.setText({});
    if (List1.count() > 0)
        List1.select(0);
    LabCount.setCaption(
        Label1 +
        QString("当前共存有网址：%1个   当前分组共存有网址：%2个").arg(store.addressCount()).arg(List1.count()));
}

void FrmMain::showSelection() {
    const QString address = List1.text(List1.selectedRow());
    TxtWz.setText(address);
    if (const auto siteName = store.siteNameOf(address)) {
        List1.setToolTip(*siteName);
        LabSM.setCaption(*siteName);
    }
}

void FrmMain::scrollCounterLine() {
    const ui::Twips left = LabCount.left() - 10;
    LabCount.moveTo({.left = left <= -LabCount.width() ? marqueeStart : left, .top = LabCount.top()});
}

void FrmMain::browse() {
    if (TxtWz.text().isEmpty())
        return messageBox.show(form, "请输入网址！");
    LJWEB(TxtWz.text());
    countVisit();
}

void FrmMain::countVisit() {
    if (store.RecordVisit(TxtWz.text()))
        RefreshGroup();
}

void FrmMain::deleteSelected() {
    if (List1.selectedRow() < 0)
        return;
    store.remove(List1.text(List1.selectedRow()));
    RefreshGroup();
}

} // namespace classic
