/*
 * Writes small tables through WriteListViewToFile, or text straight to a ReportFileTarget, and
 * compares the resulting text blank by blank. Positions count from 1 and string indexes from 0, so
 * a column at position 80 begins at index 79.
 */
#include <gtest/gtest.h>

#include "output/TextTarget.h"
#include "support/ReportTables.h"

TEST(ListWriter, ColumnSharesAndHeadingLine) {
    // Running sums of the widths, scaled to 120: 2000 of 3000 gives 80, then each 500 adds 20. An
    // entry is where the next column begins, the last where the heading's padding ends.
    EXPECT_EQ(columnStarts({2000, 500, 500}, 120), (std::vector<int>{80, 100, 120}));
    ReportFileTarget f;
    WriteListViewToFile(threeColumns(1), 0, f);
    const QStringList l = lines(text(f));
    ASSERT_EQ(l.size(), 4);   // heading, empty line, one row, and nothing after the last line end
    EXPECT_EQ(l[0], "Name" + blanks(75) + "FP" + blanks(18) + "Pts" + blanks(17));
    EXPECT_EQ(l[0].size(), 119);
    EXPECT_EQ(l[1], QString());
    EXPECT_EQ(l[2], "P1" + blanks(77) + "1.00" + blanks(16) + "2");
    EXPECT_EQ(l[2].indexOf("1.00"), 79);   // position 80
    EXPECT_EQ(l[2].lastIndexOf("2"), 99);  // position 100
    EXPECT_EQ(l[3], QString());
}

TEST(ListWriter, TooLongTextBreaksTheLine) {
    ReportTable t = threeColumns(0);
    t.rows.push_back({QString(85, 'x'), "9", "8"});
    ReportFileTarget f;
    WriteListViewToFile(t, 0, f);
    const QStringList l = lines(text(f));
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[2], QString(85, 'x'));
    // The 85 characters run past position 80, so the next cell goes on a new line, still at its
    // own column.
    EXPECT_EQ(l[3], blanks(79) + "9" + blanks(19) + "8");
}

TEST(ListWriter, RowsArgument) {
    // Negative writes no rows, 0 writes all, and a count above the ten present is cut to ten.
    struct Case { int rows; int want; } cases[] = {{-1, 0}, {0, 10}, {5, 5}, {25, 10}, {10, 10}, {9, 9}};
    for (const auto& c : cases) {
        ReportFileTarget f;
        WriteListViewToFile(threeColumns(10), c.rows, f);
        // heading, empty line, the rows, then the empty rest after the last line end
        EXPECT_EQ(lines(text(f)).size(), 2 + c.want + 1) << c.rows;
        if (c.want > 0) {
            // The blank after P1 keeps P10 from matching.
            EXPECT_TRUE(lines(text(f))[2].startsWith("P1 ")) << c.rows;
        }
    }
}

TEST(ListWriter, OneColumnWritesItemTextsOnly) {
    ReportTable t;
    t.headers = {"Name"};
    t.widths = {1500};
    t.rows = {{"Ann", "ignored"}, {"Bob"}};
    ReportFileTarget f;
    WriteListViewToFile(t, 0, f);
    EXPECT_EQ(text(f), "Name" + blanks(115) + "\r\n\r\nAnn\r\nBob\r\n");
}

TEST(TextTarget, MoveToColumnAndNumbers) {
    ReportFileTarget f;
    f.write("abc");
    f.moveToColumn(4);      // already there
    f.write("d");
    f.moveToColumn(7);
    // A number has a minus sign or a blank before it and a blank after, hence two blanks between
    // -5 and 12.
    f.writeNumber(-5);
    f.writeNumber(12);
    f.moveToColumn(3);      // past it: new line, two blanks
    f.write("e");
    f.moveToColumn(0);      // counts as 1
    f.write("f");
    EXPECT_EQ(text(f), "abcd  -5  12 \r\n  e\r\nf");
}

TEST(HtmlTarget, EntitiesCountAsOneColumn) {
    EXPECT_EQ(htmlEscaped("a&b<c>d"), QStringLiteral("a&amp;b&lt;c&gt;d"));
    ReportTable t = threeColumns(0);
    t.headers[0] = "N&me";
    t.rows.push_back({"<A&B>", "1", "2"});
    ReportFileTarget f(true);
    WriteListViewToFile(t, 0, f);
    const QStringList l = lines(text(f));
    // The escaped heading is eight characters long but counts as four, so 75 blanks still follow.
    EXPECT_EQ(l[0], "N&amp;me" + blanks(75) + "FP" + blanks(18) + "Pts" + blanks(17));
    EXPECT_EQ(l[2], "&lt;A&amp;B&gt;" + blanks(74) + "1" + blanks(19) + "2");
}
