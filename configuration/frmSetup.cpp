#include "configuration/frmSetup.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "configuration/frmDataFormat.h"
#include "configuration/frmScoring.h"
#include "configuration/gui/TypedGrid.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"

namespace {
constexpr double kRightColumn = 2640;

// A box whose background shows that it is filled from the list below it.
void greyBackground(QLineEdit* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    box->setPalette(p);
}
}  // namespace

frmSetup::frmSetup(QWidget* parent) : EditorDialog(parent) {
    setEditorWindow(this, QStringLiteral("frmSetup"), QStringLiteral("League Setup"), 6525, 4785);

    SSTab1 = editorTabs(this,
                        {QStringLiteral("General "), QStringLiteral("Teams "), QStringLiteral("Offense "),
                         QStringLiteral("Defense "), QStringLiteral("Scoring "), QStringLiteral("Data Files"),
                         QStringLiteral("Team Codes")},
                        120, 240, 6255, 3975);
    QWidget* pages[7];
    for (int i = 0; i < 7; ++i) pages[i] = SSTab1->widget(i);

    editorOkCancel(this, cmdOK, 3840, 5160, 4320, [this](int i) { cmdOK_Click(i); });
    Image1 = editorPicture(this, 240, 4320, 375, 375);

    const double s = kTabStrip;
    QWidget* general = pages[0];
    editorLabel(general, "Label1", QStringLiteral("League Name:"), 360, 420 - s, 1095, 255);
    txtLeagueName = editorBox(general, "txtLeagueName", 360, 660 - s, 5295, 285);
    editorLabel(general, "Label5", QStringLiteral("League ID:"), 360, 1020 - s, 975, 255);
    txtLeagueID = editorBox(general, "txtLeagueID", 360, 1260 - s, 1695, 285);
    editorLabel(general, "Label22", QStringLiteral("Available Setup Files:"), 360, 1620 - s, 1695, 255);
    flbSetupFiles = editorFileList(general, "flbSetupFiles", 360, 1860 - s, 1695, 675);
    cmdLoadSetup = editorButton(general, QStringLiteral("cmdLoadSetup"), QStringLiteral("Load Setup"), 360, 2760 - s,
                                1695, 375);
    cmdSaveSetup = editorButton(general, QStringLiteral("cmdSaveSetup"), QStringLiteral("Save Setup"), 360, 3300 - s,
                                1695, 375);
    // The captions of the number boxes and the check boxes below them stand
    // somewhat left of their design place, so that "Maximum on Injured
    // Reserve:" ends before its box in this system's font.
    editorLabel(general, "Label12", QStringLiteral("Team Roster Size:"), kRightColumn, 1320 - s, 1455, 255);
    txtNumPlayers = editorBox(general, "txtNumPlayers", 5160, 1260 - s, 495, 285);
    editorLabel(general, "Label13", QStringLiteral("# Active Players:"), kRightColumn, 1620 - s, 1455, 255);
    txtNumActivePlayers = editorBox(general, "txtNumActivePlayers", 5160, 1620 - s, 495, 285);
    editorLabel(general, "Label4", QStringLiteral("Number of Weeks in Season:"), kRightColumn, 1980 - s, 2175, 255);
    txtNumWeeks = editorBox(general, "txtNumWeeks", 5160, 1980 - s, 495, 285);
    editorLabel(general, "Label14", QStringLiteral("Maximum on Injured Reserve:"), kRightColumn, 2340 - s, 2295, 255);
    txtNumIR = editorBox(general, "txtNumIR", 5160, 2340 - s, 495, 285);
    chkHeadToHead = editorCheck(general, "chkHeadToHead", QStringLiteral("Head-To-Head Competition Enabled"),
                                kRightColumn, 2880 - s, 3135, 255);
    chkDefaultSetup = editorCheck(general, "chkDefaultSetup", QStringLiteral("Save as default setup"), kRightColumn,
                                  3360 - s, 2055, 255);

    grdTeams = editorGrid(pages[1], "grdTeams", kMaxTeams + 1, 3,
                          {QString(), QStringLiteral("Team Name"), QStringLiteral("Manager")}, 360, 600 - s, 5535,
                          3135);
    const QStringList positionHeadings{QStringLiteral("Position Description"), QStringLiteral("Code"),
                                       QStringLiteral("Maximum")};
    grdOffense = editorGrid(pages[2], "grdOffense", kUsedPositions + 1, 3, positionHeadings, 360, 600 - s, 5535, 3135);
    grdDefense = editorGrid(pages[3], "grdDefense", kUsedPositions + 1, 3, positionHeadings, 360, 600 - s, 5535, 3135);

    QWidget* scoring = pages[4];
    editorLabel(scoring, "Label21", QStringLiteral("Scoring File:"), 720, 720 - s, 1095, 255);
    txtScoringFile = editorBox(scoring, "txtScoringFile", 720, 960 - s, 1815, 285);
    greyBackground(txtScoringFile);
    cmdViewScoring = editorButton(scoring, QStringLiteral("cmdViewScoring"), QStringLiteral("View Scoring File..."),
                                  3240, 960 - s, 2055, 375);
    editorLabel(scoring, "Label20", QStringLiteral("Available Scoring Files:"), 720, 1560 - s, 1935, 255);
    flbScoringFiles = editorFileList(scoring, "flbScoringFiles", 720, 1800 - s, 1815, 1650);

    QWidget* data = pages[5];
    editorLabel(data, "Label7", QStringLiteral("Data File Directory:"), 480, 600 - s, 1575, 255);
    txtDataDirectory = editorBox(data, "txtDataDirectory", 480, 840 - s, 2415, 285);
    editorLabel(data, "Label8", QStringLiteral("Select Data Directory:"), 480, 1320 - s, 1935, 255);
    List1 = editorFileList(data, "List1", 480, 1560 - s, 2415, 1815);
    editorLabel(data, "Label6", QStringLiteral("File Format:"), 3360, 600 - s, 1095, 255);
    txtFileFormat = editorBox(data, "txtFileFormat", 3360, 840 - s, 2175, 285);
    greyBackground(txtFileFormat);
    editorLabel(data, "Label2", QStringLiteral("Available File Formats:"), 3360, 1320 - s, 1935, 255);
    flbFileFormats = editorFileList(data, "flbFileFormats", 3360, 1560 - s, 2175, 1260);
    cmdViewFormats = editorButton(data, QStringLiteral("cmdViewFormats"), QStringLiteral("View File Format..."), 3360,
                                  3120 - s, 2175, 375);

    QWidget* codes = pages[6];
    Check1 = editorCheck(codes, "Check1", QStringLiteral("Use Team Code Conversion"), 600, 480 - s, 3675, 495);
    grdTeamNames = editorGrid(codes, "grdTeamNames", kUsedTeamCodes + 1, 2,
                              {QStringLiteral("Data Code"), QStringLiteral("KVR Code")}, 600, 1080 - s, 2295, 2295);

    connect(cmdLoadSetup, &QPushButton::clicked, this, [this] { cmdLoadSetup_Click(); });
    connect(cmdSaveSetup, &QPushButton::clicked, this, [this] { cmdSaveSetup_Click(); });
    connect(cmdViewScoring, &QPushButton::clicked, this, [this] { cmdViewScoring_Click(); });
    connect(cmdViewFormats, &QPushButton::clicked, this, [this] { cmdViewFormats_Click(); });
    connect(flbSetupFiles, &QListWidget::itemClicked, this, [this] { flbSetupFiles_Click(); });
    connect(flbSetupFiles, &QListWidget::itemDoubleClicked, this, [this] { flbSetupFiles_DblClick(); });
    connect(flbScoringFiles, &QListWidget::itemDoubleClicked, this, [this] { flbScoringFiles_DblClick(); });
    connect(flbFileFormats, &QListWidget::itemClicked, this, [this] { flbFileFormats_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    Form_Load();
}

void frmSetup::Form_Load() {
    List1->clear();
    const QDir data(appPath(QStringLiteral("\\Data Files")));
    List1->addItems(data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
    fillFileList(flbSetupFiles, QStringLiteral("\\Leagues\\Setup"));
    fillFileList(flbScoringFiles, QStringLiteral("\\Scoring"));
    fillFileList(flbFileFormats, QStringLiteral("\\Data Format"));

    grdTeams->setFixedCols(1);
    const double teamsWidth = 5535;
    setColWidths(grdTeams, {500, 2400, teamsWidth - 3225});
    for (int r = 1; r <= kMaxTeams; ++r) grdTeams->setCellText(r, 0, QString::number(r));
    for (TypedGrid* g : {grdOffense, grdDefense}) {
        setColWidths(g, {5535 - 1825, 750, 750});
        fitColumnToHeading(g, 2, 0);   // "Maximum"
    }
    const double codeWidth = qRound((2295 - 100) / 2.0);
    setColWidths(grdTeamNames, {codeWidth, codeWidth});

    showForm(setupFormFromModel());
    chkDefaultSetup->setChecked(false);
    SSTab1->setCurrentIndex(0);
}

SetupForm frmSetup::readForm() const {
    SetupForm f;
    f.leagueName = txtLeagueName->text();
    f.leagueId = txtLeagueID->text();
    f.numPlayers = txtNumPlayers->text();
    f.numActivePlayers = txtNumActivePlayers->text();
    f.numWeeks = txtNumWeeks->text();
    f.numIR = txtNumIR->text();
    for (int r = 0; r < kMaxTeams; ++r) f.teams[r] = {grdTeams->cellText(r + 1, 1), grdTeams->cellText(r + 1, 2)};
    const std::pair<const TypedGrid*, std::array<SetupPositionTexts, kUsedPositions>*> grids[] = {
        {grdOffense, &f.offense}, {grdDefense, &f.defense}};
    for (const auto& [grid, rows] : grids)
        for (int r = 0; r < kUsedPositions; ++r)
            (*rows)[r] = {grid->cellText(r + 1, 0), grid->cellText(r + 1, 1), grid->cellText(r + 1, 2)};
    f.scoringFile = txtScoringFile->text();
    f.dataDirectory = txtDataDirectory->text();
    f.fileFormat = txtFileFormat->text();
    f.headToHead = chkHeadToHead->isChecked();
    f.teamCodeConversion = Check1->isChecked();
    for (int i = 0; i < kUsedTeamCodes; ++i)
        f.teamCodes[i] = {grdTeamNames->cellText(i + 1, 0), grdTeamNames->cellText(i + 1, 1)};
    return f;
}

void frmSetup::showForm(const SetupForm& f) {
    txtLeagueName->setText(f.leagueName);
    txtLeagueID->setText(f.leagueId);
    txtNumPlayers->setText(f.numPlayers);
    txtNumActivePlayers->setText(f.numActivePlayers);
    txtNumWeeks->setText(f.numWeeks);
    txtNumIR->setText(f.numIR);
    for (int r = 0; r < kMaxTeams; ++r) {
        grdTeams->setCellText(r + 1, 1, f.teams[r].first);
        grdTeams->setCellText(r + 1, 2, f.teams[r].second);
    }
    const std::pair<TypedGrid*, const std::array<SetupPositionTexts, kUsedPositions>*> grids[] = {
        {grdOffense, &f.offense}, {grdDefense, &f.defense}};
    for (const auto& [grid, rows] : grids)
        for (int r = 0; r < kUsedPositions; ++r) {
            grid->setCellText(r + 1, 0, (*rows)[r].description);
            grid->setCellText(r + 1, 1, (*rows)[r].code);
            grid->setCellText(r + 1, 2, (*rows)[r].maximum);
        }
    txtDataDirectory->setText(f.dataDirectory);
    txtScoringFile->setText(f.scoringFile);
    txtFileFormat->setText(f.fileFormat);
    chkHeadToHead->setChecked(f.headToHead);
    Check1->setChecked(f.teamCodeConversion);
    for (int i = 0; i < kUsedTeamCodes; ++i) {
        grdTeamNames->setCellText(i + 1, 0, f.teamCodes[i].first);
        grdTeamNames->setCellText(i + 1, 1, f.teamCodes[i].second);
    }
}

void frmSetup::cmdOK_Click(int Index) {
    if (Index != 0) {
        reject();
        return;
    }
    // a refused number leaves the dialog open and the model as it was
    if (applySetupForm(readForm())) accept();
}

void frmSetup::cmdLoadSetup_Click() {
    SetupForm f = readForm();
    loadSetupForm(selectedName(flbSetupFiles), f);
    showForm(f);
}

void frmSetup::cmdSaveSetup_Click() { saveSetupForm(readForm(), chkDefaultSetup->isChecked()); }

void frmSetup::showOnTop(const QString& loadingText, const std::function<QDialog*()>& load) {
    ::screen().status(loadingText);
    ProcessEvents(1);
    QDialog* editor = nullptr;
    {
        BusyScope busy;
        editor = load();
        editor->move(x() + twipsToPixelsX(750), y() + twipsToPixelsY(350));
    }
    ::screen().status(League.LeagueName);
    editor->exec();
    delete editor;
}

void frmSetup::cmdViewScoring_Click() {
    showOnTop(QStringLiteral("Loading League Scoring File..."), [this] { return new frmScoring(this); });
}

void frmSetup::cmdViewFormats_Click() {
    showOnTop(QStringLiteral("Loading Data File Format..."), [this] { return new frmDataFormat(this); });
}

void frmSetup::flbSetupFiles_Click() {
    copySelectedName(flbSetupFiles, txtLeagueID);
}

void frmSetup::flbSetupFiles_DblClick() {
    flbSetupFiles_Click();
    cmdLoadSetup_Click();
}

void frmSetup::flbScoringFiles_DblClick() {
    copySelectedName(flbScoringFiles, txtScoringFile);
}

void frmSetup::flbFileFormats_Click() {
    copySelectedName(flbFileFormats, txtFileFormat);
}

void frmSetup::List1_DblClick() {
    if (QListWidgetItem* item = List1->currentItem()) txtDataDirectory->setText(item->text());
}

void frmSetup::Check1_Click() { grdTeamNames->setEnabled(Check1->isChecked()); }
