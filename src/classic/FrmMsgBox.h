#pragma once

#include "classic/Dialog.h"

namespace classic {

/// The window of all of Tavrelo's messages. It has room for two short lines.
class FrmMsgBox : public Dialog {
public:
    explicit FrmMsgBox(MainControls& main);

    /// Returns at once. The `details`, for which there is no room, are the message's tool tip.
    void show(const ui::Form& owner, const QString& message, const QString& details = {});

    ui::Label Label2{form, ui::Label::Wrapping}; ///< The message.
    ui::Label Label1{form};                      ///< The button's caption.
    ui::Image ImgCommand{form};
};

} // namespace classic
