// The page's script run by a real JavaScript engine, where one is installed: it must parse, and
// with a stand-in for the chart library it must hand over the table and options as written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "ChartPage.h"
#include "ChartTestSupport.h"
#include "PriceWalk.h"

namespace quorbel {
namespace {

using testing::MakePage;
using testing::ScriptedOutcomes;

// The loader's script tag has a src attribute after its type, so the search, which wants the
// closing bracket right there, passes over it and finds the inline script. Gives an empty text
// when there is none.
std::string InlineScript(const std::string& page) {
    const std::string open = "<script type=\"text/javascript\">";
    const size_t begin = page.find(open);
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = page.find("</script>", begin);
    return page.substr(begin + open.size(), end - begin - open.size());
}

// Records the library calls; numbers come back as JavaScript's own text of them.
constexpr const char* kLibraryStandIn = R"(
const seen = {};
var document = { getElementById: (id) => ({ id }) };
var google = {
  load: (name, version, settings) => { seen.load = [name, version, settings.packages]; },
  setOnLoadCallback: (callback) => { seen.callback = callback; },
  visualization: {
    arrayToDataTable: (rows) => rows,
    LineChart: function (element) {
      this.draw = (data, options) => { seen.element = element.id; seen.data = data; seen.options = options; };
    },
  },
};
)";
// Runs the callback the page registered, then prints one line of JSON. Numbers are turned into
// text first because JSON.stringify would write NaN and the infinities as null.
constexpr const char* kReport = R"(
seen.callback();
console.log(JSON.stringify({ load: seen.load, element: seen.element, data: seen.data,
  width: seen.options.width, height: seen.options.height, legend: seen.options.legend.position },
  (key, value) => typeof value === 'number' ? String(value) : value));
)";

// Without the leading colons, testing would mean this project's own namespace of that name, not
// GoogleTest's.
class ChartPageScript : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running.
        if (std::system("command -v node >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "node is not installed";
        }
    }

    // Runs node on the text; gives its exit status and output.
    static int Node(const std::string& arguments, const std::string& script, std::string& output) {
        // Named after the test and the process: tests run side by side, from several builds.
        const std::string base = ::testing::TempDir() + "chart_page_script_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                 "_" + std::to_string(getpid());
        const std::string path = base + ".js";
        const std::string outPath = base + ".out";
        // The temporary stream is closed at the end of this statement, so the script is fully on
        // disk before node starts.
        std::ofstream(path) << script;
        const int status =
            std::system(("node " + arguments + " " + path + " >" + outPath + " 2>&1").c_str());
        std::stringstream text;
        // A quiet run leaves an empty file; inserting it sets the stream's fail bit, but the text
        // is still read correctly as empty.
        text << std::ifstream(outPath).rdbuf();
        output = text.str();
        std::remove(path.c_str());
        std::remove(outPath.c_str());
        return status;
    }

    static std::string Run(const std::string& page) {
        const std::string script = InlineScript(page);
        std::string output;
        EXPECT_EQ(Node("--check", script, output), 0) << output;
        EXPECT_EQ(Node("", kLibraryStandIn + script + kReport, output), 0) << output;
        return output;
    }
};

TEST_F(ChartPageScript, HandsTheTableAndOptionsToTheLibrary) {
    // The outcomes move the price up once and down twice: 50.5, 50, 49.5.
    ScriptedOutcomes outcomes{1, 0, 0};
    const std::string page =
        MakePage(WalkTable(ReadWalkInputs("50.00", "0.50", "3"), outcomes), {591, 381});
    EXPECT_EQ(Run(page),
              "{\"load\":[\"visualization\",\"1.0\",[\"corechart\"]],\"element\":\"chart_div1\","
              "\"data\":[[\"Date\",\"Value\"],[\"1\",\"50.5\"],[\"2\",\"50\"],[\"3\",\"49.5\"]],"
              "\"width\":\"591\",\"height\":\"381\",\"legend\":\"none\"}\n");
}

TEST_F(ChartPageScript, StaysValidWithNonFinitePricesAndNegativeSizes) {
    ScriptedOutcomes outcomes{0, 1, 1};
    DataTable table;
    // 1e400 is beyond a double and reads as infinity, so the walk gives 50 - inf = -inf, then -inf
    // + inf = NaN, which stays NaN. The rows added below cover what the walk does not reach.
    RunPriceWalk(ReadWalkInputs("50", "1e400", "3"), outcomes,
                 [&](int32_t flip, double price) { table.AppendRow(flip, price); });
    table.AppendRow(4, std::numeric_limits<double>::infinity());
    // JavaScript's text of negative zero is "0", so the sign is not expected in the report.
    table.AppendRow(5, -0.0);
    table.AppendRow(6, 1e300);
    const std::string page = MakePage(table, {-10, 0});
    EXPECT_EQ(
        Run(page),
        "{\"load\":[\"visualization\",\"1.0\",[\"corechart\"]],\"element\":\"chart_div1\","
        "\"data\":[[\"Date\",\"Value\"],[\"1\",\"-Infinity\"],[\"2\",\"NaN\"],[\"3\",\"NaN\"],"
        "[\"4\",\"Infinity\"],[\"5\",\"0\"],[\"6\",\"1e+300\"]],"
        "\"width\":\"-10\",\"height\":\"0\",\"legend\":\"none\"}\n");
}

}  // namespace
}  // namespace quorbel
