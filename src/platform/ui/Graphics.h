#pragma once

#include "platform/ui/Surface.h"

namespace ui {

/// A control that is painted on its container: it lies behind every box, and behind the graphics made before it.
class Graphic : public Control, public MouseHandlers {
public:
    ~Graphic() override { surface_.remove(*this); }

    QWidget& widget() const override { return surface_; }
    QRect areaInWidget() const override { return toPixels(rect()); }

    virtual void paint(QPainter& painter) const = 0;
    /// The pixels that a graphic at `rect` may paint: the tails of letters hang a little below it.
    static QRect reach(const Rect& rect) { return toPixels(rect).adjusted(-2, -2, 2, 3); }

protected:
    explicit Graphic(Container& container) : surface_(container.surface()) { surface_.add(*this); }

    void repaint() { rearranged(rect()); }

private:
    void rearranged(const Rect& before) override;

    Surface& surface_;
};

/// Shows a picture. It takes the mouse with or without one.
class Image : public Graphic {
public:
    explicit Image(Container& container) : Graphic(container) {}

    const Picture& picture() const { return picture_; }

    /// Takes the picture's size, unless the image has been stretched.
    void show(const Picture& picture);
    void show(const Picture& picture, Point at);
    /// From now on it keeps its size, and scales its pictures to fit.
    void stretch(const Picture& picture, const Rect& over);

private:
    void paint(QPainter& painter) const override;

    Picture picture_;
    bool stretched_ = false;
};

/// Plain text.
class Label : public Graphic {
public:
    enum Sizing {
        /// As wide as its one line and as high as its glyphs.
        SelfSizing,
        /// One line, cut off at the size it is given.
        Fixed,
        /// Broken into lines at the width it is given.
        Wrapping,
    };

    explicit Label(Container& container, Sizing sizing = SelfSizing);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setFont(const QFont& font);

    const QColor& foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    /// It is transparent until it is given one.
    const QColor& backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

private:
    void paint(QPainter& painter) const override;
    void fitCaption();

    Sizing sizing_;
    QString caption_;
    QFont font_;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::transparent;
};

} // namespace ui
