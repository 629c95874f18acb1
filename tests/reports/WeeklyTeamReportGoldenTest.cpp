// The Sample league's weekly team report for week 1, imported and updated,
// written as a text file and as an HTML page and compared byte for byte
// with the reviewed files in tests/golden/weekly-team-report/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "reports/frmWeeklyTeamReport.h"
#include "reports/gui/ReportOutputs.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
QByteArray readAll(const QString& path) { return readWholeFile(path).value_or(QByteArray()); }

QString golden(const char* name) {
    return QStringLiteral(KVR_TEST_DATA) + QStringLiteral("/golden/weekly-team-report/") + QString::fromLatin1(name);
}

// The Sample league with week 1 imported and its history updated.
void sampleWeekOne(TempAppDir& app) {
    loadSampleLeague(app);
    ASSERT_EQ(NumTeams, 8);
    ASSERT_TRUE(RunDataImport(sampleWeekImport(1)).completed);
    ASSERT_TRUE(RunHistoryUpdate(1));
    for (int k = 0; k < kStyleSlots; ++k) ReportColWidth[k] = QStringLiteral("500");
}
}  // namespace

TEST(WeeklyTeamReportGolden, SampleWeekOneAsTextAndHtml) {
    TempAppDir app;
    FakeScreen fake;
    sampleWeekOne(app);
    ASSERT_TRUE(fake.messages.empty());
    frmWeeklyTeamReport window;
    window.Form_Load();
    const QString text = app.file("Send Files/week1.txt"), html = app.file("Send Files/week1.htm");
    fake.fileAnswers = {text, html};
    PrintActiveReportToTextFile(&window);
    SaveActiveReportAsHtml(&window);
    EXPECT_TRUE(fake.messages.empty());
    const QByteArray gotText = readAll(text), gotHtml = readAll(html);
    ASSERT_FALSE(gotText.isEmpty());
    // KVR_UPDATE_GOLDEN=1 writes the outputs as the new expected files, for review.
    if (qEnvironmentVariableIsSet("KVR_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden("week1.txt")).path());
        QFile::remove(golden("week1.txt"));
        QFile::remove(golden("week1.htm"));
        QFile::copy(text, golden("week1.txt"));
        QFile::copy(html, golden("week1.htm"));
    }
    EXPECT_TRUE(gotText == readAll(golden("week1.txt"))) << gotText.toStdString();
    EXPECT_TRUE(gotHtml == readAll(golden("week1.htm"))) << gotHtml.toStdString();
}

TEST(WeeklyTeamReportGolden, TeamNameWithAmpersandAndAngleBracketsInHtml) {
    TempAppDir app;
    FakeScreen fake;
    sampleWeekOne(app);
    League.Teams[0].TeamName = QStringLiteral("Anchors & <Co>");
    frmWeeklyTeamReport window;
    window.Form_Load();
    fake.fileAnswers = {app.file("Send Files/amp.htm"), app.file("Send Files/amp.txt")};
    SaveActiveReportAsHtml(&window);
    PrintActiveReportToTextFile(&window);
    const QString page = QString::fromLatin1(readAll(app.file("Send Files/amp.htm")));
    const QString plain = QString::fromLatin1(readAll(app.file("Send Files/amp.txt")));
    EXPECT_TRUE(page.contains("\r\nTeam:   Anchors &amp; &lt;Co&gt;     Week:   Week 1\r\n"));
    EXPECT_FALSE(page.contains("<Co>"));
    EXPECT_TRUE(plain.contains("\r\nTeam:   Anchors & <Co>     Week:   Week 1\r\n"));
    // Past the header the page holds the same text as the file.
    const QString block = page.mid(page.indexOf("<PRE>\r\n") + 7);
    const QString body = plain.mid(plain.indexOf("\r\n\r\n") + 4);
    QString shown = block.left(block.indexOf("</PRE>"));
    shown.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    EXPECT_EQ(shown, body);
}
