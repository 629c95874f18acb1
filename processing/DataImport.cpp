#include "processing/DataImport.h"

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

bool samePiece(Piece a, const QByteArray& b) {
    return a.size == b.size() && (a.size == 0 || std::memcmp(a.data, b.constData(), static_cast<size_t>(a.size)) == 0);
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
Piece field(Piece line, const FieldSpec& f) {
    if (f.Start < 1 || f.Length <= 0) return {line.data, 0};
    const int from = f.Start - 1;
    if (from >= line.size) return {line.data, 0};
    const int n = std::min<int>(f.Length, line.size - from);
    return {line.data + from, n};
}

double value(Piece p) { return leadingValue(p.data, p.size); }

// Splits the bytes into lines. A line ends at CR LF; a lone CR or a lone LF
// ends one too, so that neither ever becomes part of a field. Text after the
// last line end is a last line.
std::vector<Piece> splitLines(const QByteArray& bytes) {
    std::vector<Piece> lines;
    const char* d = bytes.constData();
    const int n = static_cast<int>(bytes.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const char c = d[i];
        if (c == '\r' || c == '\n') {
            lines.push_back({d + start, i - start});
            if (c == '\r' && i + 1 < n && d[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.push_back({d + start, n - start});
    return lines;
}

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
    bool innings = false;   // the innings rule may apply to this file's plays
};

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
    k.innings = ScoringRules.InningsPitchedRule && k.def;
    return k;
}

bool readable(const FieldSpec& f) { return f.Start >= 1 && f.Length >= 0; }

// The league's positions, prepared once per run.
struct PositionTables {
    QByteArray offCodeList, defCodeList;
    // Trimmed Code and MapCode per row, and whether the row is an alias.
    QByteArray offCode[kUsedPositions], offMap[kUsedPositions], defCode[kUsedPositions], defMap[kUsedPositions];
    bool offAlias[kUsedPositions] = {}, defAlias[kUsedPositions] = {};

    PositionTables() {
        for (int k = 0; k < kUsedPositions; ++k) {
            const PositionRecord& o = League.OffPositions[k];
            const PositionRecord& d = League.DefPositions[k];
            offCodeList += "  ";
            offCodeList += o.Code.bytes();
            defCodeList += "  ";
            defCodeList += d.Code.bytes();
            offCode[k] = trimmedBytes(o.Code);
            offMap[k] = trimmedBytes(o.MapCode);
            offAlias[k] = o.Code != o.MapCode;
            defCode[k] = trimmedBytes(d.Code);
            defMap[k] = trimmedBytes(d.MapCode);
            defAlias[k] = d.Code != d.MapCode;
        }
    }

    // The position code of an eligibility column's position number.
    std::optional<FixedText<4>> byNumber(int n) const {
        if (n >= 1 && n <= kUsedPositions) return League.OffPositions[n - 1].Code;
        if (n >= 101 && n <= 100 + kUsedPositions) return League.DefPositions[n - 101].Code;
        return std::nullopt;
    }

    // Alias mapping of a code read from a file; a replaced code takes part
    // in the tests of the later rows.
    QByteArray mapAlias(QByteArray code) const {
        for (int k = 0; k < kUsedPositions; ++k) {
            if (offAlias[k] && code == offCode[k]) code = offMap[k];
            if (defAlias[k] && code == defCode[k]) code = defMap[k];
        }
        return code;
    }
};

// Team-code pairs, trimmed once per run.
struct TeamCodeTable {
    QByteArray from[kUsedTeamCodes];
    QByteArray to[kUsedTeamCodes];
    TeamCodeTable() {
        for (int r = 0; r < kUsedTeamCodes; ++r) {
            from[r] = trimmedBytes(toAnsi(League.TeamCodes[r][0]));
            to[r] = toAnsi(League.TeamCodes[r][1]);
        }
    }
    void convert(FixedText<4>& team) const {
        const Piece code = trimBlanks({team.data(), 4});
        for (int r = 0; r < kUsedTeamCodes; ++r) {
            if (samePiece(code, from[r])) {
                team.setBytes(to[r]);
                return;
            }
        }
    }
};

// Eligibility positions by ID: the code of the column that leads each record.
bool fillPositionsByEligibility(std::vector<FixedText<4>>& posById, const PositionTables& positions) {
    const QString path = eligibilityFilePath();
    if (!FileExists(path)) {
        missingFile(path);
        return false;
    }
    const auto records = readEligibilityFile(path);
    if (!records) {
        cannotRead(path);
        return false;
    }
    const auto& cols = DataFormat.EligibilityFormat.Positions;
    for (const EligibilityRecord& rec : *records) {
        int16_t maximum = 0;
        FixedText<4> code;
        for (int j = 0; j < 40; ++j) {
            const float v = rec.Values[j];
            if (!(v > static_cast<float>(maximum))) continue;
            // A column that names no position, or whose value does not fit
            // the running maximum, cannot lead.
            const auto rounded = toInt16(v);
            const auto named = positions.byNumber(cols[j].Play);
            if (!rounded || !named) continue;
            maximum = *rounded;
            code = *named;
        }
        if (const auto id = tableId(rec.idValue())) posById[static_cast<size_t>(*id)] = code;
    }
    return true;
}

enum class Mode { Plain, Merge, Subtract };

QString skippedText(const ImportOutcome& o) {
    const int total = o.skippedId + o.skippedUnits;
    QString t = QStringLiteral("File Import Complete!") + kCrLf + kCrLf + QString::number(total) +
                (total == 1 ? QStringLiteral(" line was") : QStringLiteral(" lines were")) +
                QStringLiteral(" not imported:");
    if (o.skippedId > 0)
        t += kCrLf + QString::number(o.skippedId) + QStringLiteral(" with a player ID outside 0 to 10000");
    if (o.skippedUnits > 0)
        t += kCrLf + QString::number(o.skippedUnits) + QStringLiteral(" with units outside -32768 to 32767");
    return t;
}

}  // namespace

bool importNameFits(const QString& fileName, ImportFileType type) {
    if (type == ImportFileType::Eligibility) return fileName.contains(QLatin1String("elig"));
    return fileName.contains(QLatin1String("def")) || fileName.contains(QLatin1String("off"));
}

QString dataFilesFolder() {
    if (!isPlainName(League.DataDirectory)) return QString();
    return leaguePath(QStringLiteral("\\Data Files"), League.DataDirectory);
}

ImportOutcome RunDataImport(const ImportRequest& req) {
    ImportOutcome out;
    const bool elig = req.type == ImportFileType::Eligibility;
    const bool std = req.type == ImportFileType::STD;

    // 1. The list and the names in it.
    QStringList names;
    for (const QString& path : req.files) names << QFileInfo(path).fileName();
    bool namesFit = !names.isEmpty();
    for (const QString& n : names) namesFit = namesFit && importNameFits(n, req.type);
    if (!namesFit) {
        fileNameError(QStringLiteral("Invalid import file name!"));
        return out;
    }

    // Every layout the list will use must have readable name and ID columns.
    std::vector<FileKind> kinds;
    for (const QString& n : names) {
        kinds.push_back(fileKind(n, std));
        const FieldSpec& name = elig ? DataFormat.EligibilityFormat.PlayerName : kinds.back().layout->PlayerName;
        const FieldSpec& id = elig ? DataFormat.EligibilityFormat.PlayerID : kinds.back().layout->PlayerID;
        if (!readable(name) || !readable(id)) {
            showMessage(QStringLiteral("The data format ") + DataFormat.LoadedDataFormat +
                            QStringLiteral(" has no Player Name or no Player ID column for the file") + kCrLf +
                            n + kCrLf + kCrLf + QStringLiteral("Nothing was imported."),
                        QStringLiteral("Data Error"), Icon::Exclamation, Buttons::Ok);
            return out;
        }
    }

    // 2. Code lists.
    const PositionTables positions;
    const TeamCodeTable teamCodes;

    // 3. Eligibility positions.
    std::vector<FixedText<4>> posById;
    if (DataFormat.PositionMethod == 1 && !elig) {
        posById.assign(kMaxId + 1, FixedText<4>());
        if (!fillPositionsByEligibility(posById, positions)) return out;
    }

    // 4. Output name and mode.
    const QString stdPath = playerFilePath(seasonToDatePeriodText());
    QString period;
    Mode mode = Mode::Plain;
    if (elig) {
        period = eligibilityPeriodText();
    } else if (!req.special) {
        if (req.weekItem >= League.NumWeeks) {
            period = seasonToDatePeriodText();
            if (req.type == ImportFileType::Weekly && FileExists(stdPath)) mode = Mode::Merge;
        } else {
            const int week = req.weekItem + 1;
            period = weekPeriodText(week);
            if (std && week >= 2) {
                if (!FileExists(stdPath)) {
                    missingFile(stdPath);
                    return out;
                }
                mode = Mode::Subtract;
            }
        }
    } else {
        // The name becomes part of a path; the eligibility file holds records
        // of another size and is written by the Eligibility import only.
        const QString name = req.specialName.trimmed();
        if (req.specialName.isEmpty() || !isPlainName(name) ||
            name.compare(eligibilityPeriodText(), Qt::CaseInsensitive) == 0) {
            fileNameError(QStringLiteral("Invalid Special Player File Name!"));
            return out;
        }
        period = name;
    }
    const QString outPath = playerFilePath(period);
    out.outputPath = outPath;

    // 5. Overwrite question. The old file is replaced only at the end.
    if (FileExists(outPath)) {
        const Answer a = showMessage(QStringLiteral("The file") + kCrLf + kCrLf + outPath + kCrLf + kCrLf +
                                         QStringLiteral("already exists.") + kCrLf + kCrLf +
                                         QStringLiteral("Do you want to overwrite?"),
                                     appTitle(), Icon::Question, Buttons::OkCancel);
        if (a != Answer::Ok) return out;
    }

    // 6. Start.
    screen().status(QStringLiteral("Creating ") + outPath + QStringLiteral("..."));
    ProcessEvents(1);
    BusyScope busy;

    QByteArray output;                 // the whole new file
    std::vector<int32_t> recById;      // record numbers by ID (merge, subtract)
    std::vector<PlayerRecord> stdRecords;
    qint64 nextFree = 1;
    if (mode == Mode::Merge) {
        const auto bytes = readWholeFile(outPath);
        if (!bytes) {
            cannotRead(outPath);
            return out;
        }
        output = *bytes;
        recById.assign(kMaxId + 1, 0);
        const qint64 count = recordCount(output.size(), kPlayerRecordSize);
        for (qint64 r = 1; r <= count; ++r) {
            const PlayerRecord rec = decodePlayerRecord(output.constData() + (r - 1) * kPlayerRecordSize);
            if (const auto id = tableId(rec.idValue())) recById[static_cast<size_t>(*id)] = static_cast<int32_t>(r);
        }
        nextFree = count + 1;
    } else if (mode == Mode::Subtract) {
        const auto recs = readPlayerFile(stdPath);
        if (!recs) {
            cannotRead(stdPath);
            return out;
        }
        stdRecords = *recs;
        recById.assign(kMaxId + 1, 0);
        for (size_t i = 0; i < stdRecords.size(); ++i)
            if (const auto id = tableId(stdRecords[i].idValue()))
                recById[static_cast<size_t>(*id)] = static_cast<int32_t>(i + 1);
    }

    auto writeAt = [&](qint64 number, const PlayerRecord& rec) {
        const qint64 end = number * kPlayerRecordSize;
        if (output.size() < end) output.resize(static_cast<int>(end));
        encodePlayerRecord(rec, output.data() + (number - 1) * kPlayerRecordSize);
    };

    // 7. Files.
    const int headerLines = DataFormat.HeaderLines;
    const EligibilityLayout& E = DataFormat.EligibilityFormat;
    char buffer[kEligibilityRecordSize];
    for (int f = 0; f < req.files.size(); ++f) {
        const auto bytes = readWholeFile(req.files[f]);
        if (!bytes) {
            cannotRead(req.files[f]);
            return out;
        }
        const FileKind& kind = kinds[static_cast<size_t>(f)];
        const std::vector<Piece> lines = splitLines(*bytes);
        // Which plays the innings rule converts in this file.
        bool inningsPlay[kUsedPlays] = {};
        for (int k = 0; k < kUsedPlays; ++k)
            inningsPlay[k] = kind.innings && trimmedBytes(ScoringRules.DefPlays[k].Code) == "IP";

        for (size_t li = headerLines > 0 ? static_cast<size_t>(headerLines) : 0; li < lines.size(); ++li) {
            const Piece line = lines[li];

            // 9. Eligibility line.
            if (elig) {
                EligibilityRecord rec;
                const Piece name = field(line, E.PlayerName);
                rec.Name.setBytes(name.data, name.size);
                const Piece id = field(line, E.PlayerID);
                rec.ID.setBytes(id.data, id.size);
                if (!tableId(rec.idValue())) { ++out.skippedId; continue; }
                if (E.ProTeam.Start >= 1) {
                    const Piece team = field(line, E.ProTeam);
                    rec.ProTeam.setBytes(team.data, team.size);
                }
                for (int j = 0; j < 40; ++j)
                    if (E.Positions[j].Start >= 1) rec.Values[j] = static_cast<float>(value(field(line, E.Positions[j])));
                encodeEligibilityRecord(rec, buffer);
                output.append(buffer, kEligibilityRecordSize);
                ++out.recordsWritten;
                continue;
            }

            // 8. Player line.
            const FileLayout& L = *kind.layout;
            PlayerRecord rec;
            const Piece name = field(line, L.PlayerName);
            rec.Name.setBytes(name.data, name.size);
            const Piece idText = field(line, L.PlayerID);
            rec.ID.setBytes(idText.data, idText.size);
            const auto id = tableId(rec.idValue());
            if (!id) { ++out.skippedId; continue; }

            if (L.ProTeam.Start >= 1) {
                const Piece team = field(line, L.ProTeam);
                rec.ProTeam.setBytes(team.data, team.size);
            }
            if (League.UseTeamCodeConversion) teamCodes.convert(rec.ProTeam);

            if (kind.hasFixed) {
                rec.Position.setBytes(kind.fixed);
            } else if (DataFormat.PositionMethod == 1) {
                rec.Position = posById[static_cast<size_t>(*id)];
            } else if (DataFormat.PositionMethod == 0) {
                if (L.Position.Start >= 1) {
                    Piece p = field(line, L.Position);
                    if (p.size > 4) p.size = 4;
                    p = trimBlanks(p);
                    const QByteArray code(p.data, p.size);
                    if ((kind.off && !positions.offCodeList.contains(code)) ||
                        (kind.def && !positions.defCodeList.contains(code))) {
                        ++out.skippedPosition;
                        continue;
                    }
                    rec.Position.setBytes(positions.mapAlias(code));
                }
            } else {
                rec.Position = kind.off ? "O" : "D";
            }

            if (L.Units.Start < 1) {
                rec.Units = 1;
            } else {
                const auto units = toInt16(value(field(line, L.Units)));
                if (!units) { ++out.skippedUnits; continue; }
                rec.Units = *units;
            }

            for (int m = 0; m < kUsedPlays; ++m) {
                const FieldSpec& spec = L.Plays[m];
                const int k = spec.Play - 1;
                if (k < 0 || k >= kUsedPlays) continue;
                float v = static_cast<float>(value(field(line, spec)));
                if (inningsPlay[k]) v = static_cast<float>(v + (v - std::floor(v)) * 2.5);
                rec.Stats[k] = rec.Stats[k] + v;
            }

            // 10. Storing the line.
            if (mode == Mode::Subtract) {
                const int32_t r = recById[static_cast<size_t>(*id)];
                if (r > 0) {
                    const PlayerRecord& stored = stdRecords[static_cast<size_t>(r - 1)];
                    const auto units = sumUnits(rec.Units, -stored.Units);
                    if (!units) { ++out.skippedUnits; continue; }
                    for (int k = 0; k < kUsedPlays; ++k) rec.Stats[k] = rec.Stats[k] - stored.Stats[k];
                    rec.Units = *units;
                }
            }
            if (mode == Mode::Merge) {
                const int32_t r = recById[static_cast<size_t>(*id)];
                if (r <= 0) {
                    writeAt(nextFree++, rec);
                } else {
                    PlayerRecord stored = decodePlayerRecord(output.constData() + (r - 1) * kPlayerRecordSize);
                    const auto units = sumUnits(stored.Units, rec.Units);
                    if (!units) { ++out.skippedUnits; continue; }
                    for (int k = 0; k < kUsedPlays; ++k) stored.Stats[k] = stored.Stats[k] + rec.Stats[k];
                    stored.Units = *units;
                    writeAt(r, stored);
                }
            } else {
                encodePlayerRecord(rec, buffer);
                output.append(buffer, kPlayerRecordSize);
            }
            ++out.recordsWritten;
        }
    }

    // 11. End: the new file replaces the old one in one step.
    QString why;
    if (!saveWholeFile(outPath, output, &why)) {
        screen().status(League.LeagueName);
        showMessage(QStringLiteral("Cannot write the file") + kCrLf + outPath + kCrLf + why + kCrLf + kCrLf +
                        QStringLiteral("Nothing was imported."),
                    QStringLiteral("File Error"), Icon::Exclamation, Buttons::Ok);
        return out;
    }
    out.completed = true;
    screen().status(QStringLiteral("File Import Complete!"));
    if (out.skippedId + out.skippedUnits > 0)
        showMessage(skippedText(out), appTitle(), Icon::Exclamation, Buttons::Ok);
    return out;
}
