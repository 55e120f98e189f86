/*
 * Shows just the first line of a web page, with its colours and links. Navigate() reads a built-in
 * page at once or starts a request, and either way the page is reduced to a Headline that the
 * inner widget paints. Presses on a link go out through LinkClick; nothing here follows them.
 */
#include "platform/ui/WebView.h"

#include "platform/os/Files.h"
#include "platform/os/Http.h"
#include "platform/ui/Headline.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

class WebView::Line : public QWidget {
public:
    Line(const std::function<void(QString)>& linkClick, QWidget* parent) : QWidget(parent), linkClick_(linkClick) {
        setMouseTracking(true);
    }

    const Headline& headline() const { return headline_; }

    void display(Headline headline) {
        headline_ = std::move(headline);
        update();
    }

private:
    /// Where the text begins, as a browser's page margins would have it.
    static constexpr QPoint origin{10, 15};

    QFont fontOf(const Headline::Run& run) const {
        QFont result = font();
        result.setBold(run.bold);
        result.setUnderline(run.underlined);
        return result;
    }

    int widthOf(const Headline::Run& run) const { return QFontMetrics(fontOf(run)).horizontalAdvance(run.text); }

    // Adds up the same widths as paintEvent(), so both must change together. Runs 40 and 60 pixels
    // wide cover 10 to 49 and 50 to 109. Height is not considered: the whole column under a link
    // counts.
    QUrl linkAt(int x) const {
        int left = origin.x();
        for (const Headline::Run& run : headline_.runs) {
            if (x >= left && x < left + widthOf(run))
                return run.link;
            left += widthOf(run);
        }
        return {};
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const QColor back = headline_.background.isValid() ? headline_.background : palette().color(QPalette::Window);
        painter.fillRect(rect(), back);
        // drawText() takes this point as the base line, so the letters stand above it.
        QPoint pen = origin;
        for (const Headline::Run& run : headline_.runs) {
            painter.setFont(fontOf(run));
            // Text without a colour must contrast with the background: navy has a lightness of 64
            // and gets white.
            painter.setPen(run.color.isValid() ? run.color : QColor(back.lightness() < 128 ? Qt::white : Qt::black));
            painter.drawText(pen, run.text);
            pen.rx() += widthOf(run);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        setCursor(linkAt(event->pos().x()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // Acts on the press, without waiting for the release.
        if (const QUrl link = linkAt(event->pos().x()); event->button() == Qt::LeftButton && !link.isEmpty())
            ui::raise(linkClick_, link.toString(QUrl::FullyEncoded));
    }

    // A reference, because LinkClick is constructed after the Box base that creates this widget.
    const std::function<void(QString)>& linkClick_;
    Headline headline_;
};

WebView::WebView(Container& container) : Box(new Line(LinkClick, &container.surface())) {}

WebView::Line& WebView::line() const {
    return static_cast<Line&>(widget());
}

void WebView::Navigate(const QUrl& address) {
    address_ = address;
    // Let go first, also when a built-in page follows and no new request is made.
    request_.reset();
    if (address.scheme() == "qrc") {
        // Qt names its resource files with a leading colon: the path "/start.html" is read as
        // ":/start.html".
        const auto page = os::readFile(':' + address.path());
        line().display(page ? headlineOf(*page, {}, address) : Headline());
        return;
    }
    request_ = os::startHttpGet(address, [this](const os::Result<os::HttpResponse>& page) {
        // Integer division accepts 200 to 299. Until the answer comes, the former line stays; a
        // failure replaces it with an empty one.
        const bool found = page && page->status / 100 == 2;
        // Relative links are resolved against the address in the response, not the one asked for.
        line().display(found ? headlineOf(page->body, page->contentType, page->address) : Headline());
    });
}

QString WebView::text() const {
    return line().headline().text();
}

} // namespace ui
