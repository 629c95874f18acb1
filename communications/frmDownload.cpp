#include "communications/frmDownload.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/gui/QtScreen.h"
#include "core/gui/WindowHelpers.h"

frmDownload::frmDownload(QWidget* parent, int idleTimeoutMs) : QDialog(parent), transfer_(idleTimeoutMs) {
    setObjectName(QStringLiteral("frmDownload"));
    setWindowTitle(QStringLiteral("Download KVR Format Data Files"));
    // a fixed dialog: no minimise or maximise button, no task-bar entry
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixelsX(5040), twipsToPixelsY(4500));

    Label1 = new QLabel(QStringLiteral("Select Files to Download:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 120, 120, 3000, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    placeTwips(List1, 120, 405, 3135, 2775);

    Command1 = new QPushButton(QStringLiteral("Refresh"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    placeTwips(Command1, 3480, 405, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    const char* captions[2] = {"Download", "Exit"};
    const double tops[2] = {900, 1395};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        Command2[i]->setAutoDefault(false);
        placeTwips(Command2[i], 3480, tops[i], 1335, 375);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Label2, 120, 3300, 4695, 1035);

    Inet1 = [this](const QString& address, qint64 ceiling, const FetchReceiver& receive) {
        return transfer_(address, ceiling, receive);
    };
    // while a fetch runs, Exit, Escape and the close box still reach the
    // dialog, to stop it; every other click is held off
    keepUsableWhileBusy(this);
    keepUsableWhileBusy(Command2[1]);
    Form_Load();
}

void frmDownload::Form_Load() {
    Label2->setText(QStringLiteral("Click on the Refresh Button to access the Tallyforge web site and receive a list of "
                                   "files available for download."));
}

void frmDownload::Command1_Click() { RefreshDownloadList(); }

void frmDownload::Command2_Click(int Index) {
    if (Index == 0) DownloadSelectedFiles();
    else reject();
}

void frmDownload::reject() {
    if (transfer_.running()) {
        closeWhenStopped_ = true;
        transfer_.cancel();
        return;
    }
    QDialog::reject();
}

void frmDownload::closeIfStopped() {
    if (!closeWhenStopped_) return;
    closeWhenStopped_ = false;
    QDialog::reject();
}

void frmDownload::RefreshDownloadList() {
    List1->clear();
    const QStringList entries = refreshDownloadList(Inet1, [this](const QString& t) { Label2->setText(t); });
    for (const QString& e : entries) {
        auto* item = new QListWidgetItem(e, List1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    closeIfStopped();
}

void frmDownload::DownloadSelectedFiles() {
    QStringList ticked;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) ticked << List1->item(i)->text();
    downloadSelectedFiles(ticked, Inet1, [this](const QString& t) { Label2->setText(t); });
    closeIfStopped();
}
