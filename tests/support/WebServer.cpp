#include "support/WebServer.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

namespace test {
namespace {

QByteArray response(int status, const QByteArray& contentType, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

WebServer::WebServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
    });
}

QString WebServer::host() const {
    return "127.0.0.1:" + QString::number(server_.serverPort());
}

void WebServer::serve(const QString& path, const QByteArray& body, const QByteArray& contentType, int status) {
    serveRaw(path, response(status, contentType, body));
}

void WebServer::answer(QTcpSocket& socket) {
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    const QString path = socket.readAll().split(' ').value(1);
    requests_ << path;
    const QByteArray bytes = responses_.value(path, response(404, "text/html", "<p>Not found</p>"));
    if (!bytes.isEmpty()) {
        socket.write(bytes);
        socket.disconnectFromHost();
    }
}

} // namespace test
