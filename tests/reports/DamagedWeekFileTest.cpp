// A week's player file cut off within a record, in the reports that read
// it: each names the file in its "File Error" box instead of showing
// empty lists that look like a week nobody played.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "processing/PlayerFiles.h"
#include "reports/PlayerGraph.h"
#include "reports/PlayerReports.h"
#include "reports/WeeklyPlayerReport.h"
#include "reports/WeeklyTeamReport.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {
// Every offensive position entry, selected.
std::vector<std::pair<QString, bool>> allOffensivePositions() {
    std::vector<std::pair<QString, bool>> entries;
    for (const PositionRecord& p : League.OffPositions)
        if (!p.Description.trimmed().isEmpty()) entries.emplace_back(p.Description.str(), true);
    return entries;
}

// A rostered player who scored in week 1, as a picker leaves him.
PlayerIdentity scorerOfWeekOne() {
    PlayerIdentity p;
    for (int t = 0; t < NumTeams; ++t)
        for (const RosterSlot& s : League.Teams[size_t(t)].Players)
            if (s.FP[0] != 0 && s.RecNo[0] > 0) {
                p.Name = s.Name.str();
                p.ID = QString::number(s.ID);
                return p;
            }
    return p;
}
}  // namespace

TEST(DamagedWeekFile, EveryReportOfTheWeekNamesIt) {
    TempAppDir app;
    ASSERT_TRUE(loadSampleLeagueAfterWeekOne(app));
    const QString week1 = playerFilePath(weekPeriodText(1));
    QFile file(week1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_GT(whole.size(), 4 * kPlayerRecordSize);
    ASSERT_EQ(whole.size() % kPlayerRecordSize, 0);

    // Each reader gives whether it showed rows (or points) of the week.
    struct Reader {
        const char* name;
        std::function<bool()> showsTheWeek;
    } readers[] = {
        {"weekly fantasy player report",
         [] {
             const WeeklyPlayerReport r = LoadWeeklyPlayerReport(0);
             return !r.offRows.empty() || !r.defRows.empty();
         }},
        {"weekly team report",
         [] {
             const WeeklyTeamReport r = LoadWeeklyTeamReport(0, 0);
             return !r.offRows.empty() || !r.defRows.empty();
         }},
        {"player statistics report",
         [week1] { return !LoadPlayerReport(week1, true, allOffensivePositions()).rows.empty(); }},
        {"player history graph",
         [week1] {
             const PlayerHistoryPoints p = playerHistoryPoints(scorerOfWeekOne(), 1);
             reportUnreadableWeekFiles(p.unreadable);
             return p.points.at(0) != 0;
         }},
    };
    for (const Reader& reader : readers) {
        // the whole file: the week's rows, no message
        ASSERT_TRUE(saveWholeFile(week1, whole));
        {
            FakeScreen fake;
            EXPECT_TRUE(reader.showsTheWeek()) << reader.name;
            EXPECT_TRUE(fake.messages.empty()) << reader.name;
        }
        // cut to 50 bytes, and after three whole records
        for (const qsizetype length : {qsizetype(50), qsizetype(3 * kPlayerRecordSize + 50)}) {
            ASSERT_TRUE(saveWholeFile(week1, whole.left(length)));
            FakeScreen fake;
            EXPECT_FALSE(reader.showsTheWeek()) << reader.name << " " << length;
            EXPECT_EQ(fake.messages.size(), 1u) << reader.name << " " << length;
            if (fake.messages.empty()) continue;
            EXPECT_EQ(fake.messages[0].title, "File Error") << reader.name;
            EXPECT_EQ(fake.messages[0].icon, Icon::Exclamation) << reader.name;
            EXPECT_TRUE(fake.messages[0].text.contains(week1)) << reader.name << ": " << fake.messages[0].text.toStdString();
        }
    }
}
