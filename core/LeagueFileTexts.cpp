#include "core/LeagueFileTexts.h"

#include "core/LeagueText.h"
#include "core/Numbers.h"

namespace {

// One walk per file gives its field order for reading and for writing alike.
// Each walk calls, value by value: text (a quoted text), number (a text
// written as a bare number), count (a whole number), truth (a truth value).

class In {
public:
    explicit In(LeagueTextReader& r) : r_(r) {}
    static constexpr bool reading = true;
    bool text(QString& s) { return r_.text(s); }
    bool number(QString& s) { return r_.text(s); }
    bool count(int16_t& n) { return r_.int16(n); }
    bool truth(bool& b) { return r_.truth(b); }

private:
    LeagueTextReader& r_;
};

class Out {
public:
    static constexpr bool reading = false;
    bool text(QString& s) { w_.text(s); return true; }
    bool number(QString& s) { w_.number(leadingValue(s)); return true; }
    bool count(int16_t& n) { w_.integer(n); return true; }
    bool truth(bool& b) { w_.truth(b); return true; }
    QByteArray bytes() const { return w_.bytes(); }

private:
    LeagueTextWriter w_;
};

void setWhy(QString* why, const char* text) {
    if (why) *why = QString::fromLatin1(text);
}

template <class IO>
bool walkPositions(IO& io, std::array<SetupPositionTexts, kUsedPositions>& rows) {
    for (SetupPositionTexts& p : rows)
        if (!io.text(p.description) || !io.text(p.code) || !io.text(p.maximum)) return false;
    return true;
}

template <class IO>
bool walkSetup(IO& io, SetupTexts& s, QString* why) {
    if (!io.text(s.leagueName) || !io.text(s.leagueId) || !io.number(s.rosterSize) ||
        !io.number(s.activePlayers) || !io.number(s.weeks) || !io.number(s.maxInjuredReserve)) {
        setWhy(why, "The file ends before its team count.");
        return false;
    }
    int16_t n = static_cast<int16_t>(s.teams.size());
    if (!io.count(n)) {
        setWhy(why, "The team count is no whole number.");
        return false;
    }
    if (n < 0 || n > kMaxTeams) {
        setWhy(why, "The team count is not a number from 0 to 99.");
        return false;
    }
    if (IO::reading) s.teams.resize(static_cast<size_t>(n));
    for (auto& team : s.teams)
        if (!io.text(team.first) || !io.text(team.second)) {
            setWhy(why, "The file ends within its teams.");
            return false;
        }
    if (!walkPositions(io, s.offense) || !walkPositions(io, s.defense) || !io.text(s.scoringFile) ||
        !io.text(s.dataDirectory) || !io.text(s.dataFormatFile)) {
        setWhy(why, "The file ends before its data format file name.");
        return false;
    }
    // The optional tail is taken whole or not at all.
    bool tail = io.truth(s.headToHead) && io.truth(s.teamCodeConversion);
    for (auto& pair : s.teamCodes) tail = tail && io.text(pair.first) && io.text(pair.second);
    if (!tail) {
        s.headToHead = s.teamCodeConversion = false;
        s.teamCodes.fill({});
    }
    return true;
}

template <class IO>
bool walkScoring(IO& io, ScoringTexts& s, QString* why) {
    bool ok = io.text(s.offUnitName) && io.text(s.offUnitCode) && io.text(s.defUnitName) && io.text(s.defUnitCode);
    for (int k = 0; ok && k < kUsedPlays; ++k)
        for (PlayTexts* p : {&s.offPlays[k], &s.defPlays[k]}) ok = ok && io.text(p->name) && io.text(p->code) && io.text(p->value);
    if (!ok) {
        setWhy(why, "The file ends within its plays.");
        return false;
    }
    if (!io.truth(s.inningsPitchedRule)) {
        setWhy(why, "The innings-pitched rule is missing or no truth value.");
        return false;
    }
    s.hasBenchFactors = io.text(s.offBench) && io.text(s.defBench);
    if (!s.hasBenchFactors) s.offBench = s.defBench = QStringLiteral("0");
    return true;
}

template <class IO>
bool walkSpecs(IO& io, SpecTexts* rows, int count) {
    for (int i = 0; i < count; ++i)
        if (!io.text(rows[i].start) || !io.text(rows[i].length) || !io.text(rows[i].play)) return false;
    return true;
}

template <class IO>
bool walkDataFormat(IO& io, DataFormatTexts& d, QString* why) {
    bool ok = true;
    for (auto& layout : d.layouts) ok = ok && walkSpecs(io, layout.data(), kLayoutRows);
    ok = ok && walkSpecs(io, d.eligibility.data(), kEligibilityRows) && io.number(d.positionMethod) &&
         io.text(d.headerLines);
    for (QString& f : d.fixedPositions) ok = ok && io.text(f);
    if (!ok) setWhy(why, "The file ends before its 735th value.");
    return ok;
}

}  // namespace

std::optional<SetupTexts> parseSetupTexts(LeagueTextReader& r, QString* why) {
    In in(r);
    SetupTexts s;
    if (!walkSetup(in, s, why)) return std::nullopt;
    return s;
}

std::optional<SetupTexts> parseSetupTexts(const QByteArray& bytes, QString* why) {
    LeagueTextReader r(bytes);
    return parseSetupTexts(r, why);
}

QByteArray formatSetupTexts(const SetupTexts& s) {
    Out out;
    SetupTexts copy = s;
    if (copy.teams.size() > kMaxTeams) copy.teams.resize(kMaxTeams);
    walkSetup(out, copy, nullptr);
    return out.bytes();
}

std::optional<ScoringTexts> parseScoringTexts(LeagueTextReader& r, QString* why) {
    In in(r);
    ScoringTexts s;
    if (!walkScoring(in, s, why)) return std::nullopt;
    return s;
}

std::optional<ScoringTexts> parseScoringTexts(const QByteArray& bytes, QString* why) {
    LeagueTextReader r(bytes);
    return parseScoringTexts(r, why);
}

QByteArray formatScoringTexts(const ScoringTexts& s) {
    Out out;
    ScoringTexts copy = s;
    walkScoring(out, copy, nullptr);
    return out.bytes();
}

void scoringFromTexts(const ScoringTexts& s, ScoringRecord& out) {
    out.OffUnitName = s.offUnitName;
    out.OffUnitCode = s.offUnitCode;
    out.DefUnitName = s.defUnitName;
    out.DefUnitCode = s.defUnitCode;
    for (int k = 0; k < kUsedPlays; ++k) {
        const std::pair<const PlayTexts*, PlayRecord*> plays[] = {{&s.offPlays[k], &out.OffPlays[k]},
                                                                  {&s.defPlays[k], &out.DefPlays[k]}};
        for (const auto& [from, to] : plays) {
            to->Name = from->name;
            to->Code = from->code;
            to->Value = static_cast<float>(leadingValue(from->value));
        }
    }
    out.InningsPitchedRule = s.inningsPitchedRule;
    out.OffBenchFactor = s.hasBenchFactors ? static_cast<float>(leadingValue(s.offBench)) : 0.0f;
    out.DefBenchFactor = s.hasBenchFactors ? static_cast<float>(leadingValue(s.defBench)) : 0.0f;
}

std::optional<DataFormatTexts> parseDataFormatTexts(LeagueTextReader& r, QString* why) {
    In in(r);
    DataFormatTexts d;
    if (!walkDataFormat(in, d, why)) return std::nullopt;
    return d;
}

std::optional<DataFormatTexts> parseDataFormatTexts(const QByteArray& bytes, QString* why) {
    LeagueTextReader r(bytes);
    return parseDataFormatTexts(r, why);
}

QByteArray formatDataFormatTexts(const DataFormatTexts& d) {
    Out out;
    DataFormatTexts copy = d;
    walkDataFormat(out, copy, nullptr);
    return out.bytes();
}

bool dataFormatFromTexts(const DataFormatTexts& d, DataFormatRecord& out, int* refusedValue) {
    DataFormatRecord r = out;
    // The values in file order, each with the field it goes into.
    int index = 0;
    const auto take = [&index, refusedValue](const QString& text, int16_t& field) {
        const auto v = toInt16(leadingValue(text));
        if (!v) {
            if (refusedValue) *refusedValue = index;
            return false;
        }
        field = *v;
        ++index;
        return true;
    };
    const auto spec = [&take](const SpecTexts& t, FieldSpec& f) {
        return take(t.start, f.Start) && take(t.length, f.Length) && take(t.play, f.Play);
    };
    const auto layouts = layoutsInFileOrder(r);
    for (int l = 0; l < kLayouts; ++l) {
        const auto rows = layoutRows(*layouts[l]);
        for (int i = 0; i < kLayoutRows; ++i)
            if (!spec(d.layouts[l][i], *rows[i])) return false;
    }
    const auto rows = eligibilityRows(r.EligibilityFormat);
    for (int i = 0; i < kEligibilityRows; ++i)
        if (!spec(d.eligibility[i], *rows[i])) return false;
    if (!take(d.positionMethod, r.PositionMethod) || !take(d.headerLines, r.HeaderLines)) return false;
    for (int i = 0; i < 4; ++i) r.FixedPositions[i] = d.fixedPositions[i];
    out = r;
    return true;
}

std::array<FileLayout*, kLayouts> layoutsInFileOrder(DataFormatRecord& d) {
    return {&d.WeeklyOff1, &d.WeeklyDef1, &d.STDOff1, &d.STDDef1,
            &d.WeeklyOff2, &d.WeeklyDef2, &d.STDOff2, &d.STDDef2};
}

std::array<FieldSpec*, kLayoutRows> layoutRows(FileLayout& l) {
    std::array<FieldSpec*, kLayoutRows> rows{};
    rows[0] = &l.PlayerName;
    rows[1] = &l.PlayerID;
    rows[2] = &l.Position;
    rows[3] = &l.ProTeam;
    rows[4] = &l.Units;
    for (int p = 0; p < kUsedPlays; ++p) rows[5 + p] = &l.Plays[p];
    return rows;
}

std::array<FieldSpec*, kEligibilityRows> eligibilityRows(EligibilityLayout& e) {
    std::array<FieldSpec*, kEligibilityRows> rows{};
    rows[0] = &e.PlayerName;
    rows[1] = &e.PlayerID;
    rows[2] = &e.ProTeam;
    for (int j = 0; j < kEligibilityPositions - 1; ++j) rows[3 + j] = &e.Positions[j];
    return rows;
}
