#include "reports/PlayerReports.h"

#include <QFileInfo>

#include "core/Model.h"
#include "core/Points.h"
#include "processing/PlayerFiles.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

namespace {
const std::array<PositionRecord, kPositions>& positionsOf(bool offense) {
    return offense ? League.OffPositions : League.DefPositions;
}
}  // namespace

QStringList playerPositionEntries(bool offense) {
    QStringList out;
    const auto& rows = positionsOf(offense);
    for (int i = 0; i < kUsedPositions; ++i) {
        const PositionRecord& p = rows[size_t(i)];
        if (p.isAlias() || p.Description.trimmed().isEmpty()) continue;
        out << p.Description.str();
    }
    return out;
}

PlayerReportColumns playerReportColumns(bool offense) {
    const QString unit = unitCaption(offense);
    PlayerReportColumns c;
    c.captions << QStringLiteral("Name") << QStringLiteral("Team") << QStringLiteral("Pos") << unit
               << QStringLiteral("FP") << QStringLiteral("FP/") + unit;
    appendPlayColumns(offense, c.captions, c.plays);
    return c;
}

PlayerReport LoadPlayerReport(const QString& path, bool offense,
                              const std::vector<std::pair<QString, bool>>& entries) {
    PlayerReport r;
    // Each selected entry's code: the last row whose description is the
    // entry's text. An entry that names no row matches nobody.
    const auto& rows = positionsOf(offense);
    std::vector<QString> codes;
    for (const auto& [text, selected] : entries) {
        if (!selected) continue;
        const PositionRecord* found = nullptr;
        for (int i = 0; i < kUsedPositions; ++i)
            if (rows[size_t(i)].Description.str() == text) found = &rows[size_t(i)];
        if (found) codes.push_back(found->Code.trimmed());
    }

    // The eligibility file may be chosen too: its bytes are read as player
    // records, whatever its length. A player file must hold whole records.
    const QString chosen = QFileInfo(path).canonicalFilePath();
    const bool eligibility = !chosen.isEmpty() && chosen == QFileInfo(eligibilityFilePath()).canonicalFilePath();
    const auto records = eligibility ? readPlayerFile(path) : readUndamagedPlayerFile(path);
    if (!records) {
        r.fileUnreadable = true;
        showReportFileError(QStringLiteral("Tallyforge cannot read the following file:"), path);
        return r;
    }
    if (codes.empty()) return r;
    const std::vector<int> plays = playerReportColumns(offense).plays;
    for (const PlayerRecord& rec : *records) {
        const QString pos = rec.Position.trimmed();
        for (const QString& code : codes) {
            if (pos != code) continue;
            const float points = ComputePlayerPoints(rec);
            QStringList cells;
            cells.reserve(6 + int(plays.size()));
            cells << rec.Name.str() << rec.ProTeam.str() << rec.Position.str()
                  << formatPattern(rec.Units, u"####0.0") << formatPattern(points, u"###0.0")
                  << (rec.Units != 0 ? formatPattern(points / float(rec.Units), u"###0.00") : QString());
            for (int p : plays) cells << formatPattern(rec.Stats[size_t(p)], u"####0.0");
            r.rows.push_back(cells);
        }
    }
    return r;
}

QString playerReportSortPattern(int key) {
    return QString::fromLatin1(key == 5 ? Pattern::TwoDecimalsWide : Pattern::OneDecimalWide);
}
