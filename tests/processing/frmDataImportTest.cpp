#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "processing/ImportFixture.h"
#include "processing/frmDataImport.h"
#include "support/Controls.h"

TEST(frmDataImport, LoadFillsTheControls) {
    ImportLeague league;
    league.writeData("off.txt", "");
    league.writeData("def.txt", "");
    frmDataImport dlg;
    EXPECT_EQ(dlg.windowTitle(), "Import Data Files");
    EXPECT_EQ(control<QLabel>(dlg, "lblLeagueName")->text(), "Test League");
    EXPECT_EQ(control<QLabel>(dlg, "lblDataDirectory")->text(), "TST");
    auto* weeks = control<QComboBox>(dlg, "cboWeek");
    ASSERT_EQ(weeks->count(), 4);
    EXPECT_EQ(weeks->itemText(0), "Week 1");
    EXPECT_EQ(weeks->itemText(2), "Week 3");
    EXPECT_EQ(weeks->itemText(3), "Season to Date");
    EXPECT_EQ(weeks->currentIndex(), 0);
    EXPECT_TRUE(control<QRadioButton>(dlg, "optImport(0)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(dlg, "optFileType(1)")->isChecked());
    auto* files = control<QListWidget>(dlg, "flbDataFiles");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "def.txt");
    EXPECT_EQ(files->item(1)->text(), "off.txt");
    for (const char* name : {"cmdAdd", "lstImportFiles", "txtSpecialFile", "cmdImport(0)", "cmdImport(1)", "Image1",
                             "optImport(1)", "optFileType(0)", "optFileType(2)"})
        EXPECT_NE(dlg.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(frmDataImport, EligibilityOptionForcesTheSpecialName) {
    ImportLeague league;
    frmDataImport dlg;
    auto* special = control<QLineEdit>(dlg, "txtSpecialFile");
    control<QRadioButton>(dlg, "optFileType(2)")->click();
    EXPECT_TRUE(control<QRadioButton>(dlg, "optImport(1)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(dlg, "optImport(0)")->isEnabled());
    EXPECT_EQ(special->text(), "Eligibility");
    EXPECT_FALSE(special->isEnabled());
    control<QRadioButton>(dlg, "optFileType(0)")->click();
    EXPECT_TRUE(control<QRadioButton>(dlg, "optImport(0)")->isEnabled());
    EXPECT_TRUE(special->isEnabled());
    EXPECT_TRUE(special->text().isEmpty());
    EXPECT_TRUE(control<QRadioButton>(dlg, "optImport(1)")->isChecked());   // stays selected
}

TEST(frmDataImport, AddImportAndExit) {
    ImportLeague league;
    league.writeData("def.txt", "");
    league.writeData("off.txt", ImportLeague::lines({ImportLeague::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
    frmDataImport dlg;
    auto* files = control<QListWidget>(dlg, "flbDataFiles");
    auto* list = control<QListWidget>(dlg, "lstImportFiles");
    files->item(1)->setSelected(true);
    control<QPushButton>(dlg, "cmdAdd")->click();
    control<QPushButton>(dlg, "cmdAdd")->click();   // added again
    dlg.flbDataFiles_DblClick(files->item(0));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "off.txt");
    EXPECT_EQ(list->item(2)->text(), "def.txt");
    dlg.lstImportFiles_DblClick(list->item(2));
    dlg.lstImportFiles_DblClick(list->item(1));
    ASSERT_EQ(list->count(), 1);
    control<QRadioButton>(dlg, "optFileType(0)")->click();
    control<QComboBox>(dlg, "cboWeek")->setCurrentIndex(1);
    control<QPushButton>(dlg, "cmdImport(0)")->click();
    EXPECT_EQ(league.readPlayerBytes("Week 2"),
              encodePlayerRecords({playerRecord("Ann", "7", "NYY", "QB", 1, {{ImportLeague::WeeklyOff1Play, 2}, {10, 3}})}));
    EXPECT_EQ(league.fake.lastStatus(), "File Import Complete!");
    dlg.show();
    control<QPushButton>(dlg, "cmdImport(1)")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(league.fake.lastStatus(), "Test League");
}

TEST(frmDataImport, EnterInTheNameBoxAddsNothing) {
    ImportLeague league;
    league.writeData("off.txt", "");
    frmDataImport dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "flbDataFiles");
    files->item(0)->setSelected(true);
    auto* special = control<QLineEdit>(dlg, "txtSpecialFile");
    special->setFocus();
    for (int i = 0; i < 2; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(special, &press);
    }
    EXPECT_EQ(control<QListWidget>(dlg, "lstImportFiles")->count(), 0);
    EXPECT_FALSE(control<QPushButton>(dlg, "cmdAdd")->isDefault());
}

// While an import runs (here: while its overwrite question is up), the
// dialog's buttons and lists start nothing and the window stays open.
TEST(frmDataImport, ClicksWhileTheImportRunsDoNothing) {
    ImportLeague league;
    league.writeData("off.txt", ImportLeague::lines({ImportLeague::line("Ann", "7", "QB", "NYY", "1", "2", "3")}));
    league.writePlayerFileBytes("Week 1", QByteArray("old"));
    frmDataImport dlg;
    dlg.show();
    auto* files = control<QListWidget>(dlg, "flbDataFiles");
    auto* list = control<QListWidget>(dlg, "lstImportFiles");
    files->item(0)->setSelected(true);
    control<QPushButton>(dlg, "cmdAdd")->click();
    ASSERT_EQ(list->count(), 1);
    int questions = 0;
    league.fake.onMessage = [&](const FakeScreen::Message& m) {
        if (m.buttons != Buttons::OkCancel || ++questions > 1) return;
        control<QPushButton>(dlg, "cmdImport(0)")->click();     // a second import
        control<QPushButton>(dlg, "cmdAdd")->click();
        emit files->itemDoubleClicked(files->item(0));
        emit list->itemDoubleClicked(list->item(0));
        control<QPushButton>(dlg, "cmdImport(1)")->click();     // Exit
    };
    control<QPushButton>(dlg, "cmdImport(0)")->click();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(league.fake.lastStatus(), "File Import Complete!");
    EXPECT_EQ(league.readPlayerBytes("Week 1"),
              encodePlayerRecords({playerRecord("Ann", "7", "NYY", "QB", 1, {{ImportLeague::STDOff1Play, 2}, {10, 3}})}));
    // Once it has ended the same clicks work again.
    control<QPushButton>(dlg, "cmdAdd")->click();
    EXPECT_EQ(list->count(), 2);
}
