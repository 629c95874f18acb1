/*
 * Checks the report list and the windows that hold it, from column widths and sorting up to the
 * style slots they share. The slots are global arrays that outlive a test, so a test that depends
 * on one fills it first with setSlot. Style goes from a slot to the lists and the menu mark when a
 * window loads, and back into the slot when the window closes; TestReport puts both halves into a
 * real window. Columns count from 1 in the list's own calls, but from 0 in Qt's model and header
 * and in sortKey.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"

namespace {
// processEvents alone does not deliver deferred deletions, so they are sent by hand; without that
// a closed window could still exist when a test looks for it.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// The smallest window that loads its style from a slot and stores it back on unload. The slot
// number is passed in, so two windows can work on different slots at once.
class TestReport : public ReportWindow {
public:
    TestReport(const QString& name, int slot) : ReportWindow(name, "Test Report", 9000, 6000), slot_(slot) {
        list = new ReportList(this);
        list->setObjectName("ListView1");
        list->addColumn("Name", 1500);
        list->addColumn("FP", 500, ReportList::Align::Right);
        list->addColumn("Pts", 500, ReportList::Align::Right);
    }
    void Form_Load() override {
        ++loads;
        SizeChildWindow(this, 0.98);
        // The final 2 is the first column that takes the slot's width, so the name column keeps
        // its 1500 twips.
        ApplyReportStyle(this, slot_, {list}, 2);
    }
    void Form_Unload() override { StoreReportStyle(this, slot_); }
    ReportList* list;
    int loads = 0;

private:
    int slot_;
};

// Gives each property of the slot a usable value, so a test need only change the one it is about.
// The width stays a QVariant because tests pass numbers, numeric text and plain words.
void setSlot(int slot, QVariant width) {
    ReportColor[slot] = "16777215";
    ReportFontName[slot] = "Arial";
    ReportFontBold[slot] = "False";
    ReportFontItalic[slot] = "False";
    ReportFontSize[slot] = "8.25";
    ReportFontColor[slot] = "0";
    ReportColWidth[slot] = width;
}
}  // namespace

TEST(ReportListControl, ColumnsInTwipsRowsAndTable) {
    ReportList list;
    list.addColumn("Name", 1500, ReportList::Align::Right);   // column 1 stays left
    list.addColumn("FP", 500, ReportList::Align::Right);
    EXPECT_EQ(list.columnAlign(1), ReportList::Align::Left);
    EXPECT_EQ(list.columnWidthTwips(2), 500);
    list.addRow({"Ann", "1.00"});
    // A row shorter than the headings is filled up with empty cells, so the table stays
    // rectangular.
    list.addRow({"Bob"});
    const ReportTable t = list.toTable();
    EXPECT_EQ(t.headers, (QStringList{"Name", "FP"}));
    EXPECT_EQ(t.widths, (std::vector<double>{1500, 500}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1], (QStringList{"Bob", ""}));
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_FALSE(list.isSortingEnabled());
}

namespace {
// A list of names and right-aligned points, with these rows.
void namesAndPoints(ReportList& list, std::initializer_list<QStringList> rows) {
    list.addColumn("Name", 1500);
    list.addColumn("FP", 500, ReportList::Align::Right);
    for (const QStringList& row : rows) list.addRow(row);
}
}  // namespace

TEST(ReportListControl, SortKeepsItemsAndState) {
    ReportList list;
    namesAndPoints(list, {{"a", "9.5"}, {"b", "100"}, {"c", "10"}, {"d", ""}});
    // The values sort as numbers, highest first: 100, 10, 9.5, then the empty cell as 0. Sorted as
    // text, "9.5" would come before "100".
    SortReportColumn(&list, 2, 0, 1, [](int) { return QStringLiteral("###0.00"); });
    EXPECT_TRUE(list.isSorted());
    // Column 2 is key 1, since the key counts from 0.
    EXPECT_EQ(list.sortKey(), 1);
    EXPECT_FALSE(list.sortAscending());
    const QStringList names{list.cellText(0, 1), list.cellText(1, 1), list.cellText(2, 1), list.cellText(3, 1)};
    EXPECT_EQ(names, (QStringList{"b", "c", "a", "d"}));
    // Sorting rewrites the column in the given format, so the empty cell now reads as a number.
    EXPECT_EQ(list.cellText(3, 2), "0.00");
    EXPECT_EQ(list.model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
}

TEST(ReportListControl, TheSelectedRowFollowsItsRowWhenSorted) {
    ReportList list;
    namesAndPoints(list, {{"a", "1"}, {"b", "3"}, {"c", "2"}});
    // The list only reports the click; the sort comes from this handler, as it would in a window.
    QObject::connect(&list, &ReportList::columnClicked, [&list](int c) {
        SortReportColumn(&list, c, 0, 1, [](int) { return QStringLiteral("###0.00"); });
    });
    list.resize(400, 300);
    list.show();
    QApplication::processEvents();
    // The click needs the row's place on screen, which is why the list is shown and its events
    // processed first.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
    clickHeader(&list, 2);   // descending: b, c, a
    EXPECT_EQ((QStringList{list.cellText(0, 1), list.cellText(1, 1), list.cellText(2, 1)}),
              (QStringList{"b", "c", "a"}));
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    // Row "a" moves from index 0 to 2. A selection kept by row number would now stand on "b".
    EXPECT_EQ(list.cellText(selected[0].row(), 1), "a");
    EXPECT_EQ(list.currentIndex().row(), selected[0].row());
}

TEST(ReportListControl, HeaderClickSignalsTheColumnWithoutSorting) {
    ReportList list;
    list.addColumn("Name", 1500);
    list.addColumn("FP", 500);
    list.addRow({"b", "1"});
    list.addRow({"a", "2"});
    int clicked = 0;
    QObject::connect(&list, &ReportList::columnClicked, [&](int c) { clicked = c; });
    // Qt's section 1 must arrive as column 2.
    emit list.header()->sectionClicked(1);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(list.cellText(0, 1), "b");
}

TEST(ReportStyle, ApplyTakesTheSlotAndMarksTheWidth) {
    TempAppDir app;
    MainWindowFixture fx;
    // The marks fit items 50 twips apart from 250 up: (500 - 250) / 50 = 5. A width halfway
    // between two items goes to the even one, so 275 (0.5) gives 0 and 325 (1.5) gives 2. The 200
    // after it matches no item and must also take away the mark that 325 left.
    struct Case { QVariant width; int mark; } cases[] = {
        {QVariant("500"), 5}, {QVariant("275"), 0}, {QVariant("325"), 2}, {QVariant("200"), -1}, {QVariant(750), -1},
    };
    for (const auto& c : cases) {
        setSlot(3, c.width);
        ReportList list;
        list.addColumn("Name", 1500);
        list.addColumn("A", 500);
        list.addColumn("B", 350);   // an added column takes the slot width too
        ApplyReportStyle(nullptr, 3, {&list}, 2);
        EXPECT_EQ(fx.checked(), c.mark) << c.width.toString().toStdString();
        EXPECT_EQ(list.columnWidthTwips(1), 1500);
        // The columns take the exact width even where no item matches it, as with 200 and 750.
        EXPECT_EQ(list.columnWidthTwips(3), c.width.toDouble());
    }
    setSlot(3, "600");
    ReportFontName[3] = "Courier";
    ReportFontSize[3] = "not a size";   // skipped, the rest still applies
    ReportFontBold[3] = "True";
    ReportColor[3] = "255";             // red as the slots keep colours
    ReportList list;
    list.addColumn("Name", 1500);
    // Read before the style is applied, because the default size depends on the machine.
    const double sizeBefore = list.font().pointSizeF();
    ApplyReportStyle(nullptr, 3, {&list}, 2);
    EXPECT_EQ(list.font().family(), "Courier");
    EXPECT_EQ(list.font().pointSizeF(), sizeBefore);
    EXPECT_TRUE(list.font().bold());
    EXPECT_EQ(list.palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST(ReportStyle, BothListsTakeFontColoursAndWidths) {
    TempAppDir app;
    MainWindowFixture fx;
    setSlot(3, "650");
    ReportFontName[3] = "Courier";
    ReportFontSize[3] = "12";
    ReportFontItalic[3] = "True";
    ReportFontColor[3] = "16711680";   // &HFF0000: blue, as the slots keep colours
    ReportColor[3] = "65280";          // &H00FF00: green
    ReportList list1, list2;
    for (ReportList* l : {&list1, &list2}) {
        l->addColumn("Name", 1500);
        l->addColumn("A", 500);
        l->addColumn("B", 350);
    }
    ApplyReportStyle(nullptr, 3, {&list1, &list2}, 3);
    // (650 - 250) / 50 = 8.
    EXPECT_EQ(fx.checked(), 8);
    for (ReportList* l : {&list1, &list2}) {
        EXPECT_EQ(l->font().family(), "Courier");
        EXPECT_EQ(l->font().pointSizeF(), 12);
        EXPECT_TRUE(l->font().italic());
        EXPECT_FALSE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_EQ(l->palette().color(QPalette::Base), QColor(0, 255, 0));
        EXPECT_EQ(l->columnWidthTwips(1), 1500);
        EXPECT_EQ(l->columnWidthTwips(2), 500);   // before the first styled column
        EXPECT_EQ(l->columnWidthTwips(3), 650);
    }
}

TEST(ReportStyle, AWidthThatIsNoNumberLeavesMarkAndWidths) {
    TempAppDir app;
    MainWindowFixture fx;
    fx.items[3]->setChecked(true);   // "400", set by an earlier window
    setSlot(3, "wide");
    ReportFontName[3] = "Courier";   // the other properties still apply
    ReportList list;
    list.addColumn("Name", 1500);
    list.addColumn("A", 500);
    list.addColumn("B", 350);
    ApplyReportStyle(nullptr, 3, {&list}, 2);
    // Unlike a number that matches no item, text that is no number leaves the earlier mark
    // standing.
    EXPECT_EQ(fx.checked(), 3);
    EXPECT_EQ(list.columnWidthTwips(2), 500);
    EXPECT_EQ(list.columnWidthTwips(3), 350);
    EXPECT_EQ(list.font().family(), "Courier");
}

TEST(ReportStyle, TheSharedMarkIsStoredByTheWindowThatCloses) {
    TempAppDir app;
    MainWindowFixture fx;
    setSlot(4, "300");
    setSlot(5, "600");
    // The cast is needed because the test changes the window's list. Both windows share one set of
    // menu items, so opening the second moves the mark from item 1 to item 7.
    auto* a = static_cast<TestReport*>(OpenReportWindow("frmTestA", [] { return new TestReport("frmTestA", 4); }));
    EXPECT_EQ(fx.checked(), 1);
    auto* b = OpenReportWindow("frmTestB", [] { return new TestReport("frmTestB", 5); });
    EXPECT_EQ(fx.checked(), 7);   // "600" is item 7
    // Set on the list and not in the slot, so it can reach slot 4 only through the store on
    // closing.
    a->list->setFont(QFont("Courier", 11));
    a->close();
    // The window is gone after this, so the checks that follow read the slots and no longer use
    // the pointer.
    settle();
    EXPECT_EQ(FindOpenReportWindow("frmTestA"), nullptr);
    // Slot 4 began at 300 but takes 600, the width marked when the window closed, although the
    // other window had set that mark.
    EXPECT_EQ(slotNumber(ReportColWidth[4]), 600);
    EXPECT_EQ(ReportFontName[4].toString(), "Courier");
    EXPECT_EQ(slotNumber(ReportFontSize[4]), 11);
    EXPECT_EQ(slotColor(ReportColor[4]), 0xFFFFFFu);
    // With no item marked the slot keeps its width.
    for (QAction* item : fx.items) item->setChecked(false);
    b->close();
    settle();
    EXPECT_EQ(slotNumber(ReportColWidth[5]), 600);
    // Changed while no window uses the slot, which shows that reopening reads the slot afresh.
    ReportColWidth[5] = "450";
    auto* c = OpenReportWindow("frmTestB", [] { return new TestReport("frmTestB", 5); });
    EXPECT_EQ(fx.checked(), 4);   // the reopened window marks its slot's "450"
    for (QAction* item : fx.items) item->setChecked(false);
    c->close();
    settle();
    EXPECT_EQ(slotNumber(ReportColWidth[5]), 450);
}

TEST(ReportWindowOpening, SizedInTheMainWindowAndOpenedOnce) {
    TempAppDir app;
    MainWindowFixture fx;
    setSlot(4, "500");
    int made = 0;
    auto make = [&made] {
        ++made;
        return new TestReport("frmTestOnce", 4);
    };
    QWidget* w = OpenReportWindow("frmTestOnce", make);
    ASSERT_TRUE(w);
    // The opener returns the report itself; position and size belong to the MDI frame around it.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    const QSize inner = fx.area->viewport()->size();
    EXPECT_EQ(sub->width(), qRound(0.98 * inner.width()));
    EXPECT_EQ(sub->height(), qRound(0.98 * inner.height()));
    // The window fills 98% of the area, and half of the remaining 2% lies on each side: in 1000
    // pixels it is 980 wide and starts at 10.
    EXPECT_EQ(sub->x(), qRound(0.01 * inner.width()));
    EXPECT_EQ(sub->y(), qRound(0.01 * inner.height()));
    // Moved off its opening place, so a second open that laid the window out again would show.
    sub->move(5, 5);
    EXPECT_EQ(OpenReportWindow("frmTestOnce", make), w);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sub->pos(), QPoint(5, 5));
    EXPECT_EQ(FindOpenReportWindow("frmTestOnce"), w);
}

TEST(ReportWindowLayout, TwoListsShareTheHeight) {
    QWidget window;
    window.resize(twipsToPixelsX(9000), twipsToPixelsY(6000));
    // Declared after their parent, so they are destroyed first; otherwise the parent would try to
    // delete objects on the stack.
    QWidget l1(&window), l2(&window);
    placeTwips(&l1, 120, 840, 8775, 2295);
    placeTwips(&l2, 120, 3360, 8775, 2295);
    LayoutTwoLists(&window, &l1, &l2, 120, 840, 120);
    // The space under the top at 840, less a gap and a bottom margin of 120 each, is halved: (6000
    // - 840 - 120 - 120) / 2 = 2460. The second list then starts at 840 + 2460 + 120 = 3420. The
    // width is 9000 less 120 on both sides. The designed heights and the second list's designed
    // top are replaced.
    EXPECT_EQ(l1.height(), twipsToPixelsY(2460));
    EXPECT_EQ(l2.height(), l1.height());
    EXPECT_EQ(l2.y(), twipsToPixelsY(3420));
    EXPECT_EQ(l1.width(), twipsToPixelsX(8760));
    EXPECT_EQ(l2.width(), l1.width());
}
