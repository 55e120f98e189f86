/*
 * Draws pictures and text directly on a surface, without a widget for each. A setter stores its
 * new value, then resizes the graphic or calls repaint(), which marks its area on the surface for
 * update. The surface later calls paint(), which works from the stored members alone.
 */
#include "platform/ui/Graphics.h"

#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace ui {
namespace {

constexpr int lineGap = 2;

// An empty paragraph still yields one empty line, so blank lines in a caption keep their height.
// Each line's start and length count from its own paragraph, hence paragraph.mid().
QStringList wrap(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : withPlainBreaks(text).split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

void Graphic::rearranged(const Rect& before) {
    // The old place must be cleared as well as the new one drawn. From repaint() both are the
    // same.
    surface_.update(reach(before));
    surface_.update(reach(rect()));
}

void Image::show(const Picture& picture) {
    // Every mouse movement over a window's background shows all its buttons' pictures again.
    if (picture == picture_)
        return;
    picture_ = picture;
    if (stretched_)
        repaint();
    else
        resize(picture.size());
}

void Image::show(const Picture& picture, Point at) {
    show(picture);
    moveTo(at);
}

void Image::stretch(const Picture& picture, const Rect& over) {
    // No method sets this back, so a later show() keeps the rectangle given here.
    stretched_ = true;
    picture_ = picture;
    place(over);
}

void Image::paint(QPainter& painter) const {
    painter.drawPixmap(areaInWidget(), picture_.pixmap());
}

Label::Label(Container& container, Sizing sizing) : Graphic(container), sizing_(sizing) {}

void Label::setCaption(const QString& caption) {
    // The new caption is stored before the comparison, so fitCaption() measures the new text.
    if (std::exchange(caption_, caption) != caption)
        fitCaption();
}

void Label::setFont(const QFont& font) {
    font_ = font;
    fitCaption();
}

void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    repaint();
}

void Label::setBackColor(const QColor& color) {
    if (std::exchange(backColor_, color) != color)
        repaint();
}

void Label::fitCaption() {
    // Needs a font sized in pixels: pixelSize() is -1 for one sized in points. A caption 40 pixels
    // wide at 12 pixels becomes 600 by 180 twips.
    if (sizing_ == SelfSizing)
        resize({QFontMetrics(font_).horizontalAdvance(caption_) * twipsPerPixel, font_.pixelSize() * twipsPerPixel});
    else
        repaint();
}

void Label::paint(QPainter& painter) const {
    const QRect area = areaInWidget();
    painter.save();
    painter.fillRect(area, backColor_);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    if (sizing_ != SelfSizing)
        painter.setClipRect(area, Qt::IntersectClip);

    // Chinese glyphs fill a square, of which about a seventh lies below the base line.
    int baseLine = area.top() + font_.pixelSize() - qRound(font_.pixelSize() / 7.0);
    for (const QString& line : sizing_ == Wrapping ? wrap(caption_, font_, area.width()) : QStringList{caption_}) {
        painter.drawText(area.left(), baseLine, line);
        // With a 14 pixel font and the top at 0, the base lines are 12, 28 and 44.
        baseLine += font_.pixelSize() + lineGap;
    }
    painter.restore();
}

} // namespace ui
