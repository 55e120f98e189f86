/*
 * Paints the graphics of a window or picture box and passes mouse events to them. One
 * front-to-back list serves both: hit tests walk it forwards, painting walks it backwards. A press
 * stores the handlers it hits in held_, which then receive the moves until release() lets them go.
 * The state of a window drag is kept in the window's own surface, whichever surface the press fell
 * on.
 */
#include "platform/ui/Surface.h"

#include "platform/ui/Graphics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

Surface& windowOf(const Surface& surface) {
    // The cast requires every surface to stand in a window that is itself a Surface.
    return *static_cast<Surface*>(surface.window());
}

} // namespace

Surface::Surface(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    // Without tracking, moves would arrive only while a button is down.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void Surface::remove(const Graphic& graphic) {
    std::erase(graphics_, &graphic);
    // A graphic can go while it is pressed; release() would otherwise call a deleted one.
    if (held_ == &graphic)
        held_ = nullptr;
}

void Surface::setPicture(const Picture& picture) {
    picture_ = picture;
    update();
}

void Surface::beginDrag() {
    windowOf(*this).dragging_ = !window()->isMaximized();
}

Graphic* Surface::graphicAt(QPoint point) const {
    const auto found = std::ranges::find_if(graphics_, [&](const Graphic* graphic) {
        return graphic->isVisible() && graphic->areaInWidget().contains(point);
    });
    return found == graphics_.end() ? nullptr : *found;
}

MouseHandlers* Surface::handlersAt(QPoint point) {
    // Gives nothing outside the surface or over a child widget, so a release there is no click.
    if (!rect().contains(point) || childAt(point))
        return nullptr;
    Graphic* graphic = graphicAt(point);
    return graphic ? graphic : &background;
}

bool Surface::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint point = static_cast<QHelpEvent*>(event)->pos();
    if (const Graphic* graphic = childAt(point) ? nullptr : graphicAt(point))
        graphic->showToolTip(*event);
    else
        QToolTip::hideText();
    return true;
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture_.pixmap());
    // From back to front, so that the graphics made first end on top.
    for (auto graphic = graphics_.rbegin(); graphic != graphics_.rend(); ++graphic)
        if ((*graphic)->isVisible() && !(*graphic)->areaInWidget().isEmpty() &&
            event->rect().intersects(Graphic::reach((*graphic)->rect())))
            (*graphic)->paint(painter);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    // A second button adds nothing to a press that is held.
    if (held_ && event->buttons() != event->button())
        return;
    // Ends a press whose release was lost, so its MouseUp comes before the new MouseDown.
    release();
    // Measured from the window's corner and stored before MouseDown, whose handler may call
    // beginDrag().
    windowOf(*this).grip_ = event->scenePosition().toPoint();
    held_ = handlersAt(event->pos());
    if (held_)
        ui::raise(held_->MouseDown, event->button());
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    // A window that came up meanwhile may have taken the release.
    if (event->buttons() == Qt::NoButton)
        release();

    if (Surface& window = windowOf(*this); window.dragging_)
        window.move(event->globalPosition().toPoint() - window.grip_);
    else if (const MouseHandlers* handlers = held_ ? held_ : handlersAt(event->pos()))
        ui::raise(handlers->MouseMove);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton)
        return;
    // release() raises MouseUp first; Click follows if the pointer is still over the same thing.
    if (const MouseHandlers* pressed = release(); pressed && pressed == handlersAt(event->pos()))
        ui::raise(pressed->Click);
}

void Surface::wheelEvent(QWheelEvent* event) {
    if (!Wheel)
        return QWidget::wheelEvent(event);
    // A usual notch of 120 makes three rows of 40. Two touchpad steps of 25 give no row, then one,
    // with 10 left over for the next event.
    constexpr int anglePerRow = QWheelEvent::DefaultDeltasPerStep / 3;
    turned_ -= event->angleDelta().y();
    ui::raise(Wheel, turned_ / anglePerRow);
    turned_ %= anglePerRow;
    if (const MouseHandlers* handlers = handlersAt(event->position().toPoint()))
        ui::raise(handlers->MouseMove);
}

MouseHandlers* Surface::release() {
    windowOf(*this).dragging_ = false;
    // Cleared before MouseUp is raised, so a handler that leads back here finds nothing held.
    MouseHandlers* pressed = std::exchange(held_, nullptr);
    if (pressed)
        ui::raise(pressed->MouseUp);
    return pressed;
}

} // namespace ui
