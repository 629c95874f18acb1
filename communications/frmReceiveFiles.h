#pragma once
// Receive Files: picks files of the download directory and copies each into
// the folder where its kind of league file belongs; can empty the download
// directory.
#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmReceiveFiles : public QDialog {
    Q_OBJECT
public:
    explicit frmReceiveFiles(QWidget* parent = nullptr);

    void Form_Load();
    void flbDownloadDirectory_DblClick(QListWidgetItem* item);
    void lstFilesToLoad_DblClick(QListWidgetItem* item);
    // 0 select, 1 load, 2 cancel (empties the list), 3 exit, 4 clear the
    // download directory
    void Command1_Click(int index);

private:
    void refreshDownloadList();

    QLabel* Image1;
    QListWidget* flbDownloadDirectory;
    QListWidget* lstFilesToLoad;
    QPushButton* Command1[5];
};
