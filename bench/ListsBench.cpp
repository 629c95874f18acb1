// The big lists on the largest league the files allow, run by hand:
//   QT_QPA_PLATFORM=offscreen build/ListsBench [--rounds N] [--only TEXT]
//
// scripts/make_sample.py writes a league of 99 teams of 101 roster slots
// over 25 weeks whose every week's player file holds 32,767 records; every
// week is imported and updated once before the runs. Each case opens what
// the user opens, until it is painted, and beside it, in the same run and
// turn about, a model view made here: a QTreeView or QTableView over a
// plain table model that shows the same rows after reading the same files
// the window reads. One line per case:
//   <case>: project X ms, model view Y ms, ratio R
// (medians of the rounds), then the median time of the history update of
// one week of the league. The goals: every ratio at most 2.0 and the update
// at most 100 ms. With --only, just the cases (and the update) whose line
// starts with TEXT run, after the same league is built.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>

#include "PlainTableModel.h"
#include "core/AtomicSave.h"
#include "core/LeagueFiles.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "processing/DataImport.h"
#include "processing/HistoryUpdate.h"
#include "processing/PlayerFiles.h"
#include "processing/PlayerList.h"
#include "processing/RosterEditor.h"
#include "processing/frmRosters.h"
#include "processing/gui/PlayerFileList.h"
#include "reports/frmReportMenu.h"
#include "reports/gui/ReportList.h"
#include "support/Clicks.h"
#include "support/MainWindowFixture.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

namespace {

constexpr int kTeams = 99, kSlots = 101, kSeason = 25, kRecords = 32767;

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// Every widget painted while it is there. A step is timed until the views
// it shows have painted: a view may be made in the middle of the step, and
// painted before the step ends, so the paints are watched from before it.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted_.insert(o);
        return false;
    }
    // Runs the program's events until the viewport of each view has painted
    // (at most a second; a benchmark whose views never paint says so).
    void waitFor(const std::vector<QAbstractItemView*>& views) {
        QElapsedTimer waited;
        waited.start();
        const auto allPainted = [&] {
            return std::all_of(views.begin(), views.end(),
                               [this](QAbstractItemView* v) { return painted_.count(v->viewport()) > 0; });
        };
        while (!allPainted()) {
            if (waited.elapsed() > 1000) {
                std::fprintf(stderr, "a view was not painted within a second\n");
                std::exit(1);
            }
            QApplication::processEvents(QEventLoop::AllEvents);
        }
    }

private:
    std::set<const QObject*> painted_;
};

// The item views of a window whose names are given.
std::vector<QAbstractItemView*> viewsOf(QWidget* w, std::initializer_list<const char*> names) {
    std::vector<QAbstractItemView*> views;
    for (const char* n : names)
        if (auto* v = w->findChild<QAbstractItemView*>(QString::fromLatin1(n))) views.push_back(v);
    return views;
}

void settle() {
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// ---- the reference: plain table models ------------------------------------------------

// Rows of texts shown as they stand, in an order of row indexes.
class RowsModel : public QAbstractTableModel {
public:
    RowsModel(const std::vector<QStringList>& rows, QStringList captions)
        : rows_(rows), captions_(std::move(captions)), order_(rows.size()) {
        for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(order_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(captions_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return rows_[size_t(order_[size_t(index.row())])].value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return captions_.value(section);
    }
    // Descending by the leading number of a column, computed once; ties keep their order.
    void sortDescending(int column) {
        std::vector<double> key(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i) key[i] = leadingValue(rows_[i].value(column));
        emit layoutAboutToBeChanged();
        std::stable_sort(order_.begin(), order_.end(), [&key](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
        emit layoutChanged();
    }

private:
    const std::vector<QStringList>& rows_;
    QStringList captions_;
    std::vector<int> order_;
};

// What a report list shows, taken once before the runs.
struct ListTexts {
    QStringList captions;
    std::vector<QStringList> rows;
};

ListTexts textsOf(const ReportList* list) {
    ListTexts t;
    for (int c = 1; c <= list->columnCount(); ++c) t.captions << list->columnCaption(c);
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c <= list->columnCount(); ++c) row << list->cellText(r, c);
        t.rows.push_back(row);
    }
    return t;
}

QTreeView* treeOver(QWidget* window, QAbstractItemModel* model, const QRect& place) {
    auto* view = new QTreeView(window);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setModel(model);
    view->setGeometry(place);
    return view;
}

// ---- the league ---------------------------------------------------------------------

struct LargestLeague {
    TempAppDir app;
    bool ok = false;
    LargestLeague() {
        const std::string cmd = "python3 '" KVR_SOURCE_DIR "/scripts/make_sample.py' --teams 99 --roster 101 --season 25"
                                " --weeks 25 --players 32767 --every-week --quick --out '" +
                                app.path().toStdString() + "'";
        if (std::system(cmd.c_str()) != 0) return;
        LoadLeagueSetup(QStringLiteral("Sample"));
        if (NumTeams != kTeams || League.NumWeeks != kSeason || PlayerCount[0] != kSlots) return;
        for (int week = 1; week <= kSeason; ++week)
            if (!RunDataImport(sampleWeekImport(week)).completed || !RunHistoryUpdate(week)) return;
        const auto records = readPlayerFile(playerFilePath(weekPeriodText(1)));
        ok = records && records->size() == size_t(kRecords);
    }
    bool importEligibility() const {
        ImportRequest req;
        req.type = ImportFileType::Eligibility;
        req.files = {dataFilesFolder() + QStringLiteral("/elig.txt")};
        return RunDataImport(req).completed;
    }
};

// ---- the cases ----------------------------------------------------------------------

struct Case {
    const char* name;
    std::function<double()> project, reference;
};

// The start of the lines to run; empty runs them all.
std::string g_only;

bool chosen(const char* name) { return std::strncmp(name, g_only.c_str(), g_only.size()) == 0; }

void runCase(const Case& c, int rounds) {
    if (!chosen(c.name)) return;
    std::vector<double> project, reference;
    for (int i = 0; i < rounds; ++i) {
        project.push_back(c.project());
        settle();
        reference.push_back(c.reference());
        settle();
    }
    printCase(c.name, median(project), median(reference));
    std::fflush(stdout);
}

MainWindowFixture* g_main = nullptr;

QListWidget* reportMenu() {
    const auto subs = g_main->area->subWindowList();
    for (QMdiSubWindow* s : subs)
        if (s->widget() && s->widget()->objectName() == QLatin1String("frmReportMenu"))
            return s->widget()->findChild<QListWidget*>(QStringLiteral("ListView1"));
    ShowReportMenu();
    return reportMenu();
}

// Opens a report window from the menu by a double-click on its entry: the
// time until it is painted, and the window (left open).
QWidget* openFromMenu(const char* entry, double* ms) {
    QListWidget* menu = reportMenu();
    const auto items = menu->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
    if (items.size() != 1) return nullptr;
    const int before = int(g_main->area->subWindowList().size());
    PaintLog paints;
    QElapsedTimer clock;
    clock.start();
    doubleClickEntry(menu, items[0]);
    const auto subs = g_main->area->subWindowList();
    QWidget* w = int(subs.size()) == before + 1 ? subs.back()->widget() : nullptr;
    if (w) paints.waitFor(viewsOf(w, {"ListView1", "ListView2"}));
    if (ms) *ms = msSince(clock);
    return w;
}

void closeWindow(QWidget* w) {
    if (w && w->parentWidget()) w->parentWidget()->close();
    settle();
}

// A report window opened from the menu, against two (or one) model views of
// the same rows, after the reads that `reads` does.
Case reportCase(const char* name, const char* entry, std::function<void()> reads) {
    auto lists = std::make_shared<std::vector<ListTexts>>();
    auto size = std::make_shared<QSize>(980, 680);
    Case c;
    c.name = name;
    c.project = [entry, lists, size] {
        double ms = -1;
        QWidget* w = openFromMenu(entry, &ms);
        if (!w) {
            std::fprintf(stderr, "%s did not open\n", entry);
            std::exit(1);
        }
        if (lists->empty()) {
            for (const char* n : {"ListView1", "ListView2"})
                if (const auto* l = w->findChild<ReportList*>(QString::fromLatin1(n))) lists->push_back(textsOf(l));
            *size = w->size();
        }
        closeWindow(w);
        return ms;
    };
    c.reference = [lists, size, reads] {
        QElapsedTimer clock;
        clock.start();
        reads();
        QWidget window;
        window.resize(*size);
        std::vector<std::unique_ptr<RowsModel>> models;
        std::vector<QAbstractItemView*> views;
        const int h = size->height() / int(std::max<size_t>(1, lists->size()));
        for (size_t i = 0; i < lists->size(); ++i) {
            models.push_back(std::make_unique<RowsModel>((*lists)[i].rows, (*lists)[i].captions));
            views.push_back(treeOver(&window, models.back().get(), QRect(0, int(i) * h, size->width(), h)));
        }
        PaintLog paints;
        window.show();
        paints.waitFor(views);
        return msSince(clock);
    };
    return c;
}

// The player statistics of the week 1 file, every offensive position, loaded
// and then sorted by points (a header click on its fifth column).
Case playerStatisticsCase() {
    auto texts = std::make_shared<ListTexts>();
    Case c;
    c.name = "player statistics load and sort (32,767 records)";
    c.project = [texts] {
        QWidget* w = openFromMenu("Player Statistics", nullptr);
        if (!w) std::exit(1);
        auto* files = w->findChild<QListWidget*>(QStringLiteral("File1"));
        const auto week1 = files->findItems(QStringLiteral("Sample Week 1"), Qt::MatchFixedString);
        if (week1.size() != 1) std::exit(1);
        files->setCurrentItem(week1[0]);
        w->findChild<QListWidget*>(QStringLiteral("lstPositions"))->selectAll();
        auto* list = w->findChild<ReportList*>(QStringLiteral("ListView1"));
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        {
            PaintLog paints;
            w->findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();
            paints.waitFor({list});
        }
        {
            // a click on the header of the fifth column, points
            PaintLog paints;
            QHeaderView* header = list->header();
            clickAt(header,
                    QPointF(header->sectionViewportPosition(4) + header->sectionSize(4) / 2, header->height() / 2),
                    false);
            paints.waitFor({list});
        }
        const double ms = msSince(clock);
        if (texts->rows.empty()) {
            // the rows as loaded, before the sort: the reference sorts them itself
            w->findChild<QPushButton*>(QStringLiteral("cmdLoad"))->click();
            *texts = textsOf(list);
        }
        closeWindow(w);
        return ms;
    };
    c.reference = [texts] {
        QElapsedTimer clock;
        clock.start();
        const auto records = readPlayerFile(playerFilePath(weekPeriodText(1)));
        if (!records) std::exit(1);
        QWidget window;
        window.resize(980, 680);
        RowsModel model(texts->rows, texts->captions);
        QTreeView* view = treeOver(&window, &model, QRect(0, 120, 980, 560));
        {
            PaintLog paints;
            window.show();
            paints.waitFor({view});
        }
        {
            PaintLog paints;
            model.sortDescending(4);
            paints.waitFor({view});
        }
        return msSince(clock);
    };
    return c;
}

// The roster editor's grid and player list as plain models: the slots'
// texts made when asked, and the first player file's lines made when asked,
// in the order of a key computed once per record.
class SlotRowsModel : public QAbstractTableModel {
public:
    SlotRowsModel(int team, int weeks) : team_(team), weeks_(weeks) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kRosterGridRows - 1; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rosterGridCols(weeks_); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || index.row() >= PlayerCount[size_t(team_)]) return {};
        const RosterSlot& s = League.Teams[size_t(team_)].Players[size_t(index.row())];
        switch (index.column()) {
        case 0: return s.Name.trimmed();
        case 1: return QString::number(s.ID);
        case 2: return s.Position.str();
        case 3: return s.ProTeam.str();
        default: return QString::number(s.Status[size_t(index.column() - kRosterGridFixedCols)]);
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return rosterHeadings(weeks_).value(section);
    }

private:
    int team_, weeks_;
};

class LinesModel : public QAbstractListModel {
public:
    explicit LinesModel(std::vector<PlayerRecord> records) : records_(std::move(records)) {
        // the four fields in line order, in capitals: a key of 33 bytes per record
        constexpr int kKey = 33;
        std::vector<char> keys(records_.size() * kKey);
        for (size_t i = 0; i < records_.size(); ++i) {
            const PlayerRecord& r = records_[i];
            char* k = keys.data() + i * kKey;
            std::memcpy(k, r.Name.data(), 20);
            std::memcpy(k + 20, r.ID.data(), 5);
            std::memcpy(k + 25, r.ProTeam.data(), 4);
            std::memcpy(k + 29, r.Position.data(), 4);
            bool blank = true;
            for (int j = 0; j < kKey; ++j) {
                if (k[j] >= 'a' && k[j] <= 'z') k[j] = char(k[j] - 'a' + 'A');
                blank = blank && k[j] == ' ';
            }
            if (!blank) order_.push_back(int(i));
        }
        const char* base = keys.data();
        std::stable_sort(order_.begin(), order_.end(), [base](int a, int b) {
            return std::memcmp(base + size_t(a) * kKey, base + size_t(b) * kKey, kKey) < 0;
        });
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(order_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return PlayerListLine(records_[size_t(order_[size_t(index.row())])]);
    }

private:
    std::vector<PlayerRecord> records_;
    std::vector<int> order_;
};

Case rosterEditorCase() {
    auto size = std::make_shared<QSize>();
    Case c;
    c.name = "roster editor open";
    c.project = [size] {
        QElapsedTimer clock;
        clock.start();
        PaintLog paints;
        auto* w = new frmRosters;
        w->show();
        paints.waitFor(viewsOf(w, {"Grid1", "List1"}));
        const double ms = msSince(clock);
        *size = w->size();
        w->Dirty = 0;
        delete w;
        return ms;
    };
    c.reference = [size] {
        QElapsedTimer clock;
        clock.start();
        QWidget window;
        window.resize(*size);
        const QStringList files = QDir(playerFilesFolder()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        auto records = readPlayerFile(playerFilesFolder() + QLatin1Char('/') + files.value(0));
        if (!records) std::exit(1);
        SlotRowsModel grid(0, League.NumWeeks);
        auto* table = new QTableView(&window);
        table->verticalHeader()->hide();
        table->setModel(&grid);
        table->setGeometry(8, 64, 370, 210);
        LinesModel lines(std::move(*records));
        auto* list = new QListView(&window);
        list->setUniformItemSizes(true);
        list->setModel(&lines);
        list->setGeometry(440, 96, 210, 150);
        PaintLog paints;
        window.show();
        paints.waitFor({table, list});
        return msSince(clock);
    };
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only") == 0) g_only = argv[i + 1];
    }

    std::printf("building the largest league (%d teams x %d slots x %d weeks, %d-record player files)...\n", kTeams,
                kSlots, kSeason, kRecords);
    std::fflush(stdout);
    LargestLeague league;
    if (!league.ok) {
        std::fprintf(stderr, "the largest league could not be made\n");
        return 1;
    }
    MainWindowFixture main;
    g_main = &main;

    // Before the eligibility import, so that the editor lists week 1, the
    // first file of the player files' folder.
    runCase(rosterEditorCase(), rounds);
    if (!league.importEligibility()) {
        std::fprintf(stderr, "the eligibility import failed\n");
        return 1;
    }
    runCase(playerStatisticsCase(), rounds);
    runCase(reportCase("Weekly Fantasy Player Results", "Weekly Fantasy Player Results",
                       [] {
                           LoadRosterAndHistory();
                           readPlayerFile(playerFilePath(weekPeriodText(1)));
                       }),
            rounds);
    runCase(reportCase("Weekly Team Results", "Weekly Team Results",
                       [] {
                           LoadRosterAndHistory();
                           readPlayerFile(playerFilePath(weekPeriodText(1)));
                       }),
            rounds);
    runCase(reportCase("Position Eligibility", "Position Eligibility",
                       [] { readEligibilityFile(eligibilityFilePath()); }),
            rounds);
    runCase(reportCase("League History", "League History", [] { LoadLeagueHistory(); }), rounds);

    const char* updateLine = "history update of the largest league";
    if (chosen(updateLine)) {
        std::vector<double> update;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            if (!RunHistoryUpdate(1)) {
                std::fprintf(stderr, "the history update failed\n");
                return 1;
            }
            update.push_back(msSince(clock));
        }
        std::printf("%s: %.1f ms\n", updateLine, median(update));
    }
    g_main = nullptr;
    return 0;
}
