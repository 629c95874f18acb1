/*
 * Drives the download dialog and the fetch beneath it against an HTTP server on the loopback,
 * which runs in the test process. Most tests follow one path: give the server a list, press
 * Refresh, tick entries, press Download, then look at the messages, the label, the requests the
 * server saw and the files in the data folder. Failures are made at the server (status, length,
 * silence, redirect) or on the disk (size limit, absent folder). The last test runs the same
 * download in a child process, so that its memory can be measured apart from the server's.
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
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstring>

#include "communications/Download.h"
#include "communications/frmDownload.h"
#include "communications/gui/HttpFetch.h"
#include "core/Model.h"
#include "core/frmKVR.h"
#include "core/gui/QtScreen.h"
#include "support/ChildProcess.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/FileSizeLimit.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempAppDir.h"
#include "support/ToolbarButtons.h"

namespace {
// Ends two messages: the general one below and the one that names a file which came too short.
// Tests tell the two apart by the text in front of it.
const QString kAdvice = QStringLiteral(
    "\r\n\r\nYou may have entered an invalid file name,\r\nor you may not be connected to the internet.");
// The answer to a Refresh that got no usable list, whatever the cause; a failed data file shows
// kGeneral instead.
const QString kConnection = QStringLiteral(
    "A connection with the KVR web site cannot be made, \r\nor the correct file could not be located.\r\n\r\n"
    "Please check your internet connection.");
// Built from kAdvice at start-up, so it has to stand after it: objects of one source file are
// initialised in the order they are written.
const QString kGeneral = QStringLiteral("An error occurred in attempting to download.") + kAdvice;

// A league whose statistics folder is "Data Files/TST", its web site the
// loopback server.
struct DownloadFixture {
    // Members are destroyed from the last to the first, so the server stops before the fake screen
    // and the folder go. The league folder and the web address set in the constructor are globals
    // with no reset here; each new fixture writes them again.
    TempAppDir app;
    FakeScreen fake;
    LoopbackHttpServer server;
    DownloadFixture() {
        League.DataDirectory = QStringLiteral("TST");
        QDir(app.path()).mkpath(QStringLiteral("Data Files/TST"));
        WebSiteAddress = server.base();
    }
    QString dataFile(const QString& name) const { return app.file(QStringLiteral("Data Files/TST/") + name); }
    // A later call replaces the list for the same path, which lets one test refresh twice with
    // different answers.
    void serveList(const QByteArray& list) { server.route("/kvrfiles/kvrfiles.txt", list); }
};

QStringList entries(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The user's click with the left button at a point of a widget.
void mouseClick(QWidget* w, const QPointF& at) {
    // The press reports the left button as held and the release reports none, as a real click
    // does. sendEvent delivers both before it returns, so the caller can look at the result at
    // once.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// The user ticks the entries by clicking their check boxes.
void tick(QListWidget* list, const QStringList& names) {
    // Item rectangles come from the laid-out view, so the window has to be shown before they are
    // asked for.
    list->window()->show();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (!names.contains(item->text())) continue;
        // An entry scrolled out of view would have its box outside the viewport, and the click
        // would miss it.
        list->scrollToItem(item);
        QStyleOptionViewItem opt;
        opt.initFrom(list->viewport());
        opt.rect = list->visualItemRect(item);
        // The style lays out a check box only for an option that says the item has one; together
        // with the item's rectangle this yields the place to click in the current style.
        opt.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
        mouseClick(list->viewport(), QPointF(box.center()));
        // Proves that the click hit the box. A click toggles, so an entry ticked beforehand would
        // come out unticked and fail here; a name that is not in the list is passed over without a
        // word.
        EXPECT_EQ(item->checkState(), Qt::Checked) << item->text().toStdString();
    }
}
}  // namespace

TEST(DownloadList, ParsedAsTheListFormatGivesIt) {
    // The wanted values show the format at work: the first name starts 8 characters before the
    // first ".txt", each name is 12 characters and the next starts 13 further on. In "2
    // week01of.txtweek01de.txt @#$", the joined form of the shifted case, the first ".txt" is at
    // 10, so the names start at 2 and 15, and the second reads "eek01de.txt " with the blank at
    // its end.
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
        // The comparison keeps two outcomes apart: no value when the "@#$" marker is absent, and
        // an empty list when the marker is there but the count or the first name yields nothing.
        const std::optional<QStringList> got = parseDownloadList(joinListLines(QByteArray(c.bytes)));
        EXPECT_EQ(got, c.want) << c.bytes;
    }
}

TEST(DownloadList, RedirectsStayAtTheSameOrigin) {
    // Scheme, host and port have to agree while the path is free. Hosts are compared as written,
    // so two spellings of the same machine differ; the scheme in capitals passes because QUrl
    // lowers it.
    const QUrl from(QStringLiteral("http://127.0.0.1:8080/kvrfiles/a.txt"));
    struct Case { const char* to; bool allowed; } cases[] = {
        {"http://127.0.0.1:8080/other/a.txt", true},
        {"HTTP://127.0.0.1:8080/a.txt", true},
        {"http://127.0.0.1:8081/kvrfiles/a.txt", false},   // another port of the same host
        {"http://127.0.0.1/kvrfiles/a.txt", false},        // port 80
        {"https://127.0.0.1:8080/kvrfiles/a.txt", false},  // another scheme
        {"http://localhost:8080/kvrfiles/a.txt", false},
        {"http://127.0.0.2:8080/a.txt", false},
        {"ftp://127.0.0.1:8080/a.txt", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(redirectAllowed(from, QUrl(QLatin1String(c.to))), c.allowed) << c.to;
    // a port left out is the scheme's own
    EXPECT_TRUE(redirectAllowed(QUrl("http://h/a"), QUrl("http://h:80/b")));
    // The pair shows that the default depends on the scheme: for https it is 443, so an address
    // without a port matches 443 here and fails against 80 on the next line.
    EXPECT_TRUE(redirectAllowed(QUrl("https://h/a"), QUrl("https://h:443/b")));
    EXPECT_FALSE(redirectAllowed(QUrl("https://h/a"), QUrl("https://h:80/b")));
}

TEST(frmDownload, RefreshListsTheServersFiles) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$\r\n");
    frmDownload dlg;
    EXPECT_EQ(dlg.windowTitle(), "Download KVR Format Data Files");
    auto* label = control<QLabel>(dlg, "Label2");
    EXPECT_EQ(label->text(), "Click on the Refresh Button to access the Tallyforge web site and receive a list of "
                             "files available for download.");
    // Both are filled from the server's callback, which runs while click() is still waiting for
    // the answer; after the click the label and the busy count have already been put back.
    QString labelDuringFetch;
    int busyDuringFetch = 0;
    f.server.onRequest = [&](const QByteArray&) {
        labelDuringFetch = label->text();
        busyDuringFetch = f.fake.busyDepth;
    };
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    EXPECT_EQ(itemTexts(list), (QStringList{"week01of.txt", "week01de.txt"}));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
    // Exactly one request: a refresh asks for the list and for none of the files it names.
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/kvrfiles.txt"});
    EXPECT_EQ(labelDuringFetch, "Accessing KVR Web Site, Please Wait...");
    // One level during the fetch and none after it: the busy state is entered once and left again.
    EXPECT_EQ(busyDuringFetch, 1);
    EXPECT_EQ(f.fake.busyDepth, 0);
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_FALSE(QFile::exists(f.app.file("kvrfiles.txt")));  // held only for a moment

    // a second Refresh fills the list anew
    f.serveList("1 week02of.txt @#$");
    control<QPushButton>(dlg, "Command1")->click();
    // One entry, not three: the earlier names are removed before the new ones go in.
    EXPECT_EQ(itemTexts(list), QStringList{"week02of.txt"});
}

TEST(frmDownload, ARefreshThatGetsNoListShowsTheConnectionMessage) {
    using R = LoopbackHttpServer::Response;
    // A complete list that would parse, sent with the error statuses as well, so that those cases
    // can fail only by their status and not by their text.
    const QByteArray list = "2 week01of.txt week01de.txt @#$";
    const qint64 twoGB = qint64(2) << 30;
    // The text is 31 bytes, so the case that announces 400 ends long before its promised length.
    // The oversized answers also begin with a complete list: a fetch that merely stopped reading
    // at the ceiling would still find names to show.
    struct Case { const char* what; R answer; } cases[] = {
        {"no marker", {200, "2 week01of.txt week01de.txt", {}, false}},
        {"not found", {404, list, {}, false}},
        {"server error", {500, list, {}, false}},
        {"connection closed", {200, {}, {}, true}},
        {"cut off midway", {200, list, {}, false, 400}},
        // past the list's ceiling: announced, or without end
        {"2 GB announced", {200, list + ' ', {}, false, twoGB, twoGB}},
        {"endless", {200, list + ' ', {}, false, -2, LoopbackHttpServer::kEndless}},
        {"one byte past 1 MiB", {200, list + ' ', {}, false, -2, kDownloadListCeiling + 1}},
    };
    for (const Case& c : cases) {
        // A fixture of its own for each case, so that the message count and the bytes sent start
        // from nothing.
        DownloadFixture f;
        f.server.route("/kvrfiles/kvrfiles.txt", c.answer);
        frmDownload dlg;
        control<QPushButton>(dlg, "Command1")->click();
        EXPECT_EQ(control<QListWidget>(dlg, "List1")->count(), 0) << c.what;
        // ASSERT rather than EXPECT, because the next lines index the first message; a failure
        // here ends the whole test and the cases after it do not run.
        ASSERT_EQ(f.fake.messages.size(), 1u) << c.what;
        EXPECT_EQ(f.fake.messages[0].text, kConnection) << c.what;
        EXPECT_EQ(f.fake.messages[0].title, "Tallyforge");
        EXPECT_EQ(f.fake.messages[0].icon, Icon::None);
        EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "") << c.what;
        EXPECT_EQ(f.fake.busyDepth, 0);
        // nothing of it is kept, not even a temporary
        EXPECT_EQ(QDir(f.app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << c.what;
        // the answer was abandoned: the server was not read for long
        EXPECT_LT(f.server.bytesSent, kDownloadListCeiling + LoopbackHttpServer::inFlightBound()) << c.what;
    }
}

// The list's ceiling is 1 MiB: a list of exactly that size is taken.
TEST(frmDownload, AListOfItsCeilingIsTaken) {
    DownloadFixture f;
    // The text repeats until the ceiling is filled, so the marker stands many times in the answer
    // while the count of 2 still governs how many names are taken.
    f.server.route("/kvrfiles/kvrfiles.txt",
                   LoopbackHttpServer::Response::repeated("2 week01of.txt week01de.txt @#$ ", kDownloadListCeiling));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(itemTexts(control<QListWidget>(dlg, "List1")), (QStringList{"week01of.txt", "week01de.txt"}));
    // The whole answer was sent, so the ceiling itself is included; the case one byte past 1 MiB
    // in the test above marks the other side.
    EXPECT_EQ(f.server.bytesSent, kDownloadListCeiling);
}

TEST(frmDownload, ANameThatIsNoPlainFileNameIsRefused) {
    DownloadFixture f;
    // Both refused names are 12 characters long, like a proper one, so the fixed-width parser
    // hands them over whole. They appear in the list, and the refusal comes at download.
    f.serveList("3 ../abcde.txt a/bcdefg.txt week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(1200, 'w'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    ASSERT_EQ(itemTexts(list), (QStringList{"../abcde.txt", "a/bcdefg.txt", "week01of.txt"}));
    tick(list, itemTexts(list));
    // Forgets the list request, so that the check below counts what the Download command asked for
    // and nothing else.
    f.server.requests.clear();
    control<QPushButton>(dlg, "Command2(0)")->click();
    // One message for each refused name, and the command goes on: the third file is still fetched
    // and stored.
    ASSERT_EQ(f.fake.messages.size(), 2u);
    EXPECT_TRUE(f.fake.messages[0].text.contains("../abcde.txt"));
    EXPECT_TRUE(f.fake.messages[1].text.contains("a/bcdefg.txt"));
    EXPECT_EQ(f.fake.messages[0].title, "File Name Error");
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/week01of.txt"});  // the refused ones not fetched
    // The place the first name would lead to: one folder up from "Data Files/TST".
    EXPECT_FALSE(QFile::exists(f.app.file("Data Files/abcde.txt")));
    EXPECT_FALSE(QDir(f.app.file("Data Files/TST/a")).exists());
    EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files), QStringList{"week01of.txt"});
    // The closing label appears even though two of the three entries were refused.
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Download Complete!");
}

TEST(frmDownload, DownloadWithNothingTickedFetchesNothing) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$");
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    // Without this the list request would still be there and hide whether Download asked for
    // anything.
    f.server.requests.clear();
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_TRUE(f.server.requests.isEmpty());
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Select files for download.");
    EXPECT_TRUE(f.fake.messages.empty());
}

TEST(frmDownload, AFileUnder1000BytesIsNotKeptOneOf1000Is) {
    DownloadFixture f;
    f.serveList("2 week01of.txt week01de.txt @#$");
    // One byte on either side of the rule: 999 is refused, 1000 is kept. The short file comes
    // first, so the second one also shows that a short file does not end the command.
    f.server.route("/kvrfiles/week01of.txt", QByteArray(999, 'a'));
    f.server.route("/kvrfiles/week01de.txt", QByteArray(1000, 'b'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    auto* list = control<QListWidget>(dlg, "List1");
    tick(list, {"week01of.txt", "week01de.txt"});
    QString labelDuringFetch;
    // Set after the Refresh, so the label it records belongs to the file requests and not to the
    // list.
    f.server.onRequest = [&](const QByteArray&) { labelDuringFetch = control<QLabel>(dlg, "Label2")->text(); };
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_EQ(labelDuringFetch, "Attempting File Download...");
    ASSERT_EQ(f.fake.messages.size(), 1u);
    // This message names the full path of the file, unlike kGeneral, which a failed fetch shows.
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
    // The server is asked with the spelling of the list, while the message below names the file as
    // the folder already spells it. Ten bytes are far below the 1000 that a file needs.
    f.server.route("/kvrfiles/WEEK01OF.txt", QByteArray(10, 's'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"WEEK01OF.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_TRUE(f.fake.messages[0].text.startsWith("An error occurred in attempting to download " +
                                                   f.dataFile("week01of.txt")));
    EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), good);
    // Still a single file: on a file system that tells letter case apart, a second one under the
    // list's spelling would show up here.
    EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files), QStringList{"week01of.txt"});
}

TEST(frmDownload, AFailedFetchEndsTheDownloadAndKeepsTheFiles) {
    using R = LoopbackHttpServer::Response;
    const qint64 twoGB = qint64(2) << 30;
    // The bodies that come with an error status are 1500 bytes, more than the 1000 a file needs,
    // so their size cannot be what refuses them. The cut-off case announces 3000 and sends 1500,
    // enough to pass the size rule if the missing half went unnoticed.
    struct Case { const char* what; R answer; } cases[] = {
        {"not found", {404, QByteArray(1500, 'e'), {}, false}},
        {"server error", {500, QByteArray(1500, 'e'), {}, false}},
        {"connection closed", {200, {}, {}, true}},
        {"redirect to another host", {302, {}, "http://localhost:1/kvrfiles/week01of.txt", false}},
        {"cut off midway", {200, QByteArray(1500, 'c'), {}, false, 3000}},
        // past a data file's ceiling: announced, or without end
        {"2 GB announced", {200, QByteArray(1500, 'g'), {}, false, twoGB, twoGB}},
        {"endless", {200, QByteArray(1500, 'n'), {}, false, -2, LoopbackHttpServer::kEndless}},
    };
    for (const Case& c : cases) {
        DownloadFixture f;
        // Filled with a letter that no answer uses, so a file replaced even in part would be seen
        // in the comparison.
        const QByteArray old(1500, 'o');
        f.app.write("Data Files/TST/week01of.txt", old);
        f.serveList("2 week01of.txt week01de.txt @#$");
        f.server.route("/kvrfiles/week01of.txt", c.answer);
        // The second file is there to be had, so a request missing for it shows that the command
        // ended at the first and not that it failed twice.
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
        // nothing of the answer is stored, not even its temporary
        EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"week01of.txt"})
            << c.what;
        // The label stays at the text of the attempt; "Download Complete!" is set after a run that
        // reaches its end.
        EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "Attempting File Download...") << c.what;
        EXPECT_EQ(f.fake.busyDepth, 0);
        EXPECT_LT(f.server.bytesSent, kDataFileCeiling + LoopbackHttpServer::inFlightBound()) << c.what;
    }
}

// A data file's ceiling is 64 MiB, counted as the bytes come when no length
// is announced: one of exactly that size is stored whole, one byte more is not.
TEST(frmDownload, ADataFileOfItsCeilingIsStoredOneByteMoreIsNot) {
    for (const qint64 size : {kDataFileCeiling, kDataFileCeiling + 1}) {
        DownloadFixture f;
        f.serveList("1 week01of.txt @#$");
        // 64 MiB is 67,108,864 bytes, or 4,194,304 times the 16-byte text, so a file of exactly
        // that size ends with one whole copy of the text. The read of the last 16 bytes relies on
        // this.
        const auto r = LoopbackHttpServer::Response::repeated("0123456789abcdef", size);
        f.server.route("/kvrfiles/week01of.txt", r);
        frmDownload dlg;
        control<QPushButton>(dlg, "Command1")->click();
        tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
        control<QPushButton>(dlg, "Command2(0)")->click();
        // Hidden files are listed too, so a temporary left behind under a dotted name would be
        // seen.
        const QStringList stored = QDir(f.app.file("Data Files/TST")).entryList(QDir::Files | QDir::Hidden);
        if (size == kDataFileCeiling) {
            EXPECT_TRUE(f.fake.messages.empty()) << size;
            ASSERT_EQ(stored, QStringList{"week01of.txt"});
            QFile file(f.dataFile("week01of.txt"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.size(), size);
            file.seek(size - 16);
            EXPECT_EQ(file.read(16), r.body);   // the last bytes arrived in their place
        } else {
            // One byte too many is treated as a failed fetch with the general message, and nothing
            // of the 64 MiB that came before it stays on the disk.
            ASSERT_EQ(f.fake.messages.size(), 1u);
            EXPECT_EQ(f.fake.messages[0].text, kGeneral);
            EXPECT_EQ(stored, QStringList{});
        }
    }
}

TEST(frmDownload, ARedirectOnTheSameHostIsFollowed) {
    DownloadFixture f;
    f.serveList("1 week01of.txt @#$");
    // The target is a path without a host and is resolved against the address first asked for, so
    // the origin stays the same. The file is stored under the name from the list.
    f.server.route("/kvrfiles/week01of.txt", {301, {}, "/mirror/week01of.txt", false});
    f.server.route("/mirror/week01of.txt", QByteArray(1100, 'm'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), QByteArray(1100, 'm'));
}

TEST(frmDownload, AMissingDataFolderIsAFailedDownload) {
    DownloadFixture f;
    // Undoes the folder that the fixture made. The server still answers in full, so only the
    // storing can fail.
    QDir(f.app.file("Data Files/TST")).removeRecursively();
    f.serveList("1 week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", QByteArray(1100, 'm'));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].text, kGeneral);
    // The download does not make the folder on its own account.
    EXPECT_FALSE(QDir(f.app.file("Data Files/TST")).exists());
}

TEST(frmDownload, ExitCloses) {
    DownloadFixture f;
    frmDownload dlg;
    // Shown first, since a dialog that was never visible would pass the check after the click
    // without closing.
    dlg.show();
    control<QPushButton>(dlg, "Command2(1)")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(f.server.requests.isEmpty());
}

TEST(frmDownload, ARedirectToAnotherPortIsRefused) {
    DownloadFixture f;
    LoopbackHttpServer elsewhere;   // the same host, another port
    elsewhere.route("/kvrfiles/kvrfiles.txt", QByteArray("1 week01of.txt @#$"));
    elsewhere.route("/kvrfiles/week01of.txt", QByteArray(1100, 'e'));
    const auto movedThere = [&](const char* path) {
        // A full address with the other server's port, unlike the bare path that the followed
        // redirect uses.
        return LoopbackHttpServer::Response{302, {}, elsewhere.base().toLatin1() + path, false};
    };
    f.server.route("/kvrfiles/kvrfiles.txt", movedThere("/kvrfiles/kvrfiles.txt"));
    frmDownload dlg;
    control<QPushButton>(dlg, "Command1")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].text, kConnection);
    EXPECT_EQ(control<QListWidget>(dlg, "List1")->count(), 0);

    // The second half counts its messages from nothing; the same dialog goes on, now with a list
    // it can read.
    f.fake.messages.clear();
    f.serveList("1 week01of.txt @#$");
    f.server.route("/kvrfiles/week01of.txt", movedThere("/kvrfiles/week01of.txt"));
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt"});
    control<QPushButton>(dlg, "Command2(0)")->click();
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].text, kGeneral);
    EXPECT_FALSE(QFile::exists(f.dataFile("week01of.txt")));
    // The refusal comes before the connection: the other server was asked neither for the list nor
    // for the file, though it has both ready.
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}

// A disk that takes no more (a file size limit, which binds the
// administrator too): a file error naming the file and the system's reason,
// the label cleared, the old file whole and no temporary left.
TEST(frmDownload, AFileThatCannotBeWrittenHereIsAFileError) {
    DownloadFixture f;
    const QByteArray old(1500, 'o');
    f.app.write("Data Files/TST/week01of.txt", old);
    frmDownload dlg;
    // The limit of 1024 bytes holds for the single step passed in, so the fixture's own writes,
    // the second Refresh and the ticking run without it.
    const auto underLimit = [](const std::function<void()>& step) { withFileSizeLimit(1024, step); };
    // Taken from the system at run time, so the comparison does not depend on the wording that
    // this platform gives the error.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));

    // the list, longer than the disk takes
    f.serveList("2 week01of.txt week01de.txt @#$" + QByteArray(2000, ' '));
    underLimit([&] { control<QPushButton>(dlg, "Command1")->click(); });
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].title, "File Error");
    EXPECT_EQ(f.fake.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(f.fake.messages[0].text, "Tallyforge cannot write the following file:\r\n\r\n" +
                                           f.app.file("kvrfiles.txt") + "\r\n\r\n" + reason);
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "");
    EXPECT_EQ(QDir(f.app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});

    // a data file: the command ends there
    f.fake.messages.clear();
    f.serveList("2 week01of.txt week01de.txt @#$");
    control<QPushButton>(dlg, "Command1")->click();
    tick(control<QListWidget>(dlg, "List1"), {"week01of.txt", "week01de.txt"});
    // 5000 bytes run past the limit in the first file. The second, with 1000, would fit below 1024
    // and meet the minimum size, so its absence from the requests at the end shows that the
    // command stopped.
    f.server.route("/kvrfiles/week01of.txt", QByteArray(5000, 'n'));
    f.server.route("/kvrfiles/week01de.txt", QByteArray(1000, 'd'));
    f.server.requests.clear();
    underLimit([&] { control<QPushButton>(dlg, "Command2(0)")->click(); });
    ASSERT_EQ(f.fake.messages.size(), 1u);
    EXPECT_EQ(f.fake.messages[0].title, "File Error");
    // The message names the final file, not the temporary the bytes were going to.
    EXPECT_EQ(f.fake.messages[0].text, "Tallyforge cannot write the following file:\r\n\r\n" +
                                           f.dataFile("week01of.txt") + "\r\n\r\n" + reason);
    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), "");
    EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), old);
    EXPECT_EQ(QDir(f.app.file("Data Files/TST")).entryList(QDir::Files | QDir::Hidden), QStringList{"week01of.txt"});
    EXPECT_EQ(f.server.requests, QList<QByteArray>{"/kvrfiles/week01of.txt"});
}

// The time-out counts the time without a byte, not the whole answer: a list
// that takes several idle times to come, a piece at a time, is listed.
TEST(frmDownload, ASlowSteadyListIsTaken) {
    DownloadFixture f;
    LoopbackHttpServer::Response slow;
    slow.body = "2 week01of.txt week01de.txt @#$";
    // The 31 bytes go out as 16 pieces, so there are 15 waits of 60 ms, some 900 ms in all, and no
    // single wait comes near the idle time of 400.
    slow.pieceSize = 2;
    slow.pieceEveryMs = 60;   // 16 pieces: about a second
    f.server.route("/kvrfiles/kvrfiles.txt", slow);
    // The second argument is the idle time in milliseconds; other tests leave it at its default.
    frmDownload dlg(nullptr, 400);
    QElapsedTimer t;
    t.start();
    control<QPushButton>(dlg, "Command1")->click();
    // More than twice the idle time has passed, so a limit on the whole answer would have ended
    // this fetch.
    EXPECT_GT(t.elapsed(), 800);
    EXPECT_TRUE(f.fake.messages.empty());
    EXPECT_EQ(itemTexts(control<QListWidget>(dlg, "List1")), (QStringList{"week01of.txt", "week01de.txt"}));
}

TEST(HttpFetch, AServerThatNeverAnswersIsGivenUpAfterTheIdleTime) {
    LoopbackHttpServer silent;
    LoopbackHttpServer::Response nothing;
    nothing.silent = true;
    silent.route("/x", nothing);
    // An idle time of 300 ms. The lower bound of 250 below leaves room for a timer that fires a
    // little early, and the upper one of 5000 for a busy machine.
    HttpFetch fetch(300);
    QByteArray got;
    QElapsedTimer t;
    t.start();
    const FetchEnd end = fetch(silent.base() + "/x", 1000, [&](const char* d, qint64 n) {
        // The receiver gets the bytes as they come and returns true to go on; here it should not
        // be called at all, since the server sends nothing.
        got.append(d, n);
        return true;
    });
    EXPECT_EQ(end, FetchEnd::Failed);
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(silent.requests, QList<QByteArray>{"/x"});
    EXPECT_TRUE(got.isEmpty());
    // After a failure the object has to be idle again, not stuck in the fetch it gave up.
    EXPECT_FALSE(fetch.running());
}

// An announced length past the ceiling is refused before any byte is
// handed on; without one, the bytes are counted as they come.
TEST(HttpFetch, AnAnswerPastItsCeilingIsAbandoned) {
    const qint64 ceiling = 256 * 1024;   // several parts of a read
    // An expected count of -1 means that the exact number is not fixed: without an announced
    // length the fetch finds the excess on the way, and how much it has handed on by then depends
    // on how the reads fall.
    struct Case { const char* what; qint64 announced, sent; FetchEnd end; qint64 handedOn; } cases[] = {
        {"announced one byte past", ceiling + 1, ceiling + 1, FetchEnd::TooLarge, 0},
        {"announced two gigabytes", qint64(2) << 30, qint64(2) << 30, FetchEnd::TooLarge, 0},
        {"announced at the ceiling", ceiling, ceiling, FetchEnd::Complete, ceiling},
        {"unannounced, at the ceiling", -2, ceiling, FetchEnd::Complete, ceiling},
        {"unannounced, one byte past", -2, ceiling + 1, FetchEnd::TooLarge, -1},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server;
        server.route("/f", LoopbackHttpServer::Response::repeated("abcd", c.sent, c.announced));
        HttpFetch fetch(5000);
        qint64 handed = 0;
        const FetchEnd end = fetch(server.base() + "/f", ceiling, [&](const char*, qint64 n) {
            // The bytes are counted and not kept, which is all that is needed to tell what reached
            // the receiver.
            handed += n;
            return true;
        });
        EXPECT_EQ(end, c.end) << c.what;
        // Exact where the outcome is settled beforehand (nothing, or the full 262,144 bytes),
        // otherwise just the rule that the receiver is not given more than the ceiling.
        if (c.handedOn >= 0) EXPECT_EQ(handed, c.handedOn) << c.what;
        else EXPECT_LE(handed, ceiling) << c.what;
    }
}

TEST(HttpFetch, OnlyHttpAddressesAreFetched) {
    HttpFetch fetch(1000);
    // Other schemes, an empty address and plain text all end as Failed, the same result as a lost
    // connection, so callers need no separate case for them.
    for (const char* a : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "not an address"})
        EXPECT_EQ(fetch(QLatin1String(a), 1000, [](const char*, qint64) { return true; }), FetchEnd::Failed) << a;
}

namespace {
// The main window's handlers of a few toolbar buttons, recorded instead of
// run: none may start while the download dialog fetches.
class WatchedKVR : public frmKVR {
public:
    // Names of the handlers that ran, in order; the test wants it empty at the end of each case.
    QStringList ran;
    void mnuSetup_Click() override { ran << QStringLiteral("mnuSetup_Click"); }
    void mnuReceiveFiles_Click() override { ran << QStringLiteral("mnuReceiveFiles_Click"); }
};
}  // namespace

// The program's own screen: while a fetch waits for a server that never
// answers, the dialog still paints and takes Exit, Escape and its close box,
// each of which stops the fetch and closes the dialog; its other buttons and
// the main window start nothing. The file in progress is abandoned, files
// complete before it stay.
TEST(frmDownload, ExitEscapeAndTheCloseBoxStopAFetch) {
    enum class Way { Exit, Escape, CloseBox };
    enum class During { Refresh, Download };
    // Three ways to leave, each tried during both commands. The two differ in what has to survive:
    // nothing after a Refresh, the first of two files after a Download.
    struct Case { const char* what; Way way; During during; } cases[] = {
        {"Exit during Refresh", Way::Exit, During::Refresh},
        {"Escape during Refresh", Way::Escape, During::Refresh},
        {"close box during Refresh", Way::CloseBox, During::Refresh},
        {"Exit during Download", Way::Exit, During::Download},
        {"Escape during Download", Way::Escape, During::Download},
        {"close box during Download", Way::CloseBox, During::Download},
    };
    LoopbackHttpServer::Response never;
    never.silent = true;
    for (const Case& c : cases) {
        DownloadFixture f;
        QtScreen qt;
        // Takes the place of the fixture's fake, so busy state and message boxes are the real ones
        // here and a box would wait for an answer.
        installScreen(&qt);
        QStringList boxes;   // a box would stop the test: note it and close it
        QTimer boxWatch;
        // The timer keeps firing inside the event loop of a modal box, so it can close a box that
        // would otherwise hold up the click that opened it. The text is kept for the check at the
        // end of the case.
        QObject::connect(&boxWatch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->reject();
            }
        });
        boxWatch.start(20);
        // Declared before the dialog, which takes it as parent: the dialog is then destroyed first
        // and leaves its parent, so the window does not delete it a second time.
        WatchedKVR main;
        main.show();
        // An idle time of a minute, far above the 10 seconds checked below, so the time-out cannot
        // be what ends the fetch.
        frmDownload dlg(&main, 60000);   // only the user ends the wait
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        auto* refresh = control<QPushButton>(dlg, "Command1");
        auto* download = control<QPushButton>(dlg, "Command2(0)");
        auto* list = control<QListWidget>(dlg, "List1");
        if (c.during == During::Refresh) {
            f.server.route("/kvrfiles/kvrfiles.txt", never);
        } else {
            // A list has to be there before anything can be ticked, so this case first runs a full
            // Refresh. Then the first file is answered at once and the second is left hanging.
            f.serveList("2 week01of.txt week01de.txt @#$");
            QTest::mouseClick(refresh, Qt::LeftButton);
            ASSERT_EQ(entries(list), (QStringList{"week01of.txt", "week01de.txt"})) << c.what;
            tick(list, {"week01of.txt", "week01de.txt"});
            f.server.route("/kvrfiles/week01of.txt", QByteArray(1200, 'w'));
            f.server.route("/kvrfiles/week01de.txt", never);
        }
        // The request at which the command gets stuck; the callback below acts on this one and
        // lets the others pass.
        const QByteArray waitingFor = c.during == During::Refresh ? "/kvrfiles/kvrfiles.txt" : "/kvrfiles/week01de.txt";
        f.server.requests.clear();
        const int connectionsBefore = f.server.connections;
        int connectionsDuring = -1;
        f.server.onRequest = [&](const QByteArray& path) {
            if (path != waitingFor) return;
            // Put off by 50 ms so that it runs from the event loop of the waiting fetch, after the
            // server's callback has returned. It all happens inside the mouse click further down,
            // which has not come back yet.
            QTimer::singleShot(50, [&] {
                // the fetch waits: the other buttons and the main window start nothing
                QTest::mouseClick(refresh, Qt::LeftButton);
                QTest::mouseClick(download, Qt::LeftButton);
                QTest::mouseClick(main.Toolbar1->widgetForAction(toolbarButton(main, "setup")), Qt::LeftButton);
                QTest::mouseClick(main.Toolbar1->widgetForAction(toolbarButton(main, "receive")), Qt::LeftButton);
                // Taken after the four clicks and before the dialog is left, to be compared with
                // the final count.
                connectionsDuring = f.server.connections;
                switch (c.way) {
                case Way::Exit: QTest::mouseClick(control<QPushButton>(dlg, "Command2(1)"), Qt::LeftButton); break;
                // The key goes to the list and not to the dialog, so it has to work from the
                // control that a user has just been ticking.
                case Way::Escape: QTest::keyClick(list, Qt::Key_Escape); break;
                case Way::CloseBox: dlg.close(); break;
                }
            });
        };
        QElapsedTimer t;
        t.start();
        // Returns when the fetch has ended, so the time measured covers the wait, the clicks and
        // the closing.
        QTest::mouseClick(c.during == During::Refresh ? refresh : download, Qt::LeftButton);
        EXPECT_LT(t.elapsed(), 10000) << c.what;
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        const QList<QByteArray> asked = c.during == During::Refresh
                                            ? QList<QByteArray>{waitingFor}
                                            : QList<QByteArray>{"/kvrfiles/week01of.txt", waitingFor};
        EXPECT_EQ(f.server.requests, asked) << c.what;
        // Equal counts mean that nothing connected after the clicks either. Had the callback not
        // run, the first figure would still be -1 and the check would fail.
        EXPECT_EQ(connectionsDuring, f.server.connections) << c.what << ": a second fetch started";
        EXPECT_GT(f.server.connections, connectionsBefore) << c.what;
        EXPECT_TRUE(main.ran.isEmpty()) << c.what << ": " << main.ran.join(',').toStdString();
        EXPECT_FALSE(qt.isBusy()) << c.what;
        // The screen is a local of this loop and has to be taken out before it goes away at the
        // end of the case.
        installScreen(nullptr);
        EXPECT_TRUE(boxes.isEmpty()) << c.what << ": " << boxes.join('|').toStdString();
        EXPECT_EQ(QDir(f.app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << c.what;
        const QStringList stored = QDir(f.app.file("Data Files/TST")).entryList(QDir::Files | QDir::Hidden);
        if (c.during == During::Download) {
            // The first file was complete before the second was asked for, so it stays whole; of
            // the second not even a temporary is left.
            EXPECT_EQ(stored, QStringList{"week01of.txt"}) << c.what;
            EXPECT_EQ(f.app.read("Data Files/TST/week01of.txt"), QByteArray(1200, 'w')) << c.what;
        } else {
            EXPECT_EQ(stored, QStringList{}) << c.what;
        }
    }
}

// ---- the memory a fetch takes ---------------------------------------------

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVR_HAS_ASAN 1
#endif
#endif

namespace {
// This process's resident memory now, or at its peak, in kB.
long memoryKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line such as "VmRSS:   5120 kB" loses its field name, is trimmed to "5120 kB" and gives
    // 5120 from the part before the blank.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    // Also -1 when the status file cannot be opened, as on a system without /proc; the test asks
    // for a figure above 0 and so notices it.
    return -1;
}

// In a fresh process: the list fetched and a data file downloaded from the
// server at args[1], as the dialog does it, into the program directory
// args[0]. Prints the resident memory before the download, the peak during
// it (kB), and the messages shown.
const ChildRole downloadRole("download-memory", [](const QStringList& args) {
    // Sets the same globals as DownloadFixture, but from the arguments, since a fresh process
    // shares nothing with the test that started it.
    AppDir = args.value(0);
    League.DataDirectory = QStringLiteral("TST");
    WebSiteAddress = args.value(1);
    FakeScreen fake;
    // The adapter below holds it by reference, so it has to outlive both commands. One object
    // serves the list and the file, one after the other.
    HttpFetch transfer;
    const Fetch fetch = [&](const QString& a, qint64 c, const FetchReceiver& r) { return transfer(a, c, r); };
    const QStringList names = refreshDownloadList(fetch, [](const QString&) {});
    // Read after the list has been fetched, so whatever the first request brings into the process
    // already counts as the size before the download.
    const long before = memoryKb("VmRSS:");
    // the peak from here on (where the kernel lets it be reset)
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // If the reset is not possible, the peak covers the process from its start; that can make the
    // growth look larger but not smaller.
    if (reset.open(QIODevice::WriteOnly)) reset.write("5");
    // QFile buffers what is written, so closing it here makes sure the reset takes place before
    // the download begins.
    reset.close();
    downloadSelectedFiles(names, fetch, [](const QString&) {});
    const long peak = memoryKb("VmHWM:");
    // The two figures make up the first line and the messages follow after a line break, so the
    // test can split the output at line breaks; output of one line means no message was shown.
    QByteArray out = QByteArray::number(qlonglong(before)) + ' ' + QByteArray::number(qlonglong(peak));
    for (const auto& m : fake.messages) out += '\n' + m.text.toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
});
}  // namespace

// The peak memory of fetching an answer of 2 GB (announced, or without end,
// or 60 MiB within the ceiling) stays within 16 MB of the program's size
// before the fetch, measured in a fresh process of its own while this one
// serves; and what is on the disk afterwards.
TEST(DownloadMemory, APeakWithin16MBOfTheSizeBeforeTheFetch) {
#if defined(__SANITIZE_ADDRESS__) || defined(KVR_HAS_ASAN)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory aside: the figure would be its, not the program's";
#endif
    const qint64 twoGB = qint64(2) << 30;
    // The three large answers lie far above the 64 MiB ceiling and must leave nothing behind. The
    // 60 MiB one lies below it and must be stored, which shows that a large file passes through
    // without being held in memory.
    struct Case { const char* what; qint64 announced, sent; bool stored; } cases[] = {
        {"2 GB, announced", twoGB, twoGB, false},
        {"2 GB, not announced", -2, twoGB, false},
        {"endless", -2, LoopbackHttpServer::kEndless, false},
        {"60 MiB", -1, qint64(60) << 20, true},
    };
    for (const Case& c : cases) {
        // No DownloadFixture here: this process just serves and looks at the folder, while the
        // globals are set in the child.
        TempAppDir app;
        QDir(app.path()).mkpath(QStringLiteral("Data Files/TST"));
        LoopbackHttpServer server;
        server.route("/kvrfiles/kvrfiles.txt", QByteArray("1 week01of.txt @#$"));
        server.route("/kvrfiles/week01of.txt",
                     LoopbackHttpServer::Response::repeated("0123456789abcdef", c.sent, c.announced));
        // The two arguments are the program directory and the server's address, in the order in
        // which the child role reads them.
        const ChildResult child = runChildRole("download-memory", {app.path(), server.base()});
        ASSERT_TRUE(child.exitedNormally()) << c.what << " status " << child.status;
        const QList<QByteArray> lines = child.output.split('\n');
        const QList<QByteArray> figures = lines.value(0).split(' ');
        // Guards the two indexed reads below, and shows the child's raw output when it printed
        // something else.
        ASSERT_EQ(figures.size(), 2) << c.what << ": " << child.output.constData();
        const long before = figures[0].toLong(), peak = figures[1].toLong();
        const QStringList stored = QDir(app.file("Data Files/TST")).entryList(QDir::Files | QDir::Hidden);
        std::printf("%-20s before %7.1f MB, peak %7.1f MB (+%5.1f MB), server sent %6.1f MB, on disk: %s\n", c.what,
                    before / 1024.0, peak / 1024.0, (peak - before) / 1024.0, server.bytesSent / 1048576.0,
                    stored.isEmpty() ? "nothing"
                                     : qPrintable(stored.join(',') + QStringLiteral(" of %1 bytes").arg(
                                                      QFileInfo(app.file("Data Files/TST/" + stored[0])).size())));
        EXPECT_GT(before, 0) << c.what;
        // The figures are in kB, so 16 * 1024 is 16 MB. An answer of 60 MiB collected in memory
        // before the write would already go past it.
        EXPECT_LT(peak - before, 16 * 1024) << c.what;
        if (c.stored) {
            EXPECT_EQ(lines.size(), 1) << c.what << ": " << child.output.constData();
            ASSERT_EQ(stored, QStringList{"week01of.txt"}) << c.what;
            EXPECT_EQ(QFileInfo(app.file("Data Files/TST/week01of.txt")).size(), c.sent) << c.what;
        } else {
            // Both texts are split at the line feed, so the carriage return stays at the end of
            // each and they still match; the first line of the message is enough to know it.
            EXPECT_EQ(lines.value(1), kGeneral.toUtf8().split('\n').value(0)) << c.what;
            EXPECT_EQ(stored, QStringList{}) << c.what;
        }
    }
}
