#include "core/store/SkinColors.h"
#include "core/windows/frmMain.h"

namespace core {

void frmMain::dropDown(bool files) {
    const QStringList entries = files ? system_.FileName : system_.categoryNames();
    if (entries.isEmpty())
        return;
    system_.DropDownFileMode = files;

    for (int row = static_cast<int>(TxtFileName.size()); row < entries.size(); ++row) {
        program_.skin->AddDropDownRow(*this);
        TxtFileName[row].MouseMove = [this, row] { highlightRow(row); };
        TxtFileName[row].Click = [this, row] { pickRow(row); };
    }
    for (int row = 0; row < entries.size(); ++row)
        TxtFileName[row].setCaption(entries[row]);

    const ui::Label& last = TxtFileName[entries.size() - 1];
    const ui::Image& leftCap = files ? ImgFrmTxtL1 : ImgFrmTxtL2;
    const ui::Image& arrow = files ? ImgFrmTxtR1 : ImgFrmTxtR2;
    PicMnu1.place({.left = leftCap.left(), .top = arrow.bottom(), .width = last.width(), .height = last.bottom()});
    PicMnu1.setVisible(true);
}

void frmMain::highlightRow(int row) {
    for (ui::Label& other : TxtFileName)
        other.setBackColor(Qt::white);
    ui::Label& label = TxtFileName[row];
    label.setBackColor(skinColor(system_, win_backcolor));
    label.setToolTip(label.caption());

    // A panel that is longer than the window slides up at its edge, or the last files could never be picked.
    const bool atEdge = PicMnu1.top() + label.bottom() >= form.height();
    if (atEdge && PicMnu1.bottom() > form.height())
        PicMnu1.moveTo({.left = PicMnu1.left(), .top = PicMnu1.top() - label.height()});
}

void frmMain::pickRow(int row) {
    for (ui::Label& label : TxtFileName)
        label.setBackColor(Qt::white);
    PicMnu1.setVisible(false);
    if (!system_.DropDownFileMode) {
        store_.SelectCategory(row + 1);
        showStore();
    } else if (mayLeaveFile()) {
        showChange(program_.files.choose(TxtFileName[row].caption()));
    }
}

} // namespace core
