#pragma once
// The data file download: the web site's list of files as a check list,
// and the ticked ones fetched into the league's statistics folder.
#include <QDialog>

#include "communications/Download.h"
#include "communications/gui/HttpFetch.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmDownload : public QDialog {
    Q_OBJECT
public:
    // A fetch gives up after `idleTimeoutMs` without a byte from the server.
    explicit frmDownload(QWidget* parent = nullptr, int idleTimeoutMs = kFetchIdleTimeoutMs);

    void Form_Load();
    void Command1_Click();           // "Refresh"
    void Command2_Click(int Index);  // 0 "Download", 1 "Exit"
    void RefreshDownloadList();
    void DownloadSelectedFiles();

    // Exit, Escape and the close box: while a fetch runs they stop it (the
    // file in progress is abandoned) and the dialog closes once it has.
    void reject() override;

private:
    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;
    QPushButton* Command2[2];
    QLabel* Label2;
    HttpFetch transfer_;
    Fetch Inet1;  // the transfer: a resource's bytes as they arrive
    bool closeWhenStopped_ = false;
    void closeIfStopped();
};
