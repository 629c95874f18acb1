#pragma once
// The text-editor setting: the full path of the editor that "Edit Data
// Files" starts.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmTextEditor(QWidget* parent = nullptr);

    void Form_Load();
    void cmdBrowse_Click();
    void Command2_Click();  // "OK"
    void Command1_Click();  // "Cancel"

private:
    QLabel* Label1;
    QLineEdit* txtPath;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* cmdBrowse;
};
