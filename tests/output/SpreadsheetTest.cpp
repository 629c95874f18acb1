// The spreadsheet layer written to .xlsx and read back with openpyxl.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/Model.h"
#include "output/Spreadsheet.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"
#include "support/WorkbookReader.h"

namespace {
class SpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (openpyxlPython().isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup.sh installs it)";
    }
    TempAppDir app;
};
}  // namespace

TEST_F(SpreadsheetTest, NumericTextsAreNumbersAndFormulasStayText) {
    struct Case { const char* text; const char* value; const char* kind; } cases[] = {
        {"12.50", "12.5", "n"}, {"-3", "-3", "n"}, {" 7 ", "7", "n"}, {"1E3", "1000", "n"},
        {"Wk 1", "Wk 1", "s"}, {"Ann Smith           ", "Ann Smith           ", "s"},
        {"=SUM(A1:A2)", "=SUM(A1:A2)", "s"}, {"=1+1", "=1+1", "s"}, {"1,5", "1,5", "s"}, {"1e999", "1e999", "s"},
    };
    Spreadsheet sheet;
    int row = 1;
    for (const auto& c : cases) sheet.setFormula(row++, 2, QString::fromLatin1(c.text));
    sheet.setFormula(row, 2, "x");
    sheet.setFormula(row, 2, QString());   // emptied again
    const QString path = app.file("book.xlsx");
    ASSERT_TRUE(sheet.saveAs(path));
    const Workbook book = readWorkbook(path);
    ASSERT_TRUE(book.ok) << book.error.toStdString();
    row = 1;
    for (const auto& c : cases) {
        const WorkbookCell cell = book.at(QStringLiteral("B%1").arg(row++));
        EXPECT_EQ(cell.value, QLatin1String(c.value)) << c.text;
        EXPECT_EQ(cell.kind, QLatin1String(c.kind)) << c.text;
    }
    EXPECT_FALSE(book.has(QStringLiteral("B%1").arg(row)));
}

TEST_F(SpreadsheetTest, CellRowAndColumnFormatsAndWidths) {
    Spreadsheet sheet;
    sheet.setColumnWidth(1, 1, 18);
    sheet.setColumnWidth(1, 1, 14);   // the later width holds
    sheet.setColumnAlignment(3, CellAlign::Right);
    sheet.setColumnFont(2, 4, "Arial", 8);
    sheet.setRowAlignment(5, CellAlign::Right);
    sheet.setRowBold(5, true);
    sheet.setCellAlignment(5, 1, CellAlign::Center);
    sheet.setCellBold(1, 1, true);
    for (const char* a : {"A1", "A5", "B5", "C5", "E5", "C6", "B6", "E6"}) {
        const int col = a[0] - 'A' + 1, row = a[1] - '0';
        sheet.setFormula(row, col, "t");
    }
    const QString path = app.file("formats.xlsx");
    ASSERT_TRUE(sheet.saveAs(path));
    const Workbook b = readWorkbook(path);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_TRUE(b.at("A1").bold);
    EXPECT_EQ(b.at("A5").align, "center");   // the cell over its row
    EXPECT_TRUE(b.at("A5").bold);            // bold from its row
    EXPECT_EQ(b.at("B5").align, "right");
    EXPECT_EQ(b.at("E5").align, "right");
    EXPECT_EQ(b.at("C6").align, "right");    // the column, in every row
    EXPECT_EQ(b.at("B6").align, "");
    EXPECT_FALSE(b.at("B6").bold);
    EXPECT_EQ(b.at("B6").font, "Arial");
    EXPECT_EQ(b.at("B6").size, 8);
    EXPECT_EQ(b.at("C5").font, "Arial");     // the row's bold keeps the column's font
    EXPECT_TRUE(b.at("C5").bold);
    EXPECT_NE(b.at("E6").font, "Arial");
    // Widths are stored in the file's own character units, a little above
    // the width typed: 14 stays apart from 18.
    EXPECT_NEAR(b.width("A"), 14, 0.75);
}

TEST_F(SpreadsheetTest, AutoFitFollowsTheLongestTextOfEachColumn) {
    Spreadsheet sheet;
    sheet.setColumnWidth(1, 3, 1.89);
    sheet.setColumnFont(1, 3, "Arial", 8);
    sheet.setFormula(3, 1, "Anchors");
    sheet.setFormula(4, 1, QString(20, 'W'));
    sheet.setFormula(4, 2, "1");
    sheet.autoFitColumns(1, 3);
    sheet.setFormula(1, 1, QString(60, 'T'));   // written after the fit: does not count
    EXPECT_GT(sheet.columnWidth(1), sheet.columnWidth(2));
    EXPECT_LT(sheet.columnWidth(2), 1.89);   // one digit needs less: fitting narrows too
    EXPECT_GT(sheet.columnWidth(2), 1);
    EXPECT_LT(sheet.columnWidth(1), 20);
    EXPECT_EQ(sheet.columnWidth(3), 1.89);   // empty: keeps its width
}

TEST_F(SpreadsheetTest, ShowWritesANewTemporaryFileAndOpensIt) {
    FakeScreen fake;
    Spreadsheet sheet(QStringLiteral("Tallyforge Test %1").arg(QCoreApplication::applicationPid()));
    sheet.setFormula(1, 1, "x");
    QString first, second;
    ASSERT_TRUE(sheet.show(&first));
    ASSERT_TRUE(sheet.show(&second));
    EXPECT_NE(first, second);   // each shown workbook is a file of its own
    EXPECT_EQ(fake.openedDocuments, (QStringList{first, second}));
    EXPECT_TRUE(first.startsWith(QDir::tempPath() + "/Tallyforge Test"));
    EXPECT_TRUE(first.endsWith(" 1.xlsx"));
    EXPECT_EQ(readWorkbook(second).at("A1").value, "x");
    // No program to open it: false, so the caller can say so.
    fake.documentsOpen = false;
    EXPECT_FALSE(sheet.show());
    for (const QString& p : fake.openedDocuments) QFile::remove(p);
}

TEST(SpreadsheetMessage, CannotLocateExcelPutsTheLeagueNameBackFirst) {
    TempAppDir app;
    FakeScreen fake;
    League.LeagueName = "Sample League";
    QString statusBehindBox;
    fake.onMessage = [&](const FakeScreen::Message&) { statusBehindBox = fake.lastStatus(); };
    showCannotLocateExcel();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Tallyforge cannot locate Excel");
    EXPECT_EQ(fake.messages[0].title, "File Load Error");
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(statusBehindBox, "Sample League");
}
