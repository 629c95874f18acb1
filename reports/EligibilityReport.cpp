#include "reports/EligibilityReport.h"

#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "processing/PlayerFiles.h"
#include "reports/NumberPatterns.h"
#include "reports/ReportFrame.h"

namespace {
// The league position of an eligibility column's number, or none.
const PositionRecord* positionOf(int play) {
    if (play >= 1 && play <= kUsedPositions) return &League.OffPositions[size_t(play - 1)];
    if (play >= 101 && play <= 100 + kUsedPositions) return &League.DefPositions[size_t(play - 101)];
    return nullptr;
}
}  // namespace

EligibilityColumns eligibilityColumns() {
    EligibilityColumns c;
    const auto& positions = DataFormat.EligibilityFormat.Positions;
    for (int j = 0; j < kEligibilityPositions - 1; ++j) {
        if (positions[size_t(j)].Start < 1) continue;
        const PositionRecord* p = positionOf(positions[size_t(j)].Play);
        c.captions << (p ? p->Code.trimmed() : QString());
        c.rows.push_back(j);
    }
    return c;
}

bool EligibilityFileFound() {
    if (FileExists(eligibilityFilePath())) return true;
    showMessage(QStringLiteral("Cannot locate Eligibility File for this league."), QStringLiteral("File Error"),
                Icon::Exclamation, Buttons::Ok);
    return false;
}

EligibilityReport LoadEligibilityReport() {
    EligibilityReport r;
    r.path = eligibilityFilePath();
    if (!EligibilityFileFound()) {
        r.fileMissing = true;
        return r;
    }
    const auto records = readEligibilityFile(r.path);
    if (!records) {
        r.fileUnreadable = true;
        showReportFileError(QStringLiteral("Tallyforge cannot read the following file:"), r.path);
        return r;
    }
    const std::vector<int> used = eligibilityColumns().rows;
    constexpr NumberShape whole = numberShape("###0");
    r.rows = ReportRows(3 + int(used.size()));
    r.rows.reserve(records->size());
    for (const EligibilityRecord& rec : *records) {
        ReportRows::Row row = r.rows.addRow();
        row.ansi(rec.Name.data(), rec.Name.width())
            .ansi(rec.ID.data(), rec.ID.width())
            .ansi(rec.ProTeam.data(), rec.ProTeam.width());
        for (int j : used) row.number(rec.Values[size_t(j)], whole);
    }
    return r;
}

QString eligibilitySortPattern(int) { return QStringLiteral("####0"); }
