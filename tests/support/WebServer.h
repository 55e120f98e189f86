#pragma once

#include <QHash>
#include <QStringList>
#include <QTcpServer>

namespace test {

/// An HTTP server on loopback. It answers while the test's event loop runs.
class WebServer {
public:
    WebServer();

    /// "127.0.0.1:port"
    QString host() const;
    QString address(const QString& path) const { return "http://" + host() + path; }

    /// Every path that is not served gets a 404 page.
    void serve(const QString& path, const QByteArray& body, const QByteArray& contentType = "text/html",
               int status = 200);
    /// Sends `bytes` as they are, and closes.
    void serveRaw(const QString& path, const QByteArray& bytes) { responses_[path] = bytes; }
    /// Takes the request and never answers.
    void stall(const QString& path) { serveRaw(path, {}); }

    /// The paths asked for so far, with their queries, in order.
    const QStringList& requests() const { return requests_; }

private:
    void answer(QTcpSocket& socket);

    QHash<QString, QByteArray> responses_;
    QStringList requests_;
    QTcpServer server_;
};

} // namespace test
