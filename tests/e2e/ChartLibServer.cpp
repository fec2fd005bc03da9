/*
 * Serves a local chart library file over loopback and turns the requests the server has logged
 * into draw reports. The constructor registers the library under one path, with a line in front
 * that names the report path; Draws and LibraryFetches later sort the same log by path.
 */
#include "ChartLibServer.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace e2e {
namespace {

constexpr char kLibraryPath[] = "/jsapi";
constexpr char kReportPath[] = "/drawn";

}  // namespace

ChartLibServer::ChartLibServer() {
    QFile library(QStringLiteral(QUORBEL_E2E_CHARTLIB));
    // On failure nothing is registered and Error() holds the reason, so check it before handing
    // out LoaderUrl().
    if (!library.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot read the chart library's stand-in " QUORBEL_E2E_CHARTLIB);
        return;
    }
    // The stand-in reports its draws only when asked to (the plug-in's tests serve it too).
    server_.Serve(QString::fromLatin1(kLibraryPath), QByteArray("window.quorbelStandInReport = '") +
                                                         kReportPath + "';\n" + library.readAll());
}

QString ChartLibServer::LoaderUrl() const {
    return server_.Url(QString::fromLatin1(kLibraryPath));
}

std::vector<DrawReport> ChartLibServer::Draws() const {
    std::vector<DrawReport> draws;
    for (const QString& request : server_.Requests()) {
        const QUrl target(request);
        if (target.path() != QLatin1String(kReportPath)) {
            continue;
        }
        const QUrlQuery query(target);
        DrawReport draw;
        // A missing or unreadable number becomes 0, not the -1 that a fresh DrawReport starts
        // with.
        draw.rows = query.queryItemValue(QStringLiteral("rows")).toInt();
        draw.width = query.queryItemValue(QStringLiteral("width")).toInt();
        draw.height = query.queryItemValue(QStringLiteral("height")).toInt();
        draw.first = query.queryItemValue(QStringLiteral("first")).toDouble();
        draw.digest = query.queryItemValue(QStringLiteral("digest"));
        draws.push_back(draw);
    }
    return draws;
}

int ChartLibServer::LibraryFetches() const {
    // Compares the whole request text, so draw reports and requests with a query are not counted.
    return static_cast<int>(server_.Requests().count(QString::fromLatin1(kLibraryPath)));
}

}  // namespace e2e
