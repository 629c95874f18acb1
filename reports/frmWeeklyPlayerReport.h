#pragma once
// Every team's inactive and active players of one week, offense above
// defense. Style slot 8.
#include "reports/gui/ReportWindow.h"

class QComboBox;
class QLabel;

class frmWeeklyPlayerReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmWeeklyPlayerReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void LoadReport();
    void cboWeek_Click();
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    static constexpr int kStyleSlot = 8;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QLabel* Label2;
    QComboBox* cboWeek;
    ReportList* ListView1;
    ReportList* ListView2;
};

// Opens the weekly fantasy player report unless it is open.
void OpenWeeklyPlayerReport();
