#pragma once
// What every report window shares: the window base with its load, resize
// and unload steps, opening a window at most once as a child of the main
// window, the style slots applied and stored, the column sort, the two-list
// layout and the shared check mark of the width menu.
#include <functional>
#include <optional>
#include <vector>

#include <QList>
#include <QWidget>

#include "reports/ReportFrame.h"

class QAction;
class ReportList;

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // objectName is the window's name ("frmWeeklyTeamReport"), caption its
    // title, the size the designed one in twips.
    ReportWindow(const QString& name, const QString& caption, double widthTwips, double heightTwips,
                 QWidget* parent = nullptr);

    // Runs once per opening, after the window stands in the main window.
    virtual void Form_Load() = 0;

protected:
    virtual void Form_Resize() {}
    virtual void Form_Unload() {}
    // Runs Form_Unload once, when the window closes (the main window closes
    // its child windows before it goes, so this runs at the end too).
    void unloadOnce();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloaded_ = false;
};

// Opens the window of that name unless it is open already: made by `make`,
// placed in the main window's child area (when there is one), loaded and
// shown. An open window is left as it is and returned.
QWidget* OpenReportWindow(const QString& name, const std::function<ReportWindow*()>& make);
// The open window of that name, or none.
QWidget* FindOpenReportWindow(const QString& name);

// The shared check mark of the main window's ten width items "250" .. "700"
// (found by their names "mnuWidth(0)" .. "mnuWidth(9)"); without a main
// window a mark of its own is kept, "300" at first as designed.
void SetWidthMenuCheck(std::optional<int> index);
std::optional<int> CheckedWidthMenuItem();
double WidthMenuItemValue(int index);

// The slot's font, colours and width on the lists; the width check mark.
void ApplyReportStyle(QWidget* window, int slot, const std::vector<ReportList*>& lists, int firstStyledColumn);
// ListView1's font and colours, and the checked width, into the slot.
void StoreReportStyle(QWidget* window, int slot);

// The header-click sort (clicked column from 1).
void SortReportColumn(ReportList* list, int clickedColumn, int numericLimit, int ascendingLimit,
                      const PatternForKey& pattern, const QString& padPattern = QStringLiteral("00000.00"));

// The two-list layout of a window with a selector row; margin, top and left
// in twips.
void LayoutTwoLists(QWidget* window, QWidget* list1, QWidget* list2, double marginTwips, double top1Twips,
                    double left1Twips);

// The one-list layout: the list runs to leftTwips short of the window's
// right edge and to bottomTwips short of its foot; a size the list refuses
// (the window minimised or tiny) is passed over.
void LayoutOneList(QWidget* window, QWidget* list, double leftTwips, double bottomTwips);
