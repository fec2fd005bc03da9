// Loads one chart page of a given number of rows into the real web view, with the chart
// library's stand-in, and says whether and when it was drawn: how the largest page the view
// shows was found. One size a process, so that one engine's failure cannot colour the next.
// Built with the tests (ci-release), run by hand:
//   QT_QPA_PLATFORM=offscreen build/ci-release/bin/page_limit_probe walk 10000000 600
// gives a walk's page of 10^7 rows up to 600 s; "long" instead of "walk" writes every price in
// its longest form.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ChartPage.h"
#include "LoopbackServer.h"
#include "PriceWalk.h"
#include "TestView.h"
#include "framework/runtime/Random.h"

namespace {

using namespace quorbel;

std::string Page(bool longest, int32_t rows, const std::string& loaderUrl) {
    DataTable table(rows);
    if (longest) {
        for (int32_t flip = 1; flip <= rows; ++flip) {
            table.AppendRow(flip, -(1.2345678901234567 + (flip % 997) * 1e-15) * 1e-300);
        }
    } else {
        const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{20240601});
        RunPriceWalk(WalkInputs{50.0, 0.5, rows}, random,
                     [&](int32_t flip, double price) { table.AppendRow(flip, price); });
    }
    return BuildChartPage(std::move(table), BuildChartOptions(ChartSize{591, 381}), loaderUrl);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s walk|long ROWS TIMEOUT_SECONDS\n", argv[0]);
        return 2;
    }
    const bool longest = std::string(argv[1]) == "long";
    const auto rows = static_cast<int32_t>(std::atol(argv[2]));
    const int timeout = std::atoi(argv[3]);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    viewertest::LoopbackServer server;
    QFile library(QStringLiteral(QUORBEL_TEST_FIXTURES "/chartlib/jsapi"));
    if (!library.open(QIODevice::ReadOnly)) {
        return 2;
    }
    server.Serve("/jsapi", "window.quorbelStandInReport = '/drawn';\n" + library.readAll());
    const std::string page = Page(longest, rows, server.Url("/jsapi").toStdString());
    std::printf("%s rows %d: page of %zu bytes, %.1f bytes a row\n", argv[1], rows, page.size(),
                static_cast<double>(page.size()) / rows);
    std::fflush(stdout);

    QTemporaryDir folder;
    viewertest::TestView view;
    QElapsedTimer clock;
    clock.start();
    if (view.LoadSource(QByteArray::fromRawData(page.data(), static_cast<qsizetype>(page.size())),
                        QDir(folder.path()).filePath("page.html")) != 1) {
        std::printf("the page could not be written\n");
        return 1;
    }
    bool completed = false;
    int drawnRows = -1;
    viewertest::WaitUntil(
        [&] {
            if (!completed && !view.Record().completed.empty()) {
                completed = true;
                std::printf("complete after %lld ms\n", clock.elapsed());
                std::fflush(stdout);
            }
            for (const QString& request : server.Requests()) {
                const QUrl target(request);
                if (target.path() == "/drawn") {
                    drawnRows = QUrlQuery(target).queryItemValue("rows").toInt();
                }
            }
            return drawnRows >= 0;
        },
        std::chrono::seconds(timeout));
    if (drawnRows < 0) {
        std::printf("not drawn after %lld ms%s\n", clock.elapsed(),
                    completed ? "" : "; not complete either");
        return 1;
    }
    std::printf("drawn after %lld ms: %d rows\n", clock.elapsed(), drawnRows);
    return drawnRows == rows ? 0 : 1;
}
