/*
 * Serves HTTP from the test's own event loop: a connection gathers bytes until the blank line that
 * ends the headers, then Answer looks the path up and closes the connection. No thread is started,
 * so requests are answered only while events are processed, and a path has to be registered before
 * a page asks for it. Each path is recorded, whether found or not.
 */
#include "LoopbackServer.h"

#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace viewertest {

LoopbackServer::LoopbackServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Headers may arrive in several pieces, so each connection keeps its own bytes, owned
            // by the handler below.
            auto request = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                if (request->contains("\r\n\r\n")) {
                    Answer(socket, *request);
                }
            });
        }
    });
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)) << server_.errorString().toStdString();
}

void LoopbackServer::Serve(const QString& path, const QByteArray& body,
                           const QByteArray& contentType) {
    // Registering a path again replaces its entry; an empty redirectTo marks a plain body.
    resources_.insert(path, Resource{body, contentType, {}});
}

void LoopbackServer::Redirect(const QString& path, const QString& target) {
    resources_.insert(path, Resource{{}, {}, target});
}

void LoopbackServer::ServeFixture(const QString& path, const QString& fixture) {
    QFile file(QStringLiteral(QUORBEL_TEST_FIXTURES "/") + fixture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fixture.toStdString();
    Serve(path, file.readAll());
}

QString LoopbackServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackServer::Answer(QTcpSocket* socket, const QByteArray& request) {
    // "GET /jsapi HTTP/1.1" splits into three words, the second being the path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
    requests_.append(path);
    const auto found = resources_.constFind(path);
    QByteArray head;
    QByteArray body;
    if (words.value(0) == "GET" && found != resources_.constEnd() && !found->redirectTo.isEmpty()) {
        head = "HTTP/1.1 302 Found\r\nLocation: " + Url(found->redirectTo).toUtf8() + "\r\n";
    } else if (words.value(0) == "GET" && found != resources_.constEnd()) {
        body = found->body;
        head = "HTTP/1.1 200 OK\r\nContent-Type: " + found->contentType + "\r\n";
    } else {
        body = "not here";
        head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
    }
    // Without no-store a repeated load might come from the engine's cache and be missing from the
    // recorded requests.
    head += "Content-Length: " + QByteArray::number(body.size()) +
            "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

// The kernel picks a free port for the probe, and closing it leaves the port without a listener.
uint16_t ClosedLoopbackPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace viewertest
