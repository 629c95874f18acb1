#include "communications/frmComm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "communications/gui/FolderPicker.h"
#include "core/Model.h"
#include "core/Paths.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"

frmComm::frmComm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmComm"));
    setWindowTitle(QStringLiteral("Communications"));
    setFixedToolWindow(this);
    setFixedSize(twipsToPixelsX(5400), twipsToPixelsY(3540));

    struct Row { QLabel** label; const char* labelName; const char* caption; QLineEdit** box; const char* boxName; };
    const Row rows[] = {
        {&Label1, "Label1", "Enter Full Path of Download Directory:", &txtDownloadDirectory, "txtDownloadDirectory"},
        {&Label2, "Label2", "Enter Full Path of Communications Program:", &txtCommProgram, "txtCommProgram"},
        {&Label3, "Label3", "Enter Full Path of Compression Utility Program:", &txtZipProgram, "txtZipProgram"},
        {&Label4, "Label4", "Enter Full Path of Internet Mail Program:", &txtEmail, "txtEmail"},
    };
    double top = 120;
    for (const Row& r : rows) {
        *r.label = new QLabel(QString::fromLatin1(r.caption), this);
        (*r.label)->setObjectName(QLatin1String(r.labelName));
        placeTwips(*r.label, 120, top, 5100, 255);
        *r.box = new QLineEdit(this);
        (*r.box)->setObjectName(QLatin1String(r.boxName));
        placeTwips(*r.box, 120, top + 255, 5100, 315);
        (*r.box)->installEventFilter(this);
        top += 690;
    }

    auto button = [this](const char* name, const char* caption, double left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        placeTwips(b, left, 2940, 1215, 375);
        return b;
    };
    Command1 = button("Command1", "Browse...", 120);
    Command3 = button("Command3", "Cancel", 2760);
    Command4 = button("Command4", "OK", 4005);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    placeTwips(Image1, 1800, 2880, 480, 480);

    Form_Load();
}

void frmComm::Form_Load() {
    txtZipProgram->setText(ZipPath);
    txtDownloadDirectory->setText(DownloadDirectory);
    txtCommProgram->setText(CommPath);
    txtEmail->setText(EmailPath);
    // without the picture file the place stays empty
    const QPixmap icon(appPath(QStringLiteral("\\kvr.ico")));
    if (!icon.isNull()) Image1->setPixmap(icon);
}

bool frmComm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtCommProgram) txtCommProgram_GotFocus();
        else if (watched == txtDownloadDirectory) txtDownloadDirectory_GotFocus();
        else if (watched == txtEmail) txtEmail_GotFocus();
        else if (watched == txtZipProgram) txtZipProgram_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmComm::txtCommProgram_GotFocus() { FocusedPathBox = txtCommProgram; }
void frmComm::txtDownloadDirectory_GotFocus() { FocusedPathBox = txtDownloadDirectory; }
void frmComm::txtEmail_GotFocus() { FocusedPathBox = txtEmail; }
void frmComm::txtZipProgram_GotFocus() { FocusedPathBox = txtZipProgram; }

void frmComm::Command1_Click() {
    if (!FocusedPathBox) return;  // no box has had the focus yet
    if (FocusedPathBox == txtDownloadDirectory) {
        const FolderChoice choice = pickFolder(this, QStringLiteral("Select Download Directory"));
        if (choice.kind == FolderChoice::Chosen) {
            txtDownloadDirectory->setText(choice.path);
        } else if (choice.kind == FolderChoice::TooLong) {
            // the picker cannot hand such a path back; say so rather than
            // look as if nothing had been chosen
            showMessage(QStringLiteral("The path of the folder you chose is too long to be used:") +
                            QStringLiteral("\r\n\r\n") + choice.path,
                        appTitle(), Icon::Exclamation, Buttons::Ok);
        }
        return;
    }
    QString title;
    if (FocusedPathBox == txtCommProgram) title = QStringLiteral("Select Communications Program");
    else if (FocusedPathBox == txtZipProgram) title = QStringLiteral("Select Compression Program");
    else title = QStringLiteral("Select E-mail Program");
    const std::optional<QString> file = ::screen().openProgramName(title, AppDir);
    if (file) FocusedPathBox->setText(*file);  // Cancel keeps the box's text
}

void frmComm::Command3_Click() { reject(); }

void frmComm::Command4_Click() {
    // exactly as typed: no trimming, no test that the path exists
    CommPath = txtCommProgram->text();
    DownloadDirectory = txtDownloadDirectory->text();
    ZipPath = txtZipProgram->text();
    EmailPath = txtEmail->text();
    accept();
}
