#pragma once

#include <QString>

#include <vector>

#include "LoopbackServer.h"

namespace e2e {

// What the chart library's stand-in says it drew.
struct DrawReport {
    int rows = -1;
    int width = -1;
    int height = -1;
    double first = 0.0;  // the price of the first flip
    QString digest;      // the same walk gives the same digest
};

// The chart library's loader address of the program under test, on a free port of 127.0.0.1:
// serves the stand-in library from tests/fixtures and takes the reports of what it drew.
class ChartLibServer {
public:
    ChartLibServer();

    // Empty when the stand-in is served; otherwise why it is not.
    const QString& Error() const noexcept { return error_; }
    // The address to hand to the program under test.
    QString LoaderUrl() const;
    // The draws reported so far, oldest first.
    std::vector<DrawReport> Draws() const;
    // How many times the library was fetched.
    int LibraryFetches() const;

private:
    viewertest::LoopbackServer server_;
    QString error_;
};

}  // namespace e2e
