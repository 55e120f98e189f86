#include "core/store/SkinColors.h"
#include "core/windows/frmMain.h"

#include <algorithm>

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

    const int count = static_cast<int>(entries.size());
    const ui::Label& first = TxtFileName.front();
    const ui::Image& leftCap = files ? ImgFrmTxtL1 : ImgFrmTxtL2;
    const ui::Image& arrow = files ? ImgFrmTxtR1 : ImgFrmTxtR2;
    // A list that is too long for the window ends above the news strip, which would cover its last row.
    const bool fits = arrow.bottom() + count * first.height() <= form.height();
    const int shown = fits ? count : std::clamp((PicMsg.top() - arrow.bottom()) / first.height(), 1, count);
    PicMnu1.place(
        {.left = leftCap.left(), .top = arrow.bottom(), .width = first.width(), .height = shown * first.height()});
    PicMnu1.surface().Wheel = [this, &first, count](int rows) {
        scrollToRow(rows - first.top() / first.height(), count);
    };
    scrollToRow(0, count);
    PicMnu1.setVisible(true);
}

void frmMain::scrollToRow(int row, int count) {
    const ui::Twips rowHeight = TxtFileName.front().height();
    ui::Twips top = -std::clamp(row * rowHeight, 0, count * rowHeight - PicMnu1.height());
    for (ui::Label& label : TxtFileName) {
        label.moveTo({.left = 0, .top = top});
        top += rowHeight;
    }
}

void frmMain::highlightRow(int row) {
    for (ui::Label& other : TxtFileName)
        other.setBackColor(Qt::white);
    ui::Label& label = TxtFileName[row];
    label.setBackColor(skinColor(system_, win_backcolor));
    label.setToolTip(label.caption());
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
