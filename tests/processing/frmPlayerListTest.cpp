// The player list picker: the file list, the sorted player lines, and what
// OK, Cancel and the close box leave in SelectedPlayer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/frmKVR.h"
#include "processing/RosterWindowFixture.h"
#include "processing/frmPlayerList.h"
#include "processing/gui/PlayerFileList.h"
#include "support/Controls.h"

TEST(frmPlayerList, StartsAtTheLastFileAndListsItsPlayersSorted) {
    RosterWindowLeague league;
    league.writePlayers(QStringLiteral("TST Week 2"),
                        {pickerRecord("Moe", "5", "A", "P"), pickerRecord("", "", "", ""),
                         pickerRecord("Al", "6", "B", "C"), pickerRecord("Moe", "5", "A", "P")});
    // the eligibility file is no player file: it is not listed
    league.app.write(QStringLiteral("Leagues/Player Files/TST Eligibility"), QByteArray(193 * 2, 'E'));
    LastPlayerFileIndex = 1;
    frmPlayerList dlg;
    EXPECT_EQ(dlg.windowTitle(), "Player List");
    auto* files = control<QListWidget>(dlg, "File1");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "TST Week 1");
    EXPECT_EQ(files->currentRow(), 1);
    auto* list = control<PlayerLineList>(dlg, "List1");
    ASSERT_EQ(list->count(), 3);   // the blank record left out, the player twice
    EXPECT_EQ(list->lineText(0), QStringLiteral(" Al                   6     B    C   "));
    EXPECT_EQ(list->lineText(1), list->lineText(2));

    // a position past the end of the file list lists nobody
    LastPlayerFileIndex = 7;
    frmPlayerList past;
    EXPECT_EQ(control<QListWidget>(past, "File1")->currentRow(), -1);
    EXPECT_EQ(control<PlayerLineList>(past, "List1")->count(), 0);
    EXPECT_TRUE(league.fake.messages.empty());
}

TEST(frmPlayerList, OkCancelAndCloseBox) {
    struct Case {
        const char* what;
        int clickRow;              // -1: no line clicked
        const char* button;        // nullptr: the close box
        const char* wantName;      // what SelectedPlayer names afterwards
        const char* wantId;
        int wantFileIndex;
    } cases[] = {
        {"OK with a line hands it over", 1, "Command1", "Zed", "31", 0},
        {"OK without a line keeps the earlier pick and stores the file", -1, "Command1", "Earlier", "99", 0},
        {"Cancel after a pick blanks the selection", 0, "cmdCancel", "", "", 5},
        {"the close box is a Cancel", 0, nullptr, "", "", 5},
    };
    for (const auto& c : cases) {
        RosterWindowLeague league;
        SelectedPlayer = pickerIdentity("Earlier", "99");
        LastPlayerFileIndex = 0;
        frmPlayerList dlg;
        dlg.show();
        LastPlayerFileIndex = 5;   // shows whether the dialog stores it
        auto* list = control<PlayerLineList>(dlg, "List1");
        ASSERT_EQ(list->count(), 2) << c.what;
        if (c.clickRow >= 0) {
            clickLine(list, c.clickRow);
            EXPECT_EQ(control<QLabel>(dlg, "lblSelectedPlayer")->text(), list->lineText(c.clickRow)) << c.what;
        }
        if (c.button)
            control<QPushButton>(dlg, c.button)->click();
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible()) << c.what;
        EXPECT_EQ(SelectedPlayer.Name.trimmed(), QString::fromLatin1(c.wantName)) << c.what;
        EXPECT_EQ(SelectedPlayer.ID.trimmed(), QString::fromLatin1(c.wantId)) << c.what;
        EXPECT_EQ(LastPlayerFileIndex, c.wantFileIndex) << c.what;
    }
}

TEST(frmPlayerList, DoubleClickIsOkAndTheFullPickIsHandedOver) {
    RosterWindowLeague league;
    league.writePlayers(QStringLiteral("TST Week 1"), {pickerRecord("Abcdefghijklmnopqrst", "12345", "WXYZ", "LF/R")});
    frmPlayerList dlg;
    dlg.show();
    auto* list = control<PlayerLineList>(dlg, "List1");
    ASSERT_EQ(list->count(), 1);
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(SelectedPlayer.Name.str(), QStringLiteral("Abcdefghijklmnopqrst"));
    EXPECT_EQ(SelectedPlayer.ID.str(), QStringLiteral("12345"));
    EXPECT_EQ(SelectedPlayer.ProTeam.str(), QStringLiteral("WXYZ"));
    EXPECT_EQ(SelectedPlayer.Position.str(), QStringLiteral("LF/R"));
}

TEST(frmPlayerList, AFileThatCannotBeReadIsReportedAndTheDialogStaysUsable) {
    RosterWindowLeague league;
    league.writePlayers(QStringLiteral("TST Week 2"), {pickerRecord("Moe", "5", "A", "P")});
    frmPlayerList dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "File1");
    auto* list = control<PlayerLineList>(dlg, "List1");
    // the file goes away after the folder was listed
    QFile::remove(league.app.file(QStringLiteral("Leagues/Player Files/TST Week 1")));
    clickLine(files, 1);
    clickLine(files, 0);
    ASSERT_EQ(league.fake.messages.size(), 1u);
    EXPECT_EQ(league.fake.messages[0].title, "File Error");
    EXPECT_TRUE(league.fake.messages[0].text.contains(league.app.file(QStringLiteral("Leagues/Player Files/TST Week 1"))));
    EXPECT_EQ(list->count(), 0);
    clickLine(files, 1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(league.fake.busyDepth, 0);
}

TEST(frmPlayerList, TheMainWindowsItemOpensItModal) {
    RosterWindowLeague league;
    frmKVR main;
    QString seen;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        seen = w->objectName();
        modal = w->isModal();
        if (auto* cancel = w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))) cancel->click();
    });
    main.mnuPlayerList->trigger();
    EXPECT_EQ(seen, "frmPlayerList");
    EXPECT_TRUE(modal);
}

// Tabbing into the player list gives it the focus on its first line but
// picks no line: the label stays empty and OK keeps the earlier pick. The
// arrow keys pick lines as clicks do.
TEST(frmPlayerList, TabbingIntoTheListPicksNoLine) {
    RosterWindowLeague league;
    SelectedPlayer = pickerIdentity("Earlier", "99");
    LastPlayerFileIndex = 0;
    expectTabbingIntoTheListPicksNoLine<frmPlayerList>("Command1");
}
