// The program under test takes its chart library's loader address from its environment: the
// test's stand-in listens on a port that only the test knows.

#include <cstdlib>

#include "StandInLoaderUrl.h"

namespace {

[[maybe_unused]] const bool loaderUrlRead = [] {
    if (const char* url = std::getenv("QUORBEL_E2E_LOADER_URL")) {
        quorbel::settings::test::SetChartLoaderUrl(url);
    }
    return true;
}();

}  // namespace
