#pragma once
// Communications setup: the download directory and the paths of the
// communications, compression and e-mail programs.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmComm : public QDialog {
    Q_OBJECT
public:
    explicit frmComm(QWidget* parent = nullptr);

    void Form_Load();
    void txtCommProgram_GotFocus();
    void txtDownloadDirectory_GotFocus();
    void txtEmail_GotFocus();
    void txtZipProgram_GotFocus();
    void Command1_Click();  // "Browse..."
    void Command3_Click();  // "Cancel"
    void Command4_Click();  // "OK"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtDownloadDirectory;
    QLineEdit* txtCommProgram;
    QLineEdit* txtZipProgram;
    QLineEdit* txtEmail;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Image1;
    // the text box that last had the focus; none until one has had it
    QLineEdit* FocusedPathBox = nullptr;
};
