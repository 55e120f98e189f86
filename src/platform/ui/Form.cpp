#include "platform/ui/Form.h"

#include "platform/os/WindowSystem.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace ui {

class Form::Window : public Surface {
public:
    Window(const Form& form, Qt::WindowFlags flags) : Surface(nullptr, flags | Qt::FramelessWindowHint), form_(form) {}

    /// Disabling the window takes the focus away from this; enabling it gives it back.
    QPointer<QWidget> lastFocus;
    /// The last window that was shown with this one as its owner.
    QPointer<Window> owned;

    void showBefore(const Window* owner) {
        winId();
        // Qt tells an X window manager of the owner only for a dialog or a tool window, and only as it shows it.
        if (owner && windowType() == Qt::Window) {
            overrideWindowFlags(windowFlags() | Qt::Dialog);
            windowHandle()->setFlags(windowFlags());
        }
        windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
        showNormal();
        if (windowType() == Qt::Tool)
            os::keepOutOfTaskBar(*windowHandle());
        form_.activate();
    }

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        ui::raise(form_.CloseRequest);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ui::raise(form_.Command1);
    }

    const Form& form_;
};

Form::Form(const QString& caption, TaskBar taskBar)
    : window_(std::make_unique<Window>(*this, taskBar == InTaskBar
                                                  ? Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint
                                                  : Qt::Tool)) {
    window_->setWindowTitle(caption);
    window_->setAttribute(Qt::WA_AlwaysShowToolTips);
}

Form::~Form() = default;

Surface& Form::surface() const {
    return *window_;
}

void Form::resize(Size size) {
    size_ = size;
    window_->setFixedSize(toPixels(size.width), toPixels(size.height));
}

void Form::moveWithinScreen(QPoint topLeft, const QScreen& screen) {
    const QRect room = screen.availableGeometry();
    window_->move(std::max(room.left(), std::min(topLeft.x(), room.left() + room.width() - window_->width())),
                  std::max(room.top(), std::min(topLeft.y(), room.top() + room.height() - window_->height())));
}

void Form::centerOnScreen() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    moveWithinScreen(screen.geometry().center() - window_->rect().center(), screen);
}

void Form::centerOn(const Form& other) {
    moveWithinScreen(other.window_->geometry().center() - window_->rect().center(), *other.window_->screen());
}

void Form::moveToTopOfScreen() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    moveWithinScreen({screen.geometry().center().x() - window_->width() / 2, screen.geometry().top()}, screen);
}

void Form::keepOnScreen() {
    moveWithinScreen(window_->pos(), *window_->screen());
}

void Form::setBackColor(const QColor& color) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, color);
    window_->setPalette(palette);
}

void Form::show(const Form* owner) {
    if (owner)
        owner->window_->owned = window_.get();
    const bool wasHidden = !isVisible();
    window_->showBefore(owner && owner->isVisible() ? owner->window_.get() : nullptr);

    // What came up while this window was hidden has had no owner so far.
    if (Window* owned = window_->owned; wasHidden && owned && owned->isVisible()) {
        owned->hide();
        owned->showBefore(window_.get());
    }
}

void Form::activate() const {
    if (!isVisible())
        return;
    window_->raise();
    window_->activateWindow();
}

void Form::setTopmost(bool topmost) {
    // QWidget's own setter would destroy the window and make a new one.
    const Qt::WindowFlags flags = window_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost);
    window_->overrideWindowFlags(flags);
    if (QWindow* handle = window_->windowHandle())
        handle->setFlags(flags);
}

void Form::setEnabled(bool enabled) {
    if (enabled == window_->isEnabled())
        return;
    if (!enabled)
        window_->lastFocus = window_->focusWidget();
    window_->setEnabled(enabled);
    if (enabled && window_->lastFocus)
        window_->lastFocus->setFocus();
}

} // namespace ui
