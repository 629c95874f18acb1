#pragma once
// The league chooser: lists the league setup files and loads the one picked.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmLoadLeague : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadLeague(QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click(int index);   // 0 "Load League", 1 "Cancel"
    void flbSetupFiles_DblClick();

private:
    QLabel* Label22;
    QListWidget* flbSetupFiles;
    QPushButton* Command1[2];
    QLabel* Image1;
};
