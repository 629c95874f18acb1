// The league chooser, offscreen: its controls, the list of setup files and
// the three ways out.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/Model.h"
#include "core/frmLoadLeague.h"
#include "core/gui/QtScreen.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {
// The smallest setup file that loads: one team, empty rows, no tail.
QByteArray setupFile(const char* name, const char* id) {
    // Lines end in CR LF and texts stand in quotes. The name and the ID come first, and the tests
    // look for that name in League after loading.
    QByteArray out = QByteArray("\"") + name + "\"\r\n\"" + id + "\"\r\n1\r\n1\r\n1\r\n0\r\n1\r\n\"T\"\r\n\"M\"\r\n";
    // The 120 empty rows keep the later lines at their places; with fewer, the three texts below
    // would be read as something else.
    for (int i = 0; i < 120; ++i) out += "\"\"\r\n";
    out += "\"S\"\r\n\"D\"\r\n\"F\"\r\n";
    return out;
}
}  // namespace

TEST(frmLoadLeague, ControlsAndFileList) {
    TempAppDir app;
    FakeScreen fake;
    // Both files are written before the dialog is made, so they are there when it fills its list.
    app.write(QStringLiteral("Leagues/Setup/Beta"), setupFile("Beta League", "Beta"));
    app.write(QStringLiteral("Leagues/Setup/alpha"), setupFile("Alpha League", "alpha"));
    frmLoadLeague w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Load Fantasy League"));
    auto* label = w.findChild<QLabel*>(QStringLiteral("Label22"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Select ID of League To Load:"));
    auto* list = w.findChild<QListWidget*>(QStringLiteral("flbSetupFiles"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 2);
    // The order ignores case. A plain comparison of character codes would put the capital B of
    // "Beta" before the small a of "alpha".
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("alpha"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Beta"));
    auto* load = w.findChild<QPushButton*>(QStringLiteral("Command1(0)"));
    auto* cancel = w.findChild<QPushButton*>(QStringLiteral("Command1(1)"));
    // Checked together before use, as findChild returns null for a name it does not find.
    ASSERT_TRUE(load && cancel);
    EXPECT_EQ(load->text(), QStringLiteral("Load League"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Image1")));
}

TEST(frmLoadLeague, LoadWithNothingSelectedKeepsTheDialogOpen) {
    TempAppDir app;
    FakeScreen fake;
    app.write(QStringLiteral("Leagues/Setup/Beta"), setupFile("Beta League", "Beta"));
    frmLoadLeague w;
    w.show();
    w.findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    // Stops here if there is no message, because the next lines read the first one.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Please Select a League to Load"));
    EXPECT_EQ(fake.messages[0].icon, Icon::None);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(w.isVisible());
    // League is global, so an empty name shows that the refused load did not touch it.
    EXPECT_TRUE(League.LeagueName.isEmpty());
}

TEST(frmLoadLeague, LoadAndDoubleClickLoadTheSelectedLeague) {
    // Both ways of loading must end alike, so the same checks run for the button and for the
    // double click.
    for (bool doubleClick : {false, true}) {
        TempAppDir app;
        FakeScreen fake;
        app.write(QStringLiteral("Leagues/Setup/Beta"), setupFile("Beta League", "Beta"));
        frmLoadLeague w;
        w.show();
        auto* list = w.findChild<QListWidget*>(QStringLiteral("flbSetupFiles"));
        list->setCurrentRow(0);
        // The signal is emitted directly, which needs no mouse position and still runs what the
        // dialog connected to it.
        if (doubleClick) emit list->itemDoubleClicked(list->item(0));
        else w.findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
        EXPECT_EQ(League.LeagueName, QStringLiteral("Beta League")) << doubleClick;
        EXPECT_EQ(NumTeams, 1);
        EXPECT_EQ(fake.lastStatus(), QStringLiteral("Beta League"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

TEST(frmLoadLeague, CancelChangesNothing) {
    TempAppDir app;
    FakeScreen fake;
    app.write(QStringLiteral("Leagues/Setup/Beta"), setupFile("Beta League", "Beta"));
    frmLoadLeague w;
    w.show();
    // A league is selected first, so that nothing but the Cancel button keeps it from being
    // loaded.
    w.findChild<QListWidget*>(QStringLiteral("flbSetupFiles"))->setCurrentRow(0);
    w.findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(League.LeagueName.isEmpty());
    EXPECT_TRUE(fake.messages.empty());
}

TEST(frmLoadLeague, TheNothingSelectedBoxShowsTheApplicationTitle) {
    TempAppDir app;
    QtScreen qt;
    // Here the real screen is used instead of the fake one, so an actual message box opens and its
    // title can be read.
    installScreen(&qt);
    app.write(QStringLiteral("Leagues/Setup/Beta"), setupFile("Beta League", "Beta"));
    frmLoadLeague w;
    w.show();
    // Read the box as it stands on the screen, then press its OK.
    QString title, text;
    // Starts with a value the box must not have, so the NoIcon expected below can only have been
    // read from the box.
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QTimer reader;
    // The click below blocks while the box is open, so the reading is done by a timer that runs in
    // the box's own event loop. It keeps firing until a message box is the active modal window.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the box is closed, so the values are taken once.
        reader.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        // If the box had no OK button it is rejected instead; it has to close either way, or the
        // click would not return.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->reject();
    });
    reader.start(0);
    w.findChild<QPushButton*>(QStringLiteral("Command1(0)"))->click();
    // The screen object is local to this test, so it is taken out before it goes out of scope.
    installScreen(nullptr);
    EXPECT_EQ(text, QStringLiteral("Please Select a League to Load"));
    EXPECT_EQ(title, QStringLiteral("Tallyforge"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(w.isVisible());
}
