/*
 * Keeps report windows in a map by name, so that asking for an open one returns it instead of
 * building a second. A new window is registered, put in the main window's child area or left on
 * its own, loaded, then shown; closing it runs the unload step and lets the frame delete it.
 * Styles travel between the slot arrays and the lists: applying a slot also moves the width check
 * mark, and storing one reads the width back from that mark, not from the columns. Layouts compute
 * in twips and resize in pixels.
 */
#include "reports/gui/ReportWindow.h"

#include <map>

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/gui/ReportList.h"

ReportWindow::ReportWindow(const QString& name, const QString& caption, double widthTwips, double heightTwips,
                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    // The widget is still hidden here, so Qt holds the resize event back until it is about to be
    // shown; under OpenReportWindow the first Form_Resize therefore comes after Form_Load.
    resize(twipsToPixelsX(widthTwips), twipsToPixelsY(heightTwips));
}

void ReportWindow::unloadOnce() {
    if (unloaded_) return;
    // Set before the call, so that a close which Form_Unload itself brings about cannot run it a
    // second time.
    unloaded_ = true;
    Form_Unload();
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    unloadOnce();
    QWidget::closeEvent(event);
    // Closing the window itself (not its frame) closes the frame too, so
    // that a closed report is gone and opens afresh the next time. When the
    // frame started the close it is deleted first and the call is dropped.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QMetaObject::invokeMethod(sub, &QMdiSubWindow::close, Qt::QueuedConnection);
}

namespace {
// The guarded pointers turn null when a window is deleted, so nothing has to take an entry out;
// the null entry stays until the next opening of that name overwrites it.
std::map<QString, QPointer<QWidget>>& openWindows() {
    static std::map<QString, QPointer<QWidget>> windows;
    return windows;
}
}  // namespace

QWidget* FindOpenReportWindow(const QString& name) {
    auto& windows = openWindows();
    auto it = windows.find(name);
    if (it == windows.end() || it->second.isNull()) return nullptr;
    return it->second.data();
}

QWidget* OpenReportWindow(const QString& name, const std::function<ReportWindow*()>& make) {
    if (QWidget* open = FindOpenReportWindow(name)) return open;
    ReportWindow* w = make();
    if (!w) return nullptr;
    // Registered before Form_Load, so that code run there which asks for this name finds the
    // window and does not make another.
    openWindows()[name] = w;
    if (QMdiArea* area = mainChildArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        // The frame owns the report window: deleting the frame on close deletes the report too and
        // so empties its entry in the map.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->Form_Load();
        sub->show();
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Form_Load();
        w->show();
    }
    return w;
}

// ---- the shared width check mark ----

namespace {
QList<QPointer<QAction>>& registeredWidthItems() {
    static QList<QPointer<QAction>> items;
    return items;
}
std::optional<int>& ownWidthMark() {
    static std::optional<int> mark = 1;   // "300" carries the mark as designed
    return mark;
}

// The main window's items, found once and then held; when some of them are
// gone (the main window is being taken down) the mark of our own serves.
QList<QAction*> widthItems() {
    auto& reg = registeredWidthItems();
    bool allGone = true;
    for (const auto& a : reg)
        if (a) allGone = false;
    if (allGone) reg.clear();   // a main window that has gone; another may stand now
    if (reg.isEmpty()) {
        if (QMdiArea* area = mainChildArea()) {
            QWidget* main = area->window();
            QList<QPointer<QAction>> found;
            for (int k = 0; k < 10; ++k) {
                QAction* a = main->findChild<QAction*>(QStringLiteral("mnuWidth(%1)").arg(k));
                if (!a) break;
                found << QPointer<QAction>(a);
            }
            // Ten items or nothing: a partly built menu is not held, and the next call searches
            // again.
            if (found.size() == 10) reg = found;
        }
    }
    QList<QAction*> out;
    for (const auto& a : reg) {
        // One item gone while others stand gives an empty list, which sends the callers to
        // ownWidthMark; the held list is cleared once all of them are gone.
        if (!a) return {};
        out << a.data();
    }
    return out;
}
}  // namespace

void SetWidthMenuCheck(std::optional<int> index) {
    const QList<QAction*> items = widthItems();
    if (items.isEmpty()) {
        ownWidthMark() = index;
        return;
    }
    for (int k = 0; k < items.size(); ++k) {
        // setChecked has no effect on an item that is not checkable. It does not emit triggered,
        // so moving the mark is not taken for a click. With no index every item loses its mark.
        items[k]->setCheckable(true);
        items[k]->setChecked(index && *index == k);
    }
}

std::optional<int> CheckedWidthMenuItem() {
    const QList<QAction*> items = widthItems();
    if (items.isEmpty()) return ownWidthMark();
    for (int k = 0; k < items.size(); ++k)
        if (items[k]->isChecked()) return k;
    return std::nullopt;
}

double WidthMenuItemValue(int index) {
    const QList<QAction*> items = widthItems();
    if (index >= 0 && index < items.size()) return widthOfMenuCaption(items[index]->text());
    return widthOfMenuCaption(widthMenuCaption(index));
}

// ---- style slots ----

namespace {
// The lowest byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue. bgrOf packs the same way
// back and drops the alpha.
QColor colorOf(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
uint32_t bgrOf(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }

void applyFontAndColors(ReportList* list, int slot) {
    // Each property on its own: a slot value the list cannot take is skipped.
    QFont f = list->font();
    if (const auto name = slotText(ReportFontName[slot]); name && !name->trimmed().isEmpty()) f.setFamily(*name);
    if (const auto size = slotNumber(ReportFontSize[slot]); size && *size > 0 && *size < 2048) f.setPointSizeF(*size);
    if (const auto bold = slotBool(ReportFontBold[slot])) f.setBold(*bold);
    if (const auto italic = slotBool(ReportFontItalic[slot])) f.setItalic(*italic);
    list->setFont(f);
    QPalette p = list->palette();
    if (const auto c = slotColor(ReportFontColor[slot])) p.setColor(QPalette::Text, colorOf(*c));
    if (const auto c = slotColor(ReportColor[slot])) p.setColor(QPalette::Base, colorOf(*c));
    list->setPalette(p);
}

void applyWidths(ReportList* list, int slot, int firstStyledColumn) {
    const auto width = slotNumber(ReportColWidth[slot]);
    if (!width || *width < 0) return;
    // Columns count from 1, so a start of 0 or less is raised to 1; a start of 3 on a list of 5
    // columns sets columns 3, 4 and 5.
    for (int c = std::max(firstStyledColumn, 1); c <= list->columnCount(); ++c) list->setColumnWidthTwips(c, *width);
}
}  // namespace

void ApplyReportStyle(QWidget*, int slot, const std::vector<ReportList*>& lists, int firstStyledColumn) {
    if (slot < 0 || slot >= kStyleSlots || lists.empty()) return;
    ReportList* first = lists.front();
    if (first) applyFontAndColors(first, slot);
    // A width that is no number cannot be marked: the marks stay as they are.
    if (const auto width = slotNumber(ReportColWidth[slot])) SetWidthMenuCheck(widthMenuIndexFor(*width));
    if (first) applyWidths(first, slot, firstStyledColumn);
    for (size_t i = 1; i < lists.size(); ++i) {
        if (!lists[i]) continue;
        applyFontAndColors(lists[i], slot);
        applyWidths(lists[i], slot, firstStyledColumn);
    }
}

void StoreReportStyle(QWidget* window, int slot) {
    if (!window || slot < 0 || slot >= kStyleSlots) return;
    if (auto* list = window->findChild<ReportList*>(QStringLiteral("ListView1"))) {
        const QFont f = list->font();
        ReportFontName[slot] = f.family();
        // A font sized in pixels gives -1 here, which applyFontAndColors later passes over,
        // leaving the list the size it has.
        ReportFontSize[slot] = f.pointSizeF();
        ReportFontBold[slot] = f.bold();
        ReportFontItalic[slot] = f.italic();
        ReportFontColor[slot] = qint64(bgrOf(list->palette().color(QPalette::Text)));
        ReportColor[slot] = qint64(bgrOf(list->palette().color(QPalette::Base)));
    }
    // With no item marked the slot keeps the width it had.
    if (const auto k = CheckedWidthMenuItem()) ReportColWidth[slot] = WidthMenuItemValue(*k);
}

// ---- sort and layout ----

void SortReportColumn(ReportList* list, int clickedColumn, int numericLimit, int ascendingLimit,
                      const PatternForKey& pattern, const QString& padPattern) {
    if (!list || clickedColumn < 1) return;
    list->sortRows(clickedColumn, numericLimit, ascendingLimit, pattern, padPattern);
}

void LayoutTwoLists(QWidget* window, QWidget* list1, QWidget* list2, double marginTwips, double top1Twips,
                    double left1Twips) {
    if (!window || !list1 || !list2) return;
    const double innerW = pixelsToTwipsX(window->width());
    const double innerH = pixelsToTwipsY(window->height());
    const TwoListLayout l =
        twoListLayout(innerW, innerH, marginTwips, top1Twips, left1Twips, pixelsToTwipsY(list1->height()));
    // Each step changes one measure and keeps the other as it stands at that moment, so the width
    // steps further down carry the new heights along. A measure that twoListLayout leaves out
    // stays as it was.
    if (l.height1) list1->resize(list1->width(), twipsToPixelsY(*l.height1));
    if (l.height2) list2->resize(list2->width(), twipsToPixelsY(*l.height2));
    if (l.top2) list2->move(list2->x(), twipsToPixelsY(*l.top2));
    if (l.width1) list1->resize(twipsToPixelsX(*l.width1), list1->height());
    if (l.width2) list2->resize(twipsToPixelsX(*l.width2), list2->height());
}

void LayoutOneList(QWidget* window, QWidget* list, double leftTwips, double bottomTwips) {
    // The margin is taken off twice, for both sides: a window 6000 twips wide with leftTwips 120
    // gives a list of 5760.
    const double w = pixelsToTwipsX(window->width()) - 2 * leftTwips;
    if (w >= 0) list->resize(twipsToPixelsX(w), list->height());
    // The list's own top is not taken off, so bottomTwips stands for all the height left free:
    // 4000 less 900 gives 3100.
    const double h = pixelsToTwipsY(window->height()) - bottomTwips;
    if (h >= 0) list->resize(list->width(), twipsToPixelsY(h));
}
