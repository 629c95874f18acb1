// The player history graph: the points of a line read from the week files
// by numeric ID, and the window that adds one line per pick through either
// picker, clears, and names the players in the legend.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/Model.h"
#include "core/Paths.h"
#include "processing/PlayerFiles.h"
#include "processing/RosterWindowFixture.h"
#include "reports/PlayerGraph.h"
#include "reports/frmGraph.h"
#include "reports/frmReportMenu.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/MainWindowFixture.h"
#include "support/TempAppDir.h"
#include "support/TestLeague.h"

namespace {
// Plays 1 and 2 of the offense score 2 and 5 points; "C" is an offensive
// position, anything else scores with the defense's play 1 at 1 point.
constexpr float kPlay1 = 2, kPlay2 = 5, kDefPlay1 = 1;

void graphLeague(int weeks) {
    startLeague(QStringLiteral("TST"), QStringLiteral("Test League"), weeks, 1);
    setOwnPositions(League.OffPositions, {"C"});
    setOwnPositions(League.DefPositions, {"P"});
    ScoringRules.OffPlays[0].Value = kPlay1;
    ScoringRules.OffPlays[1].Value = kPlay2;
    ScoringRules.DefPlays[0].Value = kDefPlay1;
}

PlayerRecord stats(const char* name, const char* id, const char* pos, float play1, float play2) {
    PlayerRecord r;
    r.Name = name;
    r.ID = id;
    r.Position = pos;
    r.ProTeam = "BOS";
    r.Stats[0] = play1;
    r.Stats[1] = play2;
    r.Units = 1;
    return r;
}

void writeWeek(const TempAppDir& app, int week, const std::vector<PlayerRecord>& records) {
    app.write(QStringLiteral("Leagues/Player Files/TST Week %1").arg(week), encodePlayerRecords(records));
}

PlayerIdentity picked(const char* name, const char* id) {
    PlayerIdentity p;
    p.Name = name;
    p.ID = id;
    return p;
}

// Acts on the next modal dialog once it stands, as the user would.
void inNextDialog(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*ticks < 300) return;
        timer->stop();
        timer->deleteLater();
        if (w) act(w);
    });
    timer->start(10);
}

// The roster picker: team t, line `row`, OK.
void pickFromRoster(int team, int row) {
    inNextDialog([team, row](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(team);
        clickLine(w->findChild<QListView*>(QStringLiteral("List1")), row);
        w->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    });
}

// The player list picker: the file of that name, the line of that ID, OK.
void pickFromPlayerList(const QString& file, const QString& id) {
    inNextDialog([file, id](QWidget* w) {
        auto* files = w->findChild<QListWidget*>(QStringLiteral("File1"));
        clickLine(files, files->row(files->findItems(file, Qt::MatchExactly).value(0)));
        auto* players = w->findChild<QListView*>(QStringLiteral("List1"));
        for (int i = 0; i < lineCount(players); ++i)
            if (lineText(players, i).mid(22, 5).trimmed() == id) clickLine(players, i);
        w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
}

void cancelNextDialog(const char* cancelButton) {
    inNextDialog([cancelButton](QWidget* w) {
        w->findChild<QPushButton*>(QString::fromLatin1(cancelButton))->click();
    });
}

struct GraphWindow {
    QWidget* window = nullptr;
    QChart* chart = nullptr;
    QList<QLineSeries*> lines() const {
        QList<QLineSeries*> out;
        for (QAbstractSeries* s : chart->series()) out << qobject_cast<QLineSeries*>(s);
        return out;
    }
    void click(const char* name) const { control<QPushButton>(*window, name)->click(); }
    bool cleared() const { return window->findChild<QLabel*>(QStringLiteral("lblClearedText"))->isVisible(); }
};

GraphWindow openGraph() {
    OpenGraph();
    GraphWindow g;
    g.window = FindOpenReportWindow(QStringLiteral("frmGraph"));
    EXPECT_NE(g.window, nullptr);
    if (!g.window) return g;
    auto* view = g.window->findChild<QChartView*>(QStringLiteral("Graph1"));
    EXPECT_NE(view, nullptr);
    if (view) g.chart = view->chart();
    return g;
}

std::vector<float> yValues(const QLineSeries* line) {
    std::vector<float> out;
    for (const QPointF& p : line->points()) out.push_back(static_cast<float>(p.y()));
    return out;
}

// The Test League's roster: Ann (11) and Bob (12), both catchers; the week
// files of weeks 1 to 3 hold them and Zed (31), a pitcher who is on no team.
struct GraphWindowLeague {
    TempAppDir app;
    FakeScreen fake;
    MainWindowFixture main;
    GraphWindowLeague() {
        graphLeague(3);
        League.Teams[0].TeamName = QStringLiteral("Anchors");
        const char* names[2] = {"Ann", "Bob"};
        for (int i = 0; i < 2; ++i) {
            RosterSlot& s = League.Teams[0].Players[static_cast<size_t>(i)];
            s.Name = names[i];
            s.ID = static_cast<int16_t>(11 + i);
            s.Position = "C";
            s.ProTeam = "BOS";
        }
        PlayerCount[0] = 2;
        for (int w = 1; w <= 3; ++w)
            writeWeek(app, w, {stats("Zed", "31", "P", float(w), 0), stats("Ann", "11", "C", float(w), 0),
                               stats("Bob", "12", "C", 0, float(w))});
    }
};
}  // namespace

TEST(PlayerGraphPoints, IdsCompareByNumericValueAndTheFirstMatchCounts) {
    struct Case {
        const char* what;
        const char* pickedId;
        std::vector<PlayerRecord> week;
        float want;
    } cases[] = {
        {"00123 in the file, 123 picked", "123",
         {stats("Other", "124", "C", 9, 9), stats("Lee", "00123", "C", 3, 1)}, 3 * kPlay1 + 1 * kPlay2},
        {"123 in the file, 00123 picked", "00123", {stats("Lee", "123", "C", 0, 2)}, 2 * kPlay2},
        {"the first of two records", "7",
         {stats("Lee", "7", "P", 4, 0), stats("Lee", "7", "C", 1, 1)}, 4 * kDefPlay1},
        {"not in the file", "8", {stats("Lee", "7", "C", 1, 1)}, 0},
    };
    for (const auto& c : cases) {
        TempAppDir app;
        graphLeague(1);
        writeWeek(app, 1, c.week);
        const PlayerHistoryPoints h = playerHistoryPoints(picked("Lee", c.pickedId), 1);
        ASSERT_EQ(h.points.size(), 1u) << c.what;
        EXPECT_EQ(h.points[0], c.want) << c.what;
        EXPECT_TRUE(h.unreadable.isEmpty()) << c.what;
    }
}

TEST(PlayerGraphPoints, WeeksWithoutAFileGiveZero) {
    TempAppDir app;
    graphLeague(16);
    for (int w = 1; w <= 5; ++w)
        writeWeek(app, w, {stats("Else", "2", "C", 1, 1), stats("Lee", "40", "C", float(w), float(w % 2))});
    // the file names compare without regard to letter case
    QFile::rename(app.file("Leagues/Player Files/TST Week 4"), app.file("Leagues/Player Files/tst WEEK 4"));
    const PlayerHistoryPoints h = playerHistoryPoints(picked("Lee", "40"), League.NumWeeks);
    ASSERT_EQ(h.points.size(), 16u);
    for (int w = 1; w <= 16; ++w) {
        const float want = w <= 5 ? float(w) * kPlay1 + float(w % 2) * kPlay2 : 0.0f;
        EXPECT_EQ(h.points[static_cast<size_t>(w - 1)], want) << "week " << w;
    }
    EXPECT_TRUE(h.unreadable.isEmpty());
    EXPECT_TRUE(playerHistoryPoints(picked("Lee", "40"), 0).points.empty());
    EXPECT_TRUE(addsGraphLine(picked("Lee", "40")));
    EXPECT_FALSE(addsGraphLine(picked("Lee", "     ")));
}

TEST(frmGraph, OpensClearFromTheReportMenu) {
    GraphWindowLeague league;
    ShowReportMenu();
    auto* menu = league.main.area->subWindowList().front()->widget()->findChild<QListWidget*>("ListView1");
    ASSERT_TRUE(menu);
    const auto items = menu->findItems(QStringLiteral("Player History Graph"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    const QPointF at = menu->visualItemRect(items[0]).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, menu->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(menu->viewport(), &e);
    }
    QWidget* graph = FindOpenReportWindow(QStringLiteral("frmGraph"));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->windowTitle(), "Player History Graph");
    EXPECT_EQ(graph->parentWidget()->width(), qRound(0.98 * league.main.area->viewport()->width()));
    QChart* chart = graph->findChild<QChartView*>(QStringLiteral("Graph1"))->chart();
    EXPECT_EQ(chart->title(), "Tallyforge Player History Graph");
    EXPECT_TRUE(chart->series().isEmpty());
    EXPECT_TRUE(graph->findChild<QLabel*>(QStringLiteral("lblClearedText"))->isVisible());
    for (const char* name : {"Command1(0)", "Command1(1)", "Command2", "Command3"}) control<QPushButton>(*graph, name);
    EXPECT_EQ(control<QPushButton>(*graph, "Command2")->text(), "Clear Graph");
}

TEST(frmGraph, EachPickThroughEitherPickerAddsOneNamedLine) {
    GraphWindowLeague league;
    GraphWindow g = openGraph();
    ASSERT_TRUE(g.chart);

    pickFromRoster(0, 0);   // Ann
    g.click("Command1(1)");
    ASSERT_EQ(g.lines().size(), 1);
    EXPECT_FALSE(g.cleared());
    pickFromPlayerList(QStringLiteral("TST Week 2"), QStringLiteral("31"));   // Zed
    g.click("Command1(0)");
    ASSERT_EQ(g.lines().size(), 2);
    EXPECT_EQ(static_cast<frmGraph*>(g.window)->GraphSetCount, 2);

    const QList<QLineSeries*> lines = g.lines();
    EXPECT_EQ(lines[0]->name(), QStringLiteral("Ann                 "));
    EXPECT_EQ(lines[1]->name(), QStringLiteral("Zed                 "));
    EXPECT_EQ(yValues(lines[0]), std::vector<float>({1 * kPlay1, 2 * kPlay1, 3 * kPlay1}));
    EXPECT_EQ(yValues(lines[1]), std::vector<float>({1 * kDefPlay1, 2 * kDefPlay1, 3 * kDefPlay1}));
    EXPECT_EQ(lines[0]->points().front().x(), 1);
    EXPECT_EQ(lines[0]->points().back().x(), 3);
    EXPECT_EQ(g.chart->legend()->markers().size(), 2);
    EXPECT_TRUE(g.chart->legend()->isVisible());

    // the same player once more is one more line
    pickFromRoster(0, 0);
    g.click("Command1(1)");
    EXPECT_EQ(g.lines().size(), 3);
    EXPECT_TRUE(league.fake.messages.empty());
    EXPECT_EQ(league.fake.busyDepth, 0);
}

TEST(frmGraph, ClearThenOnePickDrawsOneLine) {
    GraphWindowLeague league;
    GraphWindow g = openGraph();
    ASSERT_TRUE(g.chart);
    pickFromRoster(0, 0);
    g.click("Command1(1)");
    pickFromRoster(0, 1);
    g.click("Command1(1)");
    ASSERT_EQ(g.lines().size(), 2);
    g.click("Command2");
    EXPECT_TRUE(g.lines().isEmpty());
    EXPECT_TRUE(g.cleared());
    EXPECT_EQ(static_cast<frmGraph*>(g.window)->GraphSetCount, 0);
    pickFromRoster(0, 1);   // Bob
    g.click("Command1(1)");
    ASSERT_EQ(g.lines().size(), 1);
    EXPECT_EQ(g.lines()[0]->name().trimmed(), "Bob");
    EXPECT_EQ(yValues(g.lines()[0]), std::vector<float>({1 * kPlay2, 2 * kPlay2, 3 * kPlay2}));
    g.click("Command3");
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindOpenReportWindow(QStringLiteral("frmGraph")), nullptr);
    EXPECT_TRUE(league.main.area->subWindowList().isEmpty());
}

TEST(frmGraph, ABlankPickAddsNothingAndAnEarlierPickAddsAgain) {
    GraphWindowLeague league;
    GraphWindow g = openGraph();
    ASSERT_TRUE(g.chart);
    SelectedPlayer = picked("Ann", "11");
    cancelNextDialog("Command1(1)");   // the roster picker's Cancel blanks the pick
    g.click("Command1(1)");
    EXPECT_TRUE(g.lines().isEmpty());
    cancelNextDialog("cmdCancel");     // and so does the player list's
    g.click("Command1(0)");
    EXPECT_TRUE(g.lines().isEmpty());
    EXPECT_TRUE(g.cleared());

    // OK without a line leaves the earlier pick, which adds a line
    SelectedPlayer = picked("Bob", "12");
    inNextDialog([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click(); });
    g.click("Command1(1)");
    ASSERT_EQ(g.lines().size(), 1);
    EXPECT_EQ(g.lines()[0]->name().trimmed(), "Bob");
}

TEST(frmGraph, AWeekFileThatCannotBeReadCountsZeroAndIsNamedOnce) {
    GraphWindowLeague league;
    const QString bad = league.app.file(QStringLiteral("Leagues/Player Files/TST Week 2"));
    QFile::remove(bad);
    if (!QFile::link(QStringLiteral("/proc/self/mem"), bad) || !FileExists(bad))
        GTEST_SKIP() << "no unreadable file can be made here";
    GraphWindow g = openGraph();
    ASSERT_TRUE(g.chart);
    pickFromRoster(0, 0);
    g.click("Command1(1)");
    ASSERT_EQ(g.lines().size(), 1);
    EXPECT_EQ(yValues(g.lines()[0]), std::vector<float>({1 * kPlay1, 0, 3 * kPlay1}));
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].title, "File Error");
    EXPECT_EQ(league.fake.messages[0].text.count(bad), 1);
    EXPECT_EQ(league.fake.busyDepth, 0);
}

TEST(frmGraph, NoWeeksOrNoLeagueKeepsTheChartClear) {
    for (bool loaded : {true, false}) {
        GraphWindowLeague league;
        if (!loaded) resetModel(), AppDir = league.app.path();
        else League.NumWeeks = 0;
        GraphWindow g = openGraph();
        ASSERT_TRUE(g.chart);
        SelectedPlayer = picked("Ann", "11");
        inNextDialog([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click(); });
        g.click("Command1(1)");
        EXPECT_TRUE(g.lines().isEmpty()) << loaded;
        EXPECT_TRUE(g.cleared()) << loaded;
        EXPECT_TRUE(league.fake.messages.empty()) << loaded;
        g.click("Command3");
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
