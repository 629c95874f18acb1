#pragma once
// The team roster picker: one team's roster slots in use as picker lines,
// and the pick handed over in SelectedPlayer when the dialog closes with OK.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmTeamRoster : public QDialog {
    Q_OBJECT
public:
    explicit frmTeamRoster(QWidget* parent = nullptr);

    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click(int index);

private:
    QComboBox* Combo1;
    QComboBox* Combo2;
    QListWidget* List1;
    QLabel* lblSelectedPlayer;
    QPushButton* Command1[2];
};
