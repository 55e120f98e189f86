#pragma once

#include "platform/ui/Button.h"

namespace core {

/// The current skin's pictures. Every window takes its pictures from here.
struct ImageStore {
    /// 1-3 the title bar, 4 and 5 the side edges, 6-8 the bottom bar, each from the left. 0 is not used.
    std::array<ui::Picture, 9> ImgPic;
    ui::PictureSet Image9;  ///< The close button.
    ui::PictureSet Image10; ///< The button beside it.
    ui::PictureSet ImgCom;  ///< A plain button.
    ui::PictureSet ImgCom1; ///< A button that pops up a menu.

    /// A group frame's corners: top left, top right, bottom left, bottom right.
    ui::Picture ImgCape1, ImgCape2, ImgCape3, ImgCape4;
    ui::Picture ImgLeftLine; ///< Its upright edges.
    ui::Picture ImgOnLine;   ///< Its level edges.

    /// A text field's left cap and middle.
    ui::Picture ImgTxtL, ImgTxtM;
    /// Its right end: 0-2 a drop-down arrow, 3 a plain cap.
    std::array<ui::Picture, 4> ImgTxtR;

    ui::Picture ImgBottonLine; ///< The dialog's bottom edge.
    ui::Picture ImgAbout;      ///< Built in, not the skin's.

    /// The compact window: 0 its left end, 1 and 2 a field's left cap and middle, 3 the joint, 4 its right end.
    std::array<ui::Picture, 5> ImgSmaPic;
    ui::PictureSet ImgSmaMnu;
    ui::PictureSet ImgSmaTxtR;
    std::array<ui::Picture, 2> ImgSmaBr; ///< The browse button, which has no pressed picture.
    ui::PictureSet ImgSmaL;              ///< The search toggle while the panel is closed.
    ui::PictureSet ImgSmaR;              ///< The search toggle while the panel is open.
    ui::PictureSet ImgSmaClose;
    ui::PictureSet ImgSmaMin; ///< Back to the main window.
};

} // namespace core
