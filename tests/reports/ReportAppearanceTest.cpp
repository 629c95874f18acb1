// The View and Options menus of the main window on the report windows: the
// items each window enables, and the font, colour and width commands with
// their dialogs answered by the fake screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QToolBar>

#include "core/Model.h"
#include "core/ProgramSettings.h"
#include "core/frmKVR.h"
#include "core/gui/ProgramStart.h"
#include "core/gui/WindowHelpers.h"
#include "reports/frmEligibilityReport.h"
#include "reports/frmHeadToHead.h"
#include "reports/frmHistoryReport.h"
#include "reports/frmLeagueStatsReport.h"
#include "reports/frmPlayerReports.h"
#include "reports/frmReportMenu.h"
#include "reports/frmTeamHistoryReport.h"
#include "reports/frmTeamPlayerComparisons.h"
#include "reports/frmWeeklyPlayerReport.h"
#include "reports/frmWeeklyTeamReport.h"
#include "reports/gui/GridControl.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportWindow.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/StartIn.h"
#include "support/TempAppDir.h"
#include "support/TempSettings.h"

namespace {
// The Sample league, the settings of a first start (the report slots'
// defaults), a fake screen and the main window, shown.
struct Appearance {
    TempAppDir app;
    TempSettings store;
    FakeScreen fake;
    std::unique_ptr<frmKVR> main;
    Appearance() {
        loadSampleLeague(app);
        LoadProgramSettings();
        main = std::make_unique<frmKVR>();
        main->resize(1200, 900);
        main->show();
    }
    ~Appearance() {
        main->MDIArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The user opens a menu (its aboutToShow runs) and closes it again.
    static void openMenu(QMenu* menu) {
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    // The user opens the View menu and chooses an item.
    void chooseFromView(QAction* item) {
        openMenu(main->mnuView);
        ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    }
    void chooseWidth(int k) {
        openMenu(main->mnuView);
        openMenu(main->mnuColWidth);
        main->mnuWidth[size_t(k)]->trigger();
    }
    QWidget* active() const { return main->ActiveReportWindow(); }
    QMdiSubWindow* frameOf(const QString& name) const {
        for (QMdiSubWindow* sub : main->MDIArea->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name) return sub;
        return nullptr;
    }
    void closeWindow(const QString& name) {
        if (QMdiSubWindow* sub = frameOf(name)) sub->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int checkedWidth() const {
        int k = -1, marks = 0;
        for (int i = 0; i < 10; ++i)
            if (main->mnuWidth[size_t(i)]->isChecked()) {
                k = i;
                ++marks;
            }
        return marks > 1 ? -2 : k;
    }
};

QColor base(QWidget* w) { return w->palette().color(QPalette::Base); }
QColor text(QWidget* w) { return w->palette().color(QPalette::Text); }

QList<double> widths(ReportList* list) {
    QList<double> out;
    for (int c = 1; c <= list->columnCount(); ++c) out << list->columnWidthTwips(c);
    return out;
}

FontChoice font(const char* name, double size, bool bold, bool italic, int32_t color) {
    FontChoice f;
    f.name = QLatin1String(name);
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.color = color;
    return f;
}
}  // namespace

TEST(ReportAppearance, MenuItemsFollowTheActiveChildWindow) {
    Appearance a;
    frmKVR& m = *a.main;
    League.HeadToHead = true;
    // the real graph, opened as the user does it: its entry in the report
    // menu, which stays open behind it
    auto openGraph = [&a, &m] {
        m.mnuReports->trigger();
        QWidget* menu = FindOpenReportWindow(QStringLiteral("frmReportMenu"));
        ASSERT_TRUE(menu);
        auto* list = menu->findChild<QListWidget*>(QStringLiteral("ListView1"));
        ASSERT_TRUE(list);
        const auto entries = list->findItems(QStringLiteral("Player History Graph"), Qt::MatchExactly);
        ASSERT_EQ(entries.size(), 1);
        doubleClickItem(list, entries[0]);
        QApplication::processEvents();
        QWidget* graph = a.active();
        ASSERT_TRUE(graph);
        EXPECT_EQ(graph->objectName(), "frmGraph");
    };
    struct Case {
        const char* label;
        std::function<void()> open;
        bool minimised;
        bool print, excel, text, html, appearance;
    } cases[] = {
        {"report menu", [&m] { m.mnuReports->trigger(); }, false, false, false, false, false, false},
        {"graph", openGraph, false, false, false, false, false, false},
        {"head-to-head", [] { OpenHeadToHead(); }, false, true, false, true, true, true},
        {"league statistics", [] { OpenLeagueStatsReport(); }, false, true, true, true, true, true},
        {"no child", [] {}, false, false, false, false, false, false},
        {"minimised report", [] { OpenLeagueStatsReport(); }, true, false, false, false, false, false},
    };
    QAction* output[] = {m.mnuPrint, m.mnuSaveReport[0], m.mnuPrintToFile, m.mnuHTML};
    QAction* look[] = {m.mnuColWidth->menuAction(), m.mnuFonts, m.mnuColor};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m.MDIArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c.open();
        QApplication::processEvents();
        if (c.minimised) m.MDIArea->currentSubWindow()->showMinimized();
        const bool wantOut[] = {c.print, c.excel, c.text, c.html};
        // each item starts the other way round, so that the menu must set it
        for (int i = 0; i < 4; ++i) output[i]->setEnabled(!wantOut[i]);
        for (QAction* x : look) x->setEnabled(!c.appearance);
        Appearance::openMenu(m.mnuOptions);
        Appearance::openMenu(m.mnuView);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(output[i]->isEnabled(), wantOut[i]) << output[i]->objectName().toStdString();
        for (QAction* x : look) EXPECT_EQ(x->isEnabled(), c.appearance) << x->objectName().toStdString();
        EXPECT_TRUE(m.mnuMainColor->isEnabled());
        EXPECT_FALSE(m.mnuSaveReport[1]->isVisible());
        // the toolbar's output buttons are never greyed
        for (QAction* b : m.Toolbar1->actions()) {
            if (b->isSeparator()) continue;
            EXPECT_TRUE(b->isEnabled()) << b->property("Tag").toString().toStdString();
        }
    }
}

TEST(ReportAppearance, Width400OnTheWeeklyFantasyPlayerReport) {
    Appearance a;
    OpenWeeklyPlayerReport();
    QWidget* w = a.active();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->windowTitle(), "Weekly Fantasy Player Report");
    auto* l1 = control<ReportList>(*w, "ListView1");
    auto* l2 = control<ReportList>(*w, "ListView2");
    ASSERT_TRUE(l1 && l2);
    ASSERT_GE(l1->columnCount(), 8);
    const double first1 = l1->columnWidthTwips(1), first2 = l2->columnWidthTwips(1);
    a.chooseWidth(3);
    EXPECT_EQ(a.checkedWidth(), 3);
    for (ReportList* l : {l1, l2}) {
        const QList<double> got = widths(l);
        EXPECT_EQ(got[0], l == l1 ? first1 : first2);
        EXPECT_EQ(got[1], 1500);
        for (int c = 3; c <= got.size(); ++c) EXPECT_EQ(got[c - 1], 400) << "column " << c;
    }

    // another report's second column takes the width like the rest
    OpenLeagueStatsReport();
    QWidget* stats = a.active();
    ASSERT_EQ(stats->objectName(), "frmLeagueStatsReport");
    a.chooseWidth(7);
    EXPECT_EQ(a.checkedWidth(), 7);
    for (const char* name : {"ListView1", "ListView2"}) {
        const QList<double> got = widths(control<ReportList>(*stats, name));
        for (int c = 2; c <= got.size(); ++c) EXPECT_EQ(got[c - 1], 600) << name << " column " << c;
    }
    EXPECT_EQ(widths(l1)[2], 400);   // only the active window changed
}

TEST(ReportAppearance, ReportColorOnThePlayerStatisticsWindowColoursItsLists) {
    Appearance a;
    OpenPlayerReports();
    QWidget* w = a.active();
    ASSERT_TRUE(w);
    auto* list = control<ReportList>(*w, "ListView1");
    auto* files = control<QListWidget>(*w, "File1");
    auto* positions = control<QListWidget>(*w, "lstPositions");
    ASSERT_TRUE(list && files && positions);
    const QColor before = base(list);

    a.fake.colorAnswers = {std::nullopt};   // Cancel
    a.chooseFromView(a.main->mnuColor);
    ASSERT_EQ(a.fake.colorPresets.size(), 1u);
    EXPECT_EQ(a.fake.colorPresets[0], numberFromColor(before));
    EXPECT_EQ(base(list), before);
    EXPECT_EQ(base(files), before);
    EXPECT_EQ(base(positions), before);

    const int32_t peach = 0x99CCFF;   // 0xBBGGRR: red FF, green CC, blue 99
    a.fake.colorAnswers = {peach};
    a.chooseFromView(a.main->mnuColor);
    const QColor want(0xFF, 0xCC, 0x99);
    EXPECT_EQ(base(list), want);
    EXPECT_EQ(base(files), want);
    EXPECT_EQ(base(positions), want);
    EXPECT_TRUE(a.fake.messages.empty());
}

TEST(ReportAppearance, FontsGoToBothListsAndCancelChangesNothing) {
    Appearance a;
    OpenWeeklyPlayerReport();
    QWidget* w = a.active();
    ASSERT_TRUE(w);
    auto* l1 = control<ReportList>(*w, "ListView1");
    auto* l2 = control<ReportList>(*w, "ListView2");
    ASSERT_TRUE(l1 && l2);
    const QFont before = l1->font();
    const QColor ink = text(l1);

    a.fake.fontAnswers = {std::nullopt};
    a.chooseFromView(a.main->mnuFonts);
    ASSERT_EQ(a.fake.fontPresets.size(), 1u);
    const FontChoice& preset = a.fake.fontPresets[0];
    // the preset is the list's font as the slot gave it
    EXPECT_EQ(preset.name, before.family());
    EXPECT_EQ(preset.size, 8.25);
    EXPECT_FALSE(preset.bold);
    EXPECT_FALSE(preset.italic);
    EXPECT_EQ(preset.color, numberFromColor(ink));
    EXPECT_EQ(l1->font(), before);
    EXPECT_EQ(l2->font(), before);

    a.fake.fontAnswers = {font("Courier New", 12, true, true, 0x0000C0)};
    a.chooseFromView(a.main->mnuFonts);
    for (ReportList* l : {l1, l2}) {
        EXPECT_EQ(l->font().family(), "Courier New");
        EXPECT_EQ(l->font().pointSizeF(), 12);
        EXPECT_TRUE(l->font().bold());
        EXPECT_TRUE(l->font().italic());
        EXPECT_EQ(text(l), QColor(0xC0, 0, 0));
    }
}

// Every report window with lists: the report colour reaches each of its
// lists and, where it has them, its file and position lists; the font goes
// to each of its lists. The controls a window lacks are passed over quietly.
TEST(ReportAppearance, ColourAndFontsReachEveryListOfEachReportWindow) {
    Appearance a;
    struct Case {
        const char* window;
        void (*open)();
        std::vector<const char*> coloured;   // besides ListView1
        bool secondList;
    } cases[] = {
        {"frmHistoryReport", OpenHistoryReport, {"ListView2"}, true},
        {"frmLeagueStatsReport", OpenLeagueStatsReport, {"ListView2"}, true},
        {"frmTeamHistoryReport", OpenTeamHistoryReport, {"ListView2"}, true},
        {"frmWeeklyTeamReport", OpenWeeklyTeamReport, {"ListView2"}, true},
        {"frmWeeklyPlayerReport", OpenWeeklyPlayerReport, {"ListView2"}, true},
        {"frmEligibilityReport", OpenEligibilityReport, {}, false},
        {"frmTeamPlayerComparisons", OpenTeamPlayerComparisons, {}, false},
        {"frmPlayerReports", OpenPlayerReports, {"File1", "lstPositions"}, false},
    };
    const int32_t mint = 0xCCFFE0;   // 0xBBGGRR
    const QColor want(0xE0, 0xFF, 0xCC);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        a.main->MDIArea->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        c.open();
        QApplication::processEvents();
        QWidget* w = a.active();
        ASSERT_TRUE(w);
        ASSERT_EQ(w->objectName(), c.window);
        ASSERT_TRUE(control<ReportList>(*w, "ListView1"));
        EXPECT_EQ(w->findChild<ReportList*>(QStringLiteral("ListView2")) != nullptr, c.secondList);
        const size_t shown = a.fake.messages.size();   // whatever the window itself said
        a.fake.colorAnswers = {mint};
        a.fake.fontAnswers = {font("Courier New", 11, false, true, 0x800000)};
        a.chooseFromView(a.main->mnuColor);
        a.chooseFromView(a.main->mnuFonts);
        std::vector<const char*> coloured = c.coloured;
        coloured.insert(coloured.begin(), "ListView1");
        for (const char* name : coloured) {
            QWidget* x = w->findChild<QWidget*>(QLatin1String(name));
            ASSERT_TRUE(x) << name;
            EXPECT_EQ(base(x), want) << name;
        }
        for (const char* name : {"ListView1", "ListView2"}) {
            auto* l = w->findChild<ReportList*>(QLatin1String(name));
            if (!l) continue;
            EXPECT_EQ(l->font().family(), "Courier New") << name;
            EXPECT_EQ(l->font().pointSizeF(), 11) << name;
            EXPECT_TRUE(l->font().italic()) << name;
            EXPECT_EQ(text(l), QColor(0, 0, 0x80)) << name;
        }
        for (size_t i = shown; i < a.fake.messages.size(); ++i) ADD_FAILURE() << a.fake.messages[i].text.toStdString();
    }
}

TEST(ReportAppearance, FontsAndColourDoNothingOnHeadToHead) {
    Appearance a;
    League.HeadToHead = true;
    OpenHeadToHead();
    QWidget* w = a.active();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->windowTitle(), "Head-to-Head Competition");
    auto* grid = control<GridControl>(*w, "Grid1");
    ASSERT_TRUE(grid);
    const QFont font0 = grid->font();
    const QColor back0 = base(grid);
    const QSize size0 = w->size();
    a.fake.fontAnswers = {font("Courier New", 14, true, false, 255)};
    a.fake.colorAnswers = {255};
    a.chooseFromView(a.main->mnuFonts);
    a.chooseFromView(a.main->mnuColor);
    EXPECT_TRUE(a.fake.fontPresets.empty());   // no dialog opened
    EXPECT_TRUE(a.fake.colorPresets.empty());
    EXPECT_EQ(grid->font(), font0);
    EXPECT_EQ(base(grid), back0);
    a.chooseWidth(3);   // only the mark moves
    EXPECT_EQ(a.checkedWidth(), 3);
    EXPECT_EQ(w->size(), size0);
    EXPECT_TRUE(a.fake.messages.empty());
}

TEST(ReportAppearance, MainColourIsTheChildAreasBackground) {
    TempAppDir app;
    TempSettings store;
    FakeScreen fake;
    frmKVR w;
    w.show();
    const int32_t before = w.backColor();
    fake.colorAnswers = {std::nullopt};
    Appearance::openMenu(w.mnuView);
    w.mnuMainColor->trigger();
    ASSERT_EQ(fake.colorPresets.size(), 1u);
    EXPECT_EQ(fake.colorPresets[0], before);
    EXPECT_EQ(w.backColor(), before);

    fake.colorAnswers = {0x336699};
    w.mnuMainColor->trigger();
    EXPECT_EQ(w.backColor(), 0x336699);
    EXPECT_EQ(w.MDIArea->background().color(), QColor(0x99, 0x66, 0x33));
    w.close();   // "Sa&ve Settings on Exit" is on
    std::unique_ptr<QSettings> s(store.open());
    EXPECT_EQ(s->value(QStringLiteral("Settings/Color")).toString(), QString::number(0x336699));
}

namespace {
struct Look {
    QString family;
    double size;
    bool bold, italic;
    QColor ink, back;
    QList<double> widths1, widths2;
    int mark;
};

Look lookOf(QWidget* w, int mark) {
    auto* l1 = w->findChild<ReportList*>(QStringLiteral("ListView1"));
    auto* l2 = w->findChild<ReportList*>(QStringLiteral("ListView2"));
    return {l1->font().family(), l1->font().pointSizeF(), l1->font().bold(), l1->font().italic(), text(l1),
            base(l1), widths(l1), widths(l2), mark};
}

void expectLook(const Look& got, const Look& want) {
    EXPECT_EQ(got.family, want.family);
    EXPECT_EQ(got.size, want.size);
    EXPECT_EQ(got.bold, want.bold);
    EXPECT_EQ(got.italic, want.italic);
    EXPECT_EQ(got.ink, want.ink);
    EXPECT_EQ(got.back, want.back);
    EXPECT_EQ(got.widths1, want.widths1);
    EXPECT_EQ(got.widths2, want.widths2);
    EXPECT_EQ(got.mark, want.mark);
}
}  // namespace

TEST(ReportAppearance, ChosenLookComesBackThroughTheSlotAndThroughARestart) {
    TempAppDir app(false);
    copySampleLeague(app);
    TempSettings store;
    FakeScreen fake;
    Look chosen{};
    {
        StartIn run(app.path());
        ASSERT_TRUE(run.window);
        QMdiArea* area = run.window->MDIArea;
        auto mark = [&run] {
            for (int i = 0; i < 10; ++i)
                if (run.window->mnuWidth[size_t(i)]->isChecked()) return i;
            return -1;
        };
        OpenLeagueStatsReport();
        QWidget* w = run.window->ActiveReportWindow();
        ASSERT_TRUE(w);
        const Look start = lookOf(w, mark());
        EXPECT_EQ(start.widths1[1], 500);   // the slot's default
        EXPECT_EQ(start.mark, 5);

        fake.fontAnswers = {font("Courier New", 10, true, false, 0x008000)};
        fake.colorAnswers = {0xE0FFFF};
        Appearance::openMenu(run.window->mnuView);
        run.window->mnuFonts->trigger();
        run.window->mnuColor->trigger();
        run.window->mnuWidth[8]->trigger();   // "650"
        chosen = lookOf(w, mark());
        EXPECT_EQ(chosen.family, "Courier New");
        EXPECT_EQ(chosen.back, QColor(0xFF, 0xFF, 0xE0));
        EXPECT_EQ(chosen.widths1[1], 650);
        EXPECT_EQ(chosen.mark, 8);

        // closed and opened again in the same run
        area->currentSubWindow()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.window->mnuWidth[0]->trigger();   // another width ticked meanwhile
        OpenLeagueStatsReport();
        w = run.window->ActiveReportWindow();
        ASSERT_TRUE(w);
        expectLook(lookOf(w, mark()), chosen);
        run.closeMain();   // the report stays open: the main window closes it
    }
    ASSERT_TRUE(store.exists());
    {
        std::unique_ptr<QSettings> s(store.open());
        EXPECT_EQ(s->value(QStringLiteral("Reports/ReportFontName4")).toString(), "Courier New");
        EXPECT_EQ(s->value(QStringLiteral("Reports/ReportColWidth4")).toString(), "650");
        EXPECT_EQ(s->value(QStringLiteral("Reports/ReportColor4")).toString(), QString::number(0xE0FFFF));
    }
    {
        StartIn run(app.path());
        ASSERT_TRUE(run.window);
        OpenLeagueStatsReport();
        QWidget* w = run.window->ActiveReportWindow();
        ASSERT_TRUE(w);
        int mark = -1;
        for (int i = 0; i < 10; ++i)
            if (run.window->mnuWidth[size_t(i)]->isChecked()) mark = i;
        expectLook(lookOf(w, mark), chosen);
    }
}
