#include "tests/e2e/ChartLibServer.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace e2e {
namespace {

constexpr char kLibraryPath[] = "/jsapi";
constexpr char kReportPath[] = "/drawn";

}  // namespace

ChartLibServer::ChartLibServer() {
    QFile library(QStringLiteral(QUORBEL_E2E_CHARTLIB));
    if (library.open(QIODevice::ReadOnly)) {
        // The stand-in reports its draws only when asked to (the plug-in's tests serve it too).
        library_ = QByteArray("window.quorbelStandInReport = '") + kReportPath + "';\n" +
                   library.readAll();
    }
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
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
}

bool ChartLibServer::Listen(uint16_t port) {
    if (library_.isEmpty()) {
        error_ = QStringLiteral("cannot read the chart library's stand-in " QUORBEL_E2E_CHARTLIB);
        return false;
    }
    if (!server_.listen(QHostAddress::LocalHost, port)) {
        error_ = QStringLiteral("cannot listen on 127.0.0.1:%1, the program's loader port: %2")
                     .arg(port)
                     .arg(server_.errorString());
        return false;
    }
    error_.clear();
    return true;
}

void ChartLibServer::Answer(QTcpSocket* socket, const QByteArray& request) {
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QUrl target(QString::fromLatin1(words.value(1)));
    QByteArray head;
    QByteArray body;
    if (words.value(0) == "GET" && target.path() == QLatin1String(kLibraryPath)) {
        ++libraryFetches_;
        head = "HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\n";
        body = library_;
    } else if (words.value(0) == "GET" && target.path() == QLatin1String(kReportPath)) {
        const QUrlQuery query(target);
        DrawReport draw;
        draw.rows = query.queryItemValue(QStringLiteral("rows")).toInt();
        draw.width = query.queryItemValue(QStringLiteral("width")).toInt();
        draw.height = query.queryItemValue(QStringLiteral("height")).toInt();
        draw.first = query.queryItemValue(QStringLiteral("first")).toDouble();
        draw.digest = query.queryItemValue(QStringLiteral("digest"));
        draws_.push_back(draw);
        head = "HTTP/1.1 204 No Content\r\n";
    } else {
        head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
        body = "not here";
    }
    head += "Content-Length: " + QByteArray::number(body.size()) +
            "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

}  // namespace e2e
