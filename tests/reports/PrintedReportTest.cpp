// The active report printed on the program's printer, caught in a PDF file
// and read back as laid-out text and as the fonts the page uses.
#include <gtest/gtest.h>

#include <map>
#include <QFontMetricsF>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QRegularExpression>
#include <QToolBar>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/Model.h"
#include "core/frmKVR.h"
#include "core/gui/WindowHelpers.h"
#include "output/gui/PrintTarget.h"
#include "reports/gui/ReportOutputs.h"
#include "reports/frmWeeklyTeamReport.h"
#include "support/FakeScreen.h"
#include "support/NextModal.h"
#include "support/PrintedPages.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
// The main window's toolbar button of a Tag.
QAction* Toolbar(frmKVR& main, const char* tag) {
    // Finds the button by its Tag property. Callers trigger the result without a check, so the tag
    // must exist on the toolbar.
    for (QAction* a : main.Toolbar1->actions())
        if (a->property("Tag").toString() == QLatin1String(tag)) return a;
    return nullptr;
}

// A stand-in report window: a caption, a list ListView1 of ten players,
// the player file and position lists.
QWidget* playerStatisticsWindow() {
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Player Statistics Reports"));
    auto* list = new QTreeWidget(w);
    // The window is a plain QWidget, so printing can know it only by its title, its controls'
    // object names and their types. These names have to match those of the real report window.
    list->setObjectName("ListView1");
    list->setColumnCount(3);
    list->setHeaderLabels({"Player", "Team", "FP"});
    // A face unlike the printer's, so the fonts found in the PDF tell which text was printed in
    // which font.
    list->setFont(QFont("Liberation Mono", 9));
    for (int i = 1; i <= 10; ++i) list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Player%1").arg(i), "BOS", "1.5"}));
    auto* file = new QListWidget(w);
    file->setObjectName("File1");
    file->addItem("Sample Week 1");
    file->setCurrentRow(0);
    auto* positions = new QListWidget(w);
    positions->setObjectName("lstPositions");
    // Set before the rows are selected: under the default single selection, selecting OF would
    // drop C. The printed line is then "Positions: C OF", without 1B.
    positions->setSelectionMode(QAbstractItemView::MultiSelection);
    positions->addItems({"C", "1B", "OF"});
    positions->item(0)->setSelected(true);
    positions->item(2)->setSelected(true);
    // Still without a parent; activate() hands it to a sub-window of the main window.
    return w;
}

// A stand-in head-to-head window; its schedule grid may be given.
QWidget* headToHeadWindow(const std::vector<QStringList>& schedule = {{"Team", "1"}, {"Anchors", "Badgers"}}) {
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Head-to-Head Competition"));
    auto* week = new QComboBox(w);
    week->setObjectName("cboWeek");
    week->addItem("Week 1");
    // Builds a named table owned by the window. It has at least four columns, more if a row is
    // longer. Cells past the end of a short row get no item, so item() is null there, as in the
    // last two columns of the default schedule.
    auto grid = [w](const char* name, const std::vector<QStringList>& rows) {
        int columns = 4;
        for (const QStringList& row : rows) columns = std::max(columns, int(row.size()));
        auto* t = new QTableWidget(int(rows.size()), columns, w);
        t->setObjectName(name);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c) t->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    };
    // Grid3 prints as the standings, Grid2 as the matchups of the chosen week and Grid1 as the
    // schedule.
    grid("Grid3", {{"Team", "Won", "Lost", "Tied"}, {"Anchors", "1", "0", "0"}});
    grid("Grid2", {{"Home", "Score", "Visitor", "Score"}, {"Anchors", "10", "Badgers", "8"}});
    grid("Grid1", schedule);
    return w;
}

// Gives each test its own folder, fake screen and main window, destroyed in reverse order so the
// window goes first. The printer is shared by the whole program, so its font is set before each
// test and put back after it.
class PrintedReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves out the test body, but TearDown still runs, so it must not rely on
        // the lines below.
        if (!PrintedPages::toolsPresent()) GTEST_SKIP() << "poppler-utils are not installed (scripts/setup.sh installs them)";
        main.resize(1000, 700);
        main.show();
        // the printer's font as a printout before this one left it
        PrintTarget shared(Printer());
        shared.setFontName("DejaVu Serif");
        shared.setFontSize(10);
        shared.setBold(false);
    }
    void TearDown() override {
        PrintTarget shared(Printer());
        shared.setFontName(QFont().family());
        shared.setFontSize(QFont().pointSizeF());
        shared.setBold(false);
    }
    // Opens a window as the main window's active child.
    void activate(QWidget* w) {
        // Takes a window without a parent and makes it the one that printing will pick. A failed
        // ASSERT returns only from this helper, not from the test.
        QMdiSubWindow* sub = ShowChildWindow(w);
        main.MDIArea->setActiveSubWindow(sub);
        ASSERT_EQ(main.ActiveReportWindow(), w);
    }
    TempAppDir app;
    FakeScreen fake;
    frmKVR main;
};
}  // namespace

TEST_F(PrintedReportTest, WeeklyTeamReportOfTheSampleLeague) {
    // The league has to be in place before the report window opens on it.
    ASSERT_TRUE(loadSampleLeagueAfterWeekOne(app));
    OpenWeeklyTeamReport();
    QWidget* report = main.ActiveReportWindow();
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->windowTitle(), "Weekly Team Report");
    report->findChild<QWidget*>("ListView1")->setFont(QFont("Liberation Mono", 8));   // as "Report Fonts..." sets it
    // Directs the printer into the file, so it has to exist before printing starts. The printer
    // gets its former settings back when the object goes out of scope.
    PrintedPages pages(fake, app.file("Send Files/weekly.pdf"));
    main.mnuPrint->trigger();
    ASSERT_TRUE(pages.printed());
    // words() gives each line with its runs of blanks reduced to one; lines() keeps the layout.
    const QStringList w = pages.words();
    ASSERT_GE(w.size(), 8) << pages.lines().join('\n').toStdString();
    EXPECT_EQ(w[0], "Tallyforge");
    EXPECT_EQ(w[1], "Weekly Team Report - Sample League");
    EXPECT_EQ(w[2], "Team: Ashcombe Anchors Week: Week 1");
    // The total is the sum of the two sides: 85.50 + 47.05 = 132.55.
    EXPECT_EQ(w[3], "Total Score: 132.55 Offense: 85.50 Defense: 47.05");
    EXPECT_TRUE(w[4].startsWith("Name Team Pos G FP FP/G Status")) << w[4].toStdString();
    // Points per unit are rounded to two decimals: 9.50 / 4 = 2.375 prints as 2.38.
    EXPECT_TRUE(w[5].startsWith("Elmfield, Cosmo QRY C 4.0 9.50 2.38 1 3.0")) << w[5].toStdString();
    // heading of list 1, its nine players, heading of list 2 and its rows
    int headings = 0;
    // A true comparison adds 1. The first heading is w[4], the nine players are w[5] to w[13], and
    // so the second heading is w[14].
    for (const QString& l : w) headings += l.startsWith("Name ");
    EXPECT_EQ(headings, 2);
    EXPECT_TRUE(w[14].startsWith("Name Team Pos GP FP FP/GP Status IP")) << w[14].toStdString();
    // the titles bold in the printer's font, the lists in the list's font
    const QStringList fonts = pages.fonts();
    EXPECT_EQ(fonts, (QStringList{"DejaVuSerif-Bold", "LiberationMono"}));
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(PrintedReportTest, RecordsLimitAndCancelledPrompt) {
    League.LeagueName = "Sample League";
    activate(playerStatisticsWindow());
    {
        PrintedPages pages(fake, app.file("Send Files/three.pdf"));
        // Queued before the trigger, because the prompt is answered while trigger() is still
        // running.
        fake.inputAnswers.push_back(QStringLiteral("3"));
        Toolbar(main, "print")->trigger();
        const QStringList w = pages.words();
        // Three of the ten players; the limit counts rows, not the titles or the column heading.
        EXPECT_EQ(w, (QStringList{"Tallyforge", "Player Statistics Reports - Sample League",
                                  "Player File: Sample Week 1", "Positions: C OF", "Player Team FP",
                                  "Player1 BOS 1.5", "Player2 BOS 1.5", "Player3 BOS 1.5"}))
            << pages.lines().join('\n').toStdString();
        EXPECT_EQ(fake.prompts.back(), "Enter number of records to print:\r\n\r\n(enter 0 to print all)|25");
        EXPECT_TRUE(pages.fonts().filter("LiberationMono").size() == 1) << pages.fonts().join(',').toStdString();
        // The columns stand where the rows' cells stand.
        const QStringList lines = pages.lines();
        const int heading = int(lines.indexOf(QRegularExpression("^\\s*Player\\s+Team.*")));
        ASSERT_GE(heading, 0);
        // Compares character positions in the laid-out text: the caption must start exactly above
        // the team of the first row.
        EXPECT_EQ(lines[heading].indexOf("Team"), lines[heading + 1].indexOf("BOS"));
    }
    // Cancelled, or beyond 16 bits: nothing printed, the printer's font as
    // the last printout left it (in the list's face, not bold).
    EXPECT_EQ(PrintTarget(Printer()).font().family(), "Liberation Mono");
    // A printout leaves the font not bold, as the one above did. Bold set by hand therefore shows
    // whether a refused print touched the printer.
    PrintTarget(Printer()).setBold(true);
    // No value stands for a cancelled prompt. 40000 lies above 32767, the largest signed 16-bit
    // number.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>("40000")}) {
        PrintedPages pages(fake, app.file("Send Files/none.pdf"));
        fake.inputAnswers.push_back(answer);
        main.mnuPrint->trigger();
        EXPECT_FALSE(pages.printed());
        EXPECT_EQ(PrintTarget(Printer()).font().family(), "Liberation Mono");
        EXPECT_TRUE(PrintTarget(Printer()).font().bold());
    }
}

TEST_F(PrintedReportTest, HeadToHeadInThePrintersFont) {
    League.LeagueName = "Sample League";
    activate(headToHeadWindow());
    PrintedPages pages(fake, app.file("Send Files/h2h.pdf"));
    main.mnuPrint->trigger();
    const QStringList w = pages.words();
    ASSERT_GE(w.size(), 10) << pages.lines().join('\n').toStdString();
    EXPECT_EQ(w[1], "Head-to-Head Competition - Sample League");
    EXPECT_TRUE(w[2].startsWith("Standings "));
    EXPECT_EQ(w[3], "Team Won Lost Tied");
    EXPECT_EQ(w[4], "Anchors 1 0 0");
    EXPECT_EQ(w[5], "Matchups for Week 1");
    // The top row of the schedule grid holds "Team" and "1" but prints as "Week 1".
    EXPECT_EQ(w.mid(8), (QStringList{"Head-to-Head Schedule", "Week 1", "Anchors Badgers"}));
    QStringList fonts = pages.fonts();
    fonts.sort();
    // Only the plain and bold forms of the printer's face: this report takes no font from its
    // grids.
    EXPECT_EQ(fonts, (QStringList{"DejaVuSerif", "DejaVuSerif-Bold"}));
}

// The schedule gives every week a column five characters wide. A season
// that fits the printable width prints as it always has; a longer one is
// printed smaller as a whole, so its last weeks are on the paper too.
TEST_F(PrintedReportTest, HeadToHeadScheduleFitsThePageWidth) {
    League.LeagueName = "Sample League";
    QFont plain = PrintTarget(Printer()).font();
    plain.setBold(false);
    // The metrics are in printer dots; times 72 and divided by the resolution they become points,
    // the unit of the word positions read from the PDF.
    const double columnPoints = QFontMetricsF(plain, &Printer()).averageCharWidth() * 72 / Printer().resolution();
    // The first week starts 29 characters in and each takes 5, so 16 weeks need 29 + 80 = 109
    // characters and 25 weeks need 29 + 125 = 154. The first fits the page at full size, the
    // second does not.
    for (const int weeks : {16, 25}) {
        QStringList head{"Team"}, row{"Anchors"};
        for (int c = 1; c <= weeks; ++c) {
            head << QString::number(c);
            // A text of its own for each week, which cannot be mistaken for the week numbers in
            // the heading.
            row << QStringLiteral("x%1").arg(c);
        }
        QWidget* w = headToHeadWindow({head, row});
        activate(w);
        PrintedPages pages(fake, app.file(QStringLiteral("Send Files/h2h%1.pdf").arg(weeks)));
        main.mnuPrint->trigger();
        ASSERT_TRUE(pages.printed()) << weeks;
        double paper = 0;
        const auto words = pages.words(&paper);
        std::map<QString, PrintedPages::Word> at;
        // emplace keeps the first word of each text, so repeats further down do not replace the
        // position from the title.
        for (const auto& word : words) at.emplace(word.text, word);
        for (int c = 1; c <= weeks; ++c) ASSERT_TRUE(at.count(QStringLiteral("x%1").arg(c))) << weeks << " weeks: week " << c << pages.lines().join(QChar(10)).toStdString();
        ASSERT_TRUE(at.count("Tallyforge"));
        // The title starts at the left margin. The same distance is then demanded on the right,
        // with half a point of tolerance.
        const double margin = at.at("Tallyforge").left;
        for (const auto& word : words) EXPECT_LE(word.right, paper - margin + 0.5) << weeks << " weeks: " << word.text.toStdString();
        // Neighbouring weeks start five characters apart, so a fifth of the distance is the width
        // of one printed character.
        const double spacing = (at.at("x2").left - at.at("x1").left) / 5;
        if (weeks == 16) EXPECT_NEAR(spacing, columnPoints, 0.05);
        else EXPECT_LT(spacing, columnPoints * 0.95);
        // Holds at both sizes, which shows that the team column shrinks together with the weeks
        // and not the weeks alone.
        EXPECT_NEAR(at.at("x1").left - margin, spacing * 29, 0.5) << weeks;
        // every week on the line of its team
        EXPECT_EQ(pages.words().filter(QStringLiteral("Anchors x1 ")).size(), 1) << weeks;
        // Closes the sub-window around the report, so the next round does not start with this one
        // still open.
        w->parentWidget()->close();
    }
}

TEST_F(PrintedReportTest, NoWindowAndWindowsWithoutLists) {
    League.LeagueName = "Sample League";
    {
        PrintedPages pages(fake, app.file("Send Files/nothing.pdf"));
        // No child window is open, so there is nothing to print.
        Toolbar(main, "print")->trigger();
        EXPECT_FALSE(pages.printed());
    }
    auto* graph = new QWidget;
    graph->setWindowTitle("Player History Graph");
    activate(graph);
    PrintedPages pages(fake, app.file("Send Files/graph.pdf"));
    main.mnuPrint->trigger();
    // A window without any of the known lists still gives a page, with the two title lines only.
    EXPECT_EQ(pages.words(), (QStringList{"Tallyforge", "Player History Graph - Sample League"}));
}

TEST_F(PrintedReportTest, WithoutAPrinterThePageBecomesAPdfNamedInSendFiles) {
    League.LeagueName = "Sample League";
    activate(playerStatisticsWindow());
    PrintedPages pages{fake, QString()};   // a PDF printer with no file: none installed
    const QString pdf = app.file("Send Files/asked.pdf");
    // One answer for each of the three prints below; 0 means all rows.
    fake.inputAnswers = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // One file name only: the first print uses it up, and the second finds none, which counts as a
    // cancelled dialog.
    fake.fileAnswers = {pdf};
    main.mnuPrint->trigger();
    EXPECT_EQ(fake.dialogFolders, QStringList{app.file("Send Files")});
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(Printer().outputFileName().isEmpty());   // the next printout asks again
    EXPECT_TRUE(fake.messages.empty());
    // Cancelled: nothing printed, nothing said.
    main.mnuPrint->trigger();
    EXPECT_EQ(fake.dialogFolders.size(), 2);
    EXPECT_TRUE(fake.messages.empty());
    // A file the printer cannot write: a message names it.
    const QString bad = app.file("No Such Folder/x.pdf");
    fake.fileAnswers = {bad};
    main.mnuPrint->trigger();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.contains(bad)) << fake.messages[0].text.toStdString();
    EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation);
}

TEST_F(PrintedReportTest, APdfFileChosenInThePrinterSetupIsNamedAtEveryPrint) {
    // The setup offers its file box for a PDF when there is no printer to choose, so the test
    // needs a system without one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    League.LeagueName = "Sample League";
    auto* graph = new QWidget;
    graph->setWindowTitle("Player History Graph");
    activate(graph);
    PrintedPages restore{fake, QString()};   // the printer as it was, afterwards
    // OK in the printer setup, where no printer is installed: the PDF file
    // named in its file box
    const QString chosen = app.file("print.pdf");
    bool typed = false;
    // Has to be in place before the setup is opened: the dialog blocks inside trigger() until this
    // handler closes it.
    NextModal<QPrintDialog> ok([&](QPrintDialog* d) {
        if (auto* name = d->findChild<QLineEdit*>("filename")) {
            name->setText(chosen);
            typed = true;
        }
        // Accepted even if the file box was not found, so the dialog does not hang the test; the
        // check of typed then reports it.
        d->accept();
    });
    main.mnuPrinter->trigger();
    ASSERT_TRUE(typed);
    ASSERT_EQ(Printer().outputFormat(), QPrinter::PdfFormat);
    ASSERT_EQ(Printer().outputFileName(), chosen);

    // The first name has no extension, to show that ".pdf" is added; the second has one and stays
    // as it is.
    fake.fileAnswers = {app.file("Send Files/first"), app.file("Send Files/second.pdf")};
    main.mnuPrint->trigger();
    main.mnuPrint->trigger();
    EXPECT_EQ(fake.dialogFolders, (QStringList{app.file("Send Files"), app.file("Send Files")}));
    // The name from the setup only marks the output as PDF; neither printout went to that file.
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(app.file("Send Files/first")));   // the name took ".pdf"
    for (const QString& pdf : {app.file("Send Files/first.pdf"), app.file("Send Files/second.pdf")}) {
        // The "-" makes pdftotext write to its standard output, which run() returns.
        const QString text = PrintedPages::run("pdftotext", {pdf, "-"});
        EXPECT_TRUE(text.contains("Player History Graph - Sample League")) << pdf.toStdString();
        EXPECT_TRUE(fake.statuses.contains("Printed to " + QDir::toNativeSeparators(pdf)))
            << fake.statuses.join('|').toStdString();
    }
    // the setup's choice stands: the next printout asks again
    EXPECT_EQ(Printer().outputFileName(), chosen);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(PrintedReportTest, TheReportMenuPrintsItsListOfReports) {
    League.LeagueName = "Sample League";
    main.mnuReports->trigger();
    ASSERT_NE(main.ActiveReportWindow(), nullptr);
    ASSERT_EQ(main.ActiveReportWindow()->windowTitle(), "Reports");
    PrintedPages pages(fake, app.file("Send Files/menu.pdf"));
    Toolbar(main, "print")->trigger();
    const QStringList w = pages.words();
    ASSERT_GE(w.size(), 4) << pages.lines().join('\n').toStdString();
    EXPECT_EQ(w.mid(0, 2), (QStringList{"Tallyforge", "Reports - Sample League"}));
    // one line per entry of the menu's list, in its order
    QListWidget* entries = main.ActiveReportWindow()->findChild<QListWidget*>("ListView1");
    ASSERT_NE(entries, nullptr);
    QStringList shown;
    // simplified() reduces blanks the way words() does, so the two lists can be compared directly.
    for (int i = 0; i < entries->count(); ++i) shown << entries->item(i)->text().simplified();
    // Makes sure the menu is really filled; two empty lists would pass the comparison below.
    EXPECT_TRUE(shown.contains("Weekly Team Results"));
    // Compares everything after the two titles, so an extra or lost line fails as well as a wrong
    // order.
    EXPECT_EQ(w.mid(2), shown);
}
