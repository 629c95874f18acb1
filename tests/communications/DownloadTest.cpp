/*
 * Tests the download dialog, the parsing of its file list, the redirect rule and the HTTP fetch
 * beneath them. Most dialog tests build a DownloadFixture, which points the program's globals at a
 * temporary folder and a loopback server, then press the dialog's buttons and check messages,
 * requests, labels and files. The fixture has to stand before the dialog is used, and the list
 * must be refreshed before entries can be ticked. The server's onRequest hook runs while a fetch
 * is under way, which is how the tests see the state in the middle of one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>

#include "communications/Download.h"
#include "communications/frmDownload.h"
#include "communications/gui/HttpFetch.h"
#include "core/Model.h"
#include "core/gui/QtScreen.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempAppDir.h"

namespace {
const QString kAdvice = QStringLiteral(
    "\r\n\r\nYou may have entered an invalid file name,\r\nor you may not be connected to the internet.");
const QString kConnection = QStringLiteral(
    "A connection with the KVR web site cannot be made, \r\nor the correct file could not be located.\r\n\r\n"
    "Please check your internet connection.");
// Built from kAdvice, so it must stay below it: constants in one source file are initialised in
// the order they are written.
const QString kGeneral = QStringLiteral("An error occurred in attempting to download.") + kAdvice;

// A league whose statistics folder is "Data Files/TST", its web site the
// loopback server.
struct DownloadFixture {
    TempAppDir app;
    FakeScreen fake;
    LoopbackHttpServer server;
    // League and WebSiteAddress are globals, so each fixture sets them anew for its own folder and
    // server.
    DownloadFixture() {
        League.DataDirectory = QStringLiteral("TST");
        // The folder is made here because the download does not create it;
        // AMissingDataFolderIsAFailedDownload relies on that.
        QDir(app.path()).mkpath(QStringLiteral("Data Files/TST"));
        WebSiteAddress = server.base();
    }
    QString dataFile(const QString& name) const { return app.file(QStringLiteral("Data Files/TST/") + name); }
    // Calling this again replaces the list, as the second Refresh in RefreshListsTheServersFiles
    // needs.
    void serveList(const QByteArray& list) { server.route("/kvrfiles/kvrfiles.txt", list); }
};

QStringList entries(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The user's click with the left button at a point of a widget.
void mouseClick(QWidget* w, const QPointF& at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The button state is empty here because Qt reports the buttons still held after the event,
    // and on release none is.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
void mouseClick(QWidget* w) { mouseClick(w, QPointF(w->rect().center())); }

// The user ticks the entries by clicking their check boxes.
void tick(QListWidget* list, const QStringList& names) {
    // The list is shown first so that its items are laid out and have real rectangles to click in.
    list->window()->show();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (!names.contains(item->text())) continue;
        list->scrollToItem(item);
        QStyleOptionViewItem opt;
        opt.initFrom(list->viewport());
        opt.rect = list->visualItemRect(item);
        // Without this feature the style reserves no room for a check box, and there would be no
        // rectangle to aim at.
        opt.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
        mouseClick(list->viewport(), QPointF(box.center()));
        EXPECT_EQ(item->checkState(), Qt::Checked) << item->text().toStdString();
    }
}
}  // namespace

TEST(DownloadList, ParsedAsTheListFormatGivesIt) {
    // Names are cut by position. The first is the first ".txt" with the eight characters before
    // it, and each next one starts 13 characters further on: 12 for the name, one for the
    // separator. When a line break stood in place of the separator, joining the lines removes it
    // and the second name starts one character late, giving "eek01de.txt ".
    struct Case { const char* bytes; std::optional<QStringList> want; } cases[] = {
        {"2 week01of.txt week01de.txt @#$", QStringList{"week01of.txt", "week01de.txt"}},
        {"0 week01of.txt week01de.txt @#$", QStringList{}},
        {"x week01of.txt week01de.txt @#$", QStringList{}},
        // split between the names, the separating blank kept
        {"2 week01of.txt \r\nweek01de.txt @#$\r\n", QStringList{"week01of.txt", "week01de.txt"}},
        {"2 week01of.txt \rweek01de.txt\r\n @#$", QStringList{"week01of.txt", "week01de.txt"}},
        // a line break in place of the separator shifts every later name
        {"2 week01of.txt\r\nweek01de.txt @#$", QStringList{"week01of.txt", "eek01de.txt "}},
        // a lone LF stays in the text, as a separator
        {"2 week01of.txt\nweek01de.txt @#$", QStringList{"week01of.txt", "week01de.txt"}},
        // a count beyond the names takes what stands there
        {"3 week01of.txt week01de.txt @#$", QStringList{"week01of.txt", "week01de.txt", "@#$"}},
        {"4 week01of.txt week01de.txt @#$", QStringList{"week01of.txt", "week01de.txt", "@#$", ""}},
        // the first ".txt", letter case counting
        {"1 WEEK01OF.TXT week01de.txt @#$", QStringList{"week01de.txt"}},
        {"2 week01of.txt week01de.txt", std::nullopt},
        {"", std::nullopt},
        {"2 no names here @#$", QStringList{}},   // the marker but no ".txt"
        {"2.txt abcdefgh.txt @#$", QStringList{}},  // no room for the first stem
    };
    for (const Case& c : cases) {
        // The two steps are tested together. No value means that the end marker is missing, which
        // differs from an empty list: there the marker was found but no names could be taken.
        const std::optional<QStringList> got = parseDownloadList(joinListLines(QByteArray(c.bytes)));
        EXPECT_EQ(got, c.want) << c.bytes;
    }
}

TEST(DownloadList, RedirectsStayOnTheSameHost) {
    const QUrl from(QStringLiteral("http://127.0.0.1:8080/kvrfiles/a.txt"));
    struct Case { const char* to; bool allowed; } cases[] = {
        {"http://127.0.0.1:8080/other/a.txt", true},
        {"https://127.0.0.1/kvrfiles/a.txt", true},
        {"http://localhost:8080/kvrfiles/a.txt", false},
        {"http://127.0.0.2:8080/a.txt", false},
        {"ftp://127.0.0.1/a.txt", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(redirectAllowed(from, QUrl(QLatin1String(c.to))), c.allowed) << c.to;
}

TEST(frmDownload, RefreshListsTheServersFiles) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$\r\n");
    frmDownload dlg;
    EXPECT_EQ(dlg.windowTitle(), "Download KVR Format Data Files");
    auto* label = control<QLabel>(dlg, "Label2");
    EXPECT_EQ(label->text(), "Click on the Refresh Button to access the Tallyforge web site and receive a list of "
                             "files available for download.");
    QString labelDuringFetch;
    int busyDuringFetch = 0;
    // Runs inside the fetch, so it catches the waiting text and the busy state that are gone again
    // once click() returns.
    f.server.onRequest = [&](const QByteArray&) {
        labelDuringFetch = label->text();
        busyDuringFetch = f.fake.busyDepth;
    };
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    EXPECT_EQ(itemTexts(list), (QStringList{"week01of.txt", "week01de.txt"}));
    // Fresh entries start unticked, so nothing is downloaded unless the user picks it.
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
    // Comparing the whole list of requests also proves that Refresh asks once and fetches none of
    // the listed files.
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/kvrfiles.txt"});
    EXPECT_EQ(labelDuringFetch, "Accessing KVR Web Site, Please Wait...");
    EXPECT_EQ(busyDuringFetch, 1);
    // Back to 0 after 1 during the fetch: the busy state is entered and left in balance.
    EXPECT_EQ(f.fake.busyDepth, 0);
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_FALSE(QFile::exists(f.app.file("kvrfiles.txt")));  // held only for a moment

    // a second Refresh fills the list anew
    f.serveList("1 week02of.txt @#$");
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_EQ(itemTexts(list), QStringList{"week02of.txt"});
}

// The 404 and 500 answers carry a well-formed list, so only their status can make them fail. The
// first case is the reverse, a good status with the end marker missing.
TEST(frmDownload, ARefreshThatGetsNoListShowsTheConnectionMessage) {
    struct Case { const char* what; LoopbackHttpServer::Response answer; } cases[] = {
        {"no marker", {200, "2 week01of.txt week01de.txt", {}, false}},
        {"not found", {404, "2 week01of.txt week01de.txt @#$", {}, false}},
        {"server error", {500, "2 week01of.txt week01de.txt @#$", {}, false}},
        {"connection closed", {200, {}, {}, true}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case lets the message count start from zero.
        DownloadFixture f;
        f.server.route("/kvrfiles/kvrfiles.txt", c.answer);
        frmDownload dlg;
        control<QPushButton>(dlg, "Command1")->click();
        EXPECT_EQ(control<QListWidget>(dlg, "List1")->count(), 0) << c.what;
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.fake.messages[0].text, kConnection) << c.what;
        EXPECT_EQ(f.fake.messages[0].title, "Tallyforge");
        EXPECT_EQ(f.fake.messages[0].icon, Icon::None);
        // The label is cleared on failure too, so the waiting text does not stay behind the
        // message.
        EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "") << c.what;
        EXPECT_EQ(f.fake.busyDepth, 0);
        EXPECT_FALSE(QFile::exists(f.app.file("kvrfiles.txt"))) << c.what;
    }
}

TEST(frmDownload, ANameThatIsNoPlainFileNameIsRefused) {
    DownloadFixture f;
    // Both bad names have eight characters before ".txt", so the parser cuts them out whole and
    // the refusal is left to the download step.
    f.serveList("3 ../abcde.txt a/bcdefg.txt week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(1200, 'w'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    ASSERT_EQ(itemTexts(list), (QStringList{"../abcde.txt", "a/bcdefg.txt", "week01of.txt"}));
    tick(list, itemTexts(list));
    // Drops the list request, so that the comparison below sees only what the download asked for.
    f.server.requests.clear();
    control<QPushButton>(dlg, "Command2(0)")->click();
    // One message for each refused name; the run then goes on to the good one.
    ASSERT_EQ(f.fake.messages.size(), 2u);
    EXPECT_TRUE(f.fake.messages[0].text.contains("../abcde.txt"));
    EXPECT_TRUE(f.fake.messages[1].text.contains("a/bcdefg.txt"));
    EXPECT_EQ(f.fake.messages[0].title, "File Name Error");
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/week01of.txt"});  // the refused ones not fetched
    // This is where "../abcde.txt" would land when taken from the statistics folder, one level
    // above it.
    EXPECT_FALSE(QFile::exists(f.app.file("Data Files/abcde.txt")));
    EXPECT_FALSE(QDir(f.app.file("Data Files/TST/a")).exists());
    // The listing also shows that no temporary file is left beside the good one.
    EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files), QStringList{"week01of.txt"});
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Download Complete!");
}

// With nothing ticked the answer is given in the label alone, without a message box or a request.
TEST(frmDownload, DownloadWithNothingTickedFetchesNothing) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$");
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    f.server.requests.clear();
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_TRUE(f.server.requests.isEmpty());
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Select files for download.");
    EXPECT_TRUE(f.fake.messages.empty());
}

// The limit is checked from both sides: 999 bytes are refused and 1000 are kept. A short file is
// reported by its full path but does not end the run, so the second file is still fetched and the
// label reports completion.
TEST(frmDownload, AFileUnder1000BytesIsNotKeptOneOf1000Is) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(999, 'a'));
    f.server.route("/kvrfiles/week01de.txt", QByteArray(1000, 'b'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    tick(list, {"week01of.txt", "week01de.txt"});
    QString labelDuringFetch;
    // Set after the refresh, so the text it catches belongs to the download and not to the list
    // fetch.
    f.server.onRequest = [&](const QByteArray&) { labelDuringFetch = control<QLabel>(dlg, "Label2")->text(); };
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_EQ(labelDuringFetch, "Attempting File Download...");
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].text,
              "An error occurred in attempting to download " + f.dataFile("week01of.txt") + kAdvice);
    EXPECT_FALSE(QFile::exists(f.dataFile("week01of.txt")));
    EXPECT_EQ(f.app.read("Data Files/TST/week01de.txt"), QByteArray(1000, 'b'));
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Download Complete!");
    EXPECT_EQ(f.fake.busyDepth, 0);
}

TEST(frmDownload, AShortDownloadLeavesAnEarlierFileWhole) {
    DownloadFixture f;
    const QByteArray good(2000, 'g');
    f.app.write("Data Files/TST/week01of.txt", good);
    f.serveList("1 WEEK01OF.txt @#$");  // the folder's file, spelled in other letters
    // Routed under the list's spelling, which is the one asked of the server; the file on disk and
    // the message keep the folder's spelling.
    f.server.route("/kvrfiles/WEEK01OF.txt", QByteArray(10, 's'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"WEEK01OF.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_TRUE(f.fake.messages[0].text.startsWith("An error occurred in attempting to download " +
                                                   f.dataFile("week01of.txt")));
    // The earlier 2000 bytes are still there, so a download of 10 bytes must be judged before it
    // replaces anything.
    EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), good);
    // One file only: neither a second spelling nor a partial download is left in the folder.
    EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files), QStringList{"week01of.txt"});
}

// Unlike a file that is merely too short, a fetch that fails ends the whole run with the general
// message, and the second ticked file is not asked for. The error bodies are 1500 bytes long,
// above the 1000 limit, so their size cannot be what refuses them.
TEST(frmDownload, AFailedFetchEndsTheDownloadAndKeepsTheFiles) {
    struct Case { const char* what; LoopbackHttpServer::Response answer; } cases[] = {
        {"not found", {404, QByteArray(1500, 'e'), {}, false}},
        {"server error", {500, QByteArray(1500, 'e'), {}, false}},
        {"connection closed", {200, {}, {}, true}},
        {"redirect to another host", {302, {}, "http://localhost:1/kvrfiles/week01of.txt", false}},
    };
    for (const Case& c : cases) {
        DownloadFixture f;
        const QByteArray old(1500, 'o');
        // The old file has the same length as the error bodies but other bytes, so comparing the
        // content would reveal an overwrite.
        f.app.write("Data Files/TST/week01of.txt", old);
        f.serveList("2 week01of.txt week01de.txt @#$");
        f.server.route("/kvrfiles/week01of.txt", c.answer);
        f.server.route("/kvrfiles/week01de.txt", QByteArray(1500, 'd'));
        frmDownload dlg;
        control<QPushButton>(dlg, "Command1")->click();
        tick(control<QListWidget>(dlg, "List1"), {"week01of.txt", "week01de.txt"});
        f.server.requests.clear();
        control<QPushButton>(dlg, "Command2(0)")->click();
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.fake.messages[0].text, kGeneral) << c.what;
        // the rest not tried (a dropped connection may be asked again once)
        EXPECT_TRUE(f.server.requests.contains("/kvrfiles/week01of.txt")) << c.what;
        EXPECT_FALSE(f.server.requests.contains("/kvrfiles/week01de.txt")) << c.what;
        EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), old) << c.what;
        EXPECT_FALSE(QFile::exists(f.dataFile("week01de.txt"))) << c.what;
        // The run stopped before its end, so the label still shows the text set at its start.
        EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Attempting File Download...") << c.what;
        EXPECT_EQ(f.fake.busyDepth, 0);
    }
}

TEST(frmDownload, ARedirectOnTheSameHostIsFollowed) {
    DownloadFixture f;
    f.serveList("1 week01of.txt @#$");
    // The target has no host of its own and is resolved against the address first asked for, so it
    // stays on the same server.
    f.server.route("/kvrfiles/week01of.txt", {301, {}, "/mirror/week01of.txt", false});
    f.server.route("/mirror/week01of.txt", QByteArray(1100, 'm'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), QByteArray(1100, 'm'));
}

// The server's answer is good and long enough, so the failure comes from the storing side alone.
// It gives the general message, and the folder is not created along the way.
TEST(frmDownload, AMissingDataFolderIsAFailedDownload) {
    DownloadFixture f;
    QDir(f.app.file("Data Files/TST")).removeRecursively();
    f.serveList("1 week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(1100, 'm'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].text, kGeneral);
    EXPECT_FALSE(QDir(f.app.file("Data Files/TST")).exists());
}

TEST(frmDownload, ExitCloses) {
    DownloadFixture f;
    frmDownload dlg;
    dlg.show();
    control<QPushButton>(dlg, "Command2(1)")->click();
    EXPECT_FALSE(dlg.isVisible());
    // Opening and closing the dialog asks nothing of the server; only the buttons do.
    EXPECT_TRUE(f.server.requests.isEmpty());
}

// The program's own screen: while a fetch waits, the window still paints,
// but the user's clicks and a close start nothing.
TEST(frmDownload, ClicksDuringAFetchStartNothing) {
    DownloadFixture f;
    f.serveList("1 week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(1200, 'w'));
    // The real screen takes the fake's place because this test is about how actual events are
    // treated while a fetch waits.
    QtScreen qt;
    installScreen(&qt);
    // a box would stop the test: note it and close it
    QStringList boxes;
    QTimer boxWatch;
    // A message box runs its own event loop, in which this timer still fires. That lets the test
    // go on and report the box's text at the end instead of hanging.
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->reject();
        }
    });
    boxWatch.start(20);
    frmDownload dlg;
    dlg.show();
    auto* refresh = control<QPushButton>(dlg, "Command1");
    auto* download = control<QPushButton>(dlg, "Command2(0)");
    auto* exit = control<QPushButton>(dlg, "Command2(1)");
    bool pressed = false;
    f.server.onRequest = [&](const QByteArray&) {
        // Acts on the first request of each round only. Should a click get through and start
        // another fetch, the hook would otherwise click again from within it.
        if (pressed) return;
        pressed = true;
        mouseClick(refresh);
        mouseClick(download);
        mouseClick(exit);
        dlg.close();
    };
    // The fetch runs inside this call, so the checks after it see the finished state.
    mouseClick(refresh);
    // A single request shows that neither the second Refresh nor the download click got through.
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/kvrfiles.txt"});
    EXPECT_TRUE(dlg.isVisible());
    auto* list = control<QListWidget>(dlg, "List1");
    ASSERT_EQ(entries(list), QStringList{"week01of.txt"});

    tick(list, {"week01of.txt"});
    f.server.requests.clear();
    // Arms the hook again, so the same clicks and close are tried during the file download.
    pressed = false;
    mouseClick(download);
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/week01of.txt"});
    EXPECT_TRUE(dlg.isVisible());
    // The list is unchanged, so the Refresh click during the download did not refill it.
    EXPECT_EQ(entries(list), QStringList{"week01of.txt"});
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Download Complete!");
    EXPECT_FALSE(qt.isBusy());
    // The screen is a local object and must be taken out before it goes out of scope.
    installScreen(nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    mouseClick(exit);  // and afterwards the buttons work again
    EXPECT_FALSE(dlg.isVisible());
}

TEST(HttpFetch, GivesUpAfterItsTimeLimit) {
    // a listener that accepts the connection and never answers
    QTcpServer silent;
    // Port 0 lets the system choose a free port, so parallel runs do not collide.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QElapsedTimer t;
    t.start();
    const FetchResult r = httpFetch(QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort()), 300);
    EXPECT_FALSE(r.ok);
    // The limit given is 300 ms. The bound is far wider so that a slow machine does not fail the
    // test, yet it still catches a fetch that waits on without end.
    EXPECT_LT(t.elapsed(), 5000);
}

// An empty or malformed address is treated like a wrong scheme: the result is simply not ok.
TEST(HttpFetch, OnlyHttpAddressesAreFetched) {
    for (const char* a : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "not an address"})
        EXPECT_FALSE(httpFetch(QLatin1String(a), 1000).ok) << a;
}
