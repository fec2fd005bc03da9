#include "ChartPage.h"

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

constexpr std::string_view kTableHeader = "['Date', 'Value']";

constexpr std::string_view kOptionsBeforeWidth =
    " 'legend'                : {position: 'none'}, "
    " 'vAxis'                   : {direction: 1}, "
    " 'lineWidth'           : 1, "
    " 'hAxis'                   : {slantedTextAngle: 90}, "
    " 'width'                  : ";
constexpr std::string_view kOptionsBeforeHeight =
    ", "
    " 'height'                 : ";
constexpr std::string_view kOptionsAfterHeight =
    ", "
    " 'tooltip'                 :{isHtml: true}, "
    " 'tooltipTextStyle' : {color: 'red', fontName: 'Arial Black', fontSize: 12, bold: false, "
    "italic: false}, "
    " 'chartArea'           : {left: '5%', top: '5%', width: '95%', height: '85%'}";

constexpr std::string_view kPageBeforeLoader =
    "<html><head>"
    "<script type=\"text/javascript\" src=\"";
constexpr std::string_view kPageBeforeTable =
    "\"></script>"
    "<script type=\"text/javascript\">"
    "google.load('visualization', '1.0', {'packages':['corechart']});"
    "google.setOnLoadCallback(drawChart);"
    "function drawChart() {"
    "var data = google.visualization.arrayToDataTable([";
constexpr std::string_view kPageBeforeOptions =
    "]);"
    "var options = {";
constexpr std::string_view kPageEnd =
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

// The tooltip key follows the comma and two blanks that end the height option.
static_assert(kOptionsAfterHeight.size() - 3 + kPageEnd.size() == kChartPageTailLength);

// The longest an int32 is in decimal ("-2147483648"), for each of width and height.
constexpr size_t kSizeSlack = 2 * 11;

// The page around the table, with room for a loader address of up to 256 characters.
constexpr size_t kPageRoom = kPageBeforeLoader.size() + 256 + kPageBeforeTable.size() +
                             kPageBeforeOptions.size() + kOptionsBeforeWidth.size() +
                             kOptionsBeforeHeight.size() + kOptionsAfterHeight.size() +
                             kPageEnd.size() + 2 * kSizeSlack;

// The page's length, plus room for the longest chart size the rewrite may write into it.
size_t PageSize(size_t tableSize, std::string_view options, std::string_view loaderUrl) noexcept {
    return kPageBeforeLoader.size() + loaderUrl.size() + kPageBeforeTable.size() + tableSize +
           kPageBeforeOptions.size() + options.size() + kPageEnd.size() + kSizeSlack;
}

int32_t LessMargin(int32_t extent) noexcept {
    // No check, as the page asks, but no overflow either: wraps like the 32-bit subtraction.
    return static_cast<int32_t>(static_cast<uint32_t>(extent) - 50U);
}

}  // namespace

ChartSize ChartSizeForView(int32_t viewWidth, int32_t viewHeight) noexcept {
    return ChartSize{LessMargin(viewWidth), LessMargin(viewHeight)};
}

DataTable::DataTable(int32_t expectedRows) {
    // Most prices take up to 8 characters. The room is capped: a flip count near 2^31 must not
    // ask for it all up front.
    constexpr int32_t kMaxRowsReserved = 1 << 24;
    const auto rows = static_cast<size_t>(std::clamp(expectedRows, 0, kMaxRowsReserved));
    const size_t flipDigits = std::to_string(rows).size();
    text_.reserve(kTableHeader.size() +
                  rows * (kRowOpen.size() + flipDigits + kRowBetween.size() + 8 + 1) + kPageRoom);
    text_ += kTableHeader;
    length_ = text_.size();
}

void DataTable::MakeRoom() {
    // Room for a run of rows at a time. The reserved room is used to its end before the string
    // grows, and then it grows geometrically.
    constexpr size_t kRun = 64 * 1024;
    size_t size = length_ + kRun;
    if (size > text_.capacity() && text_.capacity() - length_ >= kMaxRowLength) {
        size = text_.capacity();
    }
    text_.resize(size);
}

std::string DataTable::Release() && {
    text_.resize(length_);
    length_ = 0;
    return std::move(text_);
}

uint64_t ChartPageSizeBound(int32_t flipCount, std::string_view loaderUrl) noexcept {
    const uint64_t rows = flipCount > 0 ? static_cast<uint64_t>(flipCount) : 0;
    const size_t longestOptions = kOptionsBeforeWidth.size() + kOptionsBeforeHeight.size() +
                                  kOptionsAfterHeight.size() + kSizeSlack;
    return kPageBeforeLoader.size() + loaderUrl.size() + kPageBeforeTable.size() +
           kTableHeader.size() + rows * DataTable::kMaxRowLength + kPageBeforeOptions.size() +
           longestOptions + kPageEnd.size() + kSizeSlack;
}

std::string BuildChartOptions(ChartSize size) {
    std::string options;
    options.reserve(kOptionsBeforeWidth.size() + kOptionsBeforeHeight.size() +
                    kOptionsAfterHeight.size() + kSizeSlack);
    options += kOptionsBeforeWidth;
    rt::AppendCStr(options, size.width);
    options += kOptionsBeforeHeight;
    rt::AppendCStr(options, size.height);
    options += kOptionsAfterHeight;
    return options;
}

std::string BuildChartPage(DataTable&& dataTable, std::string_view options,
                           std::string_view loaderUrl) {
    std::string page = std::move(dataTable).Release();
    page.reserve(PageSize(page.size(), options, loaderUrl));
    // The table moves up in place to make room for the head; with the room the table was made
    // with, the page needs no second buffer.
    page.insert(0, kPageBeforeLoader.size() + loaderUrl.size() + kPageBeforeTable.size(), ' ');
    char* at = page.data();
    at += kPageBeforeLoader.copy(at, kPageBeforeLoader.size());
    at += loaderUrl.copy(at, loaderUrl.size());
    kPageBeforeTable.copy(at, kPageBeforeTable.size());
    page += kPageBeforeOptions;
    page += options;
    page += kPageEnd;
    return page;
}

}  // namespace quorbel
