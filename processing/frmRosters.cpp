#include "processing/frmRosters.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

#include "configuration/gui/TypedGrid.h"
#include "core/Model.h"
#include "core/Screen.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/SharedPrinter.h"
#include "processing/RosterOutput.h"
#include "output/gui/PrintTarget.h"
#include "core/gui/WindowHelpers.h"
#include "processing/PlayerList.h"
#include "processing/gui/PlayerFileList.h"
#include "processing/gui/TypedGridCells.h"

namespace {
QPointer<frmRosters> g_openEditor;

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double left, double top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    placeTwips(b, left, top, 975, 375);
    return b;
}

QAction* item(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QLabel* caption(QWidget* parent, const QString& text, double left, double top, double width) {
    auto* l = new QLabel(text, parent);
    placeTwips(l, left, top, width, 240);
    return l;
}

// The inner size of the window's design, 10140 x 5520 twips with its border,
// caption and menu bar.
constexpr double kInnerWidth = 10020;
constexpr double kInnerHeight = 4830;
}  // namespace

frmRosters::frmRosters(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmRosters"));
    setWindowTitle(QStringLiteral("Team Rosters"));
    setWindowIcon(programIcon());

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("Form"));
    setCentralWidget(inner);

    Frame1 = new QGroupBox(inner);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 0, 6015, 4215);
    caption(Frame1, QStringLiteral("Team:"), 240, 240, 2535);
    cboTeam = new QComboBox(Frame1);
    cboTeam->setObjectName(QStringLiteral("cboTeam"));
    placeTwips(cboTeam, 240, 480, 2535, 315);
    caption(Frame1, QStringLiteral("Manager:"), 2880, 240, 2535);
    cboManager = new QComboBox(Frame1);
    cboManager->setObjectName(QStringLiteral("cboManager"));
    placeTwips(cboManager, 2880, 480, 2535, 315);
    Grid1 = new TypedGrid(Frame1);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // the right button's press opens the status menu; no second menu on release
    Grid1->setContextMenuPolicy(Qt::PreventContextMenu);
    placeTwips(Grid1, 240, 960, 5535, 3135);
    cells_ = std::make_unique<TypedGridCells>(Grid1);

    Frame2 = new QGroupBox(inner);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 6360, 0, 3615, 4215);
    File1 = new QListWidget(Frame2);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 240, 360, 3135, 870);
    List1 = new PlayerLineList(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    preparePickerList(List1);
    placeTwips(List1, 240, 1440, 3135, 2205);

    cmdAdd = button(inner, "cmdAdd", QStringLiteral("Add"), 720, 4320);
    cmdRemove = button(inner, "cmdRemove", QStringLiteral("Delete"), 1800, 4320);
    cmdModify = button(inner, "cmdModify", QStringLiteral("Modify"), 2880, 4320);
    cmdSave = button(inner, "cmdSave", QStringLiteral("Save"), 4800, 4320);
    cmdCancel = button(inner, "cmdCancel", QStringLiteral("Cancel"), 5880, 4320);
    cmdExit = button(inner, "cmdExit", QStringLiteral("Exit"), 7800, 4320);
    Image1 = new QLabel(inner);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    placeTwips(Image1, 120, 4320, 375, 375);
    lblSelectedPlayer = new QLabel(inner);
    lblSelectedPlayer->setObjectName(QStringLiteral("lblSelectedPlayer"));
    lblSelectedPlayer->hide();

    buildMenus();

    connect(cboTeam, &QComboBox::currentIndexChanged, this, [this] { cboTeam_Click(); });
    connect(cboManager, &QComboBox::currentIndexChanged, this, [this] { cboManager_Click(); });
    connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { List1_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmRosters::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmRosters::cmdRemove_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmRosters::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRosters::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRosters::cmdCancel_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmRosters::cmdExit_Click);
    // The grid runs the key steps and empties its buffer on every move itself;
    // the editor only marks its roster changed.
    connect(Grid1, &TypedGrid::keyPressed, this, &frmRosters::Grid1_KeyPress);
    Grid1->viewport()->installEventFilter(this);
    Grid1->fixedColumnsView()->viewport()->installEventFilter(this);
    inner->installEventFilter(this);

    resize(twipsToPixelsX(kInnerWidth), twipsToPixelsY(kInnerHeight) + menuBar()->sizeHint().height());
    Form_Load();
}

frmRosters::~frmRosters() = default;

void frmRosters::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuPrintRosters = item(mnuFile, QStringLiteral("mnuPrintRosters"), QStringLiteral("&Print Rosters..."));
    mnuWriteToExcel = item(mnuFile, QStringLiteral("mnuWriteToExcel"), QStringLiteral("&Write Rosters to an Excel File"));
    mnuFile->addSeparator();
    mnuExitItem = item(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    connect(mnuPrintRosters, &QAction::triggered, this, &frmRosters::mnuPrintRosters_Click);
    connect(mnuWriteToExcel, &QAction::triggered, this, &frmRosters::mnuWriteToExcel_Click);
    connect(mnuExitItem, &QAction::triggered, this, &frmRosters::mnuExit_Click);

    mnuMainEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuMainEdit->setObjectName(QStringLiteral("mnuMainEdit"));
    const char* editCaptions[4] = {"&Copy", "Cu&t", "&Paste", "&Delete"};
    const QKeySequence keys[4] = {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(),
                                  QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_Delete)};
    for (int i = 0; i < 4; ++i) {
        mnuEdit[i] = item(mnuMainEdit, QStringLiteral("mnuEdit(%1)").arg(i), QString::fromLatin1(editCaptions[i]));
        mnuEdit[i]->setShortcut(keys[i]);
        connect(mnuEdit[i], &QAction::triggered, this, [this, i] { mnuEdit_Click(i); });
    }

    // Not in the menu bar: the grid's pop-up menu.
    mnuMainStatus = new QMenu(QStringLiteral("Status"), this);
    mnuMainStatus->setObjectName(QStringLiteral("mnuMainStatus"));
    const char* statusCaptions[5] = {"0 - Inactive ", "1 - Active", "2 - Injured Reserve", "3 - Cut", "4 - Traded"};
    for (int i = 0; i < 5; ++i) {
        mnuStatus[i] = item(mnuMainStatus, QStringLiteral("mnuStatus(%1)").arg(i), QString::fromLatin1(statusCaptions[i]));
        connect(mnuStatus[i], &QAction::triggered, this, [this, i] { mnuStatus_Click(i); });
    }
    mnuMainStatus->addSeparator();
    const char* popCaptions[4] = {"Copy", "Cut", "Paste", "Delete"};
    for (int i = 0; i < 4; ++i) {
        mnuPopEdit[i] = item(mnuMainStatus, QStringLiteral("mnuPopEdit(%1)").arg(i), QString::fromLatin1(popCaptions[i]));
        connect(mnuPopEdit[i], &QAction::triggered, this, [this, i] { mnuPopEdit_Click(i); });
    }
}

void frmRosters::ShowRosters() {
    if (!g_openEditor) {
        g_openEditor = new frmRosters;
        g_openEditor->setAttribute(Qt::WA_DeleteOnClose);
    }
    ShowFormCentered(g_openEditor, 0);
    g_openEditor->raise();
    g_openEditor->activateWindow();
}

frmRosters* frmRosters::openEditor() { return g_openEditor; }

// ---- load and layout ----------------------------------------------------------

void frmRosters::Form_Load() {
    Dirty = 0;
    Image1->setPixmap(QPixmap(QStringLiteral("kvr.ico")));   // without the file, no picture

    opened_ = RosterLeague::current();
    weeks_ = std::clamp<int>(League.NumWeeks, 0, kMaxSeasonWeeks);
    Grid1->setFixedRows(1);
    Grid1->setGridRows(kRosterGridRows);
    Grid1->setGridCols(rosterGridCols(weeks_));
    Grid1->setFixedCols(kRosterGridFixedCols);
    const QStringList headings = rosterHeadings(weeks_);
    for (int c = 0; c < headings.size(); ++c) Grid1->setCellText(0, c, headings[c]);
    Grid1->setColWidthTwips(0, 2000);
    for (int w = 1; w <= weeks_; ++w) Grid1->setColAlignment(rosterWeekColumn(w), Qt::AlignCenter);

    folder_ = playerFilesFolder();
    fillPlayerFileList(File1, folder_);
    if (File1->count() > 0) File1->setCurrentRow(0);

    {
        const QSignalBlocker a(cboTeam), b(cboManager);
        for (int t = 0; t < NumTeams && t < static_cast<int>(League.Teams.size()); ++t) {
            cboTeam->addItem(League.Teams[static_cast<size_t>(t)].TeamName);
            cboManager->addItem(League.Teams[static_cast<size_t>(t)].Manager);
        }
        cboTeam->setCurrentIndex(-1);
        cboManager->setCurrentIndex(-1);
    }
    if (cboTeam->count() > 0)
        cboTeam->setCurrentIndex(0);
    else
        cmdCancel_Click();   // no teams: an empty grid
    ::screen().status(League.LeagueName);
}

bool frmRosters::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) Form_Resize();
    // the names and IDs kept in view over the grid's left edge are the grid too
    const bool overGrid = watched == Grid1->viewport() || watched == Grid1->fixedColumnsView()->viewport();
    if (overGrid && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton)
            Grid1_MouseDown(Grid1->viewport()->mapFromGlobal(press->globalPosition().toPoint()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmRosters::Form_Resize() {
    const QWidget* inner = centralWidget();
    const int sw = inner->width(), sh = inner->height();
    const int m = Frame1->x();           // 120 twips
    const int g = Grid1->x();            // 240 twips inside Frame1
    // A minimised or tiny window gives sizes below zero; they are held at zero.
    auto atLeast0 = [](int v) { return v < 0 ? 0 : v; };
    Frame1->resize(atLeast0(sw - Frame2->width() - m * 5 / 2), Frame1->height());
    Frame2->move(Frame1->width() + m * 3 / 2, Frame2->y());
    Grid1->resize(atLeast0(Frame1->width() - 2 * g), Grid1->height());
    Frame1->resize(Frame1->width(), atLeast0(sh - g - cmdExit->height()));
    const int top = Frame1->y() + Frame1->height() + g / 2;
    for (QPushButton* b : {cmdExit, cmdCancel, cmdSave, cmdRemove, cmdModify, cmdAdd}) b->move(b->x(), top);
    Frame2->resize(Frame2->width(), Frame1->height());
    List1->resize(List1->width(), atLeast0(Frame2->height() - List1->y() - File1->y() / 2));
    Image1->move(Image1->x(), top);
    Grid1->resize(Grid1->width(), atLeast0(Frame1->y() + Frame1->height() - Grid1->y() - g / 2));
}

// ---- team and roster ----------------------------------------------------------

void frmRosters::selectTeamQuietly(int index) {
    const QSignalBlocker a(cboTeam), b(cboManager);
    cboTeam->setCurrentIndex(index);
    cboManager->setCurrentIndex(index);
}

void frmRosters::cboTeam_Click() {
    const int t = cboTeam->currentIndex();
    if (t == team_) {
        selectTeamQuietly(t);
        return;
    }
    // Another team would drop the grid's edits; they are offered for saving first.
    if (!mayDiscardGrid()) {
        selectTeamQuietly(team_);
        return;
    }
    selectTeamQuietly(t);
    team_ = t;
    cmdCancel_Click();
}

void frmRosters::cboManager_Click() { cboTeam->setCurrentIndex(cboManager->currentIndex()); }

void frmRosters::LoadRoster() {
    team_ = cboTeam->currentIndex();
    LoadRosterRows(*cells_, team_, weeks_);
}

void frmRosters::cmdCancel_Click() {
    clearRosterRows(*cells_);
    LoadRoster();
    // the names stay in view; the week cell is current all the same
    const bool autoScroll = Grid1->hasAutoScroll();
    Grid1->setAutoScroll(false);
    Grid1->setGridCell(1, rosterWeekColumn(1));
    Grid1->setAutoScroll(autoScroll);
    Grid1->scrollToTop();
    Grid1->horizontalScrollBar()->setValue(0);
    Dirty = 0;
}

void frmRosters::cmdSave_Click() {
    const SaveResult result = SaveRoster(*cells_, team_, opened_);
    SaveCancelled = result != SaveResult::Saved && result != SaveResult::Nothing;
    if (!SaveCancelled) Dirty = 0;
}

bool frmRosters::mayDiscardGrid() {
    if (Dirty != 1) return true;
    const Answer a = showMessage(QStringLiteral("You have unsaved changes\r\n\r\nDo you want to save them now?"),
                                 appTitle(), Icon::Exclamation, Buttons::YesNoCancel);
    if (a == Answer::Cancel) return false;
    if (a == Answer::No) return true;
    cmdSave_Click();
    // A Save that stopped (a cancelled alert, a refusal, a failed write)
    // keeps the grid, so the edits are not lost.
    return !SaveCancelled;
}

void frmRosters::cmdExit_Click() {
    if (!mayDiscardGrid()) return;
    leaving_ = true;
    if (!close()) leaving_ = false;
}

void frmRosters::closeEvent(QCloseEvent* event) {
    if (!leaving_ && !mayDiscardGrid()) {
        event->ignore();
        return;
    }
    leaving_ = false;
    event->accept();
}

// ---- player list and Add --------------------------------------------------------

void frmRosters::File1_Click() { listChosenPlayerFile(File1, folder_, List1); }

void frmRosters::List1_Click() {
    const int row = List1->currentRow();
    if (row >= 0) lblSelectedPlayer->setText(List1->lineText(row));
}

void frmRosters::cmdAdd_Click() {
    Dirty = 1;
    if (const auto picked = pickedPlayer(lblSelectedPlayer->text())) SelectedPlayer = *picked;
    LastPlayerFileIndex = static_cast<int16_t>(File1->currentRow());
    AddRosterPlayer(*cells_, SelectedPlayer);
    lblSelectedPlayer->clear();
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void frmRosters::cmdRemove_Click() {
    Dirty = 1;
    const TypedGrid::Block sel = Grid1->selectedBlock();
    if (sel.startRow < 1) return;
    if (showMessage(QStringLiteral("Are you sure you want to delete the selected player(s)?"), appTitle(),
                    Icon::Question, Buttons::OkCancel) == Answer::Cancel)
        return;
    BusyScope busy;
    deleteRows(*cells_, sel.startRow, sel.endRow);
}

void frmRosters::cmdModify_Click() {
    Dirty = 1;
    const bool entering = cmdModify->text() == QLatin1String("Modify");
    Grid1->setFixedCols(entering ? 0 : kRosterGridFixedCols);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAdd, cmdRemove, cmdExit, cmdSave, cmdCancel, cboTeam, cboManager})
        w->setEnabled(!entering);
    cmdModify->setText(entering ? QStringLiteral("OK") : QStringLiteral("Modify"));
}

// ---- grid, pop-up menu and block commands ------------------------------------------

void frmRosters::Grid1_KeyPress(int code) {
    Q_UNUSED(code);
    Dirty = 1;
}

void frmRosters::Grid1_MouseDown(const QPoint& at) { mnuMainStatus->popup(Grid1->viewport()->mapToGlobal(at)); }

void frmRosters::mnuStatus_Click(int Index) {
    Grid1->setText(QString::number(Index));
    Dirty = 1;
}

void frmRosters::mnuEdit_Click(int Index) {
    Dirty = 1;
    const TypedGrid::Block sel = Grid1->selectedBlock();
    if (sel.startRow < 0) return;
    const GridBlock block = normalizedBlock(sel.startRow, sel.startCol, sel.endRow, sel.endCol);
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (Index) {
    case 0:
    case 1:
        CopyExtent = block;
        clipboard->clear();
        clipboard->setText(blockText(*cells_, block));
        if (Index == 1) clearBlock(*cells_, block);
        break;
    case 2: {
        const GridBlock target = pasteTarget(block, CopyExtent, Grid1->gridRows(), Grid1->gridCols());
        pasteText(*cells_, target, clipboard->text());
        Grid1->selectBlock(target.StartRow, target.StartCol, target.EndRow, target.EndCol);
        break;
    }
    case 3: clearBlock(*cells_, block); break;
    default: break;
    }
}

// The roster printout and workbook are built apart from the editor, from
// the rosters in memory.
void frmRosters::mnuPrintRosters_Click() {
    const auto week = AskRosterWeek();
    if (!week) return;
    // The teams stand 20 columns apart: many of them run past a narrow page,
    // which then gets the page smaller rather than losing the teams on the right.
    printFittedToWidth(Printer(), [week](PrintTarget& page) {
        writeRosterPage(page, *week, [&page](bool on) { page.setBold(on); });
    });
}

void frmRosters::mnuWriteToExcel_Click() { WriteRostersToExcel(); }
