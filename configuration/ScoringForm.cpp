#include "configuration/ScoringForm.h"

#include <cmath>

#include "configuration/EditorFiles.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Screen.h"

namespace {
const QString kFolder = QStringLiteral("\\Scoring");
const QString kWhat = QStringLiteral("Scoring File");
QString valueText(float v) { return v == 0 ? QString() : formatSingle(v); }

// Every number of the form goes into a single-precision field, where a value
// beyond its range becomes infinite and scores every play it counts as
// infinite points. The first such value is named, and nothing is taken.
bool numbersFitSingle(const ScoringTexts& t) {
    const auto fits = [](const QString& text, const QString& field) {
        if (toSingle(leadingValue(text))) return true;
        showMessage(field + QStringLiteral(" must be a number from -3.4E+38 to 3.4E+38."), appTitle(),
                    Icon::Exclamation, Buttons::Ok);
        return false;
    };
    const std::pair<const std::array<PlayTexts, kUsedPlays>*, const char*> sides[] = {{&t.offPlays, "offensive"},
                                                                                      {&t.defPlays, "defensive"}};
    for (const auto& [plays, side] : sides)
        for (int k = 0; k < kUsedPlays; ++k)
            if (!fits((*plays)[k].value,
                      QStringLiteral("The Value of %1 play row %2").arg(QString::fromLatin1(side)).arg(k + 1)))
                return false;
    return fits(t.offBench, QStringLiteral("The offensive Bench Factor")) &&
           fits(t.defBench, QStringLiteral("The defensive Bench Factor"));
}
}  // namespace

ScoringForm scoringFormFromRules(const ScoringRecord& r) {
    ScoringForm f;
    f.scoringFile = r.LoadedScoringFile;
    ScoringTexts& t = f.texts;
    t.offUnitName = r.OffUnitName;
    t.offUnitCode = r.OffUnitCode;
    t.defUnitName = r.DefUnitName;
    t.defUnitCode = r.DefUnitCode;
    for (int k = 0; k < kUsedPlays; ++k) {
        t.offPlays[k] = {r.OffPlays[k].Name.str(), r.OffPlays[k].Code.str(), valueText(r.OffPlays[k].Value)};
        t.defPlays[k] = {r.DefPlays[k].Name.str(), r.DefPlays[k].Code.str(), valueText(r.DefPlays[k].Value)};
    }
    t.inningsPitchedRule = r.InningsPitchedRule;
    t.hasBenchFactors = true;
    t.offBench = formatSingle(r.OffBenchFactor);
    t.defBench = formatSingle(r.DefBenchFactor);
    return f;
}

bool loadScoringForm(const std::optional<QString>& selected, ScoringForm& form) {
    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Loading Scoring File..."));
    const auto done = [&busy] {
        busy.reset();
        screen().status(League.LeagueName);
    };
    if (!selected) {
        done();
        editorMissingFile(QStringLiteral("Cannot Find Scoring File"), QString());
        return false;
    }
    form.scoringFile = *selected;
    const QString name = form.scoringFile.trimmed();
    const QString path = name.isEmpty() ? QString() : editorFilePath(kFolder, name);
    if (name.isEmpty() || !isPlainName(name) || !FileExists(path)) {
        done();
        editorMissingFile(QStringLiteral("Cannot Find Scoring File"), path);
        return false;
    }
    const auto bytes = readEditorFile(kWhat, path);
    if (!bytes) {
        done();
        return false;
    }
    QString why;
    const auto texts = parseScoringTexts(*bytes, &why);
    if (!texts) {
        done();
        editorDamagedFile(kWhat, path, why);
        return false;
    }
    form.texts = *texts;
    done();
    return true;
}

bool saveScoringForm(const ScoringForm& form) {
    if (!checkEditorName(form.scoringFile, QStringLiteral("Scoring File Must Have a Name!"),
                         QStringLiteral("a scoring file name")))
        return false;
    // the league loading the file would take the value as it is written
    if (!numbersFitSingle(form.texts)) return false;
    std::optional<BusyScope> busy;
    busy.emplace();
    screen().status(QStringLiteral("Saving Scoring File..."));
    const QString path = editorFilePath(kFolder, form.scoringFile);
    const bool ok = saveEditorFile(kWhat, path, formatScoringTexts(form.texts));
    busy.reset();
    screen().status(League.LeagueName);
    return ok;
}

bool applyScoringForm(const ScoringForm& form, ScoringRecord& rules) {
    if (!numbersFitSingle(form.texts)) return false;
    rules.LoadedScoringFile = form.scoringFile;
    ScoringTexts t = form.texts;
    t.hasBenchFactors = true;   // the boxes always stand for both factors
    scoringFromTexts(t, rules);
    return true;
}
