#pragma once
// The history update dialog: a week slider with its label travelling under
// the thumb, a progress bar with its percentage, Initialize, Update and Exit.
#include "processing/gui/RunningDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class frmPlayerFile : public RunningDialog {
    Q_OBJECT
public:
    explicit frmPlayerFile(QWidget* parent = nullptr);

    void Form_Load();
    void Slider1_Change();
    void cmdInitialize_Click();
    void cmdUpdate_Click(int index);

private:
    QLabel* lblLeagueName;
    QLabel* lblLeagueID;
    QSlider* Slider1;
    QLabel* lblSelWeek;
    QProgressBar* ProgressBar1;
    QLabel* lblPct;
    QPushButton* cmdInitialize;
    QPushButton* cmdUpdate[2];
    QLabel* Image1;
};
