#pragma once
// The league's eligibility file as one list, a column per used eligibility
// column. Style slot 5.
#include "reports/gui/ReportWindow.h"

class frmEligibilityReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmEligibilityReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void ListView1_ColumnClick(int column);

    static constexpr int kStyleSlot = 5;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    ReportList* ListView1;
};

// Opens the eligibility report unless it is open.
void OpenEligibilityReport();
