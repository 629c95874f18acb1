/*
 * Walks the bytes of a text file as a stream of values, and builds such a stream for writing. The
 * reader holds the whole file and moves one cursor through it: next() cuts out a token as an
 * offset and length into the buffer, and the typed readers convert it, so values must be asked for
 * in the order the file holds them. A failed conversion leaves the cursor past the value, with
 * status_ telling it from the end of the file. The writer appends to memory, and save() hands over
 * the finished bytes.
 */
#include "core/LeagueText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/Ansi.h"
#include "core/AtomicSave.h"
#include "core/Numbers.h"

LeagueTextReader::LeagueTextReader(QByteArray bytes) : data_(std::move(bytes)) {}

std::optional<LeagueTextReader> LeagueTextReader::open(const QString& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    return LeagueTextReader(std::move(*bytes));
}

// Looks at the cursor alone: a blank line still ahead counts as a value, so this stays false
// before it.
bool LeagueTextReader::atEnd() const { return pos_ >= data_.size(); }

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

// Takes at most one separator per call, so an empty line is a value of size 0 and is not skipped.
// From `"A,B" x,5` the first call gives A,B and the second 5.
bool LeagueTextReader::next(Token& t) {
    const int size = data_.size();
    const char* s = data_.constData();
    if (pos_ >= size) { status_ = Status::EndOfFile; return false; }
    int i = pos_;
    while (i < size && isBlank(s[i])) ++i;
    t.begin = i;
    t.size = 0;
    t.quoted = false;
    if (i < size && s[i] == '"') {
        t.quoted = true;
        // A quote left open ends at its line end, so the lines after it still read as their own
        // values.
        int j = i + 1;
        while (j < size && s[j] != '"' && !isLineEnd(s[j])) ++j;
        t.begin = i + 1;
        t.size = j - i - 1;
        i = (j < size && s[j] == '"') ? j + 1 : j;
        // whatever stands between the closing quote and the separator is dropped
        while (i < size && s[i] != ',' && !isLineEnd(s[i])) ++i;
    } else {
        int j = i;
        while (j < size && s[j] != ',' && !isLineEnd(s[j])) ++j;
        // Trailing blanks come off bare values only; a quoted text keeps its own.
        int end = j;
        while (end > i && isBlank(s[end - 1])) --end;
        t.size = end - i;
        i = j;
    }
    // consume the separator: a comma, or one line end (CR LF, LF or CR)
    if (i < size && s[i] == ',') {
        ++i;
    } else if (i < size && s[i] == '\r') {
        ++i;
        // CR LF must go as one separator, or the LF would read as an extra empty value.
        if (i < size && s[i] == '\n') ++i;
    } else if (i < size && s[i] == '\n') {
        ++i;
    }
    pos_ = i;
    status_ = Status::Ok;
    return true;
}

bool LeagueTextReader::text(QString& out) {
    Token t;
    if (!next(t)) return false;
    out = fromAnsi(data_.constData() + t.begin, t.size);
    return true;
}

namespace {
// A whole value of an optional sign and up to 15 digits is that integer
// exactly, as the general conversion reads it; anything else (blanks, a
// point, an exponent, more digits) is left to the general conversion.
bool plainInteger(const char* s, int size, double& out) {
    int i = 0;
    const bool negative = size > 0 && s[0] == '-';
    if (size > 0 && (s[0] == '-' || s[0] == '+')) i = 1;
    // Turns away an empty text and a lone sign; at most 15 digits keep v below 2^53, where a
    // double is exact.
    if (i == size || size - i > 15) return false;
    long long v = 0;
    for (; i < size; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v == 0 ? 0.0 : static_cast<double>(negative ? -v : v);   // no negative zero
    return true;
}

// Nothing but what trimming the text takes off (white space of the
// single-byte characters, the no-break space too).
bool allSpace(const char* s, int size) { return std::all_of(s, s + size, isTrimmedSpace); }
}  // namespace

bool LeagueTextReader::number(double& out) {
    Token t;
    if (!next(t)) return false;
    const char* raw = data_.constData() + t.begin;
    if (plainInteger(raw, t.size, out)) return true;
    if (const auto v = numberValue(raw, t.size)) {
        out = *v;
        return true;
    }
    // numberValue gives nothing for a blank text as well as for a bad one; this tells them apart:
    // blank becomes 0, 12abc ends as WrongKind.
    if (allSpace(raw, t.size)) {
        out = 0;
        return true;
    }
    status_ = Status::WrongKind;
    return false;
}

bool LeagueTextReader::int16(int16_t& out) {
    double v = 0;
    if (!number(v)) return false;
    // Rounding comes before the range check: 2.5 gives 2, 32767.4 fits, 32767.5 becomes 32768 and
    // is refused.
    auto i = toInt16(v);
    if (!i) { status_ = Status::WrongKind; return false; }
    out = *i;
    return true;
}

bool LeagueTextReader::truth(bool& out) {
    Token t;
    if (!next(t)) return false;
    const QByteArray u = QByteArray::fromRawData(data_.constData() + t.begin, t.size).trimmed().toUpper();
    if (!t.quoted && u == "#TRUE#") { out = true; return true; }
    if (!t.quoted && u == "#FALSE#") { out = false; return true; }
    status_ = Status::WrongKind;
    return false;
}

bool LeagueTextReader::textNumber(double& out) {
    QString s;
    if (!text(s)) return false;
    auto v = numberValue(s);
    if (!v) { status_ = Status::WrongKind; return false; }
    out = *v;
    return true;
}

// Fails only at the end of the file: 12abc gives 12, abc gives 0.
bool LeagueTextReader::textLeading(double& out) {
    QString s;
    if (!text(s)) return false;
    out = leadingValue(s);
    return true;
}

namespace {
// The format has no escape: a double quote becomes an apostrophe, a line
// break a blank.
char cleanTextByte(char c) {
    if (c == '"') return '\'';
    if (c == '\r' || c == '\n') return ' ';
    return c;
}
}  // namespace

void LeagueTextWriter::text(const QString& value) {
    QString clean = value;
    // The pair goes first, as cleanTextByte works byte by byte and would make two blanks of it.
    clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
    rawText(toAnsi(clean));
}

void LeagueTextWriter::rawText(const QByteArray& ansi) { rawText(ansi.constData(), static_cast<int>(ansi.size())); }

void LeagueTextWriter::rawText(const char* ansi, int size) {
    const qsizetype at = data_.size();
    // Two quotes, CR and LF make the 4; cleaning swaps byte for byte, so the length is known
    // beforehand.
    data_.resize(at + size + 4);
    char* p = data_.data() + at;
    *p++ = '"';
    for (int i = 0; i < size; ++i) *p++ = cleanTextByte(ansi[i]);
    *p++ = '"';
    *p++ = '\r';
    *p = '\n';
}

void LeagueTextWriter::number(double value, int significant) {
    char line[kMaxNumberText + 2];
    int n = writeNumber(line, value, significant);
    line[n++] = '\r';
    line[n++] = '\n';
    data_.append(line, n);
}

void LeagueTextWriter::integer(long long value) {
    char line[kMaxIntegerLine];
    // The longest value, -9223372036854775808, fills exactly these 20 characters, which leaves two
    // for the line end.
    char* end = std::to_chars(line, line + 20, value).ptr;
    *end++ = '\r';
    *end++ = '\n';
    data_.append(line, static_cast<qsizetype>(end - line));
}

void LeagueTextWriter::truth(bool value) { data_.append(value ? "#TRUE#\r\n" : "#FALSE#\r\n"); }

bool LeagueTextWriter::save(const QString& path, QString* error) const {
    return saveWholeFile(path, data_, error);
}
