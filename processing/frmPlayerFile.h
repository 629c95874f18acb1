#pragma once
// The history update dialog: a week slider with its label travelling under
// the thumb, a progress bar with its percentage, Initialize, Update and Exit.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class frmPlayerFile : public QDialog {
    Q_OBJECT
public:
    explicit frmPlayerFile(QWidget* parent = nullptr);

    bool isRunning() const { return running_; }

    void Form_Load();
    void Slider1_Change();
    void cmdInitialize_Click();
    void cmdUpdate_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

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
    bool running_ = false;
};
