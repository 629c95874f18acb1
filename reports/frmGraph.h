#pragma once
// The player history graph: one line per picked player of his fantasy
// points in each week of the season, picked through the player list or the
// team roster. No style slot; nothing is stored.
#include <cstdint>

#include "reports/gui/ReportWindow.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QValueAxis;

class frmGraph : public ReportWindow {
    Q_OBJECT
public:
    explicit frmGraph(QWidget* parent = nullptr);

    void Form_Load() override;
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();

    int16_t GraphSetCount = 0;

protected:
    void Form_Resize() override;

private:
    // Drawing mode "clear": no lines, the hint shown in their place.
    void clearChart();
    void fitValueAxis();
    void placeHint();

    QPushButton* Command1[2];
    QPushButton* Command2;
    QPushButton* Command3;
    QChartView* Graph1;
    QChart* chart_;
    QValueAxis* weekAxis_;
    QValueAxis* pointsAxis_;
    QLabel* hint_;
    int pointsPerLine_ = 0;
};

// Opens the graph unless it is open.
void OpenGraph();
