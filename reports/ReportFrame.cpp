#include "reports/ReportFrame.h"

#include <algorithm>

#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "reports/NumberPatterns.h"

namespace {
QString cellAt(const QStringList& row, int index) { return index < row.size() ? row.at(index) : QString(); }

void setCell(QStringList& row, int index, const QString& text) {
    while (row.size() <= index) row.append(QString());
    row[index] = text;
}

// The padded texts order the values from 0 up as text does; a negative
// one's text begins with its minus sign, which would put the negatives
// below zero in reverse, so a pair with a negative goes by the values.
int comparePadded(const QString& a, const QString& b) {
    if (!a.startsWith(QLatin1Char('-')) && !b.startsWith(QLatin1Char('-')))
        return QString::compare(a, b, Qt::CaseInsensitive);
    const double x = leadingValue(a);
    const double y = leadingValue(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}
}  // namespace

SortResult sortReportRows(std::vector<QStringList>& rows, int clickedColumn, int numericLimit, int ascendingLimit,
                          const PatternForKey& pattern, const QString& padPattern) {
    SortResult r;
    r.key = clickedColumn - 1;
    if (r.key < 0) r.key = 0;
    const bool numeric = r.key > numericLimit;
    if (numeric)
        for (auto& row : rows) setCell(row, r.key, sortPaddedText(cellAt(row, r.key), padPattern));
    r.ascending = r.key < ascendingLimit;
    const int key = r.key;
    const bool asc = r.ascending;
    std::stable_sort(rows.begin(), rows.end(), [key, asc, numeric](const QStringList& a, const QStringList& b) {
        const int c = numeric ? comparePadded(cellAt(a, key), cellAt(b, key))
                              : QString::compare(cellAt(a, key), cellAt(b, key), Qt::CaseInsensitive);
        return asc ? c < 0 : c > 0;
    });
    if (numeric) {
        const QString p = pattern ? pattern(key) : QString::fromLatin1(Pattern::TwoDecimals);
        for (auto& row : rows) setCell(row, key, formatPattern(leadingValue(cellAt(row, key)), p));
    }
    return r;
}

std::optional<int> widthMenuIndexFor(double width) {
    const double k = roundHalfEven((width - 250.0) / 50.0);
    if (!(k >= 0 && k <= 9)) return std::nullopt;
    return int(k);
}

double widthOfMenuCaption(const QString& caption) {
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    return leadingValue(plain);
}

QString widthMenuCaption(int index) { return QString::number(250 + 50 * index); }

std::optional<double> slotNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: return numberValue(v.toString());
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) return d;
        return numberValue(v.toString());
    }
    }
}

std::optional<bool> slotBool(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    }
    const auto n = slotNumber(v);
    if (!n) return std::nullopt;
    return *n != 0;
}

std::optional<QString> slotText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::QString) return v.toString();
    if (const auto n = slotNumber(v)) return formatNumber(*n);
    return std::nullopt;
}

std::optional<uint32_t> slotColor(const QVariant& v) {
    const auto n = slotNumber(v);
    if (!n) return std::nullopt;
    const double r = roundHalfEven(*n);
    if (!(r >= 0 && r <= 0xFFFFFF)) return std::nullopt;   // system colours and the like are not list colours
    return uint32_t(r);
}

TwoListLayout twoListLayout(double innerWidth, double innerHeight, double margin, double top1, double left1,
                            double currentHeight1) {
    TwoListLayout l;
    auto accept = [](double v) -> std::optional<double> {
        if (v < 0) return std::nullopt;
        return v;
    };
    l.height1 = accept((innerHeight - top1 - 2 * margin) / 2);
    l.height2 = l.height1;
    l.top2 = top1 + (l.height1 ? *l.height1 : currentHeight1) + margin;
    l.width1 = accept(innerWidth - 2 * left1);
    l.width2 = l.width1;
    return l;
}

QString unitCaption(bool offense) {
    return (offense ? ScoringRules.OffUnitCode : ScoringRules.DefUnitCode).trimmed();
}

void appendPlayColumns(bool offense, QStringList& captions, std::vector<int>& plays) {
    const auto& rules = offense ? ScoringRules.OffPlays : ScoringRules.DefPlays;
    for (int p = 0; p < kUsedPlays; ++p) {
        const QString code = rules[size_t(p)].Code.trimmed();
        if (code.isEmpty()) continue;
        captions << code;
        plays.push_back(p);
    }
}

int rosterSlotsInUse(int t) {
    return t >= 0 && t < int(PlayerCount.size()) ? std::clamp<int>(PlayerCount[size_t(t)], 0, kRosterSlots) : 0;
}

void showReportFileError(const QString& opening, const QString& path) {
    const QString crlf = QStringLiteral("\r\n");
    showMessage(opening + crlf + crlf + path + crlf + crlf, QStringLiteral("File Error"), Icon::Exclamation,
                Buttons::Ok);
}
