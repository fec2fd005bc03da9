#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "tests/htmlviewer/LoopbackServer.h"

namespace e2e {

// What the chart library's stand-in says it drew.
struct DrawReport {
    int rows = -1;
    int width = -1;
    int height = -1;
    double first = 0.0;  // the price of the first flip
    QString digest;      // the same walk gives the same digest
};

// The chart library's loader address of the program under test, on 127.0.0.1: serves the
// stand-in library from tests/fixtures and takes the reports of what it drew.
class ChartLibServer {
public:
    ChartLibServer();

    // Starts listening; false, with the reason in Error(), when the port is taken (the same
    // tests of another build may hold it) or the stand-in cannot be read.
    bool Listen(uint16_t port);
    const QString& Error() const noexcept { return error_; }
    // The draws reported so far, oldest first.
    std::vector<DrawReport> Draws() const;
    // How many times the library was fetched.
    int LibraryFetches() const;

private:
    viewertest::LoopbackServer server_{viewertest::LoopbackServer::DeferListening{}};
    bool libraryRead_ = false;
    QString error_;
};

}  // namespace e2e
