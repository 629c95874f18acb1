#include "processing/PlayerFiles.h"

#include <QDir>
#include <QFile>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Paths.h"

QString weekPeriodText(int week) { return QStringLiteral("Week ") + QString::number(week); }

QString playerFilePath(const QString& periodText) {
    return leaguePath(QStringLiteral("\\Leagues\\Player Files"), League.LeagueID + QLatin1Char(' ') + periodText);
}

QString eligibilityFilePath() { return playerFilePath(eligibilityPeriodText()); }

QStringList playerFileNames(const QString& folder) {
    // The leagues whose eligibility files may lie in the folder: the one
    // loaded and every one with a setup file.
    QStringList leagues = QDir(appPath(QStringLiteral("\\Leagues\\Setup"))).entryList(QDir::Files);
    leagues << League.LeagueID;
    const QString ending = QLatin1Char(' ') + eligibilityPeriodText();
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const bool eligibility = name.endsWith(ending, Qt::CaseInsensitive) &&
                                 leagues.contains(name.left(name.size() - ending.size()), Qt::CaseInsensitive);
        if (!eligibility) names << name;
    }
    return names;
}

namespace {
std::optional<std::vector<PlayerRecord>> readPlayerRecords(const QString& path, bool wholeRecordsOnly) {
    auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    if (wholeRecordsOnly && bytes->size() % kPlayerRecordSize != 0) return std::nullopt;
    const qint64 n = recordCount(bytes->size(), kPlayerRecordSize);
    std::vector<PlayerRecord> out;
    out.reserve(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i) out.push_back(decodePlayerRecord(bytes->constData() + i * kPlayerRecordSize));
    return out;
}
}  // namespace

std::optional<std::vector<PlayerRecord>> readPlayerFile(const QString& path) { return readPlayerRecords(path, false); }

std::optional<std::vector<PlayerRecord>> readUndamagedPlayerFile(const QString& path) {
    return readPlayerRecords(path, true);
}

std::optional<std::vector<EligibilityRecord>> readEligibilityFile(const QString& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    const qint64 n = recordCount(bytes->size(), kEligibilityRecordSize);
    std::vector<EligibilityRecord> out;
    out.reserve(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        out.push_back(decodeEligibilityRecord(bytes->constData() + i * kEligibilityRecordSize));
    return out;
}

std::optional<PlayerRecord> readPlayerRecord(const QString& path, qint64 n) {
    if (n < 1) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    if (n > recordCount(f.size(), kPlayerRecordSize)) return std::nullopt;
    if (!f.seek((n - 1) * kPlayerRecordSize)) return std::nullopt;
    const QByteArray b = f.read(kPlayerRecordSize);
    if (b.size() != kPlayerRecordSize) return std::nullopt;
    return decodePlayerRecord(b.constData());
}

bool writePlayerFile(const QString& path, const std::vector<PlayerRecord>& records, QString* error) {
    return saveWholeFile(path, encodePlayerRecords(records), error);
}

bool writeEligibilityFile(const QString& path, const std::vector<EligibilityRecord>& records, QString* error) {
    return saveWholeFile(path, encodeEligibilityRecords(records), error);
}
