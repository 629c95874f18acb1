#pragma once
// The About box: the program's name, version and icon, and the system
// information tool where the system has one.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void Form_Load();
    void cmd_OK_Click();
    void cmd_Sys_Info_Click();

    // The system information tool's path, or "False".
    QString SystemInfoPath;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Image1;
    QLabel* lbl_Title;
    QLabel* lbl_Version;
    QFrame* Line1;
    QFrame* Line2;
    QPushButton* cmd_OK;
    QPushButton* cmd_Sys_Info;
};
