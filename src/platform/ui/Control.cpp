#include "platform/ui/Control.h"

#include <QHelpEvent>
#include <QToolTip>

#include <utility>

namespace ui {

QString withPlainBreaks(QString text) {
    return text.replace("\n\r", "\n");
}

void Control::place(const Rect& rect) {
    const Rect before = std::exchange(rect_, {rect.left, rect.top, std::max(rect.width, 0), std::max(rect.height, 0)});
    rearranged(before);
}

void Control::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        rearranged(rect_);
}

void Control::showToolTip(const QEvent& event) const {
    // Qt guesses whether a tip is markup. Escaped and marked up, it is plain whatever it holds.
    const QString markup = "<p style='white-space:pre'>" + withPlainBreaks(toolTip_).toHtmlEscaped() + "</p>";
    QToolTip::showText(static_cast<const QHelpEvent&>(event).globalPos(), toolTip_.isEmpty() ? QString() : markup,
                       &widget(), areaInWidget());
}

Box::Box(QWidget* widget) : widget_(widget) {
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    widget_->lower();
    widget_->hide();
}

Box::~Box() {
    delete widget_;
}

void Box::rearranged(const Rect& /*before*/) {
    const QRect area = toPixels(rect());
    widget_->setGeometry(area);
    widget_->setVisible(isVisible() && !area.isEmpty());
}

void Box::watchMouse(QWidget& part) {
    part.setMouseTracking(true);
    part.installEventFilter(this);
}

bool Box::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        raise(MouseMove);
    if (event->type() != QEvent::ToolTip)
        return false;
    showToolTip(*event);
    return true;
}

void Box::setColor(std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
    QPalette palette = widget_->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, color);
    widget_->setPalette(palette);
}

void Box::setForeColor(const QColor& color) {
    setColor({QPalette::Text}, color);
}

void Box::setBackColor(const QColor& color) {
    setColor({QPalette::Base, QPalette::Window}, color);
}

} // namespace ui
