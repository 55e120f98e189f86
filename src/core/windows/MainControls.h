#pragma once

#include "core/windows/Messages.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WebView.h"

#include <QTimer>

#include <deque>

namespace core {

/// The main window's controls, from front to back.
///
/// "Fra1" and frame 1 belong to the data file, "Fra2" and frame 2 to the category, frame 3 to the list. A frame's
/// corners are LO, RO (top) and LB, RB (bottom); its edges LL, RL (sides), OL (top) and BL (bottom).
struct MainControls {
    ui::Form form{programTitle};
    QTimer Timer1; ///< Refreshes the news strips.

    ui::PictureBox PicMsg{form}; ///< The news strip.
    ui::WebView WebBro{PicMsg};
    ui::PictureBox PicMnu1{form};      ///< The drop-down panel.
    std::deque<ui::Label> TxtFileName; ///< Its rows.
    ui::PictureBox Picture1{form};     ///< Cuts off the list's border.
    ui::ListBox List2{Picture1};       ///< The list of addresses.
    ui::TextBox TxtFile{form};         ///< The open data file.
    ui::TextBox TxtFL{form};           ///< The current category.
    ui::TextBox TxtWZ{form};           ///< The address to open.

    ui::Image ImgBottonLeft{form};
    ui::Label LabMsg{form}; ///< The status line of an offline run.
    ui::Label LabComMin{form}, LabComSkin{form}, LabComOpt{form}, LabComSave{form}, LabComBar{form};
    ui::Label LabFra2ComName{form}, LabFra2ComDel{form}, LabFra2ComAdd{form};
    ui::Label LabFra1ComDel{form}, LabFra1ComAdd{form};
    ui::Label LabFra2Head{form}, LabFra1Head{form};

    ui::Image ImgFrmLO3{form}, ImgFrmLL3{form}, ImgFrmLB3{form}, ImgFrmBL3{form};
    ui::Image ImgFrmRO3{form}, ImgFrmRL3{form}, ImgFrmRB3{form}, ImgFrmOL3{form};
    /// The command row: compact window, skin menu, options menu, address menu, browse.
    ui::Image ImgComMin{form}, ImgComSkin{form}, ImgComOpt{form}, ImgComSave{form}, ImgComBar{form};
    ui::Image ImgTextR{form}, ImgTextM{form}, ImgTextL{form};

    ui::Image ImgFrmTxtL2{form}, ImgFrmTxtM2{form}, ImgFrmTxtR2{form};
    ui::Image ImgFra2ComName{form}, ImgFra2ComDel{form}, ImgFra2ComAdd{form};
    ui::Image ImgFra1ComDel{form}, ImgFra1ComAdd{form};
    ui::Image ImgFrmTxtR1{form}, ImgFrmTxtM1{form}, ImgFrmTxtL1{form};
    ui::Image ImgFrmOL2{form}, ImgFrmRB2{form}, ImgFrmRL2{form}, ImgFrmRO2{form};
    ui::Image ImgFrmBL2{form}, ImgFrmLB2{form}, ImgFrmLL2{form}, ImgFrmLO2{form};
    ui::Image ImgFrmOL1{form}, ImgFrmRB1{form}, ImgFrmRL1{form}, ImgFrmRO1{form};
    ui::Image ImgFrmBL1{form}, ImgFrmLB1{form}, ImgFrmLL1{form}, ImgFrmLO1{form};

    ui::Image ImgTitleMin{form}, ImgTitleClose{form};
    ui::Image ImgBottonRight{form}, ImgBottonMain{form};
    ui::Image ImgWindowsRight{form}, ImgWindowsLeft{form};
    ui::Image ImgTitleMain{form}, ImgTitleRight{form}, ImgTitleLeft{form};
};

} // namespace core
