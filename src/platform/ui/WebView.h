#pragma once

#include "platform/ui/Surface.h"

#include <QUrl>

#include <memory>

namespace ui {

/// A window on a web page that is one line high: it shows the page's first line of text, with its colours and
/// links. It runs no script and loads nothing that the page refers to.
class WebView : public Box {
public:
    explicit WebView(Container& container);

    /// Returns at once. The view is blank when the page cannot be had. "qrc:" names a page built into the program.
    void Navigate(const QUrl& address);
    void Refresh() { Navigate(address_); }

    QString text() const;

    /// A link to a web page was clicked.
    std::function<void(QString)> LinkClick;

private:
    class Line;

    Line& line() const;

    QUrl address_;
    std::unique_ptr<QObject> request_;
};

} // namespace ui
