#include "reports/gui/ReportOutputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTreeWidget>
#include <QHeaderView>

#include "core/Model.h"
#include "core/gui/SharedPrinter.h"
#include "core/gui/WindowHelpers.h"
#include "output/gui/PrintTarget.h"
#include "reports/ReportWorkbook.h"
#include "reports/gui/ReportList.h"

namespace {
// A grid read cell by cell; when the reading ends, the last cell read
// becomes the grid's current cell, without starting the grid's handlers.
class TableWidgetGrid : public ReportGrid {
public:
    explicit TableWidgetGrid(QTableWidget* t) : table_(t) {}
    ~TableWidgetGrid() override {
        if (table_ && lastRow_ >= 0) {
            const bool old = table_->blockSignals(true);
            table_->setCurrentCell(lastRow_, lastColumn_);
            table_->blockSignals(old);
        }
    }
    int rowCount() const override { return table_ ? table_->rowCount() : 0; }
    int columnCount() const override { return table_ ? table_->columnCount() : 0; }
    QString cell(int row, int column) override {
        if (!table_) return QString();
        lastRow_ = row;
        lastColumn_ = column;
        const QTableWidgetItem* item = table_->item(row, column);
        return item ? item->text() : QString();
    }

private:
    QPointer<QTableWidget> table_;
    int lastRow_ = -1, lastColumn_ = -1;
};
}  // namespace

QWidget* reportWindowOf(QWidget* activeChild) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(activeChild)) return sub->widget();
    return activeChild;
}

WidgetReportSource::WidgetReportSource(QWidget* window) : window_(window) {}
WidgetReportSource::~WidgetReportSource() = default;

QString WidgetReportSource::caption() const { return window_ ? window_->windowTitle() : QString(); }

std::optional<ReportTable> WidgetReportSource::list(int n) {
    if (!window_) return std::nullopt;
    QWidget* w = window_->findChild<QWidget*>(n == 1 ? QStringLiteral("ListView1") : QStringLiteral("ListView2"));
    if (!w) return std::nullopt;
    if (auto* report = qobject_cast<ReportList*>(w)) return report->toTable();
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        ReportTable t;
        for (int c = 0; c < tree->columnCount(); ++c) {
            t.headers << tree->headerItem()->text(c);
            t.widths.push_back(pixelsToTwipsX(tree->header()->sectionSize(c)));
        }
        for (int r = 0; r < tree->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < tree->columnCount(); ++c) cells << tree->topLevelItem(r)->text(c);
            t.rows.push_back(cells);
        }
        return t;
    }
    // An icon list (the report menu) has no columns: its entries alone.
    if (auto* icons = qobject_cast<QListWidget*>(w)) {
        ReportTable t;
        for (int r = 0; r < icons->count(); ++r) t.rows.push_back({icons->item(r)->text()});
        return t;
    }
    return std::nullopt;
}

std::optional<QString> WidgetReportSource::text(const QString& controlName) {
    if (!window_) return std::nullopt;
    QWidget* w = window_->findChild<QWidget*>(controlName);
    if (!w) return std::nullopt;
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex() >= 0 ? combo->currentText() : QString();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* listWidget = qobject_cast<QListWidget*>(w)) {
        const QListWidgetItem* item = listWidget->currentItem();
        return item ? item->text() : QString();
    }
    if (auto* view = qobject_cast<QListView*>(w)) {
        const QModelIndex i = view->currentIndex();
        return i.isValid() ? i.data().toString() : QString();
    }
    return std::nullopt;
}

std::optional<std::vector<std::pair<QString, bool>>> WidgetReportSource::entries(const QString& controlName) {
    if (!window_) return std::nullopt;
    auto* listWidget = window_->findChild<QListWidget*>(controlName);
    if (!listWidget) return std::nullopt;
    std::vector<std::pair<QString, bool>> out;
    for (int r = 0; r < listWidget->count(); ++r)
        out.emplace_back(listWidget->item(r)->text(), listWidget->item(r)->isSelected());
    return out;
}

ReportGrid* WidgetReportSource::grid(const QString& controlName) {
    if (!window_) return nullptr;
    auto* table = window_->findChild<QTableWidget*>(controlName);
    if (!table) return nullptr;
    grids_.push_back(std::make_unique<TableWidgetGrid>(table));
    return grids_.back().get();
}

void PrintActiveReportToTextFile(QWidget* activeReport) {
    QWidget* w = reportWindowOf(activeReport);
    if (!w) return;
    WidgetReportSource source(w);
    PrintReportToTextFile(&source);
}

void SaveActiveReportAsHtml(QWidget* activeReport) {
    QWidget* w = reportWindowOf(activeReport);
    if (!w) return;
    WidgetReportSource source(w);
    SaveReportAsHtmlFile(&source);
}

void PrintActiveReport(QWidget* activeReport) {
    QWidget* w = reportWindowOf(activeReport);
    if (!w) return;   // nothing begun, nothing printed
    WidgetReportSource source(w);
    const QString caption = source.caption();
    const auto limit = AskRecordLimit(caption, RecordVerb::Print);
    if (!limit) return;
    const auto printPage = [&](PrintTarget& page) {
        // The title lines in bold, in the printer's font as it stands.
        page.setBold(true);
        page.write(QStringLiteral("Tallyforge"));
        page.endLine();
        page.write(caption + QStringLiteral(" - ") + League.LeagueName);
        page.endLine();
        page.endLine();
        // The report itself in the face of its first list; the head-to-head
        // grids stay in the printer's font.
        if (caption != kHeadToHeadCaption) {
            if (auto* list = w->findChild<QWidget*>(QStringLiteral("ListView1"))) {
                page.setFontName(list->font().family());
                page.setFontSize(list->font().pointSizeF());
            }
        }
        page.setBold(false);
        if (page.ok()) WriteReportText(source, page, *limit, todayLongDate());
    };
    // The head-to-head schedule gets a column of its own for every week, so
    // a long season runs past a narrow page: that page is printed smaller
    // rather than losing the last weeks. The lists are spread over the
    // printable width already.
    if (caption == kHeadToHeadCaption) {
        printFittedToWidth(Printer(), printPage);
        return;
    }
    PrintTarget page(Printer());
    printPage(page);
    page.endDocument();
}

void WriteActiveReportToExcel(QWidget* activeReport) {
    QWidget* w = reportWindowOf(activeReport);
    if (!w) {
        WriteReportWorkbook(nullptr);
        return;
    }
    WidgetReportSource source(w);
    WriteReportWorkbook(&source);
}
