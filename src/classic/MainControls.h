#pragma once

#include "classic/Artwork.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"

#include <QTimer>

#include <deque>

namespace classic {

/// The main window's controls, from front to back. Making them lays them out.
struct MainControls {
    /// Where the counter line enters its strip.
    static constexpr ui::Twips marqueeStart = 6300;

    MainControls();

    const Artwork artwork;
    ui::Form form{"Tavrelo V2.2"};
    QTimer Timer1; ///< Scrolls the counter line.

    ui::PictureBox PicTxt{form};
    ui::TextBox TxtWz{PicTxt};     ///< The address to open.
    ui::PictureBox Picture1{form}; ///< Cuts off the list's border.
    ui::ListBox List1{Picture1};   ///< The addresses of the category on show.
    ui::PictureBox Picture2{form}; ///< The strip of the counter line.
    ui::Label LabCount{Picture2};

    ui::Label LabSM{form, ui::Label::Fixed}; ///< The selected address's site name.
    ui::Image Img1Min{form}, Img1Close{form};
    ui::Image ImgBar{form}; ///< The title area, without a picture.

    std::deque<ui::Label> LabCom1; ///< The five commands.
    std::deque<ui::Image> ImgCom;
    std::deque<ui::Label> LabCom2; ///< The eleven categories.
    std::deque<ui::Image> ImgFenLai;
};

/// Makes a press of the left button on `bar` drag `form`.
void dragBy(ui::Image& bar, ui::Form& form);

} // namespace classic
