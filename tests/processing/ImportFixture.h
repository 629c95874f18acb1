#pragma once
// A small league for import tests: league TST with three weeks, positions
// with two alias rows, and eight layouts that differ only in the play that
// column A adds into, so that the record shows which layout was read.
//
// Statistics line columns (from 1):
//   name 1-12, ID 13-17, position 18-21, team 22-25, units 26-30,
//   column A 31-39, column B 40-48.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QDir>

#include "core/Model.h"
#include "processing/DataImport.h"
#include "processing/PlayerFiles.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

struct ImportLeague {
    TempAppDir dir;
    FakeScreen fake;

    // The play (1..20) that column A adds into, per layout; column B adds
    // into play 10 in every layout.
    enum : int16_t { WeeklyOff1Play = 1, WeeklyDef1Play = 2, STDOff1Play = 3, STDDef1Play = 4,
                     WeeklyOff2Play = 5, WeeklyDef2Play = 6, STDOff2Play = 7, STDDef2Play = 8 };

    ImportLeague() {
        League.LeagueName = QStringLiteral("Test League");
        League.LeagueID = QStringLiteral("TST");
        League.NumWeeks = 3;
        League.DataDirectory = QStringLiteral("TST");
        QDir(dir.file(QStringLiteral("Data Files"))).mkpath(QStringLiteral("TST"));
        setPosition(League.OffPositions[0], "HB", "TB");   // alias of TB, which is itself an alias
        setPosition(League.OffPositions[1], "QB", "QB");
        setPosition(League.OffPositions[2], "TB", "RB");
        setPosition(League.OffPositions[3], "RB", "RB");
        setPosition(League.DefPositions[0], "LB", "LB");
        setPosition(League.DefPositions[1], "DL", "DL");
        setLayout(DataFormat.WeeklyOff1, WeeklyOff1Play);
        setLayout(DataFormat.WeeklyDef1, WeeklyDef1Play);
        setLayout(DataFormat.STDOff1, STDOff1Play);
        setLayout(DataFormat.STDDef1, STDDef1Play);
        setLayout(DataFormat.WeeklyOff2, WeeklyOff2Play);
        setLayout(DataFormat.WeeklyDef2, WeeklyDef2Play);
        setLayout(DataFormat.STDOff2, STDOff2Play);
        setLayout(DataFormat.STDDef2, STDDef2Play);
        DataFormat.LoadedDataFormat = QStringLiteral("Test Format");
        for (auto& f : DataFormat.FixedPositions) f = QStringLiteral("    ");
        ScoringRules.DefPlays[WeeklyDef1Play - 1].Code = QStringLiteral("IP");
    }

    static void setPosition(PositionRecord& p, const char* code, const char* map) {
        p.Code = QString::fromLatin1(code);
        p.MapCode = QString::fromLatin1(map);
    }
    static void setLayout(FileLayout& l, int16_t playA) {
        l.PlayerName = {1, 12, 0};
        l.PlayerID = {13, 5, 0};
        l.Position = {18, 4, 0};
        l.ProTeam = {22, 4, 0};
        l.Units = {26, 5, 0};
        l.Plays[0] = {31, 9, playA};
        l.Plays[1] = {40, 9, 10};
    }

    static QByteArray pad(const char* text, int width) {
        QByteArray b(text);
        while (b.size() < width) b += ' ';
        return b.left(width);
    }
    // One statistics line, without its line end.
    static QByteArray line(const char* name, const char* id, const char* pos, const char* team, const char* units,
                           const char* a, const char* b) {
        return pad(name, 12) + pad(id, 5) + pad(pos, 4) + pad(team, 4) + pad(units, 5) + pad(a, 9) + pad(b, 9);
    }
    static QByteArray lines(std::initializer_list<QByteArray> ls) {
        QByteArray out;
        for (const auto& l : ls) out += l + "\r\n";
        return out;
    }

    QString dataFile(const QString& name) const { return dir.file(QStringLiteral("Data Files/TST/") + name); }
    QString writeData(const QString& name, const QByteArray& bytes) const {
        dir.write(QStringLiteral("Data Files/TST/") + name, bytes);
        return dataFile(name);
    }
    QString playerFile(const QString& period) const {
        return dir.file(QStringLiteral("Leagues/Player Files/TST ") + period);
    }
    QByteArray readPlayerBytes(const QString& period) const {
        return dir.read(QStringLiteral("Leagues/Player Files/TST ") + period);
    }
    void writePlayerFileBytes(const QString& period, const QByteArray& bytes) const {
        dir.write(QStringLiteral("Leagues/Player Files/TST ") + period, bytes);
    }

    ImportOutcome run(ImportFileType type, const QStringList& files, int weekItem = 0, bool special = false,
                      const QString& specialName = QString()) {
        ImportRequest r;
        r.type = type;
        r.files = files;
        r.weekItem = weekItem;
        r.special = special;
        r.specialName = specialName;
        return RunDataImport(r);
    }
};

// A player record laid out by hand.
inline PlayerRecord playerRecord(const char* name, const char* id, const char* team, const char* pos,
                                 int16_t units, std::initializer_list<std::pair<int, float>> plays) {
    PlayerRecord r;
    r.Name = QString::fromLatin1(name);
    r.ID = QString::fromLatin1(id);
    r.ProTeam = QString::fromLatin1(team);
    r.Position = QString::fromLatin1(pos);
    r.Units = units;
    for (const auto& [play, v] : plays) r.Stats[play - 1] = v;
    return r;
}
