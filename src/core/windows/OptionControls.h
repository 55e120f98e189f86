#pragma once

#include "core/windows/Messages.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"

namespace core {

/// The address dialog's controls, from front to back. Those that a mode does not place are not seen.
struct OptionControls {
    ui::Form form{programTitle};

    ui::ComboBox Combo1{form}; ///< The category of a new address.
    ui::TextBox TxtSM{form};   ///< The site name.
    ui::TextBox TxtUrl{form};
    ui::PictureBox PicListName{form};
    ui::ListBox ListName{PicListName}; ///< The titles of the open pages.
    ui::PictureBox PicListURL{form};
    ui::ListBox ListURL{PicListURL}; ///< Their addresses, row for row.

    ui::Label Label5{form}, Label4{form}; ///< The captions of Cancel and OK.
    ui::Image ImgComCancel{form}, ImgComOK{form};
    ui::Image ImgTxtL1{form}, ImgTxtM1{form}, ImgTxtR1{form}; ///< The site name's field.
    ui::Label Label3{form}, Label2{form};                     ///< The captions of the site name and the address.
    ui::Image ImgTxtR{form}, ImgTxtM{form}, ImgTxtL{form};    ///< The address's field.
    ui::Label Label1{form};                                   ///< The heading of the lists.

    // The frames of the two lists, named like the main window's.
    ui::Image ImgFrmLO2{form}, ImgFrmLL2{form}, ImgFrmLB2{form}, ImgFrmBL2{form};
    ui::Image ImgFrmRO2{form}, ImgFrmRL2{form}, ImgFrmRB2{form}, ImgFrmOL2{form};
    ui::Image ImgFrmLO1{form}, ImgFrmLL1{form}, ImgFrmLB1{form}, ImgFrmBL1{form};
    ui::Image ImgFrmRO1{form}, ImgFrmRL1{form}, ImgFrmRB1{form}, ImgFrmOL1{form};

    ui::Image ImgOptClose{form}, ImgOptMin{form};
    ui::Image ImgOptB{form}, ImgOptR{form}, ImgOptL{form}; ///< The window's edges.
    ui::Image ImgOptTitleR{form}, ImgOptTitleL{form}, ImgOptTitleM{form};
};

} // namespace core
