#include "platform/os/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <chrono>

namespace os {
namespace {

constexpr std::chrono::seconds longestWait{5};
constexpr qsizetype largestBody = qsizetype{4} * 1024 * 1024;

class Transfer : public QObject {
public:
    Transfer(const QUrl& address, std::function<void(const Result<HttpResponse>&)> done) : done_(std::move(done)) {
        QNetworkRequest request(address);
        // With an encoding named by us, Qt hands over the bytes as they come, so none can unpack past the limit.
        request.setRawHeader("Accept-Encoding", "identity");
        reply_ = network_.get(request);
        connect(reply_, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(reply_, &QNetworkReply::finished, this, &Transfer::complete);
        QTimer::singleShot(longestWait, Qt::PreciseTimer, this, [this] { finish(Outcome::failure("连接超时")); });
    }

    ~Transfer() override { reply_->disconnect(this); }

private:
    void receive() {
        body_ += reply_->readAll();
        if (body_.size() > largestBody)
            finish(Outcome::failure("网页过大"));
    }

    void complete() {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Qt calls an error page an error too. Those codes lie above the ones of the connection and the proxy.
        const bool broken =
            reply_->error() != QNetworkReply::NoError && reply_->error() < QNetworkReply::ContentAccessDenied;
        if (broken || !status.isValid())
            finish(Outcome::failure(reply_->errorString()));
        else
            finish(HttpResponse{status.toInt(), reply_->rawHeader("Content-Type"), body_, reply_->url()});
    }

    void finish(const Result<HttpResponse>& result) {
        if (const auto done = std::exchange(done_, nullptr)) {
            reply_->disconnect(this);
            reply_->abort();
            done(result);
        }
    }

    std::function<void(const Result<HttpResponse>&)> done_;
    QNetworkAccessManager network_;
    QNetworkReply* reply_;
    QByteArray body_;
};

} // namespace

std::unique_ptr<QObject> startHttpGet(const QUrl& address,
                                      const std::function<void(const Result<HttpResponse>&)>& done) {
    return std::make_unique<Transfer>(address, done);
}

Result<HttpResponse> httpGet(const QUrl& address) {
    QEventLoop loop;
    Result<HttpResponse> response = Outcome::failure("连接已中断");
    const auto transfer = startHttpGet(address, [&](const Result<HttpResponse>& result) {
        response = result;
        loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return response;
}

} // namespace os
