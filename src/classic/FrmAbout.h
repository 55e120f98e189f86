#pragma once

#include "classic/Dialog.h"

namespace classic {

/// The about box, whose text rises through a panel and comes round again.
class FrmAbout : public Dialog {
public:
    explicit FrmAbout(MainControls& main);

    void show();

    QTimer Timer1;
    ui::PictureBox Picture1{form}; ///< The panel.
    ui::Label Lababout{Picture1, ui::Label::Wrapping};
    ui::Label Label1{form}; ///< The button's caption.
    ui::Image ImgCommand{form};

private:
    void Unload() override;
    void scroll();
};

} // namespace classic
