#pragma once

#include "classic/MainControls.h"

namespace classic {

/// What the three small windows share: a title area, a close button, and a main window that is disabled from
/// their opening until any one of them closes.
class Dialog {
public:
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    ui::Form form;
    ui::Image ImgClose{form};
    ui::Image ImgBar{form};

    ui::Handler Closed;

protected:
    struct Design {
        QString caption;
        QString picture;
        ui::Size size;
        ui::Twips barWidth;
        ui::Twips closeLeft;
    };

    Dialog(MainControls& main, const Design& design);
    virtual ~Dialog() = default;

    /// `caption` must have been made before `face`, to lie in front of it.
    void addButton(ui::Label& caption, ui::Image& face, const QString& text, const ui::Rect& place,
                   const ui::Handler& action);

    /// Shows it in front of `owner`; in the middle of the screen unless it is open already.
    void open(const ui::Form& owner);
    virtual void Unload();

    MainControls& main_;

private:
    void resetButtons();

    std::vector<ui::Image*> buttons_;
    const ui::Form* owner_ = &main_.form;
};

} // namespace classic
