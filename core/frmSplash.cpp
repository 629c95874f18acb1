#include "core/frmSplash.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "core/StartUp.h"
#include "core/gui/ProgramIcon.h"
#include "core/gui/WindowHelpers.h"

QFont frmSplash::productFont() { return boldFont(QStringLiteral("Arial"), 20.25); }
QFont frmSplash::versionFont() { return boldFont(QStringLiteral("Arial"), 12); }

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(twipsToPixelsX(7380), twipsToPixelsY(4395));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    placeTwips(Frame1, 120, 120, 7080, 4050);
    Frame1->installEventFilter(this);

    // controls inside the frame stand relative to it
    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setScaledContents(true);
    placeTwips(imgLogo, 1080, 600, 1095, 1065);

    lblCompanyProduct = new QLabel(Frame1);
    lblCompanyProduct->setObjectName(QStringLiteral("lblCompanyProduct"));
    lblCompanyProduct->setFont(productFont());
    lblCompanyProduct->move(twipsToPixelsX(1080), twipsToPixelsY(1800));

    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(versionFont());
    lblVersion->move(twipsToPixelsX(1080), twipsToPixelsY(2400));

    for (QWidget* w : {static_cast<QWidget*>(imgLogo), static_cast<QWidget*>(lblCompanyProduct),
                       static_cast<QWidget*>(lblVersion)})
        w->installEventFilter(this);

    Form_Load();
}

void frmSplash::Form_Load() {
    imgLogo->setPixmap(programIcon().pixmap(128));
    lblCompanyProduct->setText(QStringLiteral("Tallyforge"));
    lblCompanyProduct->adjustSize();
    lblVersion->setText(QStringLiteral("Version ") + programVersion());
    lblVersion->adjustSize();
}

void frmSplash::Frame1_Click() { close(); }

bool frmSplash::Form_KeyPress(QKeyEvent* e) {
    // only keys that produce a character (letters, digits, Enter, Esc ...)
    if (e->text().isEmpty()) return false;
    close();
    return true;
}

bool frmSplash::event(QEvent* e) {
    // Without a title bar or a task bar entry the program icon is never
    // seen here: it is not drawn and sent to the display for this window.
    if (e->type() == QEvent::ApplicationWindowIconChange) return true;
    return QWidget::event(e);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    if (!Form_KeyPress(e)) QWidget::keyPressEvent(e);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) return Form_KeyPress(static_cast<QKeyEvent*>(e));
    if (watched == Frame1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Frame1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
