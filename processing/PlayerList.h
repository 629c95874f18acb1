#pragma once
// The lines of the player pickers: one 37-character line per player record,
// and the hand-over of a picked line into the selected player.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Model.h"
#include "processing/PlayerFiles.h"

constexpr int kPlayerListLineWidth = 37;

// The line both pickers show, the fields as given, each after one blank;
// playerFromLine cuts it up again.
QString pickerLine(const QString& name, const QString& id, const QString& proTeam, const QString& position);

// " " name(20) " " ID(5) " " pro team(4) " " position(4), the fields as stored.
QString PlayerListLine(const PlayerRecord& r);

// A file's players in list order, each line made when it is asked for: a
// record whose line is blank is left out; the rest sort by their text
// without regard to letter case (so by name, a blank name first), lines
// equal but for case in a fixed order, a player with two records listed
// twice. The order comes from a key computed once per record.
class PlayerLines {
public:
    PlayerLines() = default;
    explicit PlayerLines(std::vector<PlayerRecord> records);
    int size() const { return static_cast<int>(order_.size()); }
    const PlayerRecord& record(int row) const { return records_[static_cast<size_t>(order_[static_cast<size_t>(row)])]; }
    QString line(int row) const { return PlayerListLine(record(row)); }

private:
    std::vector<PlayerRecord> records_;
    std::vector<int> order_;
};

// The lines of a file's records in list order, as PlayerLines lists them.
QStringList playerListLines(const std::vector<PlayerRecord>& records);

// The listed players of the player file at `path`; nothing when it cannot
// be read. Any file is read as player records, whatever its record length.
std::optional<PlayerLines> readPlayerLines(const QString& path);

// The sorted lines of the player file at `path`; nothing when it cannot be
// read. Any file is read as player records, whatever its record length.
std::optional<QStringList> listPlayerFile(const QString& path);

// The "File Error" message for a player file that could not be listed.
void reportUnlistedPlayerFile(const QString& path);

// A picked line cut into the four fields (characters 2-21, 23-27, 29-32,
// 34-37), each filled out with blanks. A blank ID means no player.
PlayerIdentity playerFromLine(const QString& line);

// What a picked line hands over: nothing when it is blank (the earlier pick
// stays), else the identity cut from it.
std::optional<PlayerIdentity> pickedPlayer(const QString& pickedLine);
