#include <gtest/gtest.h>

#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Model.h"
#include "core/gui/WindowHelpers.h"
#include "reports/frmReportMenu.h"
#include "support/TempAppDir.h"

namespace {
QImage pictureOf(QListWidgetItem* item) { return item->icon().pixmap(32, 32).toImage(); }
}  // namespace

TEST(ReportMenu, EntriesPicturesAndTags) {
    for (bool h2h : {false, true}) {
        TempAppDir app;
        League.HeadToHead = h2h;
        frmReportMenu menu;
        menu.Form_Load();
        auto* list = menu.findChild<QListWidget*>("ListView1");
        ASSERT_TRUE(list);
        const QStringList want{"League History", "League Statistics", "Team Statistics", "Weekly Team Results",
                               "Weekly Fantasy Player Results", "Team Player Comparisons", "Player Statistics",
                               "Position Eligibility", "Player History Graph"};
        ASSERT_EQ(list->count(), h2h ? 10 : 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(list->item(i)->text(), want[i]);
            EXPECT_EQ(list->item(i)->data(Qt::UserRole).toString(), want[i]);
        }
        if (h2h) {
            EXPECT_EQ(list->item(9)->text(), "Head-To-Head Play");
        }
        EXPECT_EQ(menu.windowTitle(), "Reports");
        const QImage report = pictureOf(list->item(0));
        for (int i = 1; i < list->count(); ++i)
            EXPECT_EQ(pictureOf(list->item(i)) == report, i != 8) << i;
    }
}

TEST(ReportMenu, OpensOnceAtSevenTenthsAndDoubleClickWithoutSelectionDoesNothing) {
    TempAppDir app;
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1000, 700);
    main.show();
    setMainChildArea(area);
    ShowReportMenu();
    ShowReportMenu();
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* sub = area->subWindowList().front();
    const QSize inner = area->viewport()->size();
    EXPECT_EQ(sub->width(), qRound(0.7 * inner.width()));
    EXPECT_EQ(sub->x(), qRound(0.15 * inner.width()));
    auto* menu = qobject_cast<frmReportMenu*>(sub->widget());
    ASSERT_TRUE(menu);
    menu->ListView1_DblClick();
    EXPECT_EQ(area->subWindowList().size(), 1);
    area->closeAllSubWindows();
    setMainChildArea(nullptr);
}
