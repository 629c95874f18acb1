#include "core/ReportMenuItems.h"

namespace {
// The report menu and the graph have no lists for these commands to act on.
bool offersNoReport(const QString& caption) {
    return caption == QLatin1String("Reports") || caption == QLatin1String("Player History Graph");
}
}  // namespace

ReportMenuItems reportMenuItemsFor(const std::optional<QString>& activeCaption) {
    ReportMenuItems items;
    if (!activeCaption || offersNoReport(*activeCaption)) return items;
    items.print = items.textFile = items.html = true;
    // the head-to-head grids have no workbook form
    items.excelFile = *activeCaption != QLatin1String("Head-to-Head Competition");
    items.appearance = true;
    return items;
}

double widthCommandColumnWidth(const QString& caption, int column, double chosenWidth) {
    // the weekly player report's team names need their room
    if (column == 2 && caption == QLatin1String("Weekly Fantasy Player Report")) return 1500;
    return chosenWidth;
}
