#pragma once
// The roster editor: one team's roster in a typed grid, a player file's
// players to add from, and Save, which checks the week counts and writes
// the roster file of all teams. A modeless top-level window, one at a time.
#include <array>
#include <cstdint>
#include <memory>

#include <QMainWindow>

#include "processing/RosterEditor.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class PlayerLineList;
class TypedGrid;
class TypedGridCells;

class frmRosters : public QMainWindow {
    Q_OBJECT
public:
    explicit frmRosters(QWidget* parent = nullptr);
    ~frmRosters() override;

    // Opens the editor, or centres and shows the one that is open.
    static void ShowRosters();
    // The open editor, or nullptr.
    static frmRosters* openEditor();

    // Fills the grid from the slots of the team the grid shows.
    void LoadRoster();

    void Form_Load();
    void Form_Resize();
    void cboTeam_Click();
    void cboManager_Click();
    void File1_Click();
    void List1_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void mnuExit_Click() { cmdExit_Click(); }
    void Grid1_KeyPress(int code);
    void Grid1_MouseDown(const QPoint& at);
    void mnuStatus_Click(int Index);
    void mnuEdit_Click(int Index);
    void mnuPopEdit_Click(int Index) { mnuEdit_Click(Index); }
    void mnuPrintRosters_Click();
    void mnuWriteToExcel_Click();

    // 1 while the grid holds changes not yet saved.
    int16_t Dirty = 0;
    // Set when the last Save stored nothing.
    bool SaveCancelled = false;

protected:
    // The close box asks Exit's question, so unsaved edits are never lost
    // without one.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // Exit's question when the grid holds changes: true when the grid may
    // be given up (saved, or the user does not want it saved).
    bool mayDiscardGrid();
    void selectTeamQuietly(int index);

    QGroupBox* Frame1;
    QComboBox* cboTeam;
    QComboBox* cboManager;
    TypedGrid* Grid1;
    QGroupBox* Frame2;
    QListWidget* File1;
    PlayerLineList* List1;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdModify;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;
    QLabel* Image1;
    QLabel* lblSelectedPlayer;

    QMenu* mnuFile;
    QAction* mnuPrintRosters;
    QAction* mnuWriteToExcel;
    QAction* mnuExitItem;
    QMenu* mnuMainEdit;
    std::array<QAction*, 4> mnuEdit{};
    QMenu* mnuMainStatus;
    std::array<QAction*, 5> mnuStatus{};
    std::array<QAction*, 4> mnuPopEdit{};

    std::unique_ptr<TypedGridCells> cells_;
    QString folder_;         // the player files' folder that File1 shows
    RosterLeague opened_;    // the league the editor opened on
    int weeks_ = 0;          // the week columns of the grid
    int team_ = -1;          // the team the grid shows
    bool leaving_ = false;   // Exit has asked its question already
};
