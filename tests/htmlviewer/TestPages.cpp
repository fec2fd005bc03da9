/*
 * Builds the chart page and its data as plain byte strings. WalkRows makes rows already joined by
 * commas, and ChartPage puts them behind the header row of the data table.
 */
#include "TestPages.h"

namespace viewertest {

QByteArray ChartPage(const QString& loaderUrl, const QByteArray& rows, int width, int height) {
    QByteArray page;
    page += "<html><head><script type=\"text/javascript\" src=\"" + loaderUrl.toUtf8() +
            "\"></script><script type=\"text/javascript\">google.load('visualization', '1.0', "
            "{'packages':['corechart']});google.setOnLoadCallback(drawChart);function "
            "drawChart() {var data = google.visualization.arrayToDataTable([['Date', 'Value']";
    // Without rows the separator is left out as well, so the table holds just its header and no
    // dangling comma.
    if (!rows.isEmpty()) {
        page += ", " + rows;
    }
    page += "]);var options = { 'width'                  : " + QByteArray::number(width) +
            ",  'height'                 : " + QByteArray::number(height) +
            ",  'chartArea': {left: '5%'}};var chart = new "
            "google.visualization.LineChart(document.getElementById('chart_div1'));"
            "chart.draw(data, options);}</script></head><body><div "
            "id=\"chart_div1\"></div></body></html>";
    return page;
}

QByteArray WalkRows(int flips) {
    QByteArray rows;
    // The cast comes before the product: 100,000,000 flips at 26 bytes would overflow an int.
    rows.reserve(static_cast<qsizetype>(flips) * 26);
    // Every third flip goes down, so the walk runs about 50.1, 50.2, 50.1, 50.2, 50.3, 50.2.
    double price = 50.0;
    for (int flip = 1; flip <= flips; ++flip) {
        // A step of 0.1 leaves binary noise in the decimals, as the program's prices have.
        price += (flip % 3 == 0) ? -0.1 : 0.1;
        if (flip > 1) {
            rows += ", ";
        }
        rows += "['" + QByteArray::number(flip) + "', " + QByteArray::number(price, 'g', 15) + "]";
    }
    return rows;
}

}  // namespace viewertest
