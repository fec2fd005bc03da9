#pragma once

#include <QByteArray>
#include <QString>

namespace viewertest {

// A page in the shape of the program's chart page: the loader script, then the script that
// loads the corechart package and draws a LineChart of `rows` (the data table's rows after
// its header, as the page writes them) into chart_div1.
QByteArray ChartPage(const QString& loaderUrl, const QByteArray& rows, int width = 591,
                     int height = 381);

// The rows of a walk of `flips` flips, in the page's format: about 25 bytes a row.
QByteArray WalkRows(int flips);

}  // namespace viewertest
