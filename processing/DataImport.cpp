#include "processing/DataImport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <QFileInfo>

#include "core/Ansi.h"
#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "processing/FieldValue.h"
#include "processing/LineReader.h"
#include "processing/PlayerFiles.h"

namespace {

constexpr int kMaxId = 10000;  // the ID tables cover 0..10000
const QString kCrLf = QStringLiteral("\r\n");

// A piece of a statistics line: bytes in the code page, no copy.
struct Piece {
    const char* data = nullptr;
    int size = 0;
};

Piece trimBlanks(Piece p) {
    while (p.size > 0 && p.data[0] == ' ') { ++p.data; --p.size; }
    while (p.size > 0 && p.data[p.size - 1] == ' ') --p.size;
    return p;
}

QByteArray trimmedBytes(const QByteArray& b) {
    const Piece p = trimBlanks({b.constData(), static_cast<int>(b.size())});
    return QByteArray(p.data, p.size);
}

template <int N>
QByteArray trimmedBytes(const FixedText<N>& t) {
    const Piece p = trimBlanks({t.data(), N});
    return QByteArray(p.data, p.size);
}

// The characters of the line from the field's start (from 1) on, at most
// its length of them; empty past the end of the line. Callers test for an
// absent field (start below 1) first.
inline Piece field(Piece line, const FieldSpec& f) {
    if (f.Start < 1 || f.Length <= 0) return {line.data, 0};
    const int from = f.Start - 1;
    if (from >= line.size) return {line.data, 0};
    const int n = std::min<int>(f.Length, line.size - from);
    return {line.data + from, n};
}

double value(Piece p) { return quickFieldValue(p.data, p.size); }

void fileNameError(const QString& text) {
    showMessage(text, QStringLiteral("File Name Error"), Icon::Exclamation, Buttons::Ok);
}

void missingFile(const QString& path) {
    showMessage(path + QStringLiteral(" is not available."), QStringLiteral("Missing File Error"),
                Icon::Exclamation, Buttons::Ok);
}

void cannotRead(const QString& path) {
    screen().status(League.LeagueName);
    showMessage(QStringLiteral("Cannot read the file") + kCrLf + path + kCrLf + kCrLf +
                    QStringLiteral("Nothing was imported."),
                QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
}

// The rounded ID value when it lies in the ID tables' range.
std::optional<int> tableId(double idValue) {
    const double r = roundHalfEven(idValue);
    if (!(r >= 0 && r <= kMaxId)) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int16_t> sumUnits(int a, int b) {
    const int s = a + b;
    if (s < -32768 || s > 32767) return std::nullopt;
    return static_cast<int16_t>(s);
}

// The fixed code of a file kind as the data format holds it.
QByteArray fixedCode(int index) { return toAnsi(DataFormat.FixedPositions[index]); }
bool present(const QByteArray& code) { return !trimmedBytes(code).isEmpty(); }

// What one statistics file of the list brings with it: its name's words, its
// layout and its fixed position.
struct FileKind {
    bool off = false, off2 = false, def = false, def2 = false;
    const FileLayout* layout = nullptr;
    bool hasFixed = false;
    QByteArray fixed;
    bool inningsPlay[kUsedPlays] = {};   // plays the innings rule converts in this file
    int keep = 0;           // bytes of a line that hold its fields
    std::vector<const FieldSpec*> plays;   // the layout's rows that count into a play, in row order
};

int fieldEnd(const FieldSpec& f) { return f.Start >= 1 && f.Length > 0 ? f.Start - 1 + f.Length : 0; }

int layoutEnd(const FileLayout& l) {
    int end = std::max({fieldEnd(l.PlayerName), fieldEnd(l.PlayerID), fieldEnd(l.Position), fieldEnd(l.ProTeam),
                        fieldEnd(l.Units)});
    for (const FieldSpec& f : l.Plays) end = std::max(end, fieldEnd(f));
    return end;
}

int layoutEnd(const EligibilityLayout& l) {
    int end = std::max({fieldEnd(l.PlayerName), fieldEnd(l.PlayerID), fieldEnd(l.ProTeam)});
    for (const FieldSpec& f : l.Positions) end = std::max(end, fieldEnd(f));
    return end;
}

FileKind fileKind(const QString& name, bool std) {
    FileKind k;
    k.off = name.contains(QLatin1String("off"));
    k.off2 = name.contains(QLatin1String("off2"));
    k.def = name.contains(QLatin1String("def"));
    k.def2 = name.contains(QLatin1String("def2"));
    const DataFormatRecord& f = DataFormat;
    if (k.def2) k.layout = std ? &f.STDDef2 : &f.WeeklyDef2;
    else if (k.off2) k.layout = std ? &f.STDOff2 : &f.WeeklyOff2;
    else if (k.def) k.layout = std ? &f.STDDef1 : &f.WeeklyDef1;
    else if (k.off) k.layout = std ? &f.STDOff1 : &f.WeeklyOff1;
    // The fixed codes in their order: Off 1, Off 2, Def 1, Def 2.
    const QByteArray off1 = fixedCode(0), def1 = fixedCode(1), off2 = fixedCode(2), def2 = fixedCode(3);
    if (present(off1) && k.off && !k.off2) { k.hasFixed = true; k.fixed = off1; }
    else if (present(off2) && k.off2) { k.hasFixed = true; k.fixed = off2; }
    else if (present(def1) && k.def && !k.def2) { k.hasFixed = true; k.fixed = def1; }
    else if (present(def2) && k.def2) { k.hasFixed = true; k.fixed = def2; }
    for (int p = 0; p < kUsedPlays; ++p)
        k.inningsPlay[p] = ScoringRules.InningsPitchedRule && k.def && trimmedBytes(ScoringRules.DefPlays[p].Code) == "IP";
    if (k.layout) {
        k.keep = layoutEnd(*k.layout);
        for (int m = 0; m < kUsedPlays; ++m)
            if (k.layout->Plays[m].Play >= 1 && k.layout->Plays[m].Play <= kUsedPlays) k.plays.push_back(&k.layout->Plays[m]);
    }
    return k;
}

bool readable(const FieldSpec& f) { return f.Start >= 1 && f.Length >= 0; }

// A code of at most four bytes as one number: its bytes and its length.
uint64_t codeKey(const char* p, int n) {
    uint64_t k = static_cast<uint64_t>(n);
    for (int i = 0; i < n; ++i) k |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * (i + 1));
    return k;
}

// A small prepared table from codes of up to four bytes to V, filled once per
// run; the first entry of a code stays.
template <typename V>
class CodeTable {
public:
    CodeTable() : keys_(kSlots), values_(kSlots), used_(kSlots, 0) {}
    // The entry of the key, made when missing.
    V& entry(uint64_t key) {
        size_t i = slot(key);
        while (used_[i] && keys_[i] != key) i = (i + 1) & (kSlots - 1);
        if (!used_[i]) {
            used_[i] = 1;
            keys_[i] = key;
            values_[i] = V();
        }
        return values_[i];
    }
    bool has(uint64_t key) const { return find(key) != nullptr; }
    const V* find(uint64_t key) const {
        for (size_t i = slot(key); used_[i]; i = (i + 1) & (kSlots - 1))
            if (keys_[i] == key) return &values_[i];
        return nullptr;
    }

private:
    static constexpr size_t kSlots = 2048;   // more than twice the codes a league can make
    static size_t slot(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 53); }
    std::vector<uint64_t> keys_;
    std::vector<V> values_;
    std::vector<char> used_;
};

// The league's positions, prepared once per run: for every code a position
// field can hold that occurs in the side's code list (two blanks and the
// 4-character code of each of the 20 rows, so "B" occurs where "QB" does,
// and an empty code everywhere), whether it occurs in the offensive and the
// defensive list and what the alias rows make of it.
struct PositionTables {
    struct Entry {
        bool inOff = false, inDef = false;
        FixedText<4> mapped;
    };
    CodeTable<Entry> codes;

    PositionTables() {
        QByteArray offList, defList;
        QByteArray offCode[kUsedPositions], offMap[kUsedPositions], defCode[kUsedPositions], defMap[kUsedPositions];
        bool offAlias[kUsedPositions] = {}, defAlias[kUsedPositions] = {};
        for (int k = 0; k < kUsedPositions; ++k) {
            const PositionRecord& o = League.OffPositions[k];
            const PositionRecord& d = League.DefPositions[k];
            offList += "  " + o.Code.bytes();
            defList += "  " + d.Code.bytes();
            offCode[k] = trimmedBytes(o.Code);
            offMap[k] = trimmedBytes(o.MapCode);
            offAlias[k] = o.Code != o.MapCode;
            defCode[k] = trimmedBytes(d.Code);
            defMap[k] = trimmedBytes(d.MapCode);
            defAlias[k] = d.Code != d.MapCode;
        }
        // A replaced code takes part in the tests of the later rows.
        auto mapAlias = [&](QByteArray code) {
            for (int k = 0; k < kUsedPositions; ++k) {
                if (offAlias[k] && code == offCode[k]) code = offMap[k];
                if (defAlias[k] && code == defCode[k]) code = defMap[k];
            }
            return code;
        };
        auto add = [&](const QByteArray& code, bool off) {
            Entry& e = codes.entry(codeKey(code.constData(), static_cast<int>(code.size())));
            (off ? e.inOff : e.inDef) = true;
            e.mapped.setBytes(mapAlias(code));
        };
        for (const QByteArray* list : {&offList, &defList})
            for (int from = 0; from < list->size(); ++from)
                for (int n = 0; n <= 4 && from + n <= list->size(); ++n) add(list->mid(from, n), list == &offList);
    }

    // The entry of a trimmed code; nothing when it occurs in neither list.
    const Entry* find(Piece code) const { return codes.find(codeKey(code.data, code.size)); }

    // The position code of an eligibility column's position number.
    static std::optional<FixedText<4>> byNumber(int n) {
        if (n >= 1 && n <= kUsedPositions) return League.OffPositions[n - 1].Code;
        if (n >= 101 && n <= 100 + kUsedPositions) return League.DefPositions[n - 101].Code;
        return std::nullopt;
    }
};

// Team-code pairs, prepared once per run: the trimmed data-file code of the
// first row that has it gives that row's league code.
struct TeamCodeTable {
    CodeTable<FixedText<4>> codes;
    TeamCodeTable() {
        for (int r = kUsedTeamCodes - 1; r >= 0; --r) {
            // A code longer than the field never equals it.
            const QByteArray from = trimmedBytes(toAnsi(League.TeamCodes[r][0]));
            if (from.size() <= 4)
                codes.entry(codeKey(from.constData(), static_cast<int>(from.size()))).setBytes(toAnsi(League.TeamCodes[r][1]));
        }
    }
    void convert(FixedText<4>& team) const {
        const Piece code = trimBlanks({team.data(), 4});
        if (const auto* to = codes.find(codeKey(code.data, code.size))) team = *to;
    }
};

bool allFinite(const std::array<float, 21>& stats) {
    for (float v : stats)
        if (!std::isfinite(v)) return false;
    return true;
}

enum class Mode { Plain, Merge, Subtract };

// Why a line was not stored.
enum class Skip { None, Position, Id, Units, Value, Full };

void count(ImportOutcome& o, Skip why) {
    switch (why) {
    case Skip::None: break;
    case Skip::Position: ++o.skippedPosition; break;
    case Skip::Id: ++o.skippedId; break;
    case Skip::Units: ++o.skippedUnits; break;
    case Skip::Value: ++o.skippedValue; break;
    case Skip::Full: ++o.skippedFull; break;
    }
}

// Everything one run works with; discarded at its end.
struct ImportRun {
    explicit ImportRun(const ImportRequest& r)
        : req(r), elig(r.type == ImportFileType::Eligibility), std(r.type == ImportFileType::STD) {}

    const ImportRequest& req;
    const bool elig;
    const bool std;
    std::vector<FileKind> kinds;     // per input file
    PositionTables positions;
    TeamCodeTable teamCodes;
    std::vector<FixedText<4>> posById;   // positions by eligibility

    Mode mode = Mode::Plain;
    QString stdPath, outPath;

    QByteArray output;                   // the records of the new file
    qint64 records = 0;                  // records the output holds
    std::vector<int32_t> recById;        // merge: record numbers of the output by ID
    std::vector<PlayerRecord> stdById;   // subtract: the stored season by ID
    std::vector<char> hasStd;
    ImportOutcome out;
};

// The list and the names in it; every layout the list uses must have
// readable name and ID columns.
bool checkFileList(ImportRun& run) {
    QStringList names;
    for (const QString& path : run.req.files) names << QFileInfo(path).fileName();
    bool namesFit = !names.isEmpty();
    for (const QString& n : names) namesFit = namesFit && importNameFits(n, run.req.type);
    if (!namesFit) {
        fileNameError(QStringLiteral("Invalid import file name!"));
        return false;
    }
    const EligibilityLayout& E = DataFormat.EligibilityFormat;
    for (const QString& n : names) {
        FileKind kind = fileKind(n, run.std);
        if (run.elig) kind.keep = layoutEnd(E);
        const FieldSpec& name = run.elig ? E.PlayerName : kind.layout->PlayerName;
        const FieldSpec& id = run.elig ? E.PlayerID : kind.layout->PlayerID;
        if (!readable(name) || !readable(id)) {
            showMessage(QStringLiteral("The data format ") + DataFormat.LoadedDataFormat +
                            QStringLiteral(" has no Player Name or no Player ID column for the file") + kCrLf +
                            n + kCrLf + kCrLf + QStringLiteral("Nothing was imported."),
                        QStringLiteral("Data Error"), Icon::Exclamation, Buttons::Ok);
            return false;
        }
        run.kinds.push_back(kind);
    }
    return true;
}

// Eligibility positions by ID: the code of the column that leads each
// record of the eligibility file, read record by record.
bool loadEligibilityPositions(ImportRun& run) {
    if (DataFormat.PositionMethod != 1 || run.elig) return true;
    const QString path = eligibilityFilePath();
    if (!FileExists(path)) {
        missingFile(path);
        return false;
    }
    run.posById.assign(kMaxId + 1, FixedText<4>());
    const auto& cols = DataFormat.EligibilityFormat.Positions;
    const bool read = forEachRecord(path, kEligibilityRecordSize, [&](const char* bytes) {
        const EligibilityRecord rec = decodeEligibilityRecord(bytes);
        int16_t maximum = 0;
        FixedText<4> code;
        for (int j = 0; j < 40; ++j) {
            const float v = rec.Values[j];
            if (!(v > static_cast<float>(maximum))) continue;
            // A column that names no position, or whose value does not fit
            // the running maximum, cannot lead.
            const auto rounded = toInt16(v);
            const auto named = PositionTables::byNumber(cols[j].Play);
            if (!rounded || !named) continue;
            maximum = *rounded;
            code = *named;
        }
        if (const auto id = tableId(rec.idValue())) run.posById[static_cast<size_t>(*id)] = code;
    });
    if (!read) cannotRead(path);
    return read;
}

// The output's name and the mode of storing.
bool chooseOutputAndMode(ImportRun& run) {
    const ImportRequest& req = run.req;
    run.stdPath = playerFilePath(seasonToDatePeriodText());
    QString period;
    if (run.elig) {
        period = eligibilityPeriodText();
    } else if (!req.special) {
        if (req.weekItem >= League.NumWeeks) {
            period = seasonToDatePeriodText();
            if (req.type == ImportFileType::Weekly && FileExists(run.stdPath)) run.mode = Mode::Merge;
        } else {
            const int week = req.weekItem + 1;
            period = weekPeriodText(week);
            if (run.std && week >= 2) {
                if (!FileExists(run.stdPath)) {
                    missingFile(run.stdPath);
                    return false;
                }
                run.mode = Mode::Subtract;
            }
        }
    } else {
        // The name becomes part of a path; the eligibility file holds records
        // of another size and is written by the Eligibility import only.
        const QString name = req.specialName.trimmed();
        if (req.specialName.isEmpty() || !isPlainName(name) ||
            name.compare(eligibilityPeriodText(), Qt::CaseInsensitive) == 0) {
            fileNameError(QStringLiteral("Invalid Special Player File Name!"));
            return false;
        }
        period = name;
    }
    run.outPath = playerFilePath(period);
    run.out.outputPath = run.outPath;
    return true;
}

// The overwrite question. The old file is replaced only at the end.
bool confirmOverwrite(const ImportRun& run) {
    if (!FileExists(run.outPath)) return true;
    const Answer a = showMessage(QStringLiteral("The file") + kCrLf + kCrLf + run.outPath + kCrLf + kCrLf +
                                     QStringLiteral("already exists.") + kCrLf + kCrLf +
                                     QStringLiteral("Do you want to overwrite?"),
                                 appTitle(), Icon::Question, Buttons::OkCancel);
    return a == Answer::Ok;
}

// What merge and subtract mode look up by ID: the output file's record
// numbers (the last record of an ID wins), or the stored season's records.
bool loadStoredRecords(ImportRun& run) {
    if (run.mode == Mode::Merge) {
        const auto bytes = readWholeFile(run.outPath);
        if (!bytes) {
            cannotRead(run.outPath);
            return false;
        }
        run.output = *bytes;
        run.recById.assign(kMaxId + 1, 0);
        run.records = recordCount(run.output.size(), kPlayerRecordSize);
        for (qint64 r = 1; r <= run.records; ++r) {
            const PlayerRecord rec = decodePlayerRecord(run.output.constData() + (r - 1) * kPlayerRecordSize);
            if (const auto id = tableId(rec.idValue())) run.recById[static_cast<size_t>(*id)] = static_cast<int32_t>(r);
        }
    } else if (run.mode == Mode::Subtract) {
        run.stdById.assign(kMaxId + 1, PlayerRecord());
        run.hasStd.assign(kMaxId + 1, 0);
        const bool read = forEachRecord(run.stdPath, kPlayerRecordSize, [&](const char* bytes) {
            const PlayerRecord rec = decodePlayerRecord(bytes);
            if (const auto id = tableId(rec.idValue())) {
                run.stdById[static_cast<size_t>(*id)] = rec;
                run.hasStd[static_cast<size_t>(*id)] = 1;
            }
        });
        if (!read) {
            cannotRead(run.stdPath);
            return false;
        }
    }
    return true;
}

// Name and ID cut to their widths, and the pro team where the layout has
// a column for it; the rounded ID value, nothing when it has none.
template <typename Layout, typename Record>
std::optional<int> readIdentity(const Layout& L, Piece line, Record& rec) {
    const auto cut = [line](auto& to, const FieldSpec& f) {
        const Piece p = field(line, f);
        to.setBytes(p.data, p.size);
    };
    cut(rec.Name, L.PlayerName);
    cut(rec.ID, L.PlayerID);
    if (L.ProTeam.Start >= 1) cut(rec.ProTeam, L.ProTeam);
    return tableId(rec.idValue());
}

// The position: the file's fixed code, the eligibility file's, the
// line's own (which must be in the side's code list), or O/D.
Skip readPosition(const ImportRun& run, const FileKind& kind, Piece line, int id, PlayerRecord& rec) {
    const FileLayout& L = *kind.layout;
    if (kind.hasFixed) {
        rec.Position.setBytes(kind.fixed);
    } else if (DataFormat.PositionMethod == 1) {
        rec.Position = run.posById[static_cast<size_t>(id)];
    } else if (DataFormat.PositionMethod == 0) {
        if (L.Position.Start < 1) return Skip::None;
        Piece p = field(line, L.Position);
        if (p.size > 4) p.size = 4;
        const auto* code = run.positions.find(trimBlanks(p));
        if (!code || (kind.off && !code->inOff) || (kind.def && !code->inDef)) return Skip::Position;
        rec.Position = code->mapped;
    } else {
        rec.Position = kind.off ? "O" : "D";
    }
    return Skip::None;
}

// Units, 1 without a units column.
Skip readUnits(const FileLayout& L, Piece line, PlayerRecord& rec) {
    if (L.Units.Start < 1) {
        rec.Units = 1;
        return Skip::None;
    }
    const auto units = toInt16(value(field(line, L.Units)));
    if (!units) return Skip::Units;
    rec.Units = *units;
    return Skip::None;
}

// The play counts in single precision, summed in row order; innings
// first become v + (v - Int(v)) * 2.5 where the rule applies.
Skip readPlays(const FileKind& kind, Piece line, PlayerRecord& rec) {
    for (const FieldSpec* spec : kind.plays) {
        const int k = spec->Play - 1;
        const auto read = toSingle(value(field(line, *spec)));
        if (!read) return Skip::Value;
        float v = *read;
        if (kind.inningsPlay[k]) v = static_cast<float>(v + (v - std::floor(v)) * 2.5);
        rec.Stats[k] = rec.Stats[k] + v;
        if (!std::isfinite(rec.Stats[k])) return Skip::Value;   // two columns adding up beyond the range
    }
    return Skip::None;
}

// A player line into a record; `id` is its rounded ID value.
Skip playerLine(const ImportRun& run, const FileKind& kind, Piece line, PlayerRecord& rec, int& id) {
    const FileLayout& L = *kind.layout;
    rec = PlayerRecord();
    const auto tid = readIdentity(L, line, rec);
    if (!tid) return Skip::Id;
    id = *tid;
    // The pro team, through the league's team codes when it converts them.
    if (League.UseTeamCodeConversion) run.teamCodes.convert(rec.ProTeam);
    Skip why;
    if ((why = readPosition(run, kind, line, id, rec)) != Skip::None) return why;
    if ((why = readUnits(L, line, rec)) != Skip::None) return why;
    return readPlays(kind, line, rec);
}

// An eligibility line into a record.
Skip eligibilityLine(Piece line, EligibilityRecord& rec) {
    const EligibilityLayout& E = DataFormat.EligibilityFormat;
    rec = EligibilityRecord();
    if (!readIdentity(E, line, rec)) return Skip::Id;
    for (int j = 0; j < 40; ++j) {
        if (E.Positions[j].Start < 1) continue;
        const auto v = toSingle(value(field(line, E.Positions[j])));
        if (!v) return Skip::Value;
        rec.Values[j] = *v;
    }
    return Skip::None;
}

// Subtract mode: the stored season comes off the line's totals; a player
// missing from it keeps his full totals.
Skip subtractStored(const ImportRun& run, int id, PlayerRecord& rec) {
    if (!run.hasStd[static_cast<size_t>(id)]) return Skip::None;
    const PlayerRecord& stored = run.stdById[static_cast<size_t>(id)];
    const auto units = sumUnits(rec.Units, -stored.Units);
    if (!units) return Skip::Units;
    for (int k = 0; k < kUsedPlays; ++k) rec.Stats[k] = rec.Stats[k] - stored.Stats[k];
    if (!allFinite(rec.Stats)) return Skip::Value;
    rec.Units = *units;
    return Skip::None;
}

// Merge mode: a known ID adds into its record, which keeps its name,
// team and position; a new ID is appended (and not entered, so a second line
// of it is appended once more).
Skip mergeIntoOutput(ImportRun& run, int id, const PlayerRecord& rec) {
    const int32_t r = run.recById[static_cast<size_t>(id)];
    if (r <= 0) {
        if (run.records >= kMaxFileRecords) return Skip::Full;
        ++run.records;
        const qint64 end = run.records * kPlayerRecordSize;
        if (run.output.size() < end) run.output.resize(static_cast<int>(end));
        encodePlayerRecord(rec, run.output.data() + (run.records - 1) * kPlayerRecordSize);
        return Skip::None;
    }
    char* at = run.output.data() + (r - 1) * kPlayerRecordSize;
    PlayerRecord stored = decodePlayerRecord(at);
    const auto units = sumUnits(stored.Units, rec.Units);
    if (!units) return Skip::Units;
    for (int k = 0; k < kUsedPlays; ++k) stored.Stats[k] = stored.Stats[k] + rec.Stats[k];
    if (!allFinite(stored.Stats)) return Skip::Value;
    stored.Units = *units;
    encodePlayerRecord(stored, at);
    return Skip::None;
}

// Plain: the next record of the new file, encoded where it stays.
char* nextRecord(ImportRun& run, int size) {
    if (run.records >= kMaxFileRecords) return nullptr;
    if (run.output.capacity() == 0) run.output.reserve(qsizetype(kMaxFileRecords) * size);   // one allocation
    run.output.resize(run.output.size() + size);
    ++run.records;
    return run.output.data() + run.output.size() - size;
}

Skip storePlayer(ImportRun& run, int id, PlayerRecord& rec) {
    if (run.mode == Mode::Merge) return mergeIntoOutput(run, id, rec);
    if (run.mode == Mode::Subtract) {
        const Skip why = subtractStored(run, id, rec);
        if (why != Skip::None) return why;
    }
    char* at = nextRecord(run, kPlayerRecordSize);
    if (!at) return Skip::Full;
    encodePlayerRecord(rec, at);
    return Skip::None;
}

Skip storeEligibility(ImportRun& run, const EligibilityRecord& rec) {
    char* at = nextRecord(run, kEligibilityRecordSize);
    if (!at) return Skip::Full;
    encodeEligibilityRecord(rec, at);
    return Skip::None;
}

// One statistics file, line by line after its header lines.
bool readInput(ImportRun& run, int f) {
    const QString& path = run.req.files[f];
    const FileKind& kind = run.kinds[static_cast<size_t>(f)];
    LineReader reader(path, kind.keep);
    if (!reader.open()) {
        cannotRead(path);
        return false;
    }
    qint64 header = DataFormat.HeaderLines;
    Piece line;
    PlayerRecord player;
    EligibilityRecord eligibility;
    while (reader.next(line.data, line.size)) {
        if (header > 0) {
            --header;
            continue;
        }
        // Once a new file is full, every further line lies past its last record.
        if (run.mode != Mode::Merge && run.records >= kMaxFileRecords) {
            ++run.out.skippedFull;
            continue;
        }
        Skip why;
        if (run.elig) {
            why = eligibilityLine(line, eligibility);
            if (why == Skip::None) why = storeEligibility(run, eligibility);
        } else {
            int id = 0;
            why = playerLine(run, kind, line, player, id);
            if (why == Skip::None) why = storePlayer(run, id, player);
        }
        if (why == Skip::None) ++run.out.recordsWritten;
        else count(run.out, why);
    }
    if (reader.failed()) {
        cannotRead(path);
        return false;
    }
    return true;
}

// The lines the end message counts as not imported.
qint64 reportedSkips(const ImportOutcome& o) { return o.skippedId + o.skippedUnits + o.skippedValue + o.skippedFull; }

QString skippedText(const ImportOutcome& o) {
    const qint64 total = reportedSkips(o);
    QString t = QStringLiteral("File Import Complete!") + kCrLf + kCrLf + QString::number(total) +
                (total == 1 ? QStringLiteral(" line was") : QStringLiteral(" lines were")) +
                QStringLiteral(" not imported:");
    if (o.skippedId > 0)
        t += kCrLf + QString::number(o.skippedId) + QStringLiteral(" with a player ID outside 0 to 10000");
    if (o.skippedUnits > 0)
        t += kCrLf + QString::number(o.skippedUnits) + QStringLiteral(" with units outside -32768 to 32767");
    if (o.skippedValue > 0)
        t += kCrLf + QString::number(o.skippedValue) + QStringLiteral(" with a value beyond single precision");
    if (o.skippedFull > 0)
        t += kCrLf + QString::number(o.skippedFull) + QStringLiteral(" past the file's last record, number ") +
             QString::number(kMaxFileRecords);
    return t;
}

// The new file replaces the old one in one step; then the end message.
bool writeOutput(ImportRun& run) {
    QString why;
    if (!saveWholeFile(run.outPath, run.output, &why)) {
        screen().status(League.LeagueName);
        showMessage(QStringLiteral("Cannot write the file") + kCrLf + run.outPath + kCrLf + why + kCrLf + kCrLf +
                        QStringLiteral("Nothing was imported."),
                    QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
        return false;
    }
    run.out.completed = true;
    screen().status(QStringLiteral("File Import Complete!"));
    const ImportOutcome& o = run.out;
    if (reportedSkips(o) > 0)
        showMessage(skippedText(o), appTitle(), Icon::Exclamation, Buttons::Ok);
    return true;
}

}  // namespace

bool importNameFits(const QString& fileName, ImportFileType type) {
    if (type == ImportFileType::Eligibility) return fileName.contains(QLatin1String("elig"));
    return fileName.contains(QLatin1String("def")) || fileName.contains(QLatin1String("off"));
}

ImportOutcome RunDataImport(const ImportRequest& request) {
    ImportRun run(request);
    if (!checkFileList(run)) return run.out;
    if (!loadEligibilityPositions(run)) return run.out;
    if (!chooseOutputAndMode(run)) return run.out;
    if (!confirmOverwrite(run)) return run.out;

    screen().status(QStringLiteral("Creating ") + run.outPath + QStringLiteral("..."));
    ProcessEvents(1);
    BusyScope busy;
    if (!loadStoredRecords(run)) return run.out;
    for (int f = 0; f < request.files.size(); ++f)
        if (!readInput(run, f)) return run.out;
    writeOutput(run);
    return run.out;
}
