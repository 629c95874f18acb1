// The printer as a text target, printed to a PDF file and read back with
// the words' places (pdftotext -bbox).
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/gui/SharedPrinter.h"
#include "output/gui/PrintTarget.h"
#include "support/TempAppDir.h"

namespace {
struct Word {
    QString text;
    double x, y;
};

struct PdfPrinter {
    TempAppDir app;
    QPrinter printer{QPrinter::HighResolution};
    QString pdf = app.file("Send Files/out.pdf");
    PdfPrinter() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    // Device units of the printer in PDF points.
    double points(double units) const { return units * 72.0 / printer.resolution(); }
    double left() const { return printer.pageLayout().paintRect(QPageLayout::Point).left(); }

    std::vector<Word> words(int* pages = nullptr) const {
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        QProcess p;
        p.start(tool, {"-bbox", pdf, "-"});
        p.waitForFinished(20000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        if (pages) *pages = int(html.count("<page "));
        std::vector<Word> out;
        static const QRegularExpression re(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return out;
    }
};

const Word* find(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}
}  // namespace

class PrintTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh installs it)";
    }
};

TEST_F(PrintTargetTest, ListColumnsShareThePrintableWidth) {
    PdfPrinter p;
    {
        PrintTarget t(p.printer);
        ReportTable list;
        list.headers = {"Player", "STD", "Wk"};
        list.widths = {2000, 500, 500};
        list.rows = {{"Ann", "12.5", "3.0"}, {"Bob", "7.0", "1.0"}, {"Cal", "1.0", "0.5"}};
        t.PrintListView(list, 2);
        ASSERT_TRUE(t.endDocument());
    }
    const auto words = p.words();
    const Word* player = find(words, "Player");
    const Word* std = find(words, "STD");
    const Word* wk = find(words, "Wk");
    const Word* ann = find(words, "Ann");
    const Word* value = find(words, "12.5");
    ASSERT_TRUE(player && std && wk && ann && value);
    // 2000 of 3000 twips: the second column starts two thirds across, the
    // third five sixths; rows start at the left edge, no empty line between.
    const double width = p.points(p.printer.width());
    EXPECT_NEAR(player->x, p.left(), 1.5);
    EXPECT_NEAR(std->x - p.left(), width * 2 / 3, 1.5);
    EXPECT_NEAR(wk->x - p.left(), width * 5 / 6, 1.5);
    EXPECT_NEAR(ann->x, p.left(), 1.5);
    EXPECT_NEAR(value->x, std->x, 1.5);
    EXPECT_GT(ann->y, player->y);
    EXPECT_LT(ann->y - player->y, 2 * (find(words, "Bob")->y - ann->y) - 0.5);
    EXPECT_EQ(find(words, "Cal"), nullptr);   // two rows asked for
}

TEST_F(PrintTargetTest, ColumnsAreAverageCharacterWidths) {
    PdfPrinter p;
    double avg = 0;
    {
        PrintTarget t(p.printer);
        t.setFontName("DejaVu Sans");
        t.setFontSize(10);
        avg = p.points(QFontMetricsF(t.font(), &p.printer).averageCharWidth());
        t.write("A");
        t.moveToColumn(11);
        EXPECT_EQ(t.column(), 11);
        t.write("B");
        t.endLine();
        t.write("ABCDEFGHIJKLMNOPQRST");
        t.moveToColumn(5);   // past it: a new line, the text in column 5
        t.write("Z");
        t.endDocument();
    }
    const auto words = p.words();
    const Word* a = find(words, "A");
    const Word* b = find(words, "B");
    const Word* z = find(words, "Z");
    const Word* long_ = find(words, "ABCDEFGHIJKLMNOPQRST");
    ASSERT_TRUE(a && b && z && long_);
    EXPECT_NEAR(b->x - a->x, 10 * avg, 1.0);
    EXPECT_NEAR(z->x - a->x, 4 * avg, 1.0);
    EXPECT_GT(z->y, long_->y);
}

// A proportional text rarely ends on a column's edge. The column it ends
// in is the current column: moving to that column leaves the next text
// right after it on the same line, moving to a later column moves to that
// column's edge, and only an earlier column starts a new line.
TEST_F(PrintTargetTest, MovingToTheColumnTheTextEndsInStaysOnTheLine) {
    const QString text = QStringLiteral("Wilhelmina");
    struct Case {
        const char* what;
        int offset;          // the column moved to, from the one the text ends in
        bool newLine;
        bool afterTheText;   // the next text follows the text instead of a column edge
    } cases[] = {
        {"the column the text ends in: nothing happens", 0, false, true},
        {"a later column: its edge on the same line", 2, false, false},
        {"an earlier column: a new line", -1, true, false},
    };
    for (const auto& c : cases) {
        PdfPrinter p;
        double avg = 0;
        int n = 0;
        {
            PrintTarget t(p.printer);
            t.setFontName("DejaVu Sans");
            t.setFontSize(10);
            const QFontMetricsF m(t.font(), &p.printer);
            const double columns = m.horizontalAdvance(text) / m.averageCharWidth();
            // the text must end part-way into a column for the case to tell
            ASSERT_GT(columns - std::floor(columns), 0.05) << c.what;
            ASSERT_LT(columns - std::floor(columns), 0.95) << c.what;
            avg = p.points(m.averageCharWidth());
            t.write("Q");
            t.endLine();
            t.write(text);
            n = t.column() + c.offset;
            EXPECT_EQ(t.column(), int(std::floor(columns)) + 1) << c.what;
            t.moveToColumn(n);
            t.write("Z");
            t.endDocument();
        }
        const auto words = p.words();
        const Word* q = find(words, "Q");
        ASSERT_TRUE(q) << c.what;
        if (c.afterTheText) {
            // printed right after it, the two read as one word on its line
            const Word* both = find(words, text + "Z");
            ASSERT_TRUE(both) << c.what;
            EXPECT_GT(both->y, q->y + 1) << c.what;
            continue;
        }
        const Word* first = find(words, text);
        const Word* z = find(words, "Z");
        ASSERT_TRUE(first && z) << c.what;
        if (c.newLine)
            EXPECT_GT(z->y, first->y + 1) << c.what;
        else
            EXPECT_NEAR(z->y, first->y, 1.0) << c.what;
        const double want = (n - 1) * avg;
        EXPECT_NEAR(z->x - q->x, want, 1.0) << c.what;
    }
}

TEST_F(PrintTargetTest, LongTextGoesOnOnNewPages) {
    PdfPrinter p;
    {
        PrintTarget t(p.printer);
        t.setFontSize(14);
        for (int i = 0; i < 150; ++i) {
            t.write(QStringLiteral("line%1").arg(i));
            t.endLine();
        }
        t.endDocument();
    }
    int pages = 0;
    const auto words = p.words(&pages);
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(find(words, "line149"));
    EXPECT_NE(PrintTarget(p.printer).font().pointSizeF(), 14);   // only the program's printer keeps it
}

TEST_F(PrintTargetTest, TheProgramsPrinterKeepsItsFont) {
    const QFont before = PrintTarget(Printer()).font();
    {
        PrintTarget t(Printer());
        t.setFontName("DejaVu Serif");
        t.setFontSize(17);
        t.setBold(true);
    }
    const QFont kept = PrintTarget(Printer()).font();
    EXPECT_EQ(kept.family(), "DejaVu Serif");
    EXPECT_EQ(kept.pointSizeF(), 17);
    EXPECT_TRUE(kept.bold());
    PrintTarget back(Printer());
    back.setFontName(before.family());
    back.setFontSize(before.pointSizeF());
    back.setBold(before.bold());
}

TEST_F(PrintTargetTest, NothingBegunPrintsNothing) {
    PdfPrinter p;
    {
        PrintTarget t(p.printer);
        EXPECT_TRUE(t.endDocument());
    }
    EXPECT_FALSE(QFile::exists(p.pdf));
}
