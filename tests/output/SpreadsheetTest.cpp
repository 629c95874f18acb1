// The spreadsheet layer written to .xlsx and read back with openpyxl.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Model.h"
#include "output/Spreadsheet.h"
#include "support/ChildProcess.h"
#include "support/FakeScreen.h"
#include "support/FileSizeLimit.h"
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

namespace {
// The user's runtime folder and the temporary folder, fresh for one test.
struct RuntimeFolders {
    QTemporaryDir runtime, temp;
    QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTemp = qgetenv("TMPDIR");
    bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    RuntimeFolders() {
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }
    ~RuntimeFolders() {
        if (hadRuntime) qputenv("XDG_RUNTIME_DIR", oldRuntime);
        else qunsetenv("XDG_RUNTIME_DIR");
        if (hadTemp) qputenv("TMPDIR", oldTemp);
        else qunsetenv("TMPDIR");
    }
    QString workbooks() const { return runtime.path() + "/Tallyforge"; }
};

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Every entry of a folder, hidden ones and links included.
QStringList everything(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
}  // namespace

// Workbooks go to "Tallyforge" in the user's runtime folder, 0700, each a
// file of its own, 0600, numbered from 1; a name that stands there, even a
// link that leads nowhere, is never written through.
TEST_F(SpreadsheetTest, ShownWorkbooksGoToAFolderOnlyTheUserCanRead) {
    RuntimeFolders folders;
    FakeScreen fake;
    ASSERT_EQ(::mkdir(QFile::encodeName(folders.workbooks()).constData(), 0700), 0);
    const QString planted = folders.workbooks() + "/Tallyforge Test 1.xlsx";
    const QString outside = app.file("outside.xlsx");
    ASSERT_TRUE(QFile::link(outside, planted));
    Spreadsheet sheet(QStringLiteral("Tallyforge Test"));
    sheet.setFormula(1, 1, "x");
    const Spreadsheet::Shown first = sheet.show();
    const Spreadsheet::Shown second = sheet.show();
    ASSERT_TRUE(first.written) << first.error.toStdString();
    ASSERT_TRUE(second.written) << second.error.toStdString();
    EXPECT_TRUE(first.opened);
    EXPECT_EQ(first.path, folders.workbooks() + "/Tallyforge Test 2.xlsx");
    EXPECT_EQ(second.path, folders.workbooks() + "/Tallyforge Test 3.xlsx");
    EXPECT_EQ(fake.openedDocuments, (QStringList{first.path, second.path}));
    EXPECT_FALSE(QFile::exists(outside)) << "written through the planted link";
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(modeOf(folders.workbooks()) & 07777, 0700u);
    EXPECT_TRUE(S_ISREG(modeOf(first.path)));
    EXPECT_EQ(modeOf(first.path) & 07777, 0600u);
    EXPECT_EQ(modeOf(second.path) & 07777, 0600u);
    EXPECT_EQ(readWorkbook(second.path).at("A1").value, "x");
    // nothing else is left in the folder: no temporary, no work folder
    EXPECT_EQ(everything(folders.workbooks()),
              (QStringList{"Tallyforge Test 1.xlsx", "Tallyforge Test 2.xlsx", "Tallyforge Test 3.xlsx"}));
    EXPECT_TRUE(everything(folders.temp.path()).isEmpty()) << "libxlsxwriter's temporaries went elsewhere";
}

// A runtime folder that is not the user's alone, or a "Tallyforge" in it
// that is not, is passed over for a new private folder in the temporary
// folder.
TEST_F(SpreadsheetTest, WithoutAPrivateRuntimeFolderAPrivateTemporaryOneIsMade) {
    enum class Setup { Unset, OpenRuntime, LinkedRuntime, OpenFolder, LinkedFolder };
    struct Case { const char* what; Setup setup; } cases[] = {
        {"no runtime folder", Setup::Unset},
        {"a runtime folder others can enter", Setup::OpenRuntime},
        {"a runtime folder that is a link", Setup::LinkedRuntime},
        {"a Tallyforge folder others can enter", Setup::OpenFolder},
        {"a Tallyforge that is a link", Setup::LinkedFolder},
    };
    for (const Case& c : cases) {
        RuntimeFolders folders;
        FakeScreen fake;
        const QString elsewhere = app.file(QStringLiteral("elsewhere %1").arg(int(c.setup)));
        QDir().mkpath(elsewhere);
        ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
        switch (c.setup) {
        case Setup::Unset: qunsetenv("XDG_RUNTIME_DIR"); break;
        case Setup::OpenRuntime: ::chmod(QFile::encodeName(folders.runtime.path()).constData(), 0755); break;
        case Setup::LinkedRuntime: {
            const QString link = folders.runtime.path() + "/link";
            QFile::link(elsewhere, link);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
            break;
        }
        case Setup::OpenFolder: ::mkdir(QFile::encodeName(folders.workbooks()).constData(), 0755); break;
        case Setup::LinkedFolder: QFile::link(elsewhere, folders.workbooks()); break;
        }
        Spreadsheet sheet(QStringLiteral("Tallyforge Test"));
        sheet.setFormula(1, 1, "y");
        const Spreadsheet::Shown shown = sheet.show();
        ASSERT_TRUE(shown.written) << c.what << ": " << shown.error.toStdString();
        const QFileInfo file(shown.path);
        EXPECT_EQ(file.fileName(), "Tallyforge Test 1.xlsx") << c.what;
        EXPECT_EQ(file.dir().dirName().left(11), "Tallyforge-") << c.what << ": " << shown.path.toStdString();
        EXPECT_EQ(QFileInfo(file.path()).path(), folders.temp.path()) << c.what;
        EXPECT_EQ(modeOf(file.path()) & 07777, 0700u) << c.what;
        EXPECT_EQ(modeOf(shown.path) & 07777, 0600u) << c.what;
        EXPECT_TRUE(everything(elsewhere).isEmpty()) << c.what;
    }
}

namespace {
// A sheet whose part inside the workbook is some 60 KB of XML that packs
// into a few: a disk that takes 16 KiB more cuts the part, not the file.
Spreadsheet widePlainSheet() {
    Spreadsheet sheet(QStringLiteral("Tallyforge Test"));
    for (int r = 1; r <= 600; ++r)
        for (int c = 1; c <= 4; ++c) sheet.setFormula(r, c, "7");
    return sheet;
}

}  // namespace

// libxlsxwriter misses a failed write to its own temporaries: a workbook
// whose sheet was cut short is caught when it is read back, and nothing of
// it is left or handed on.
TEST_F(SpreadsheetTest, AWorkbookCutShortIsNotShownAndLeavesNothing) {
    RuntimeFolders folders;
    FakeScreen fake;
    const Spreadsheet sheet = widePlainSheet();
    Spreadsheet::Shown shown;
    withFileSizeLimit(16 * 1024, [&] { shown = sheet.show(); });
    EXPECT_FALSE(shown.written);
    EXPECT_FALSE(shown.error.isEmpty());
    EXPECT_TRUE(shown.error.contains("sheet1.xml")) << shown.error.toStdString();   // caught on reading back
    EXPECT_EQ(shown.path, folders.workbooks() + "/Tallyforge Test 1.xlsx");
    EXPECT_TRUE(fake.openedDocuments.isEmpty());
    EXPECT_TRUE(everything(folders.workbooks()).isEmpty()) << everything(folders.workbooks()).join(',').toStdString();
    // the same sheet, room enough: shown, and it reads back whole
    const Spreadsheet::Shown again = sheet.show();
    ASSERT_TRUE(again.written) << again.error.toStdString();
    EXPECT_EQ(readWorkbook(again.path).at("D600").value, "7");
}

// An export killed in the middle leaves no numbered workbook; what it was
// writing is cleared by the next export once its process has gone.
TEST_F(SpreadsheetTest, AnExportKilledMidwayLeavesNoWorkbook) {
    RuntimeFolders folders;
    FakeScreen fake;
    const Spreadsheet sheet = widePlainSheet();
    const ChildResult r = runInChild([&](const ChildSend&) {
        std::signal(SIGXFSZ, SIG_DFL);   // ends the process at the first write past the limit
        struct rlimit rl {16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        sheet.show();
        return QByteArray("survived");
    });
    ASSERT_TRUE(r.killedBy(SIGXFSZ)) << r.output.constData();
    const QStringList left = everything(folders.workbooks());
    ASSERT_EQ(left.size(), 1) << left.join(',').toStdString();
    EXPECT_TRUE(left[0].startsWith(".writing-")) << left[0].toStdString();
    const Spreadsheet::Shown next = sheet.show();
    ASSERT_TRUE(next.written) << next.error.toStdString();
    EXPECT_EQ(everything(folders.workbooks()), QStringList{"Tallyforge Test 1.xlsx"});
}

// A folder whose numbered names cannot even be looked up (here: too long
// for the system) is a workbook that cannot be written, told at once, not a
// search for a free number that never ends.
TEST_F(SpreadsheetTest, NamesThatCannotBeLookedUpEndTheSearchForAFreeOne) {
    RuntimeFolders folders;
    FakeScreen fake;
    qunsetenv("XDG_RUNTIME_DIR");
    // the fallback folder itself can be made there, the workbook names in it are too long
    QString deep = folders.temp.path();
    while (deep.size() < 4060) deep += "/" + QString(std::min<qsizetype>(200, 4060 - deep.size() - 1), QChar('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    qputenv("TMPDIR", QFile::encodeName(deep));
    Spreadsheet sheet(QStringLiteral("Tallyforge Test"));
    sheet.setFormula(1, 1, "y");
    const ChildResult r = runInChild([&](const ChildSend&) {
        ::alarm(20);
        const Spreadsheet::Shown shown = sheet.show();
        return (shown.written ? QByteArray("written: ") : QByteArray("not written: ")) + shown.error.toUtf8();
    });
    ASSERT_FALSE(r.killedBy(SIGALRM)) << "the search for a free name did not end";
    EXPECT_TRUE(r.output.startsWith("not written: ")) << r.output.constData();
    EXPECT_GT(r.output.size(), qsizetype(sizeof "not written: ")) << "no reason given";
    EXPECT_TRUE(fake.openedDocuments.isEmpty());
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
