#pragma once
// The players of one player file at the selected positions of one side.
// Style slot 0. The outputs read File1 and lstPositions by name.
#include <array>

#include "reports/gui/ReportWindow.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmPlayerReports : public ReportWindow {
    Q_OBJECT
public:
    explicit frmPlayerReports(QWidget* parent = nullptr);

    void Form_Load() override;
    void optOffDef_Click(int Index);
    void cmdLoad_Click();
    void ListView1_ColumnClick(int column);

    static constexpr int kStyleSlot = 0;

protected:
    void Form_Resize() override;
    void Form_Unload() override;

private:
    QString folder() const;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> optOffDef{};
    QLabel *Label1, *Label2;
    QListWidget* File1;
    QListWidget* lstPositions;
    QPushButton* cmdLoad;
    ReportList* ListView1;
    int side_ = 0;
};

// Opens the player statistics report unless it is open.
void OpenPlayerReports();
