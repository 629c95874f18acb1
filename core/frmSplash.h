#pragma once
// The start-up window: the program's icon, name and version. A character
// key or a click closes it.
#include <QWidget>

class QFrame;
class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblVersion = nullptr;

public slots:
    void Form_Load();
    void Frame1_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Keys reach the window before its controls; clicks on the frame close it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // true when the key produced a character and the window closed
    bool Form_KeyPress(QKeyEvent* e);
};
