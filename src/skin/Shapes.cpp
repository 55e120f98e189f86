#include "skin/Shapes.h"

namespace skin {

void stretchAcross(ui::Image& image, const ui::Picture& picture, Twips top, Twips from, Twips to) {
    image.stretch(picture, {.left = from, .top = top, .width = to - from, .height = picture.height()});
}

void stretchDown(ui::Image& image, const ui::Picture& picture, Twips left, Twips from, Twips to) {
    image.stretch(picture, {.left = left, .top = from, .width = picture.width(), .height = to - from});
}

void showBefore(ui::Image& image, const ui::Picture& picture, Twips right, Twips top) {
    image.show(picture, {.left = right - picture.width(), .top = top});
}

void GroupFrame::joinCorners(const core::ImageStore& store, Twips topEdgeFrom) const {
    stretchDown(LL, store.ImgLeftLine, LO.left(), LO.bottom(), LB.top());
    stretchDown(RL, store.ImgLeftLine, RO.right() - store.ImgLeftLine.width(), RO.bottom(), RB.top());
    stretchAcross(OL, store.ImgOnLine, LO.top(), topEdgeFrom, RO.left());
    stretchAcross(BL, store.ImgOnLine, LB.bottom() - store.ImgOnLine.height(), LB.right(), RB.left());
}

void Field::place(const Pictures& pictures, Twips top, Twips from, Twips to) const {
    leftCap.show(pictures.leftCap, {.left = from, .top = top});
    showBefore(rightCap, pictures.rightCap, to, top);
    stretchAcross(middle, pictures.middle, top, leftCap.right(), rightCap.left());
}

void placeTitleButtons(ui::Image& close, ui::Image& minimise, const core::ImageStore& store, Twips width) {
    showBefore(close, store.Image9[ui::Normal], width - 200, 0);
    showBefore(minimise, store.Image10[ui::Normal], close.left() - 50, 0);
}

void write(ui::Label& label, const QString& caption, const QColor& color, ui::Point at) {
    label.setCaption(caption);
    label.setForeColor(color);
    label.moveTo(at);
}

void writeOn(const ui::Image& button, ui::Label& label, const QString& caption, const QColor& color, ui::Point offset) {
    write(label, caption, color, {.left = button.left() + offset.left, .top = button.top() + offset.top});
}

void placeNewsStrip(ui::Box& strip, ui::WebView& page, const QColor& background, ui::Point at) {
    page.place({.left = -100, .top = -30, .width = 4980, .height = 800});
    strip.place({.left = at.left, .top = at.top, .width = 4485, .height = 255});
    strip.setBackColor(background);
}

} // namespace skin
