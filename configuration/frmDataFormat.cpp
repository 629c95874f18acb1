#include "configuration/frmDataFormat.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextOption>

#include "configuration/gui/TypedGrid.h"
#include "core/Model.h"
#include "core/gui/WindowHelpers.h"

namespace {
// Places inside the tab control are counted from its top edge, below its
// two rows of tabs.
constexpr double kStrip = 2 * kTabStrip;
// The two frames of the General tab reach nearer the tab's right edge than
// their design width, so that "Determine by Eligibility" reads whole.
constexpr double kFrameWidth = 2655;

const char* const kLayoutGridNames[kLayouts] = {"grdOffFormat",  "grdDefFormat",  "grdSTDOffFormat",
                                                "grdSTDDefFormat", "grdOff2Format", "grdDef2Format",
                                                "grdSTDOff2Format", "grdSTDDef2Format"};
// The tab of each layout grid, in file order (tab 5 is the eligibility grid).
const int kLayoutTabs[kLayouts] = {1, 2, 3, 4, 6, 7, 8, 9};

bool isDefenseLayout(int layout) { return layout % 2 == 1; }
}  // namespace

frmDataFormat::frmDataFormat(QWidget* parent) : EditorDialog(parent) {
    setEditorWindow(this, QStringLiteral("frmDataFormat"), QStringLiteral("Data File Format"), 5550, 4920);

    SSTab1 = editorTabs(this,
                        {QStringLiteral("General "), QStringLiteral("Weekly Off 1"), QStringLiteral("Weekly Def 1"),
                         QStringLiteral("STD Off 1"), QStringLiteral("STD Def 1"), QStringLiteral("Eligibility"),
                         QStringLiteral("Weekly Off 2"), QStringLiteral("Weekly Def 2"), QStringLiteral("STD Off 2"),
                         QStringLiteral("STD Def 2")},
                        120, 120, 5295, 4215, 5);
    QWidget* pages[10];
    for (int i = 0; i < 10; ++i) pages[i] = SSTab1->widget(i);

    editorOkCancel(this, cmdOK, 2640, 3960, 4440, [this](int i) { cmdOK_Click(i); });
    Image1 = editorPicture(this, 240, 4440, 372, 372);

    QWidget* general = pages[0];
    const double s = kStrip;
    editorLabel(general, "Label3", QStringLiteral("File Format:"), 360, 720 - s, 1695, 255);
    txtFileFormat = editorBox(general, "txtFileFormat", 360, 960 - s, 1695, 285);
    editorLabel(general, "Label2", QStringLiteral("Available File Formats:"), 360, 1320 - s, 1935, 255);
    flbFileFormats = editorFileList(general, "flbFileFormats", 360, 1560 - s, 1695, 870);
    cmdLoadFormat = editorButton(general, QStringLiteral("cmdLoadFormat"), QStringLiteral("Load File Format"), 360,
                                 2760 - s, 1695, 375);
    cmdSaveFormat = editorButton(general, QStringLiteral("cmdSaveFormat"), QStringLiteral("Save File Format"), 360,
                                 3240 - s, 1695, 375);
    editorLabel(general, "Label1", QStringLiteral("Header lines:"), 360, 3720 - s, 1335, 255);
    txtHeaderLines = new QPlainTextEdit(general);
    txtHeaderLines->setObjectName(QStringLiteral("txtHeaderLines"));
    txtHeaderLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHeaderLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHeaderLines->setTabChangesFocus(true);
    txtHeaderLines->document()->setDocumentMargin(1);
    QTextOption right = txtHeaderLines->document()->defaultTextOption();
    right.setAlignment(Qt::AlignRight);
    txtHeaderLines->document()->setDefaultTextOption(right);
    placeTwips(txtHeaderLines, 1800, 3720 - s, 252, 288);

    Frame1 = new QGroupBox(QStringLiteral("Position "), general);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 2520, 840 - s, kFrameWidth, 1575);
    positionMethod = new QButtonGroup(this);
    const char* const methods[3] = {"Read from Data File", "Determine by Eligibility", "O/D only"};
    for (int i = 0; i < 3; ++i) {
        optPositionMethod[i] = new QRadioButton(QString::fromLatin1(methods[i]), Frame1);
        optPositionMethod[i]->setObjectName(QStringLiteral("optPositionMethod(%1)").arg(i));
        placeTwips(optPositionMethod[i], 240, 360 + 360 * i, 1932, 252);
        widenToFit(optPositionMethod[i]);
        positionMethod->addButton(optPositionMethod[i], i);
    }
    Frame2 = new QGroupBox(QStringLiteral("Fixed Position"), general);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 2520, 2640 - s, kFrameWidth, 1335);
    const char* const fixedLabels[4] = {"Off 1", "Def 1", "Off 2", "Def 2"};
    const char* const labelNames[4] = {"Label4", "Label5", "Label6", "Label7"};
    const double fixedLeft[4] = {240, 240, 1200, 1200};
    const double fixedTop[4] = {360, 840, 360, 840};
    for (int i = 0; i < 4; ++i) {
        editorLabel(Frame2, labelNames[i], QString::fromLatin1(fixedLabels[i]), fixedLeft[i], fixedTop[i], 480, 255);
        txtFixedPos[i] = editorBox(Frame2, "", fixedLeft[i] + 480, fixedTop[i], 375, 285);
        txtFixedPos[i]->setObjectName(QStringLiteral("txtFixedPos(%1)").arg(i));
    }

    for (int l = 0; l < kLayouts; ++l) {
        const QStringList headings{QStringLiteral("          Field Name"), QStringLiteral("Start"),
                                   QStringLiteral("Length"), QStringLiteral("Play")};
        layoutGrids[l] =
            editorGrid(pages[kLayoutTabs[l]], kLayoutGridNames[l], 26, 4, headings, 240, 840 - s, 4692, 3132);
    }
    grdEligibility = editorGrid(pages[5], "grdEligibility", 44, 5,
                                {QStringLiteral("      Field Name"), QStringLiteral("Start"), QStringLiteral("Length"),
                                 QStringLiteral("Position"), QStringLiteral("O/D")},
                                240, 840 - s, 4692, 3132);

    connect(cmdLoadFormat, &QPushButton::clicked, this, [this] { cmdLoadFormat_Click(); });
    connect(cmdSaveFormat, &QPushButton::clicked, this, [this] { cmdSaveFormat_Click(); });
    connect(flbFileFormats, &QListWidget::itemClicked, this, [this] { flbFileFormats_Click(); });
    Form_Load();
}

void frmDataFormat::Form_Load() {
    fillFileList(flbFileFormats, QStringLiteral("\\Data Format"));
    for (int l = 0; l < kLayouts; ++l) {
        TypedGrid* g = layoutGrids[l];
        g->setFixedCols(1);
        setColWidths(g, {2150, 750, 750, 750});
        g->setHeadingAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        const char* const fields[5] = {"Player Name", "Player ID", "Position", "Pro Team",
                                       isDefenseLayout(l) ? "Defensive Units" : "Offensive Units"};
        for (int r = 0; r < 5; ++r) g->setCellText(r + 1, 0, QString::fromLatin1(fields[r]));
        for (int p = 1; p <= kUsedPlays; ++p) g->setCellText(p + 5, 0, QStringLiteral("Play %1").arg(p));
    }
    grdEligibility->setFixedCols(1);
    setColWidths(grdEligibility, {1250, 750, 750, 750, 750});
    grdEligibility->setHeadingAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    const char* const fields[3] = {"Player Name", "Player ID", "Pro Team"};
    for (int r = 0; r < 3; ++r) grdEligibility->setCellText(r + 1, 0, QString::fromLatin1(fields[r]));
    for (int p = 1; p <= kEligibilityPositions - 1; ++p)
        grdEligibility->setCellText(p + 3, 0, QStringLiteral("Position %1").arg(p));
    showForm(dataFormatFormFromModel(DataFormat));
    SSTab1->setCurrentIndex(0);
}

DataFormatForm frmDataFormat::readForm() const {
    DataFormatForm f;
    f.fileFormat = txtFileFormat->text();
    for (int l = 0; l < kLayouts; ++l)
        for (int r = 0; r < kLayoutRows; ++r)
            for (int c = 0; c < 3; ++c) f.layouts[l][r][c] = layoutGrids[l]->cellText(r + 1, c + 1);
    for (int r = 0; r < kEligibilityRows; ++r)
        for (int c = 0; c < 4; ++c) f.eligibility[r][c] = grdEligibility->cellText(r + 1, c + 1);
    f.positionMethod = positionMethod->checkedId();
    f.headerLines = txtHeaderLines->toPlainText();
    for (int i = 0; i < 4; ++i) f.fixedPositions[i] = txtFixedPos[i]->text();
    return f;
}

void frmDataFormat::showForm(const DataFormatForm& f) {
    txtFileFormat->setText(f.fileFormat);
    for (int l = 0; l < kLayouts; ++l)
        for (int r = 0; r < kLayoutRows; ++r)
            for (int c = 0; c < 3; ++c) layoutGrids[l]->setCellText(r + 1, c + 1, f.layouts[l][r][c]);
    for (int r = 0; r < kEligibilityRows; ++r)
        for (int c = 0; c < 4; ++c) grdEligibility->setCellText(r + 1, c + 1, f.eligibility[r][c]);
    // no option is selected for a method outside 0 to 2
    positionMethod->setExclusive(false);
    for (int i = 0; i < 3; ++i) optPositionMethod[i]->setChecked(i == f.positionMethod);
    positionMethod->setExclusive(true);
    txtHeaderLines->setPlainText(f.headerLines);
    for (int i = 0; i < 4; ++i) txtFixedPos[i]->setText(f.fixedPositions[i]);
}

void frmDataFormat::cmdOK_Click(int Index) {
    if (Index != 0) {
        reject();
        return;
    }
    // a refused number leaves the dialog open and the model as it was
    if (applyDataFormatForm(readForm(), DataFormat)) accept();
}

void frmDataFormat::cmdLoadFormat_Click() {
    DataFormatForm f = readForm();
    loadDataFormatForm(selectedName(flbFileFormats), f);
    showForm(f);
}

void frmDataFormat::cmdSaveFormat_Click() {
    DataFormatForm f = readForm();
    if (saveDataFormatForm(f)) showForm(f);
}

void frmDataFormat::flbFileFormats_Click() {
    copySelectedName(flbFileFormats, txtFileFormat);
    cmdLoadFormat_Click();
}
