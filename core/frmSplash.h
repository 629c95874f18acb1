#pragma once
// The start-up window: the program's icon, name and version. A character
// key or a click closes it.
#include <QFont>
#include <QWidget>

class QFrame;
class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The fonts of the product name and of the version line.
    static QFont productFont();
    static QFont versionFont();

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblVersion = nullptr;

public slots:
    void Form_Load();
    void Frame1_Click();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Keys reach the window before its controls; clicks on the frame close it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // true when the key produced a character and the window closed
    bool Form_KeyPress(QKeyEvent* e);
};
