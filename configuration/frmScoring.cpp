#include "configuration/frmScoring.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "configuration/gui/TypedGrid.h"
#include "core/Model.h"

frmScoring::frmScoring(QWidget* parent) : EditorDialog(parent) {
    setEditorWindow(this, QStringLiteral("frmScoring"), QStringLiteral("League Scoring"), 5655, 4845);

    SSTab1 = editorTabs(this,
                        {QStringLiteral("General "), QStringLiteral("Offensive Plays "),
                         QStringLiteral("Defensive Plays ")},
                        120, 240, 5415, 3975);
    QWidget* general = SSTab1->widget(0);
    QWidget* offense = SSTab1->widget(1);
    QWidget* defense = SSTab1->widget(2);

    editorOkCancel(this, cmdOK, 3000, 4320, 4320, [this](int i) { cmdOK_Click(i); });
    Image1 = editorPicture(this, 240, 4320, 375, 375);

    const double s = kTabStrip;
    editorLabel(general, "Label3", QStringLiteral("Scoring File:"), 240, 540 - s, 1095, 255);
    txtScoringFile = editorBox(general, "txtScoringFile", 240, 780 - s, 1695, 285);
    // The caption ends where its list begins (its design place runs into the
    // list's top in this system's font).
    editorLabel(general, "Label2", QStringLiteral("Available Scoring Files:"), 240, 1380 - 255 - s, 1935, 255);
    flbScoringFiles = editorFileList(general, "flbScoringFiles", 240, 1380 - s, 1695, 1260);
    cmdLoadScoring = editorButton(general, QStringLiteral("cmdLoadScoring"), QStringLiteral("Load Scoring File"), 240,
                                  2880 - s, 1695, 375);
    cmdSaveScoring = editorButton(general, QStringLiteral("cmdSaveScoring"), QStringLiteral("Save Scoring File"), 240,
                                  3360 - s, 1695, 375);
    editorLabel(general, "Label1", QStringLiteral("Offensive Unit:"), 2160, 900 - s, 1215, 255);
    txtOffUnitName = editorBox(general, "txtOffUnitName", 3480, 900 - s, 1695, 285);
    editorLabel(general, "Label4", QStringLiteral("Offensive Unit Code:"), 2160, 1440 - s, 1815, 255);
    txtOffUnitCode = editorBox(general, "txtOffUnitCode", 4680, 1440 - s, 495, 285);
    editorLabel(general, "Label5", QStringLiteral("Defensive Unit:"), 2160, 2040 - s, 1215, 255);
    txtDefUnitName = editorBox(general, "txtDefUnitName", 3480, 2040 - s, 1695, 285);
    editorLabel(general, "Label6", QStringLiteral("Defensive Unit Code:"), 2160, 2520 - s, 1815, 255);
    txtDefUnitCode = editorBox(general, "txtDefUnitCode", 4680, 2520 - s, 495, 285);
    // Left of its design place, right beside the buttons, so that its caption
    // ends within the tab.
    chkIP = editorCheck(general, "chkIP", QStringLiteral("  Innings Pitched \"1/3 per 1/10\" Rule"), 1965, 3240 - s,
                        3270, 255);

    const QStringList headings{QStringLiteral("Play Description"), QStringLiteral("Code"), QStringLiteral("Value")};
    grdOffPlays = editorGrid(offense, "grdOffPlays", kUsedPlays + 1, 3, headings, 360, 600 - s, 4695, 2655);
    grdDefPlays = editorGrid(defense, "grdDefPlays", kUsedPlays + 1, 3, headings, 360, 600 - s, 4695, 2655);
    for (TypedGrid* g : {grdOffPlays, grdDefPlays}) fitWholeRows(g);
    editorLabel(offense, "Label7", QStringLiteral("Bench Factor:"), 360, 3480 - s, 1095, 255);
    txtOffBench = editorBox(offense, "txtOffBench", 1560, 3480 - s, 735, 285);
    editorLabel(defense, "Label8", QStringLiteral("Bench Factor:"), 360, 3480 - s, 1095, 255);
    txtDefBench = editorBox(defense, "txtDefBench", 1560, 3480 - s, 735, 285);

    connect(cmdLoadScoring, &QPushButton::clicked, this, [this] { cmdLoadScoring_Click(); });
    connect(cmdSaveScoring, &QPushButton::clicked, this, [this] { cmdSaveScoring_Click(); });
    connect(flbScoringFiles, &QListWidget::itemDoubleClicked, this, [this] { flbScoringFiles_DblClick(); });
    Form_Load();
}

void frmScoring::Form_Load() {
    fillFileList(flbScoringFiles, QStringLiteral("\\Scoring"));
    for (TypedGrid* g : {grdOffPlays, grdDefPlays}) setColWidths(g, {2900, 750, 750});
    showForm(scoringFormFromRules(ScoringRules));
    SSTab1->setCurrentIndex(2);
}

ScoringForm frmScoring::readForm() const {
    ScoringForm f;
    f.scoringFile = txtScoringFile->text();
    ScoringTexts& t = f.texts;
    t.offUnitName = txtOffUnitName->text();
    t.offUnitCode = txtOffUnitCode->text();
    t.defUnitName = txtDefUnitName->text();
    t.defUnitCode = txtDefUnitCode->text();
    for (int k = 0; k < kUsedPlays; ++k) {
        const std::pair<const TypedGrid*, PlayTexts*> rows[] = {{grdOffPlays, &t.offPlays[k]},
                                                                {grdDefPlays, &t.defPlays[k]}};
        for (const auto& [grid, play] : rows)
            *play = {grid->cellText(k + 1, 0), grid->cellText(k + 1, 1), grid->cellText(k + 1, 2)};
    }
    t.inningsPitchedRule = chkIP->isChecked();
    t.hasBenchFactors = true;
    t.offBench = txtOffBench->text();
    t.defBench = txtDefBench->text();
    return f;
}

void frmScoring::showForm(const ScoringForm& f) {
    txtScoringFile->setText(f.scoringFile);
    const ScoringTexts& t = f.texts;
    txtOffUnitName->setText(t.offUnitName);
    txtOffUnitCode->setText(t.offUnitCode);
    txtDefUnitName->setText(t.defUnitName);
    txtDefUnitCode->setText(t.defUnitCode);
    for (int k = 0; k < kUsedPlays; ++k) {
        const std::pair<TypedGrid*, const PlayTexts*> rows[] = {{grdOffPlays, &t.offPlays[k]},
                                                                {grdDefPlays, &t.defPlays[k]}};
        for (const auto& [grid, play] : rows) {
            grid->setCellText(k + 1, 0, play->name);
            grid->setCellText(k + 1, 1, play->code);
            grid->setCellText(k + 1, 2, play->value);
        }
    }
    chkIP->setChecked(t.inningsPitchedRule);
    txtOffBench->setText(t.offBench);
    txtDefBench->setText(t.defBench);
}

void frmScoring::cmdOK_Click(int Index) {
    if (Index == 0) {
        // a refused number leaves the dialog open and the rules as they were
        if (applyScoringForm(readForm(), ScoringRules)) accept();
    } else {
        reject();
    }
}

void frmScoring::cmdLoadScoring_Click() {
    ScoringForm f = readForm();
    loadScoringForm(selectedName(flbScoringFiles), f);
    showForm(f);
}

void frmScoring::cmdSaveScoring_Click() { saveScoringForm(readForm()); }

void frmScoring::flbScoringFiles_DblClick() {
    copySelectedName(flbScoringFiles, txtScoringFile);
    cmdLoadScoring_Click();
}
