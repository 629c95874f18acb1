#pragma once
// Every team for one period (a week or the season to date) from the
// history in memory: offense above defense. Style slot 4.
#include "reports/gui/ReportWindow.h"

class QComboBox;
class QLabel;

class frmLeagueStatsReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmLeagueStatsReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void cboWeek_Click();
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    static constexpr int kStyleSlot = 4;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QLabel* Label1;
    QComboBox* cboWeek;
    ReportList* ListView1;
    ReportList* ListView2;
};

// Opens the league statistics report unless it is open.
void OpenLeagueStatsReport();
