/*
 * Drives two lookups that go by the caption of the active child window: which report menu items
 * are enabled, and how wide the width command makes a column. Both tests run a table of captions
 * through one call and compare the result with the row's expected values, so a new case is one
 * more row. The tests share no state.
 */
#include <gtest/gtest.h>

#include "core/ReportMenuItems.h"

TEST(ReportMenuItems, EnabledItemsByTheActiveChildsCaption) {
    const std::optional<QString> none;
    struct Case {
        std::optional<QString> caption;
        bool print, excel, text, html, appearance;
    } cases[] = {
        {QStringLiteral("Reports"), false, false, false, false, false},
        {QStringLiteral("Player History Graph"), false, false, false, false, false},
        {QStringLiteral("Head-to-Head Competition"), true, false, true, true, true},
        {QStringLiteral("Weekly Team Report"), true, true, true, true, true},
        {QString(), true, true, true, true, true},                 // a caption, if an empty one
        {none, false, false, false, false, false},                 // no child, or a minimised one
        // captions compare exactly: these are other windows
        {QStringLiteral("reports"), true, true, true, true, true},
        {QStringLiteral("Head-To-Head Competition"), true, true, true, true, true},
        {QStringLiteral("Player History Graph "), true, true, true, true, true},
    };
    for (const Case& c : cases) {
        const ReportMenuItems m = reportMenuItemsFor(c.caption);
        // An empty caption is labelled "" and a missing one none, so a failure tells these two
        // rows apart; they expect opposite results.
        const QString label = c.caption ? QLatin1Char('"') + *c.caption + QLatin1Char('"') : QStringLiteral("none");
        EXPECT_EQ(m.print, c.print) << label.toStdString();
        EXPECT_EQ(m.excelFile, c.excel) << label.toStdString();
        EXPECT_EQ(m.textFile, c.text) << label.toStdString();
        EXPECT_EQ(m.html, c.html) << label.toStdString();
        EXPECT_EQ(m.appearance, c.appearance) << label.toStdString();
    }
}

TEST(ReportMenuItems, WidthCommandKeepsTheWeeklyPlayerTeamColumn) {
    const QString weekly = QStringLiteral("Weekly Fantasy Player Report");
    struct Case {
        QString caption;
        int column;
        double want;
    } cases[] = {
        {weekly, 2, 1500}, {weekly, 3, 400}, {weekly, 12, 400},
        {QStringLiteral("Weekly Team Report"), 2, 400}, {QStringLiteral("weekly fantasy player report"), 2, 400},
    };
    // The last argument, 400, is the width asked for. It comes back unchanged unless the caption
    // is exactly the weekly one and the column is 2, which gives 1500; columns 3 and 12 or a
    // lower-case caption still give 400.
    for (const Case& c : cases)
        EXPECT_EQ(widthCommandColumnWidth(c.caption, c.column, 400), c.want) << c.caption.toStdString() << " "
                                                                            << c.column;
}
