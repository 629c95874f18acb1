#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QSettings>

#include "core/Model.h"
#include "core/StartUp.h"
#include "core/frmKVR.h"
#include "core/frmSplash.h"
#include "core/gui/ProgramStart.h"
#include "core/gui/WindowHelpers.h"
#include "reports/gui/ReportList.h"
#include "reports/gui/ReportWindow.h"
#include "support/FakeScreen.h"
#include "support/StartIn.h"
#include "support/TempAppDir.h"
#include "support/TempSettings.h"

namespace {
QStringList tree(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A report window that keeps its style in a slot of its own.
class StyledReport : public ReportWindow {
public:
    StyledReport(const QString& name, int slot) : ReportWindow(name, name, 6000, 4000), slot_(slot) {
        list = new ReportList(this);
        list->setObjectName("ListView1");
        list->addColumn("Name", 1500);
    }
    void Form_Load() override { ApplyReportStyle(this, slot_, {list}, 1); }
    void Form_Unload() override { StoreReportStyle(this, slot_); }
    ReportList* list;

private:
    int slot_;
};

bool splashShowing() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash*>(w) && w->isVisible()) return true;
    return false;
}
}  // namespace

TEST(StartUp, FirstStartInAnEmptyDirectory) {
    TempAppDir app(false);
    TempSettings store;
    FakeScreen fake;
    StartIn run(app.path());
    ASSERT_TRUE(run.window);

    EXPECT_EQ(QDir(AppDir).canonicalPath(), QDir(app.path()).canonicalPath());
    EXPECT_EQ(tree(app.path()),
              (QStringList{"Data Files", "Data Format", "Leagues", "Leagues/History Files", "Leagues/Player Files",
                           "Leagues/Rosters", "Leagues/Setup", "Receive Files", "Scoring", "Send Files"}));
    EXPECT_EQ(DefaultLeague, QStringLiteral("Sample"));
    EXPECT_EQ(ReportFontName[0].toString(), QStringLiteral("Arial"));
    EXPECT_FALSE(store.exists());  // start-up only reads the store

    frmKVR* w = run.window;
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(splashShowing());
    EXPECT_EQ(mainChildArea(), w->MDIArea);
    EXPECT_TRUE(w->mnuSaveSettings->isChecked());
    EXPECT_TRUE(w->StatusPanel->text().isEmpty());  // no league loaded
    EXPECT_EQ(w->backColor(), -2147483633);
    // the default league "Sample" has no setup file yet
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("Cannot Find Setup File")));
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Tallyforge"));

    // 5 twips from the corner, 10 twips smaller than the screen
    const QRect screenPx = w->QWidget::screen()->geometry();
    const MainWindowSettings placed = w->currentSettings();
    EXPECT_EQ(placed.top, 5);
    EXPECT_EQ(placed.left, 5);
    EXPECT_NEAR(placed.width, screenPx.width() * 1440.0 / w->QWidget::screen()->logicalDotsPerInchX() - 10, 1e-6);
    EXPECT_NEAR(placed.height, screenPx.height() * 1440.0 / w->QWidget::screen()->logicalDotsPerInchY() - 10, 1e-6);
    // the placement is the outer frame's, title bar and borders included
    EXPECT_EQ(w->frameGeometry().width(), twipsToPixelsX(placed.width));
    EXPECT_EQ(w->frameGeometry().height(), twipsToPixelsY(placed.height));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(twipsToPixelsX(5), twipsToPixelsY(5)));
}

TEST(StartUp, SecondStartCreatesNothingAgain) {
    TempAppDir app(false);
    TempSettings store;
    FakeScreen fake;
    { StartIn first(app.path()); }
    const auto messagesOfFirstStart = fake.messages.size();
    app.write(QStringLiteral("Scoring/kept"), "kept");
    const QStringList before = tree(app.path());
    {
        StartIn second(app.path());
        ASSERT_TRUE(second.window);
        EXPECT_TRUE(second.window->mnuSaveSettings->isChecked());
    }
    EXPECT_EQ(tree(app.path()), before);
    EXPECT_EQ(app.read(QStringLiteral("Scoring/kept")), QByteArray("kept"));
    // nothing but the same missing-league message again
    EXPECT_EQ(fake.messages.size(), 2 * messagesOfFirstStart);
}

TEST(StartUp, WorkingDirectoriesParentsFirst) {
    const QStringList dirs = workingDirectories();
    EXPECT_EQ(dirs, (QStringList{"\\Send Files", "\\Receive Files", "\\Data Files", "\\Data Format", "\\Leagues",
                                 "\\Scoring", "\\Leagues\\History Files", "\\Leagues\\Player Files",
                                 "\\Leagues\\Rosters", "\\Leagues\\Setup"}));
    EXPECT_EQ(programVersion(), QStringLiteral("3.10.1007"));
}

TEST(StartUp, ClosingSavesOnlyWithTheCheckMark) {
    TempAppDir app(false);
    TempSettings store;
    FakeScreen fake;
    {
        StartIn run(app.path());
        run.window->mnuSaveSettings->trigger();  // mark off
        DefaultLeague = QStringLiteral("Changed");
        run.closeMain();
        EXPECT_FALSE(run.window);
    }
    EXPECT_FALSE(store.exists());  // the store is not touched

    {
        StartIn run(app.path());
        EXPECT_TRUE(run.window->mnuSaveSettings->isChecked());  // back on at the next start
        DefaultLeague = QStringLiteral("Hockey");
        auto* report = new QWidget;
        QPointer<QWidget> child = report;
        ShowChildWindow(report);
        run.closeMain();
        EXPECT_FALSE(child);  // the child window closed with the main window
    }
    ASSERT_TRUE(store.exists());
    std::unique_ptr<QSettings> s(store.open());
    EXPECT_EQ(s->value(QStringLiteral("Settings/DefaultLeague")).toString(), QStringLiteral("Hockey"));
    s->beginGroup(QStringLiteral("Reports"));
    EXPECT_EQ(s->childKeys().size(), 63);
    s->endGroup();
    s->beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s->childKeys().size(), 12);
    s->endGroup();
    EXPECT_EQ(s->value(QStringLiteral("Settings/Top")).toString(), QStringLiteral("5"));  // not moved: as stored
}

TEST(StartUp, ClosingStoresTheReportWindowsStylesBeforeTheSettingsAreSaved) {
    TempAppDir app(false);
    TempSettings store;
    FakeScreen fake;
    {
        StartIn run(app.path());
        auto* a = static_cast<StyledReport*>(
            OpenReportWindow("frmStyledA", [] { return new StyledReport("frmStyledA", 4); }));
        auto* b = static_cast<StyledReport*>(
            OpenReportWindow("frmStyledB", [] { return new StyledReport("frmStyledB", 5); }));
        ASSERT_TRUE(a && b);
        a->list->setFont(QFont("Courier", 11));
        b->list->setFont(QFont("Times", 13));
        run.closeMain();
        EXPECT_FALSE(run.window);
    }
    std::unique_ptr<QSettings> s(store.open());
    EXPECT_EQ(s->value(QStringLiteral("Reports/ReportFontName4")).toString(), QStringLiteral("Courier"));
    EXPECT_EQ(s->value(QStringLiteral("Reports/ReportFontSize4")).toString(), QStringLiteral("11"));
    EXPECT_EQ(s->value(QStringLiteral("Reports/ReportFontName5")).toString(), QStringLiteral("Times"));
    EXPECT_EQ(s->value(QStringLiteral("Reports/ReportFontSize5")).toString(), QStringLiteral("13"));
}

TEST(StartUp, RestoreSettingsPutsTheWindowBack) {
    TempAppDir app(false);
    TempSettings store;
    FakeScreen fake;
    store.put({
        {"Settings/Top", QStringLiteral("600")},
        {"Settings/Left", QStringLiteral("900")},
        {"Settings/Width", QStringLiteral("6000")},
        {"Settings/Height", QStringLiteral("4500")},
        {"Settings/Color", QStringLiteral("16711680")},  // blue
        {"Settings/TextEditor", QStringLiteral("/usr/bin/vi")},
    });
    StartIn run(app.path());
    frmKVR* w = run.window;
    const QRect stored(twipsToPixelsX(900), twipsToPixelsY(600), twipsToPixelsX(6000), twipsToPixelsY(4500));
    EXPECT_EQ(w->frameGeometry(), stored);
    EXPECT_EQ(w->MDIArea->background().color(), QColor(0, 0, 255));

    w->move(stored.topLeft() + QPoint(37, 21));
    w->resize(stored.size() + QSize(50, 40));
    w->setBackColor(255);
    TextEditor = QStringLiteral("/changed");
    w->mnuRestoreSettings->trigger();
    EXPECT_EQ(w->frameGeometry(), stored);
    EXPECT_EQ(w->backColor(), 16711680);
    EXPECT_EQ(TextEditor, QStringLiteral("/usr/bin/vi"));
}
