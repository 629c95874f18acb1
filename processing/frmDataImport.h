#pragma once
// The import dialog: picks statistics files of the league's data folder,
// the period and the kind of import, and hands them to RunDataImport.
#include "processing/gui/RunningDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class frmDataImport : public RunningDialog {
    Q_OBJECT
public:
    explicit frmDataImport(QWidget* parent = nullptr);

    // The folder the file list shows (empty when there is none).
    QString dataFolder() const { return folder_; }
    void Form_Load();
    void flbDataFiles_DblClick(QListWidgetItem* item);
    void cmdAdd_Click();
    void lstImportFiles_DblClick(QListWidgetItem* item);
    void optFileType_Click(int index);
    void cmdImport_Click(int index);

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
};
