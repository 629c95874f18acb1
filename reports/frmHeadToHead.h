#pragma once
// The head-to-head competition: the chosen week's matchups, the season's
// standings and the whole schedule, in three grids. No style slot.
#include "reports/gui/ReportWindow.h"

class QComboBox;
class QLabel;
class GridControl;

class frmHeadToHead : public ReportWindow {
    Q_OBJECT
public:
    explicit frmHeadToHead(QWidget* parent = nullptr);

    void Form_Load() override;
    void cboWeek_Click();

protected:
    void Form_Resize() override;

private:
    QComboBox* cboWeek;
    GridControl* Grid1;   // the schedule
    GridControl* Grid2;   // the week's matchups
    GridControl* Grid3;   // the standings
    QLabel* Label1;
    QLabel* Label2;
};

// Opens the head-to-head window unless it is open.
void OpenHeadToHead();
