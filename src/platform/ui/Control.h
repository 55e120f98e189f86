#pragma once

#include "platform/ui/Twips.h"

#include <QWidget>

#include <functional>

namespace ui {

using Handler = std::function<void()>;

/// Runs `handler`, if there is one. It runs as a copy, so it may replace itself.
template <typename... Arguments>
void raise(std::function<void(Arguments...)> handler,
           Arguments... arguments) { // NOLINT(performance-unnecessary-value-param)
    if (handler)
        handler(arguments...);
}

/// `text` with the programs' line break, a line feed and then a carriage return, as the one break that it is.
QString withPlainBreaks(QString text);

/// Anything that has a place in a window. It has no size, and so is not seen, until it is given one.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const Rect& rect() const { return rect_; }
    Twips left() const { return rect_.left; }
    Twips top() const { return rect_.top; }
    Twips width() const { return rect_.width; }
    Twips height() const { return rect_.height; }
    Twips right() const { return rect_.left + rect_.width; }
    Twips bottom() const { return rect_.top + rect_.height; }

    /// A size below zero counts as zero.
    void place(const Rect& rect);
    void moveTo(Point point) { place({point.left, point.top, width(), height()}); }
    void resize(Size size) { place({left(), top(), size.width, size.height}); }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    /// Plain text, never markup.
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& text) { toolTip_ = text; }

    /// The widget that it is, or that it is painted on, and where it lies in that widget.
    virtual QWidget& widget() const = 0;
    virtual QRect areaInWidget() const = 0;

protected:
    /// Its place or its visibility has changed.
    virtual void rearranged(const Rect& before) = 0;

    /// Answers a tool-tip event over this control.
    void showToolTip(const QEvent& event) const;

private:
    friend class Surface;

    Rect rect_;
    bool visible_ = true;
    QString toolTip_;
};

/// A control that is a widget of its own. It lies in front of every image and label of its container, and behind
/// the boxes that were made before it.
class Box : public Control, protected QObject {
public:
    ~Box() override;

    QWidget& widget() const override { return *widget_; }
    QRect areaInWidget() const override { return widget_->rect(); }

    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setFocus() { widget_->setFocus(); }

    Handler MouseMove;

protected:
    /// Takes over `widget`, a child of its container.
    explicit Box(QWidget* widget);

    /// Makes `part` of the widget raise `MouseMove` and show the tool tip.
    void watchMouse(QWidget& part);

private:
    void rearranged(const Rect& before) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setColor(std::initializer_list<QPalette::ColorRole> roles, const QColor& color);

    QWidget* widget_;
};

} // namespace ui
