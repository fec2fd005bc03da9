#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <cstdint>

namespace viewertest {

// A tiny HTTP server on 127.0.0.1 for the pages' scripts: answers GET for the bodies it was
// given, 404 for anything else, one request per connection.
class LoopbackServer {
public:
    // Listens at once, on a free port the kernel picks; a failure fails the test.
    LoopbackServer();

    void Serve(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "text/javascript");
    // Answers `path` with a redirect to `target`, another path of this server.
    void Redirect(const QString& path, const QString& target);
    // Serves a file of tests/fixtures under `path`.
    void ServeFixture(const QString& path, const QString& fixture);
    QString Url(const QString& path) const;
    // The paths asked for, with their queries, in order.
    const QStringList& Requests() const noexcept { return requests_; }

private:
    struct Resource {
        QByteArray body;
        QByteArray contentType;
        QString redirectTo;
    };

    void Answer(QTcpSocket* socket, const QByteArray& request);

    QTcpServer server_;
    QMap<QString, Resource> resources_;
    QStringList requests_;
};

// A loopback port that nothing listens on.
uint16_t ClosedLoopbackPort();

}  // namespace viewertest
