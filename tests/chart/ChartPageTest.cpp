/*
 * Checks the chart page as text, from the table's rows and the chart's size to the options and the
 * finished page. Walks over scripted or seeded outcomes fill a table, a size gives the options,
 * and the page is built from both. One test pins the whole page character by character; others
 * compare its shape with the table's text under extreme sizes, odd loaders and hostile inputs.
 * Building a page directly consumes the table, so a test that needs its text afterwards copies it
 * first.
 */
#include "ChartPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ChartTestSupport.h"
#include "PriceWalk.h"
#include "framework/runtime/Random.h"
#include "framework/runtime/Text.h"

namespace quorbel {
namespace {

using testing::ExpectPageShape;
using testing::kLoaderUrl;
using testing::MakePage;
using testing::ScriptedOutcomes;
using testing::WalkTable;

TEST(DataTable, HoldsTheHeaderAndOneRowPerFlip) {
    EXPECT_EQ(DataTable().Text(), "['Date', 'Value']");
    ScriptedOutcomes outcomes{1, 0};
    // Outcome 1 adds the step and 0 takes it away: 50 becomes 50.5, then 50 again, written without
    // a decimal point.
    EXPECT_EQ(WalkTable(WalkInputs{50.0, 0.5, 2}, outcomes).Text(),
              "['Date', 'Value'], ['1', 50.5], ['2', 50]");

    DataTable table;
    // The largest flip number and a double that needs all 17 digits check that nothing is cut
    // short or rounded.
    table.AppendRow(2147483647, -2.2250738585072014e-308);
    table.AppendRow(3, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(table.Text(),
              "['Date', 'Value'], ['2147483647', -2.2250738585072014e-308], ['3', NaN]");
}

TEST(DataTable, GrowsPastItsRoomAndKeepsEveryRow) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{8});
    // Rooms of 0 and 10 rows force the table to grow during the walk, while 200000 matches the
    // number of rows. Each pass continues the same random sequence, so the plain text is built
    // anew from the very rows the table receives.
    for (const int32_t room : {0, 10, 200000}) {
        DataTable table(room);
        std::string plain = "['Date', 'Value']";
        RunPriceWalk(WalkInputs{0.1, 0.1, 200000}, random, [&](int32_t flip, double price) {
            table.AppendRow(flip, price);
            plain += ", ['" + rt::CStr(flip) + "', " + rt::CStr(price) + "]";
        });
        EXPECT_EQ(table.Text(), plain);
        // Release takes the text out of the table, so it comes after the last use of Text.
        EXPECT_EQ(std::move(table).Release(), plain);
    }
}

TEST(ChartSize, IsTheViewLessFiftyEachWayUnchecked) {
    // 641 - 50 = 591 and 431 - 50 = 381, the size used throughout these tests.
    EXPECT_EQ(ChartSizeForView(641, 431), (ChartSize{591, 381}));
    EXPECT_EQ(ChartSizeForView(700, 500), (ChartSize{650, 450}));
    EXPECT_EQ(ChartSizeForView(50, 20), (ChartSize{0, -30}));
    // Wraps as 32-bit arithmetic does, without undefined behaviour.
    EXPECT_EQ(ChartSizeForView(-2147483647 - 1, 0), (ChartSize{2147483598, -50}));
}

TEST(ChartPage, IsExactlyTheExpectedTextForTheWorkedExample) {
    // Two flips (1, then 0) from 50 by 0.5 in a view of 641 by 431.
    const std::string expected =
        "<html><head>"
        "<script type=\"text/javascript\" src=\"https://www.google.com/jsapi\"></script>"
        "<script type=\"text/javascript\">"
        "google.load('visualization', '1.0', {'packages':['corechart']});"
        "google.setOnLoadCallback(drawChart);"
        "function drawChart() {"
        "var data = google.visualization.arrayToDataTable(["
        "['Date', 'Value'], ['1', 50.5], ['2', 50]"
        "]);"
        "var options = {"
        " 'legend'                : {position: 'none'}, "
        " 'vAxis'                   : {direction: 1}, "
        " 'lineWidth'           : 1, "
        " 'hAxis'                   : {slantedTextAngle: 90}, "
        " 'width'                  : "
        "591"
        ", "
        " 'height'                 : "
        "381"
        ", "
        " 'tooltip'                 :{isHtml: true}, "
        " 'tooltipTextStyle' : {color: 'red', fontName: 'Arial Black', fontSize: 12, bold: false, "
        "italic: false}, "
        " 'chartArea'           : {left: '5%', top: '5%', width: '95%', height: '85%'}"
        "};"
        "var chart = new google.visualization.LineChart(document.getElementById('chart_div1'));"
        "chart.draw(data, options);"
        "}"
        "</script>"
        "</head>"
        "<body>"
        "<div id=\"chart_div1\"></div>"
        "</body>"
        "</html>";
    ScriptedOutcomes outcomes{1, 0};
    const DataTable table = WalkTable(ReadWalkInputs("50.00", "0.50", "2"), outcomes);
    const std::string page = MakePage(table, ChartSizeForView(641, 431));
    EXPECT_EQ(page, expected);
    // The pinned page also goes through the shape check, which ties the helper used by the other
    // tests to a text known in full.
    ExpectPageShape(page, table.Text(), {591, 381});
}

TEST(ChartPage, KeepsItsShapeForAnyFlipsSizeAndLoader) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{11});
    const DataTable walked = WalkTable(WalkInputs{50.0, 0.5, 1000}, random);
    const DataTable empty;
    // Every table meets every size and loader, 18 pages in all. The tables are passed as const and
    // so serve again for the next combination.
    for (const DataTable* table : {&empty, &walked}) {
        for (const ChartSize size :
             {ChartSize{591, 381}, ChartSize{0, -30}, ChartSize{-2147483647 - 1, 2147483647}}) {
            for (const std::string_view loader :
                 {kLoaderUrl, std::string_view(), std::string_view("http://127.0.0.1:8080/x")}) {
                SCOPED_TRACE(loader);
                ExpectPageShape(MakePage(*table, size, loader), table->Text(), size, loader);
            }
        }
    }
}

TEST(ChartPage, IsBuiltInTheTablesOwnBuffer) {
    const rt::Ref<rt::Random> random = rt::New<rt::Random>(uint64_t{3});
    for (const int32_t flips : {0, 1000}) {
        for (const std::string& loader : {std::string(kLoaderUrl), std::string(1000, 'u')}) {
            DataTable table(flips);
            RunPriceWalk(WalkInputs{50.0, 0.5, flips}, random,
                         [&](int32_t flip, double price) { table.AppendRow(flip, price); });
            const std::string text(table.Text());
            // This address is only compared later, never read through, since the table gives up
            // its buffer when the page is built.
            const char* storage = table.Text().data();
            const std::string page =
                BuildChartPage(std::move(table), BuildChartOptions({591, 381}), loader);
            ExpectPageShape(page, text, {591, 381}, loader);
            // With the 1000-character loader the page may outgrow the buffer and move, so only its
            // text is checked. For a loader of up to 256 characters the page must stay where the
            // table was.
            if (loader.size() <= 256) {
                EXPECT_EQ(page.data(), storage) << "the table was copied";
            }
        }
    }
}

TEST(ChartPage, WithoutFlipsTheTableIsTheHeaderAlone) {
    const std::string page = MakePage(DataTable(), {591, 381});
    // The array closes right after the header, with no comma left waiting for a row.
    EXPECT_NE(page.find("arrayToDataTable([['Date', 'Value']]);"), std::string::npos);
}

TEST(ChartOptions, HaveTheirPiecesInOrderAndEndWithoutAComma) {
    const std::string options = BuildChartOptions({591, 381});
    // One term for each piece in order, 465 characters together. The 3s are the digits of 591 and
    // 381, and each 2 is the comma and space after them.
    EXPECT_EQ(options.size(), 47U + 45 + 28 + 53 + 28 + 3 + 2 + 28 + 3 + 2 + 44 + 105 + 77);
    EXPECT_EQ(options.front(), ' ');
    EXPECT_TRUE(options.ends_with("{left: '5%', top: '5%', width: '95%', height: '85%'}"));
    EXPECT_NE(options.find("'width'                  : 591,  'height'                 : 381,  "
                           "'tooltip'                 :{isHtml: true},  'tooltipTextStyle' :"),
              std::string::npos);
    // A negative or zero size is written as it is, neither clamped nor left out.
    EXPECT_NE(BuildChartOptions({-10, 0}).find(": -10,  'height'                 : 0,  'tooltip'"),
              std::string::npos);

    const std::string page = MakePage(DataTable(), {591, 381});
    EXPECT_NE(page.find(options + "};var chart = new google.visualization.LineChart("
                                  "document.getElementById('chart_div1'));chart.draw(data, "
                                  "options);}</script>"),
              std::string::npos);
}

// Each text in each of the three fields reads as a defined number, and the page made from it
// keeps its shape.
struct HostileInput {
    std::string text;
    double value;
    // The fraction is dropped, so "1.9" counts as 1, and a value out of range stops at the nearer
    // 32-bit limit.
    int32_t count;
};

TEST(ChartInputs, HostileTextsGiveDefinedNumbersAndPages) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The number is read from the front of the text and ends at the first character that does not
    // belong to it: "12abc" is 12, and "0x10" is 0 because reading stops at the x. A text with no
    // number in front is 0, even "nan". Too large an exponent gives an infinity, and 2147483648,
    // one past the largest count, gives that largest count.
    const HostileInput inputs[] = {
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"12abc", 12.0, 12},
        {" 7", 7.0, 7},
        {"1e400", kInf, kMax},
        {"-1e400", -kInf, kMin},
        {"nan", 0.0, 0},
        {"2147483648", 2147483648.0, kMax},
        {"-5", -5.0, -5},
        {"1.5e3", 1500.0, 1500},
        {"0x10", 0.0, 0},
        {"1.9", 1.9, 1},
        {std::string(400, '9'), kInf, kMax},
        {"1" + std::string(300, '0'), 1e300, kMax},
        {"\xD9\xA3", 0.0, 0},      // ARABIC-INDIC DIGIT THREE
        {"\xEF\xBC\x93", 0.0, 0},  // FULLWIDTH DIGIT THREE
    };
    for (const HostileInput& input : inputs) {
        // Only the first 20 characters are shown, or the 400-digit input would flood the trace.
        SCOPED_TRACE("\"" + input.text.substr(0, 20) + "\"");
        const WalkInputs asPrice = ReadWalkInputs(input.text, "0.50", "200");
        const WalkInputs asStep = ReadWalkInputs("50.00", input.text, "200");
        const WalkInputs asCount = ReadWalkInputs("50.00", "0.50", input.text);
        // NaN equals nothing, itself included, so these exact comparisons also prove that no text
        // reads as NaN. Infinities compare equal as usual.
        EXPECT_EQ(asPrice.startingPrice, input.value);
        EXPECT_EQ(asStep.step, input.value);
        const int32_t count = asCount.flipCount;
        EXPECT_EQ(count, input.count);

        for (WalkInputs walk : {asPrice, asStep}) {
            // Three flips match the three scripted outcomes; the 200 read above would need far
            // more.
            walk.flipCount = 3;
            ScriptedOutcomes outcomes{0, 1, 1};
            const DataTable table = WalkTable(walk, outcomes);
            // Each row begins with this separator and the header does not contain it, so the count
            // is the number of rows.
            EXPECT_EQ(testing::CountOf(table.Text(), ", ['"), 3U);
            ExpectPageShape(MakePage(table, {591, 381}), table.Text(), {591, 381});
        }
        // Counts that saturate at 2^31 - 1 are not walked here: the walk would have that many rows.
        if (count <= 2000) {
            ScriptedOutcomes outcomes(
                std::vector<int32_t>(count > 0 ? static_cast<size_t>(count) : 0, 1));
            const DataTable table = WalkTable(asCount, outcomes);
            EXPECT_EQ(testing::CountOf(table.Text(), ", ['"),
                      static_cast<size_t>(count > 0 ? count : 0));
            ExpectPageShape(MakePage(table, {591, 381}), table.Text(), {591, 381});
        }
    }
}

TEST(ChartPage, NonFinitePricesAreWrittenAsJavaScriptSpellsThem) {
    // 50 - inf, then -inf + inf, then NaN + inf.
    ScriptedOutcomes outcomes{0, 1, 1};
    EXPECT_EQ(WalkTable(ReadWalkInputs("50", "1e400", "3"), outcomes).Text(),
              "['Date', 'Value'], ['1', -Infinity], ['2', NaN], ['3', NaN]");
    // An infinite starting price stays infinite when a finite step is added.
    ScriptedOutcomes up{1};
    EXPECT_EQ(WalkTable(ReadWalkInputs("1e400", "0.5", "1"), up).Text(),
              "['Date', 'Value'], ['1', Infinity]");
}

}  // namespace
}  // namespace quorbel
