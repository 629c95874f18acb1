#pragma once
// One team's season from the history in memory: offense above defense, a
// "Season to Date" row and one row per week. Style slot 3.
#include "reports/gui/ReportWindow.h"

class QComboBox;
class QLabel;

class frmTeamHistoryReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmTeamHistoryReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void cboTeam_Click();

    static constexpr int kStyleSlot = 3;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QLabel* Label1;
    QComboBox* cboTeam;
    ReportList* ListView1;
    ReportList* ListView2;
};

// Opens the team statistics report unless it is open.
void OpenTeamHistoryReport();
