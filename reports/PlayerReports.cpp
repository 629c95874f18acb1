#include "reports/PlayerReports.h"

#include <algorithm>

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
    const PlayerReportColumns columns = playerReportColumns(offense);
    r.rows = ReportRows(int(columns.captions.size()));
    if (codes.empty()) return r;
    r.rows.reserve(records->size());
    // How many selected entries a stored position matches: that many rows.
    ByPositionCode<int> matches;
    const auto countMatches = [&codes](const FixedText<4>& position) {
        const QString pos = position.trimmed();
        return int(std::count(codes.begin(), codes.end(), pos));
    };
    constexpr NumberShape units = numberShape("####0.0"), points = numberShape("###0.0"),
                          perUnit = numberShape("###0.00"), count = numberShape("####0.0");
    for (const PlayerRecord& rec : *records) {
        const int n = matches.get(rec.Position, countMatches);
        if (n == 0) continue;
        const float fp = ComputePlayerPoints(rec);
        for (int i = 0; i < n; ++i) {
            ReportRows::Row row = r.rows.addRow();
            row.ansi(rec.Name.data(), rec.Name.width())
                .ansi(rec.ProTeam.data(), rec.ProTeam.width())
                .ansi(rec.Position.data(), rec.Position.width())
                .number(rec.Units, units)
                .number(fp, points);
            if (rec.Units != 0) row.number(fp / float(rec.Units), perUnit);
            else row.empty();
            for (int p : columns.plays) row.number(rec.Stats[size_t(p)], count);
        }
    }
    return r;
}

QString playerReportSortPattern(int key) {
    return QString::fromLatin1(key == 5 ? Pattern::TwoDecimalsWide : Pattern::OneDecimalWide);
}
