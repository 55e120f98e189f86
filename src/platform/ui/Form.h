#pragma once

#include "platform/ui/Surface.h"

#include <memory>

namespace ui {

/// A window without a frame.
class Form : public Container {
public:
    enum TaskBar { InTaskBar, OutOfTaskBar };

    explicit Form(const QString& caption, TaskBar taskBar = InTaskBar);
    virtual ~Form();

    Surface& surface() const override;

    Twips width() const { return size_.width; }
    Twips height() const { return size_.height; }
    void resize(Size size);

    void centerOnScreen();
    void centerOn(const Form& other);
    /// Each of these keeps the whole window on its screen.
    void moveToTopOfScreen();
    void keepOnScreen();

    void setBackColor(const QColor& color);
    void setPicture(const Picture& picture) { surface().setPicture(picture); }

    /// Shows it and gives it the keyboard. With an `owner` it stays in front of that window, even if that is
    /// shown only later.
    void show(const Form* owner = nullptr);
    /// Raises it and gives it the keyboard, if it is shown.
    void activate() const;
    void hide() { surface().hide(); }
    bool isVisible() const { return surface().isVisible(); }
    void minimize() { surface().showMinimized(); }

    /// Neither moves nor hides the window.
    void setTopmost(bool topmost);
    /// A disabled window takes no input.
    void setEnabled(bool enabled);

    /// From a `MouseDown` handler: the window follows the mouse until the release, unless it is maximised.
    void DragForm() { surface().beginDrag(); }

    /// For the spots that no control covers.
    MouseHandlers& background() { return surface().background; }
    /// The window manager asks to close the window. Nothing happens unless this does it.
    Handler CloseRequest;
    /// The default button, which is never seen: Enter runs it wherever the focus is.
    Handler Command1;

private:
    class Window;

    void moveWithinScreen(QPoint topLeft, const QScreen& screen);

    std::unique_ptr<Window> window_;
    Size size_;
};

/// A box that holds controls and cuts them off at its edges.
class PictureBox : public Box, public Container {
public:
    explicit PictureBox(Container& container) : Box(new Surface(&container.surface())) {}

    Surface& surface() const override { return static_cast<Surface&>(widget()); }
    void setPicture(const Picture& picture) { surface().setPicture(picture); }
};

} // namespace ui
