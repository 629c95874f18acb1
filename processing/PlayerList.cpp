#include "processing/PlayerList.h"

#include <algorithm>

#include "core/Screen.h"

QString pickerLine(const QString& name, const QString& id, const QString& proTeam, const QString& position) {
    const QChar blank(QLatin1Char(' '));
    return blank + name + blank + id + blank + proTeam + blank + position;
}

QString PlayerListLine(const PlayerRecord& r) {
    return pickerLine(r.Name.str(), r.ID.str(), r.ProTeam.str(), r.Position.str());
}

QStringList playerListLines(const std::vector<PlayerRecord>& records) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(records.size()));
    for (const PlayerRecord& r : records) {
        QString line = PlayerListLine(r);
        if (!line.trimmed().isEmpty()) lines.push_back(std::move(line));
    }
    // A list sorted for reading: letter case does not split the names apart;
    // lines equal but for case keep a fixed order.
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return lines;
}

std::optional<QStringList> listPlayerFile(const QString& path) {
    const auto records = readPlayerFile(path);
    if (!records) return std::nullopt;
    return playerListLines(*records);
}

void reportUnlistedPlayerFile(const QString& path) {
    showMessage(QStringLiteral("Cannot read the player file") + QStringLiteral("\r\n") + path,
                QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
}

PlayerIdentity playerFromLine(const QString& line) {
    const QString padded = line.leftJustified(kPlayerListLineWidth, QLatin1Char(' '));
    PlayerIdentity p;
    p.Name = padded.mid(1, 20);
    p.ID = padded.mid(22, 5);
    p.ProTeam = padded.mid(28, 4);
    p.Position = padded.mid(33, 4);
    return p;
}

std::optional<PlayerIdentity> pickedPlayer(const QString& pickedLine) {
    if (pickedLine.trimmed().isEmpty()) return std::nullopt;
    return playerFromLine(pickedLine);
}
