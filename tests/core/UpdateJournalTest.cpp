// Loading a league completes a history update that was cut off while it
// moved the new roster and history files into place.
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/JournalSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "support/ChildProcess.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

struct Interrupted {
    QByteArray oldRoster, oldHistory, newRoster, newHistory;
};

// Replaces the Sample league's roster and history in a child that is
// killed right after the first file was moved: the disk then holds the new
// roster beside the old history, and the journal.
Interrupted interruptedUpdate(const TempAppDir& app) {
    Interrupted r;
    r.oldRoster = app.read("Leagues/Rosters/Sample Roster");
    r.oldHistory = app.read("Leagues/History Files/Sample History");
    auto roster = parseRosterFile(r.oldRoster, NumTeams, League.NumWeeks).value();
    auto history = parseHistoryFile(r.oldHistory, NumTeams, League.NumWeeks).value();
    roster[0].players[0].Name = QStringLiteral("Renamed Player");
    history[0].OffPlayFP[0][0] = 123;
    r.newRoster = formatRosterFile(roster, League.NumWeeks);
    r.newHistory = formatHistoryFile(history, League.NumWeeks);
    const ChildResult child = runInChild([&](const ChildSend&) {
        replaceFilesTogether(updateJournalPath(), {{rosterFilePath(), r.newRoster}, {historyFilePath(), r.newHistory}},
                             [](JournalStep s, int i) {
                                 if (s == JournalStep::FileMoved && i == 0) ::kill(::getpid(), SIGKILL);
                             });
        return QByteArray("not killed");
    });
    EXPECT_TRUE(child.killedBy(SIGKILL));
    return r;
}

}  // namespace

TEST(UpdateJournal, LoadingTheLeagueCompletesTheCutOffUpdateFirst) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    const Interrupted r = interruptedUpdate(app);
    ASSERT_EQ(app.read("Leagues/Rosters/Sample Roster"), r.newRoster);
    ASSERT_EQ(app.read("Leagues/History Files/Sample History"), r.oldHistory);
    ASSERT_TRUE(QFileInfo::exists(app.file("Leagues/Sample Update Journal")));

    fake.messages.clear();
    LoadLeagueSetup(QStringLiteral("Sample"));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.read("Leagues/Rosters/Sample Roster"), r.newRoster);
    EXPECT_EQ(app.read("Leagues/History Files/Sample History"), r.newHistory);
    EXPECT_FALSE(QFileInfo::exists(app.file("Leagues/Sample Update Journal")));
    EXPECT_EQ(League.Teams[0].Players[0].Name.str().trimmed(), QStringLiteral("Renamed Player"));
    EXPECT_EQ(League.Teams[0].History.OffPlayFP[0][0], 123);
    // no temporary of the two files is left over
    for (const char* folder : {"Leagues/Rosters", "Leagues/History Files", "Leagues"})
        for (const QString& e : QDir(app.file(folder)).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(e.startsWith(QLatin1Char('.'))) << folder << "/" << e.toStdString();
}

TEST(UpdateJournal, AJournalThatCannotBeCompletedLoadsNeitherFile) {
    TempAppDir app;
    FakeScreen fake;
    loadSampleLeague(app);
    const Interrupted r = interruptedUpdate(app);
    // the history file's place is taken by a folder: the move cannot finish
    const QString history = app.file("Leagues/History Files/Sample History");
    ASSERT_TRUE(QFile::remove(history));
    ASSERT_TRUE(QDir().mkpath(history + "/in the way"));

    fake.messages.clear();
    LoadLeagueSetup(QStringLiteral("Sample"));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("File Error"));
    EXPECT_TRUE(fake.messages[0].text.startsWith("An interrupted history update cannot be completed:\r\n" + history))
        << fake.messages[0].text.toStdString();
    EXPECT_TRUE(fake.messages[0].text.endsWith("The roster and history files were not loaded."));
    // the teams stay empty rather than showing a new roster with an old history
    EXPECT_EQ(PlayerCount[0], 0);
    EXPECT_EQ(League.Teams[0].History.SeasonFP, 0);
    EXPECT_TRUE(QFileInfo::exists(app.file("Leagues/Sample Update Journal")));
    EXPECT_EQ(fake.lastStatus(), League.LeagueName);
}

TEST(UpdateJournal, ADamagedOrForeignJournalMovesNothing) {
    TempAppDir app;
    const QString journal = app.file("Leagues/J Update Journal");
    app.write("Leagues/Rosters/J Roster", "old");
    app.write("Leagues/Rosters/.~0123456789ab.abcdef", "planted");
    for (const QByteArray& text : {QByteArray("not a journal\r\n"),
                                   QByteArray("Tallyforge replacement journal\r\n..%2F.. J%20Roster .~0123456789ab.abcdef\r\n"),
                                   QByteArray("Tallyforge replacement journal\r\nRosters J%20Roster .~0123456789ab.abcdef\r\n")}) {
        app.write("Leagues/J Update Journal", text);
        QString failed, why;
        EXPECT_FALSE(completeJournal(journal, &failed, &why)) << text.constData();
        EXPECT_EQ(failed, journal);
        EXPECT_EQ(app.read("Leagues/Rosters/J Roster"), QByteArray("old")) << text.constData();
    }
}

TEST(UpdateJournal, ATemporaryThatIsNotTheJournalsOwnIsNeverMovedIntoPlace) {
    // A replacement killed once its journal is saved, before any move; then
    // the new roster beside its target is damaged or gone. Completing the
    // journal must move neither file then: a damaged file would go into
    // place, and a lone new history would stand beside the old roster.
    struct Case { const char* what; bool remove; } cases[] = {
        {"the new roster cut short", false},
        {"the new roster gone", true},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        app.write("Leagues/Rosters/J Roster", "old roster");
        app.write("Leagues/History Files/J History", "old history");
        const QString roster = app.file("Leagues/Rosters/J Roster");
        const QString history = app.file("Leagues/History Files/J History");
        const QString journal = app.file("Leagues/J Update Journal");
        const ChildResult child = runInChild([&](const ChildSend&) {
            replaceFilesTogether(journal, {{roster, "new roster"}, {history, "new history"}},
                                 [](JournalStep s, int) {
                                     if (s == JournalStep::JournalSaved) ::kill(::getpid(), SIGKILL);
                                 });
            return QByteArray("not killed");
        });
        ASSERT_TRUE(child.killedBy(SIGKILL)) << c.what;
        const QStringList temporaries =
            QDir(app.file("Leagues/Rosters")).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(temporaries.size(), 1) << c.what;
        const QString temporary = QStringLiteral("Leagues/Rosters/") + temporaries[0];
        if (c.remove) QFile::remove(app.file(temporary));
        else app.write(temporary, "new ros");

        QString failed, why;
        EXPECT_FALSE(completeJournal(journal, &failed, &why)) << c.what;
        EXPECT_EQ(failed, c.remove ? roster : app.file(temporary)) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
        EXPECT_EQ(app.read("Leagues/Rosters/J Roster"), QByteArray("old roster")) << c.what;
        EXPECT_EQ(app.read("Leagues/History Files/J History"), QByteArray("old history")) << c.what;
        EXPECT_TRUE(QFileInfo::exists(journal)) << c.what;
    }
}
