#pragma once
// The data file download: the web site's list of files as a check list,
// and the ticked ones fetched into the league's statistics folder.
#include <QDialog>

#include "communications/Download.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmDownload : public QDialog {
    Q_OBJECT
public:
    explicit frmDownload(QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();           // "Refresh"
    void Command2_Click(int Index);  // 0 "Download", 1 "Exit"
    void RefreshDownloadList();
    void DownloadSelectedFiles();

private:
    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2[2];
    QLabel* Label2;
    Fetch Inet1;  // the transfer: a whole resource as bytes
};
