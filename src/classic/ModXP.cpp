#include "classic/ModXP.h"

#include <QPainter>

namespace classic::ModXP {

void DrawXPTextBox(const ui::TextBox& box, ui::PictureBox& host, const QColor& background) {
    QPixmap face(ui::toPixels(host.rect()).size());
    face.fill(background);
    {
        QPainter painter(&face);
        painter.setPen(QColor(127, 157, 185));
        const int left = ui::toPixels(box.left()) - 1;
        const int top = ui::toPixels(box.top()) - 1;
        // Rounded up, the far edges could fall outside the host.
        const int right = box.right() / ui::twipsPerPixel + 1;
        const int bottom = box.bottom() / ui::twipsPerPixel + 1;
        painter.drawRect(left, top, right - left, bottom - top);
    }
    host.setPicture(ui::Picture(face));
}

void HighlightCategory(std::deque<ui::Label>& captions, size_t selected) {
    for (size_t i = 0; i < captions.size(); ++i)
        captions[i].setForeColor(i == selected ? Qt::blue : Qt::black);
}

} // namespace classic::ModXP
