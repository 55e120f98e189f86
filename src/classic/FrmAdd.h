#pragma once

#include "classic/FrmMsgBox.h"
#include "classic/LoadSaveFile.h"

#include <array>

namespace classic {

/// Adds addresses to the category on show, one after another until it is closed.
class FrmAdd : public Dialog {
public:
    /// `added` is called after each address has gone into `store`.
    FrmAdd(MainControls& main, LoadSaveFile& store, FrmMsgBox& messages, ui::Handler added);

    void show();

    ui::PictureBox PicTxt1{form};
    ui::TextBox TxtWz1{PicTxt1}; ///< The address.
    ui::PictureBox PicSM{form};
    ui::TextBox TxtSM{PicSM}; ///< The site name.
    ui::Label addressCaption{form}, siteNameCaption{form};
    ui::Label Label1{form}, Label3{form}; ///< The captions of OK and Cancel.
    std::array<ui::Image, 2> ImgCom{ui::Image(form), ui::Image(form)};

private:
    void accept();
    void clear();

    LoadSaveFile& store_;
    FrmMsgBox& messages_;
    ui::Handler added_;
};

} // namespace classic
