#pragma once
// The player list picker: any player file of the league's player folder,
// its players as sorted picker lines, and the pick handed over in
// SelectedPlayer when the dialog closes with OK.
#include <QDialog>

class QLabel;
class QListWidget;
class PlayerLineList;
class QPushButton;

class frmPlayerList : public QDialog {
    Q_OBJECT
public:
    explicit frmPlayerList(QWidget* parent = nullptr);

    void Form_Load();
    void File1_Click();
    void Command1_Click();
    void cmdCancel_Click();

protected:
    // The close box and Esc leave the dialog as Cancel does, so that a
    // caller never takes an earlier pick for a new one.
    void reject() override;

private:
    QListWidget* File1;
    PlayerLineList* List1;
    QLabel* lblSelectedPlayer;
    QPushButton* Command1;
    QPushButton* cmdCancel;
    QString folder_;
};
