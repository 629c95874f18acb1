#include "configuration/DataFormatForm.h"

#include "configuration/EditorFiles.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {

const QString kFolder = QStringLiteral("\\Data Format");
const QString kWhat = QStringLiteral("Data Format File");

QString num(int v) { return QString::number(v); }

// A fixed position as stored: blanks removed at both ends, then exactly 4 characters.
QString fixedFour(const QString& text) { return text.trimmed().leftJustified(4, QLatin1Char(' '), true); }

const char* const kLayoutColumns[3] = {"Start", "Length", "Play"};
const char* const kEligibilityColumns[3] = {"Start", "Length", "Position"};

QString layoutValueName(int layout, int row, int col) {
    return QStringLiteral("%1 of row %2 of %3")
        .arg(QString::fromLatin1(kLayoutColumns[col]))
        .arg(row + 1)
        .arg(layoutCaption(layout));
}

QString eligibilityValueName(int row, int col) {
    return QStringLiteral("%1 of row %2 of Eligibility").arg(QString::fromLatin1(kEligibilityColumns[col])).arg(row + 1);
}

// The field behind value `index` (from 0, in file order) of the texts Save
// writes for `form`.
QString savedValueName(const DataFormatForm& form, int index) {
    constexpr int layoutValues = kLayouts * kLayoutRows * 3;
    if (index < layoutValues) return layoutValueName(index / (kLayoutRows * 3), index % (kLayoutRows * 3) / 3, index % 3);
    const int e = index - layoutValues;
    if (e < kEligibilityRows * 3) {
        const int row = e / 3, col = e % 3;
        QString name = eligibilityValueName(row, col);
        if (col == 2 && form.eligibility[row][3].trimmed() == QLatin1String("D"))
            name += QStringLiteral(" (saved with 100 added for \"D\")");
        return name;
    }
    return index == layoutValues + kEligibilityRows * 3 ? QStringLiteral("The position method")
                                                        : QStringLiteral("Header lines");
}

}  // namespace

QString layoutCaption(int layout) {
    static const char* const captions[kLayouts] = {"Weekly Off 1", "Weekly Def 1", "STD Off 1",   "STD Def 1",
                                                   "Weekly Off 2", "Weekly Def 2", "STD Off 2", "STD Def 2"};
    return QString::fromLatin1(captions[layout]);
}

DataFormatForm dataFormatFormFromModel(const DataFormatRecord& model) {
    DataFormatRecord d = model;
    DataFormatForm f;
    f.fileFormat = d.LoadedDataFormat;
    const auto layouts = layoutsInFileOrder(d);
    for (int l = 0; l < kLayouts; ++l) {
        const auto rows = layoutRows(*layouts[l]);
        for (int r = 0; r < kLayoutRows; ++r) {
            const FieldSpec& s = *rows[r];
            // the five fields always show; a play only where it has a start
            if (r < 5 || s.Start != 0) f.layouts[l][r] = {num(s.Start), num(s.Length), num(s.Play)};
        }
    }
    const auto rows = eligibilityRows(d.EligibilityFormat);
    for (int r = 0; r < kEligibilityRows; ++r) {
        const FieldSpec& s = *rows[r];
        if (r < kFirstPositionRow) {
            if (s.Start > 0) f.eligibility[r] = {num(s.Start), num(s.Length), num(s.Play), QString()};
        } else if (s.Start != 0) {
            const bool defense = s.Play > 100;
            f.eligibility[r] = {num(s.Start), num(s.Length), num(defense ? s.Play - 100 : s.Play),
                                defense ? QStringLiteral("D") : QStringLiteral("O")};
        }
    }
    f.headerLines = num(d.HeaderLines);
    f.positionMethod = d.PositionMethod >= 0 && d.PositionMethod <= 2 ? d.PositionMethod : -1;
    for (int i = 0; i < 4; ++i) f.fixedPositions[i] = d.FixedPositions[i];
    return f;
}

bool loadDataFormatForm(const std::optional<QString>& selected, DataFormatForm& form) {
    const QString missing = QStringLiteral("Cannot Find Data Format File");
    if (!selected) {
        editorMissingFile(missing, QString());
        return false;
    }
    form.fileFormat = *selected;
    const QString name = form.fileFormat.trimmed();
    if (name.isEmpty()) {
        editorMissingFile(missing, QString());
        return false;
    }
    const QString path = editorFilePath(kFolder, name);
    if (!isPlainName(name) || !FileExists(path)) {
        editorMissingFile(missing, path);
        return false;
    }
    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Loading Data Format File..."));
    const auto done = [&busy] {
        busy.reset();
        screen().status(League.LeagueName);
    };
    const auto bytes = readEditorFile(kWhat, path);
    if (!bytes) {
        done();
        return false;
    }
    QString why;
    const auto d = parseDataFormatTexts(*bytes, &why);
    if (!d) {
        done();
        editorDamagedFile(kWhat, path, why);
        return false;
    }
    for (int l = 0; l < kLayouts; ++l)
        for (int r = 0; r < kLayoutRows; ++r) {
            const SpecTexts& s = d->layouts[l][r];
            form.layouts[l][r] = {s.start, s.length, s.play};
        }
    for (int r = 0; r < kEligibilityRows; ++r) {
        const SpecTexts& s = d->eligibility[r];
        auto& cells = form.eligibility[r];
        cells[0] = s.start;
        cells[1] = s.length;
        cells[2] = s.play;
        if (r < kFirstPositionRow) continue;   // their O/D cells stay as they were
        if (leadingValue(s.start) == 0) {
            cells[3].clear();
        } else if (leadingValue(s.play) > 100) {
            cells[2] = formatNumber(leadingValue(s.play) - 100);
            cells[3] = QStringLiteral("D");
        } else {
            cells[3] = QStringLiteral("O");
        }
    }
    // a method outside 0 to 2 selects none of the three options
    const double method = leadingValue(d->positionMethod);
    form.positionMethod = method == 0 || method == 1 || method == 2 ? static_cast<int>(method) : -1;
    form.headerLines = d->headerLines;
    form.fixedPositions = d->fixedPositions;
    done();
    return true;
}

DataFormatTexts dataFormatTextsFromForm(DataFormatForm& form) {
    DataFormatTexts d;
    for (int l = 0; l < kLayouts; ++l)
        for (int r = 0; r < kLayoutRows; ++r) {
            const auto& c = form.layouts[l][r];
            d.layouts[l][r] = {c[0], c[1], c[2]};
        }
    for (int r = 0; r < kEligibilityRows; ++r) {
        auto& c = form.eligibility[r];
        // a defensive row holds its position number plus 100 in the file
        const bool defense = c[3].trimmed() == QLatin1String("D");
        if (defense) {
            const double number = leadingValue(c[2]) + 100;
            d.eligibility[r] = {c[0], c[1], formatNumber(number)};
            c[2] = formatNumber(number - 100);
        } else {
            d.eligibility[r] = {c[0], c[1], c[2]};
        }
    }
    // Exactly one method is always written: the file cannot be read back without it.
    d.positionMethod = QString::number(form.positionMethod >= 0 && form.positionMethod <= 2 ? form.positionMethod : 0);
    d.headerLines = form.headerLines;
    for (int i = 0; i < 4; ++i) d.fixedPositions[i] = fixedFour(form.fixedPositions[i]);
    return d;
}

bool saveDataFormatForm(DataFormatForm& form) {
    if (!checkEditorName(form.fileFormat, QStringLiteral("Invalid File Format Name!"),
                         QStringLiteral("a data format file name")))
        return false;
    DataFormatForm after = form;
    const DataFormatTexts texts = dataFormatTextsFromForm(after);
    // A file that loading it would refuse is not written: the league would
    // keep its old layouts without a word.
    DataFormatRecord loaded;
    int refused = 0;
    if (!dataFormatFromTexts(texts, loaded, &refused)) {
        editorInt16Refused(savedValueName(form, refused));
        return false;
    }
    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Saving Data Format File..."));
    const bool ok = saveEditorFile(kWhat, editorFilePath(kFolder, form.fileFormat), formatDataFormatTexts(texts));
    if (ok) form = after;
    busy.reset();
    screen().status(League.LeagueName);
    return ok;
}

bool applyDataFormatForm(const DataFormatForm& f, DataFormatRecord& out) {
    DataFormatRecord d = out;
    const auto number = [](const QString& text, const QString& field) { return editorInt16(leadingValue(text), field); };
    const auto layouts = layoutsInFileOrder(d);
    for (int l = 0; l < kLayouts; ++l) {
        const auto rows = layoutRows(*layouts[l]);
        for (int r = 0; r < kLayoutRows; ++r) {
            int16_t* fields[3] = {&rows[r]->Start, &rows[r]->Length, &rows[r]->Play};
            for (int c = 0; c < 3; ++c) {
                const auto v = number(f.layouts[l][r][c], layoutValueName(l, r, c));
                if (!v) return false;
                *fields[c] = *v;
            }
        }
    }
    const auto rows = eligibilityRows(d.EligibilityFormat);
    for (int r = 0; r < kEligibilityRows; ++r) {
        const auto& c = f.eligibility[r];
        int16_t* fields[3] = {&rows[r]->Start, &rows[r]->Length, &rows[r]->Play};
        for (int k = 0; k < 3; ++k) {
            double value = leadingValue(c[k]);
            // OK takes only an exact "D" as defense (Save also a blank-padded one)
            if (k == 2 && r >= kFirstPositionRow && c[3] == QLatin1String("D")) value += 100;
            const auto v = editorInt16(value, eligibilityValueName(r, k));
            if (!v) return false;
            *fields[k] = *v;
        }
    }
    if (f.positionMethod >= 0 && f.positionMethod <= 2) d.PositionMethod = static_cast<int16_t>(f.positionMethod);
    const auto header = number(f.headerLines, QStringLiteral("Header lines"));
    if (!header) return false;
    d.HeaderLines = *header;
    for (int i = 0; i < 4; ++i) d.FixedPositions[i] = fixedFour(f.fixedPositions[i]);
    d.LoadedDataFormat = f.fileFormat;
    out = d;
    return true;
}
