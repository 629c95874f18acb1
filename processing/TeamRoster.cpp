#include "processing/TeamRoster.h"

#include <algorithm>

#include "processing/PlayerList.h"

QString rosterSlotLine(const RosterSlot& slot) {
    const QString id = QString::number(slot.ID).leftJustified(5, QLatin1Char(' '));
    return pickerLine(slot.Name.str(), id, slot.ProTeam.str(), slot.Position.str());
}

QStringList rosterPickerTeams() {
    QStringList names;
    const int teams = std::min<int>(NumTeams, static_cast<int>(League.Teams.size()));
    for (int t = 0; t < teams; ++t) names << League.Teams[static_cast<size_t>(t)].TeamName;
    return names;
}

QStringList rosterPickerWeeks() {
    QStringList weeks;
    for (int w = 1; w <= League.NumWeeks; ++w) weeks << QStringLiteral("Week %1").arg(w);
    return weeks;
}

QStringList teamRosterLines(int team) {
    QStringList lines;
    if (team < 0 || team >= NumTeams || static_cast<size_t>(team) >= League.Teams.size() ||
        static_cast<size_t>(team) >= PlayerCount.size())
        return lines;
    const int count = std::clamp<int>(PlayerCount[static_cast<size_t>(team)], 0, kRosterSlots);
    const auto& players = League.Teams[static_cast<size_t>(team)].Players;
    for (int i = 0; i < count; ++i) lines << rosterSlotLine(players[static_cast<size_t>(i)]);
    return lines;
}

std::optional<PlayerIdentity> rosterPickerHandOver(const QString& pickedLine) {
    if (pickedLine.trimmed().isEmpty()) return std::nullopt;
    // the ID field runs from column 23 to the next blank
    const int idStart = 22;
    const int idEnd = pickedLine.indexOf(QLatin1Char(' '), idStart);
    const int idWidth = (idEnd < 0 ? pickedLine.size() : idEnd) - idStart;
    if (idWidth > 5) return PlayerIdentity{};
    return playerFromLine(pickedLine);
}
