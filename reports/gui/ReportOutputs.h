#pragma once
// The active report window as the output commands read it, and the two
// file commands of the main window. `activeReport` is the main window's
// active child (its sub-window or the window itself), or none.
#include <memory>

#include <QWidget>

#include "reports/ReportText.h"

// Reads a report window's lists and controls by their names.
class WidgetReportSource : public ReportSource {
public:
    explicit WidgetReportSource(QWidget* window);
    ~WidgetReportSource() override;
    QString caption() const override;
    std::optional<ReportTable> list(int n) override;
    std::optional<QString> text(const QString& controlName) override;
    std::optional<std::vector<std::pair<QString, bool>>> entries(const QString& controlName) override;
    ReportGrid* grid(const QString& controlName) override;

private:
    QWidget* window_;
    std::vector<std::unique_ptr<ReportGrid>> grids_;
};

// The report window inside an active child (a sub-window's widget).
QWidget* reportWindowOf(QWidget* activeChild);

// "Print Active Report to a Text File..." and the toolbar's "text".
void PrintActiveReportToTextFile(QWidget* activeReport);
// "Save Report as an HTML File.." and the toolbar's "html".
void SaveActiveReportAsHtml(QWidget* activeReport);
// "&Print Active Report" and the toolbar's "print", on the program's printer.
void PrintActiveReport(QWidget* activeReport);
// "Write Active Report to Excel File..." and the toolbar's "excel".
void WriteActiveReportToExcel(QWidget* activeReport);
