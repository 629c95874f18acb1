#pragma once
// The league's season so far: every team's weekly points over two lists,
// with the season total, the points behind the leader and the weeks with
// the top score. Style slot 1.
#include "reports/gui/ReportWindow.h"

class frmHistoryReport : public ReportWindow {
    Q_OBJECT
public:
    explicit frmHistoryReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void ListView1_ColumnClick(int column);
    void ListView2_ColumnClick(int column);

    static constexpr int kStyleSlot = 1;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    ReportList* ListView1;
    ReportList* ListView2;
};

// Opens the league history report unless it is open.
void OpenHistoryReport();
