#include "reports/ReportFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/Ansi.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "reports/NumberPatterns.h"

namespace {

void setCell(QStringList& row, int index, const QString& text) {
    while (row.size() <= index) row.append(QString());
    row[index] = text;
}

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr uint64_t kPow10Int[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                  100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                  1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull};
// The padded texts that fit in an integer: their digits, point left out.
constexpr int kMaxKeyDigits = 15;

// A cell's numeric key: the padded text's value as its digits (point left
// out) and sign, whether those digits stand in the pad's integer places
// (else the text is longer and compares as text), and the value the cell
// is rewritten with (the padded text's value).
struct NumericKey {
    bool negative = false;
    bool fits = false;
    uint64_t digits = 0;
    double value = 0;
};

// The key as the padded text gives it.
NumericKey keyOfPaddedText(const QString& padded, NumberShape pad) {
    NumericKey k;
    k.value = leadingValue(padded);
    const bool sign = padded.startsWith(QLatin1Char('-'));
    const qsizetype point = padded.indexOf(QLatin1Char('.'));
    const qsizetype intLength = (point < 0 ? padded.size() : point) - (sign ? 1 : 0);
    k.fits = intLength == pad.minDigits && pad.minDigits + pad.decimals <= kMaxKeyDigits;
    if (k.fits)
        for (QChar ch : padded)
            if (ch.isDigit()) k.digits = k.digits * 10 + uint64_t(ch.unicode() - '0');
    // A value that rounds to zero counts as zero, its sign gone.
    k.negative = sign && (k.fits ? k.digits != 0 : k.value != 0);
    return k;
}

// The key from the cell's text: the text the cell shows, its leading
// number, that number's padded text.
NumericKey keyOfText(const QString& shown, NumberShape pad) {
    return keyOfPaddedText(sortPaddedText(shown, pad), pad);
}

// The same key straight from a number cell whose pattern shows no more
// decimals than the pad: the shown digits are the value rounded (halves to
// even on the exact binary value, as the text is written), and the padded
// text holds those digits. False where that does not hold or the digits
// leave the pad's integer places; the text gives the key then.
bool keyOfNumber(double v, NumberShape shown, NumberShape pad, NumericKey& k) {
    const int d = shown.decimals, pd = pad.decimals, pm = pad.minDigits;
    if (d > pd || pm + pd > kMaxKeyDigits) return false;
    if (!std::isfinite(v)) v = 0;
    const double a = std::fabs(v);
    const double scale = kPow10[d];
    const double p = a * scale;
    if (!(p < 4503599627370496.0)) return false;   // 2^52: every integer below it is exact
    // p is a * scale rounded; err what the rounding took away, exactly.
    const double err = std::fma(a, scale, -p);
    double n = std::floor(p);
    const double f = p - n;
    if (f > 0.5 || (f == 0.5 && (err > 0 || (err == 0 && std::fmod(n, 2.0) != 0)))) n += 1;
    const uint64_t shownDigits = uint64_t(n);
    if (shownDigits >= kPow10Int[pm + d]) return false;   // more integer places than the pad's
    k.fits = true;
    k.digits = shownDigits * kPow10Int[pd - d];
    k.negative = v < 0 && shownDigits != 0;
    k.value = shownDigits == 0 ? 0.0 : (k.negative ? -(double(shownDigits) / scale) : double(shownDigits) / scale);
    return true;
}

NumericKey numericKey(const ReportRows& rows, int row, int column, NumberShape pad) {
    NumericKey k;
    if (column < rows.columns()) {
        const ReportRows::Cell& c = rows.cell(size_t(row), column);
        if (c.kind == ReportRows::Kind::Number && keyOfNumber(c.value, c.shape, pad, k)) return k;
        return keyOfText(rows.text(c), pad);
    }
    return keyOfText(QString(), pad);
}

// The padded text without its sign, for keys that do not all fit.
std::string magnitudeText(const ReportRows& rows, int row, int column, NumberShape pad, const NumericKey& k) {
    if (k.fits) {
        std::string digits = std::to_string(k.digits);
        const size_t places = size_t(pad.minDigits) + pad.decimals;
        if (digits.size() < places) digits.insert(0, places - digits.size(), '0');
        if (pad.decimals > 0) digits.insert(digits.size() - pad.decimals, 1, '.');
        return digits;
    }
    const QString shown = column < rows.columns() ? rows.text(size_t(row), column) : QString();
    QString padded = sortPaddedText(shown, pad);
    if (padded.startsWith(QLatin1Char('-'))) padded.remove(0, 1);
    return padded.toStdString();
}

// The keys are made for the stored rows in their stored order (one pass
// through the table), and `order` is sorted by its rows' keys.
void sortNumeric(ReportRows& rows, std::vector<int>& order, int key, bool ascending, NumberShape pad,
                 NumberShape shown) {
    std::vector<NumericKey> keys(rows.size());
    bool allFit = true;
    for (size_t r = 0; r < keys.size(); ++r) {
        keys[r] = numericKey(rows, int(r), key, pad);
        allFit = allFit && keys[r].fits;
    }
    if (allFit) {
        // Padded texts of one length: their order is their values' order.
        std::vector<int64_t> value(keys.size());
        for (size_t r = 0; r < keys.size(); ++r)
            value[r] = keys[r].negative ? -int64_t(keys[r].digits) : int64_t(keys[r].digits);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? value[size_t(a)] < value[size_t(b)] : value[size_t(a)] > value[size_t(b)];
        });
    } else {
        // Longer texts sort by their text among the others (123456 below
        // 99999), while negative values keep their numeric order below zero.
        std::vector<std::string> text(keys.size());
        for (size_t r = 0; r < keys.size(); ++r) text[r] = magnitudeText(rows, int(r), key, pad, keys[r]);
        const auto less = [&](int a, int b) {
            const NumericKey &ka = keys[size_t(a)], &kb = keys[size_t(b)];
            if (ka.negative != kb.negative) return ka.negative;
            const std::string &ta = text[size_t(a)], &tb = text[size_t(b)];
            if (!ka.negative) return ta < tb;
            // the larger size is the smaller value; a longer integer part is the larger size
            const size_t ia = std::min(ta.find('.'), ta.size()), ib = std::min(tb.find('.'), tb.size());
            if (ia != ib) return ia > ib;
            return ta > tb;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ascending ? less(a, b) : less(b, a); });
    }
    if (key < rows.columns())
        for (size_t r = 0; r < keys.size(); ++r) rows.setNumber(r, key, keys[r].value, shown);
}

// Texts compared with letter case not counting, as QString::compare does
// it: code unit by code unit, each case-folded (a low surrogate after a
// high one as the pair's character), then the shorter first. Each text's
// folded characters are made once, three bytes each with the high byte
// first, so that comparing the bytes compares the characters; when every
// folded character is below 256, one byte each.
class FoldedTexts {
public:
    FoldedTexts() {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            ansiFolded_[size_t(b)] = QChar::toCaseFolded(char32_t(fromAnsi(&byte, 1).at(0).unicode()));
        }
    }
    void add(QStringView text) {
        const size_t first = bytes_.size();
        bytes_.resize(first + 3 * size_t(text.size()));
        char* at = bytes_.data() + first;
        char32_t last = 0;
        for (const QChar ch : text) {
            char32_t ucs4 = ch.unicode();
            if (QChar::isLowSurrogate(ucs4) && QChar::isHighSurrogate(last))
                ucs4 = QChar::surrogateToUcs4(char16_t(last), ch.unicode());
            last = ch.unicode();
            at = put(at, QChar::toCaseFolded(ucs4));
        }
        spans_.emplace_back(uint32_t(first), uint32_t(bytes_.size() - first));
    }
    // A code-page text: each byte one character.
    void addAnsi(const char* bytes, int size) {
        const size_t first = bytes_.size();
        bytes_.resize(first + 3 * size_t(size));
        char* at = bytes_.data() + first;
        for (int i = 0; i < size; ++i) at = put(at, ansiFolded_[size_t(static_cast<unsigned char>(bytes[i]))]);
        spans_.emplace_back(uint32_t(first), uint32_t(bytes_.size() - first));
    }
    // Done adding: one byte a character where every character fits one.
    void pack() {
        for (size_t i = 0; i < bytes_.size(); i += 3)
            if (bytes_[i] != 0 || bytes_[i + 1] != 0) return;
        for (size_t i = 0; i < bytes_.size() / 3; ++i) bytes_[i] = bytes_[3 * i + 2];
        bytes_.resize(bytes_.size() / 3);
        for (auto& [first, size] : spans_) {
            first /= 3;
            size /= 3;
        }
    }
    int compare(int a, int b) const {
        const auto [fa, na] = spans_[size_t(a)];
        const auto [fb, nb] = spans_[size_t(b)];
        const int c = std::memcmp(bytes_.data() + fa, bytes_.data() + fb, std::min(na, nb));
        if (c != 0) return c;
        return na == nb ? 0 : na < nb ? -1 : 1;
    }
    void reserve(size_t texts, size_t characters) {
        spans_.reserve(texts);
        bytes_.reserve(3 * characters);
    }

private:
    static char* put(char* at, char32_t c) {
        at[0] = char((c >> 16) & 0xFF);
        at[1] = char((c >> 8) & 0xFF);
        at[2] = char(c & 0xFF);
        return at + 3;
    }
    std::array<char32_t, 256> ansiFolded_{};
    std::string bytes_;
    std::vector<std::pair<uint32_t, uint32_t>> spans_;
};

void sortText(const ReportRows& rows, std::vector<int>& order, int key, bool ascending) {
    FoldedTexts text;
    text.reserve(rows.size(), rows.size() * 20);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (key >= rows.columns()) {
            text.add(QString());
            continue;
        }
        const ReportRows::Cell& c = rows.cell(r, key);
        if (c.kind == ReportRows::Kind::Ansi) text.addAnsi(rows.ansiBytes(c), c.size);
        else text.add(rows.text(c));
    }
    text.pack();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = text.compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
}
}  // namespace

SortResult sortReportRows(ReportRows& rows, std::vector<int>& order, int clickedColumn, int numericLimit,
                          int ascendingLimit, const PatternForKey& pattern, const QString& padPattern) {
    SortResult r;
    r.key = clickedColumn - 1;
    if (r.key < 0) r.key = 0;
    r.ascending = r.key < ascendingLimit;
    if (r.key > numericLimit) {
        const QString shown = pattern ? pattern(r.key) : QString::fromLatin1(Pattern::TwoDecimals);
        sortNumeric(rows, order, r.key, r.ascending, numberShape(padPattern), numberShape(shown));
    } else {
        sortText(rows, order, r.key, r.ascending);
    }
    return r;
}

SortResult sortReportRows(std::vector<QStringList>& rows, int clickedColumn, int numericLimit, int ascendingLimit,
                          const PatternForKey& pattern, const QString& padPattern) {
    // Only the key's column takes part; the rows are then put in the new
    // order, a numeric key's cell rewritten.
    const int key = std::max(clickedColumn - 1, 0);
    ReportRows column(key + 1);
    column.reserve(rows.size());
    for (const QStringList& row : rows) {
        ReportRows::Row cells = column.addRow();
        for (int c = 0; c < key; ++c) cells.empty();
        cells.text(row.value(key));
    }
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    const SortResult r =
        sortReportRows(column, order, clickedColumn, numericLimit, ascendingLimit, pattern, padPattern);
    std::vector<QStringList> sorted;
    sorted.reserve(rows.size());
    for (int i : order) {
        sorted.push_back(std::move(rows[size_t(i)]));
        if (r.key > numericLimit) setCell(sorted.back(), r.key, column.text(size_t(i), key));
    }
    rows.swap(sorted);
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
