#include "StandInLoaderUrl.h"

#include <cstring>
#include <stdexcept>

#include "quorbel/Settings.h"

namespace quorbel::settings {
namespace {

// Holds "http://127.0.0.1:65535/jsapi" with room to spare. The address stays fixed, so the
// setting is initialised before anything in the program runs.
char chartLoaderUrl[128] = "";

}  // namespace

const char* const kChartLoaderUrl = chartLoaderUrl;

void test::SetChartLoaderUrl(std::string_view url) {
    if (url.size() >= sizeof chartLoaderUrl) {
        throw std::length_error("the stand-in's loader address is too long");
    }
    std::memcpy(chartLoaderUrl, url.data(), url.size());
    chartLoaderUrl[url.size()] = '\0';
}

}  // namespace quorbel::settings
