#include "core/frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QStyle>

#include "core/Paths.h"
#include "core/Screen.h"
#include "core/StartUp.h"
#include "core/SystemInfo.h"
#include "core/gui/WindowHelpers.h"

namespace {
QFont sansBold(double points) { return boldFont(QStringLiteral("MS Sans Serif"), points); }
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // a fixed dialog: no minimise or maximise button, no task-bar entry
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixelsX(5730), twipsToPixelsY(3030));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    placeTwips(Image1, 240, 2280, 480, 480);

    lbl_Title = new QLabel(this);
    lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
    lbl_Title->setFont(sansBold(12));
    placeTwips(lbl_Title, 1050, 240, 3885, 480);

    lbl_Version = new QLabel(this);
    lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    lbl_Version->setFont(sansBold(9.75));
    placeTwips(lbl_Version, 1050, 780, 3885, 345);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    placeTwips(Line1, 120, 1380, 5490, 30);
    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    placeTwips(Line2, 120, 1500, 5490, 30);

    cmd_OK = new QPushButton(QStringLiteral("&OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    placeTwips(cmd_OK, 4245, 1800, 1260, 375);
    // the default button and the cancel button: Enter and Esc both close
    cmd_OK->setDefault(true);
    cmd_Sys_Info = new QPushButton(QStringLiteral("&System Info..."), this);
    cmd_Sys_Info->setObjectName(QStringLiteral("cmd_Sys_Info"));
    cmd_Sys_Info->setAutoDefault(false);
    placeTwips(cmd_Sys_Info, 4245, 2280, 1260, 375);
    cmd_Sys_Info->hide();
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
    connect(cmd_Sys_Info, &QPushButton::clicked, this, [this] { cmd_Sys_Info_Click(); });

    Form_Load();
}

void frmAbout::Form_Load() {
    const QPixmap picture(appPath(QStringLiteral("\\kvr.ico")));
    if (!picture.isNull()) Image1->setPixmap(picture);  // else the place stays empty
    setWindowTitle(QStringLiteral("About Tallyforge"));
    lbl_Title->setText(QStringLiteral("Tallyforge"));
    lbl_Version->setText(QStringLiteral("Version ") + programVersion());
    SystemInfoPath = ReadSystemInfoPath(QStringLiteral("MSInfo"));
    if (SystemInfoPath != QLatin1String("False")) {
        cmd_Sys_Info->show();
    } else {
        cmd_Sys_Info->hide();
        cmd_OK->move((width() - cmd_OK->width()) / 2, cmd_OK->y());
    }
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // the program's own icon, else the standard application icon
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    QPainter painter(this);
    painter.drawPixmap(5, 5, icon.pixmap(32, 32));
}

void frmAbout::cmd_OK_Click() { accept(); }

void frmAbout::cmd_Sys_Info_Click() {
    if (!QProcess::startDetached(SystemInfoPath, {}))
        showMessage(QStringLiteral("Cannot execute ") + SystemInfoPath, QStringLiteral("Edit Error"),
                    Icon::Exclamation, Buttons::Ok);
}
