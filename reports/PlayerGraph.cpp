#include "reports/PlayerGraph.h"

#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Points.h"
#include "core/Screen.h"
#include "processing/PlayerFiles.h"

bool addsGraphLine(const PlayerIdentity& player) { return !player.ID.trimmed().isEmpty(); }

PlayerHistoryPoints playerHistoryPoints(const PlayerIdentity& player, int weeks) {
    PlayerHistoryPoints out;
    if (weeks < 1) return out;
    out.points.assign(static_cast<size_t>(weeks), 0.0f);
    const double id = leadingValue(player.ID.data(), player.ID.width());
    for (int week = 1; week <= weeks; ++week) {
        const QString path = playerFilePath(weekPeriodText(week));
        if (!FileExists(path)) continue;
        const auto records = readUndamagedPlayerFile(path);
        if (!records) {
            out.unreadable << path;
            continue;
        }
        for (const PlayerRecord& r : *records) {
            if (r.idValue() == id) {
                out.points[static_cast<size_t>(week - 1)] = ComputePlayerPoints(r);
                break;
            }
        }
    }
    return out;
}

void reportUnreadableWeekFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    const QString crlf = QStringLiteral("\r\n");
    QString text = paths.size() == 1 ? QStringLiteral("Cannot read the player file")
                                     : QStringLiteral("Cannot read the player files");
    text += crlf + paths.join(crlf) + crlf + crlf + QStringLiteral("Those weeks are drawn as 0.");
    showMessage(text, QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
}
