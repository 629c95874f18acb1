#pragma once
// The report chooser: one large icon per report; a double-click opens the
// entry's report window, each at most once.
#include <QStringList>

#include "reports/gui/ReportWindow.h"

class QListWidget;

class frmReportMenu : public ReportWindow {
    Q_OBJECT
public:
    explicit frmReportMenu(QWidget* parent = nullptr);
    void Form_Load() override;
    void ListView1_DblClick();

    // The entry texts in order; the tenth only with head-to-head play.
    static QStringList entryTexts(bool headToHead);

protected:
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* ListView1;
};

// "&Reports..." and the toolbar's "reports": opens the report menu when it
// is not open, and gives it 0.7 of the main window's inner area, centred.
void ShowReportMenu();
// Opens the report window of a menu entry (nothing for an unknown text or a
// report whose window is not there yet).
void OpenReportOfEntry(const QString& tag);
