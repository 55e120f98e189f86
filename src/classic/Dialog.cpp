#include "classic/Dialog.h"

namespace classic {

Dialog::Dialog(MainControls& main, const Design& design) : form(design.caption, ui::Form::OutOfTaskBar), main_(main) {
    form.resize(design.size);
    form.setPicture(builtInPicture(design.picture));
    form.CloseRequest = [this] { Unload(); };
    form.background().MouseMove = [this] { resetButtons(); };

    ImgBar.place({.left = 0, .top = 0, .width = design.barWidth, .height = 315});
    dragBy(ImgBar, form);
    ImgClose.show(main_.artwork.ImgClose[ui::Normal], {.left = design.closeLeft, .top = 60});
    ui::wire({ImgClose, nullptr, ui::facesOf(main_.artwork.ImgClose), {}, form.CloseRequest});
}

void Dialog::addButton(ui::Label& caption, ui::Image& face, const QString& text, const ui::Rect& place,
                       const ui::Handler& action) {
    face.stretch(main_.artwork.ImgYL, place);
    caption.setCaption(text);
    caption.moveTo({.left = place.left + (place.width - caption.width()) / 2,
                    .top = place.top + (place.height - caption.height()) / 2});
    ui::wire({face, &caption, ui::facesOf(main_.artwork.button), {}, action});
    buttons_.push_back(&face);
}

void Dialog::resetButtons() {
    ImgClose.show(main_.artwork.ImgClose[ui::Normal]);
    for (ui::Image* button : buttons_)
        button->show(main_.artwork.ImgYL);
}

void Dialog::open(const ui::Form& owner) {
    if (!form.isVisible()) {
        resetButtons();
        form.centerOnScreen();
    }
    owner_ = &owner;
    form.show(owner_);
    main_.form.setEnabled(false);
}

void Dialog::Unload() {
    main_.form.setEnabled(true);
    // The owner first: once this window is gone, the window manager's own choice races ours, and neither may win.
    owner_->activate();
    form.hide();
    ui::raise(Closed);
}

} // namespace classic
