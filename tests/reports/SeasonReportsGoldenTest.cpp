// The Sample league after weeks 1 to 3 are imported and their history
// updated: the weekly fantasy player report, the league history report and
// the head-to-head window written as text files (and the head-to-head
// window as an HTML page), compared byte for byte with the reviewed files
// in tests/golden/season-reports/.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "reports/ReportText.h"
#include "reports/frmHeadToHead.h"
#include "reports/frmHistoryReport.h"
#include "reports/frmWeeklyPlayerReport.h"
#include "reports/gui/ReportOutputs.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
QByteArray readAll(const QString& path) { return readWholeFile(path).value_or(QByteArray()); }

QString golden(const QString& name) {
    return QStringLiteral(KVR_TEST_DATA) + QStringLiteral("/golden/season-reports/") + name;
}

// The head-to-head text carries the day's date; the files carry this one.
const QString kDate = QStringLiteral("Saturday, December 26, 2026");

void sampleWeeksOneToThree(TempAppDir& app) {
    loadSampleLeague(app);
    ASSERT_EQ(NumTeams, 8);
    ASSERT_TRUE(League.HeadToHead);
    for (int week = 1; week <= 3; ++week) {
        ASSERT_TRUE(RunDataImport(sampleWeekImport(week)).completed) << week;
        ASSERT_TRUE(RunHistoryUpdate(week)) << week;
    }
    for (int k = 0; k < kStyleSlots; ++k) ReportColWidth[k] = QStringLiteral("500");
}

// Compares with the expected file; KVR_UPDATE_GOLDEN=1 writes the output
// as the new expected file, for review.
void expectGolden(const QByteArray& got, const QString& name) {
    ASSERT_FALSE(got.isEmpty()) << name.toStdString();
    if (qEnvironmentVariableIsSet("KVR_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden(name)).path());
        QFile f(golden(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(got);
    }
    EXPECT_TRUE(got == readAll(golden(name))) << name.toStdString() << "\n" << got.toStdString();
}

// The window written through the text-file command into "Send Files/<file>",
// the name the user gives; what the file holds.
QByteArray printedToTextFile(const TempAppDir& app, FakeScreen& fake, QWidget& window, const QString& file) {
    const QString path = app.file("Send Files/" + file);
    fake.fileAnswers = {path};
    PrintActiveReportToTextFile(&window);
    return readAll(path);
}
}  // namespace

TEST(SeasonReportsGolden, WeeklyFantasyPlayersOfWeekThree) {
    TempAppDir app;
    FakeScreen fake;
    sampleWeeksOneToThree(app);
    frmWeeklyPlayerReport window;
    window.Form_Load();
    control<QComboBox>(window, "cboWeek")->setCurrentIndex(2);
    const QByteArray text = printedToTextFile(app, fake, window, QStringLiteral("players.txt"));
    EXPECT_TRUE(fake.messages.empty());
    expectGolden(text, QStringLiteral("weekly-players-week3.txt"));
}

TEST(SeasonReportsGolden, LeagueHistoryAfterThreeWeeks) {
    TempAppDir app;
    FakeScreen fake;
    sampleWeeksOneToThree(app);
    frmHistoryReport window;
    window.Form_Load();
    const QByteArray text = printedToTextFile(app, fake, window, QStringLiteral("history.txt"));
    EXPECT_TRUE(fake.messages.empty());
    expectGolden(text, QStringLiteral("league-history.txt"));
}

TEST(SeasonReportsGolden, HeadToHeadOfWeekThreeAsTextAndHtml) {
    TempAppDir app;
    FakeScreen fake;
    sampleWeeksOneToThree(app);
    frmHeadToHead window;
    window.Form_Load();
    control<QComboBox>(window, "cboWeek")->setCurrentIndex(2);
    EXPECT_TRUE(fake.messages.empty());
    WidgetReportSource source(&window);
    expectGolden(buildTextReportFile(source, 0, League.LeagueName, kDate), QStringLiteral("head-to-head-week3.txt"));
    expectGolden(buildHtmlReportFile(source, 0, League.LeagueName, kDate), QStringLiteral("head-to-head-week3.htm"));
    // The command writes the same page with the day's date.
    const QString path = app.file("Send Files/h2h.htm");
    fake.fileAnswers = {path};
    SaveActiveReportAsHtml(&window);
    QByteArray page = readAll(path);
    page.replace(todayLongDate().toLatin1(), kDate.toLatin1());
    EXPECT_TRUE(page == readAll(golden("head-to-head-week3.htm")));
}
