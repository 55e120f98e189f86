#pragma once

#include "core/windows/Messages.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WebView.h"

namespace skin {

/// The compact window's controls, from front to back.
///
/// Each of its three boxes is a picture box that holds a text box, an arrow (Ra), a middle (Ma) and a left cap (La).
/// The combo box under it is never seen; only its list is.
struct SmallControls {
    ui::Form form{core::programTitle, ui::Form::OutOfTaskBar};

    ui::PictureBox PicSmaMsg{form}; ///< The news strip.
    ui::WebView SmaWebBro{PicSmaMsg};

    ui::PictureBox Picture3{form}; ///< The search panel.
    ui::ComboBox Combo3{form, ui::ComboBox::ListOnly};
    ui::TextBox TxtSoS{Picture3}; ///< The search engine.
    ui::Image Image1{Picture3};   ///< Carries on the bottom drag strip, which the panel covers.
    ui::Image ImgSmaTxt3Ra{Picture3}, ImgSmaTxt3Ma{Picture3}, ImgSmaTxt3La{Picture3};

    ui::PictureBox Picture2{form}; ///< The address box.
    ui::ComboBox Combo2{form, ui::ComboBox::ListOnly};
    ui::TextBox TxtWaZi{Picture2}; ///< The chosen entry, or the keyword while the search panel is open.
    ui::Image ImgSmaTxt2Ra{Picture2}, ImgSmaTxt2Ma{Picture2}, ImgSmaTxt2La{Picture2};

    ui::PictureBox Picture1{form}; ///< The category box.
    ui::ComboBox Combo1{form, ui::ComboBox::ListOnly};
    ui::TextBox TxtFenLai{Picture1};
    ui::Image ImgSmaTxt1Ra{Picture1}, ImgSmaTxt1Ma{Picture1}, ImgSmaTxt1La{Picture1};

    ui::Image ImgSmaBottona{form}; ///< The bottom drag strip, without a picture.
    ui::Image ImgSmaMina{form};    ///< Back to the main window.
    ui::Image ImgSmaClosea{form};
    ui::Image ImgSmaTopa{form}; ///< The top drag strip, without a picture.
    ui::Image ImgSmaRa{form};   ///< The right end.
    ui::Image ImgSmaJla{form};  ///< The search toggle.
    ui::Image ImgSmaMa{form};   ///< The joint between the category box and the address box.
    ui::Image ImgSmaMnua{form}; ///< The menu button.
    ui::Image ImgSmaBra{form};  ///< The browse button.
    ui::Image ImgSmaLa{form};   ///< The left end.
};

} // namespace skin
