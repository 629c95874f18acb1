// The Sample league after weeks 1 to 3 (imported and updated, with its
// eligibility file), shown in each statistics window and written as a text
// file, compared byte for byte with the reviewed files in
// tests/golden/statistics-reports/.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "reports/frmEligibilityReport.h"
#include "reports/frmLeagueStatsReport.h"
#include "reports/frmPlayerReports.h"
#include "reports/frmTeamHistoryReport.h"
#include "reports/frmTeamPlayerComparisons.h"
#include "reports/gui/ReportOutputs.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
QString golden(const QString& name) {
    return QStringLiteral(KVR_TEST_DATA) + QStringLiteral("/golden/statistics-reports/") + name;
}

// The Sample league with weeks 1 to 3 imported and updated, and its
// eligibility file imported.
void sampleWeeksOneToThree(TempAppDir& app) {
    loadSampleLeague(app);
    ASSERT_EQ(NumTeams, 8);
    for (int w = 1; w <= 3; ++w) {
        ASSERT_TRUE(RunDataImport(sampleWeekImport(w)).completed) << w;
        ASSERT_TRUE(RunHistoryUpdate(w)) << w;
    }
    ImportRequest elig;
    elig.type = ImportFileType::Eligibility;
    elig.files = {dataFilesFolder() + QStringLiteral("/elig.txt")};
    ASSERT_TRUE(RunDataImport(elig).completed);
    for (int k = 0; k < kStyleSlots; ++k) ReportColWidth[k] = QStringLiteral("500");
}

// Writes the window as a text file (or as an HTML page) and compares it
// with its golden file.
void expectGolden(TempAppDir& app, FakeScreen& fake, QWidget& window, const QString& name) {
    const QString out = app.file(QStringLiteral("Send Files/") + name);
    fake.fileAnswers = {out};
    if (name.endsWith(QLatin1String(".htm"))) SaveActiveReportAsHtml(&window);
    else PrintActiveReportToTextFile(&window);
    const QByteArray got = readWholeFile(out).value_or(QByteArray());
    ASSERT_FALSE(got.isEmpty()) << name.toStdString();
    // KVR_UPDATE_GOLDEN=1 writes the outputs as the new expected files, for review.
    if (qEnvironmentVariableIsSet("KVR_UPDATE_GOLDEN")) {
        QFile::remove(golden(name));
        QFile::copy(out, golden(name));
    }
    EXPECT_TRUE(got == readWholeFile(golden(name)).value_or(QByteArray())) << name.toStdString() << "\n"
                                                                           << got.toStdString();
}

struct StatisticsReportsGolden : ::testing::Test {
    TempAppDir app;
    FakeScreen fake;
    void SetUp() override {
        sampleWeeksOneToThree(app);
        ASSERT_TRUE(fake.messages.empty());
    }
};
}  // namespace

TEST_F(StatisticsReportsGolden, TeamStatisticsOfTheFirstTeam) {
    frmTeamHistoryReport w;
    w.Form_Load();
    expectGolden(app, fake, w, QStringLiteral("team-statistics.txt"));
    expectGolden(app, fake, w, QStringLiteral("team-statistics.htm"));
}

TEST_F(StatisticsReportsGolden, LeagueStatisticsOfTheSeasonAndOfWeekTwo) {
    frmLeagueStatsReport w;
    w.Form_Load();
    expectGolden(app, fake, w, QStringLiteral("league-statistics-season.txt"));
    control<QComboBox>(w, "cboWeek")->setCurrentIndex(1);
    expectGolden(app, fake, w, QStringLiteral("league-statistics-week2.txt"));
}

TEST_F(StatisticsReportsGolden, EligibilityReport) {
    frmEligibilityReport w;
    w.Form_Load();
    EXPECT_TRUE(fake.messages.empty());
    expectGolden(app, fake, w, QStringLiteral("eligibility.txt"));
}

TEST_F(StatisticsReportsGolden, PlayerStatisticsOfWeekThreeForEverySide) {
    frmPlayerReports w;
    w.Form_Load();
    auto* files = control<QListWidget>(w, "File1");
    auto* positions = control<QListWidget>(w, "lstPositions");
    const auto found = files->findItems(QStringLiteral("Sample Week 3"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found[0]);
    positions->selectAll();
    control<QPushButton>(w, "cmdLoad")->click();
    fake.inputAnswers = {QStringLiteral("0")};
    expectGolden(app, fake, w, QStringLiteral("player-statistics-offense.txt"));
    fake.inputAnswers = {QStringLiteral("5")};
    expectGolden(app, fake, w, QStringLiteral("player-statistics-offense-5.htm"));
    control<QRadioButton>(w, "optOffDef(1)")->click();
    positions->selectAll();
    control<QPushButton>(w, "cmdLoad")->click();
    fake.inputAnswers = {QStringLiteral("0")};
    expectGolden(app, fake, w, QStringLiteral("player-statistics-defense.txt"));
}

TEST_F(StatisticsReportsGolden, PlayerComparisonsOfTheFirstTeamInWeekThree) {
    frmTeamPlayerComparisons w;
    w.Form_Load();
    control<QComboBox>(w, "cboWeek")->setCurrentIndex(2);
    expectGolden(app, fake, w, QStringLiteral("player-comparisons-week3.txt"));
    expectGolden(app, fake, w, QStringLiteral("player-comparisons-week3.htm"));
}
