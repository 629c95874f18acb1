// The configuration editors in this system's font: every tab in view, no
// caption running under a box, into a list or past the edge of its tab, and
// the grids' headings and last rows whole.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "configuration/EditorWindows.h"
#include "configuration/frmDataFormat.h"
#include "configuration/frmScoring.h"
#include "configuration/frmSetup.h"
#include "configuration/gui/TabRows.h"
#include "core/gui/WindowHelpers.h"
#include "support/FakeScreen.h"

namespace {

TabRows* tabRowsOf(QWidget& w) {
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    return tabs ? dynamic_cast<TabRows*>(tabs->tabBar()) : nullptr;
}

// Every tab stands in the strip, its caption whole, tabs `perRow` to a row.
void expectTabsInRows(QWidget& w, int perRow) {
    TabRows* bar = tabRowsOf(w);
    ASSERT_TRUE(bar);
    const int tabs = bar->count();
    EXPECT_EQ(bar->rowCount(), (tabs + perRow - 1) / perRow);
    for (int i = 0; i < tabs; ++i) {
        const QRect r = bar->rowTabRect(i);
        EXPECT_GE(r.left(), 0) << i;
        EXPECT_LE(r.right(), bar->width() - 1) << bar->tabText(i).toStdString();
        EXPECT_GE(r.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << bar->tabText(i).toStdString();
        // the tabs of one row side by side, each row on a level of its own
        if (i % perRow > 0) {
            EXPECT_EQ(r.top(), bar->rowTabRect(i - 1).top()) << i;
            EXPECT_GE(r.left(), bar->rowTabRect(i - 1).right()) << i;
        } else if (i > 0) {
            EXPECT_NE(r.top(), bar->rowTabRect(i - 1).top()) << i;
        }
    }
}

// `caption` ends before `box` begins, both in one parent.
void expectEndsBefore(QWidget* caption, QWidget* box) {
    ASSERT_TRUE(caption && box);
    EXPECT_LT(caption->x() + caption->sizeHint().width(), box->x()) << caption->objectName().toStdString();
}

// `control` shows its whole caption within its parent.
void expectWithinParent(QWidget* control) {
    ASSERT_TRUE(control);
    EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
    EXPECT_LE(control->geometry().right(), control->parentWidget()->contentsRect().right())
        << control->objectName().toStdString();
}

}  // namespace

TEST(EditorCaptions, LeagueSetupShowsItsSevenTabsInOneRowAndItsCaptionsWhole) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmSetup w;
    w.show();
    expectTabsInRows(w, 7);
    for (const char* label : {"Label12", "Label13", "Label4", "Label14"}) {
        auto* caption = control<QLabel>(w, label);
        QWidget* box = nullptr;
        for (QWidget* b : caption->parentWidget()->findChildren<QLineEdit*>())
            if (qAbs(b->y() - caption->y()) < caption->height() + 4 && b->x() > caption->x()) box = b;
        expectEndsBefore(caption, box);
    }
    for (const char* grid : {"grdOffense", "grdDefense"}) {
        auto* g = control<TypedGrid>(w, grid);
        EXPECT_GE(g->columnWidth(2), g->horizontalHeader()->sectionSizeHint(2)) << grid;   // "Maximum"
        EXPECT_EQ(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2), twipsToPixelsX(5535 - 1825) +
                                                                                 2 * twipsToPixelsX(750))
            << grid;
    }
}

TEST(EditorCaptions, DataFormatShowsItsTenTabsInTwoRowsOfFive) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmDataFormat w;
    w.show();
    expectTabsInRows(w, 5);
    auto* tabs = control<QTabWidget>(w, "SSTab1");
    TabRows* bar = tabRowsOf(w);
    ASSERT_EQ(tabs->currentIndex(), 0);
    // the row of the current tab stands next to the pages
    EXPECT_GT(bar->rowTabRect(0).top(), bar->rowTabRect(5).top());
    // a click on a tab of the other row shows its page and brings its row forward
    const QRect stdDef2 = bar->rowTabRect(9);
    QTest::mouseClick(bar, Qt::LeftButton, {}, stdDef2.center());
    EXPECT_EQ(tabs->currentIndex(), 9);
    EXPECT_EQ(tabs->tabText(9), "STD Def 2");
    EXPECT_GT(bar->rowTabRect(9).top(), bar->rowTabRect(0).top());
    EXPECT_EQ(bar->rowTabAt(bar->rowTabRect(3).center()), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rowTabRect(3).center());
    EXPECT_EQ(tabs->currentIndex(), 3);

    for (int i = 0; i < 3; ++i)
        expectWithinParent(control<QRadioButton>(w, QStringLiteral("optPositionMethod(%1)").arg(i).toLatin1()));
}

TEST(EditorCaptions, ScoringShowsItsCaptionsAndItsGridRowsWhole) {
    FakeScreen fake;
    SampleLeagueApp app;
    frmScoring w;
    w.show();
    expectTabsInRows(w, 3);
    control<QTabWidget>(w, "SSTab1")->setCurrentIndex(0);   // the General tab in view, at its size
    auto* caption = control<QLabel>(w, "Label2");
    auto* list = control<QListWidget>(w, "flbScoringFiles");
    ASSERT_TRUE(caption && list);
    EXPECT_LE(caption->geometry().bottom(), list->y()) << "Available Scoring Files:";
    EXPECT_GE(caption->height(), caption->sizeHint().height());
    expectWithinParent(control<QCheckBox>(w, "chkIP"));
    for (const char* grid : {"grdOffPlays", "grdDefPlays"}) {
        auto* g = control<TypedGrid>(w, grid);
        const int rows = g->height() - 2 * g->frameWidth() - g->horizontalHeader()->height();
        EXPECT_EQ(rows % g->rowHeight(0), 0) << grid;
        EXPECT_GT(rows / g->rowHeight(0), 5) << grid;
    }
}
