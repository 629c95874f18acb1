#pragma once
// The import dialog: picks statistics files of the league's data folder,
// the period and the kind of import, and hands them to RunDataImport.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class frmDataImport : public QDialog {
    Q_OBJECT
public:
    explicit frmDataImport(QWidget* parent = nullptr);

    // The folder the file list shows (empty when there is none).
    QString dataFolder() const { return folder_; }
    bool isRunning() const { return running_; }

    void Form_Load();
    void flbDataFiles_DblClick(QListWidgetItem* item);
    void cmdAdd_Click();
    void lstImportFiles_DblClick(QListWidgetItem* item);
    void optFileType_Click(int index);
    void cmdImport_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLabel* lblLeagueName;
    QLabel* lblDataDirectory;
    QListWidget* flbDataFiles;
    QPushButton* cmdAdd;
    QListWidget* lstImportFiles;
    QRadioButton* optImport[2];
    QComboBox* cboWeek;
    QLineEdit* txtSpecialFile;
    QRadioButton* optFileType[3];
    QPushButton* cmdImport[2];
    QLabel* Image1;
    QString folder_;
    bool running_ = false;
};
