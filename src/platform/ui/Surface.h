#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

#include <vector>

namespace ui {

class Graphic;

/// A click is a press and its release over the same thing, with any button.
struct MouseHandlers {
    std::function<void(Qt::MouseButton)> MouseDown;
    Handler MouseMove;
    Handler MouseUp;
    Handler Click;
};

/// The widget of a window or a picture box. It paints the images and labels and hands them the mouse: the
/// front-most one under the pointer takes it, and a press holds it until the release.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent, Qt::WindowFlags flags = {});

    /// Behind those that are there already.
    void add(Graphic& graphic) { graphics_.push_back(&graphic); }
    void remove(const Graphic& graphic);

    void setPicture(const Picture& picture);

    /// Moves the window with the mouse until the button that is down now is released.
    void beginDrag();

    /// For the spots that no control covers.
    MouseHandlers background;
    /// The wheel was turned over it by so many rows, downwards for more than zero. A `MouseMove` follows, for what
    /// lies under the pointer then.
    std::function<void(int)> Wheel;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Graphic* graphicAt(QPoint point) const;
    MouseHandlers* handlersAt(QPoint point);
    /// Ends the press, and gives the handlers that held it.
    MouseHandlers* release();

    std::vector<Graphic*> graphics_;
    Picture picture_;
    MouseHandlers* held_ = nullptr;
    /// The part of a row that the wheel has turned; a touchpad sends little at a time.
    int turned_ = 0;
    /// Of the window's own surface: where the last press in the window was, and whether it drags the window.
    QPoint grip_;
    bool dragging_ = false;
};

/// What holds controls: a window or a picture box. Controls are made front to back.
class Container {
public:
    virtual Surface& surface() const = 0;

protected:
    ~Container() = default;
};

} // namespace ui
