#pragma once
// One team's players of one week, offense above defense, with the week's
// team scores. Style slot 2.
#include <array>

#include "reports/gui/ReportWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

class frmWeeklyTeamReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmWeeklyTeamReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void LoadReport();
    void cboTeam_Click();
    void cboWeek_Click();
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    static constexpr int kStyleSlot = 2;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QComboBox* cboTeam;
    QComboBox* cboWeek;
    std::array<QLineEdit*, 3> txtScore{};
    ReportList* ListView1;
    ReportList* ListView2;
};

// Opens the weekly team report unless it is open.
void OpenWeeklyTeamReport();
