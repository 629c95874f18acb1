#pragma once
// One team's players compared: status in the chosen week, season to date,
// last five weeks and each of those weeks. Style slot 6. The window has a
// menu bar of its own ("Close", "Print") that stands in the main window's
// menu bar while the window is the active child.
#include "reports/gui/ReportWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;

class frmTeamPlayerComparisons : public ReportWindow {
    Q_OBJECT
public:
    explicit frmTeamPlayerComparisons(QWidget* parent = nullptr);

    void Form_Load() override;
    void cboTeam_Click();
    void cboWeek_Click();
    void ListView1_ColumnClick(int column);
    void mnuClose_Click();
    void mnuPrint_Click();
    // The printout on that printer (mnuPrint prints on the shared one).
    void printOn(QPrinter& printer);

    static constexpr int kStyleSlot = 6;

    QAction* mnuClose;
    QAction* mnuPrint;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QLabel *Label1, *Label2;
    QComboBox* cboTeam;
    QComboBox* cboWeek;
    ReportList* ListView1;
};

// Opens the player comparisons unless they are open.
void OpenTeamPlayerComparisons();
