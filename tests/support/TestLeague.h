#pragma once
// A league put straight into the model, without a setup file, for tests that
// build their own small league.
#include <initializer_list>

#include <QString>

#include "core/LeagueFileTexts.h"
#include "core/Model.h"
#include "support/TempAppDir.h"

// League name, ID and weeks, and empty team tables for `teams` teams.
inline void startLeague(const QString& id, const QString& name, int weeks, int teams) {
    League.LeagueID = id;
    League.LeagueName = name;
    League.NumWeeks = static_cast<int16_t>(weeks);
    NumTeams = static_cast<int16_t>(teams);
    resetTeams(NumTeams);
}

// The first rows of a position table, each a league position of its own
// (its MapCode is its Code).
inline void setOwnPositions(std::array<PositionRecord, kPositions>& rows, std::initializer_list<const char*> codes) {
    size_t k = 0;
    for (const char* code : codes) {
        rows[k].Code = QString::fromLatin1(code);
        rows[k].MapCode = QString::fromLatin1(code);
        ++k;
    }
}

// A setup file on disk for the league in the model (its ID and name), of
// `teams` teams and `weeks` weeks; the rest empty.
inline void writeSetupFileOfCounts(const TempAppDir& app, int teams, int weeks) {
    SetupTexts s;
    s.leagueName = League.LeagueName;
    s.leagueId = League.LeagueID;
    s.weeks = QString::number(weeks);
    for (int t = 0; t < teams; ++t) s.teams.push_back({QStringLiteral("Team %1").arg(t + 1), QStringLiteral("M")});
    app.write(QStringLiteral("Leagues/Setup/") + League.LeagueID, formatSetupTexts(s));
}
