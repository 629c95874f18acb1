#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "communications/frmSendFiles.h"
#include "core/Model.h"
#include "support/Controls.h"
#include "support/FakeScreen.h"
#include "support/TempAppDir.h"

namespace {

// A click of the user on a row of a list or tree: press and release, and
// with `twice` the second press as a double-click.
void clickRow(QAbstractItemView* view, const QRect& rect, bool twice) {
    // a little into the row: a row wider than the view has its middle out of sight
    clickAt(view, QPointF(rect.left() + std::min(rect.width() / 2, 12), rect.center().y()), twice);
}
void click(QListWidget* list, const QString& text, bool twice = false) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    clickRow(list, list->visualItemRect(found[0]), twice);
}

QPushButton* button(QWidget& w, int index) {
    return control<QPushButton>(w, "Command1", index);
}

// The item of the tree that stands for this folder.
QTreeWidgetItem* folderItem(QTreeWidget* tree, const QString& path) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == path) return *it;
    return nullptr;
}

}  // namespace

TEST(frmSendFiles, StartsAtTheWorkingDirectory) {
    TempAppDir app;
    FakeScreen fake;
    InAppDir cwd(app);
    app.write("kvr readme", "r");
    app.write("Send Files/week1.htm", "w");
    app.write("Send Files/Sample Roster", "s");
    frmSendFiles dlg;
    EXPECT_EQ(dlg.windowTitle(), "Send Files");
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    const char* captions[4] = {"Add File To List", "Remove File From List", "Clear List", "Exit"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(button(dlg, i)->text(), captions[i]) << i;
    auto* frame = control<QGroupBox>(dlg, "Frame1");
    EXPECT_EQ(frame->title(), "Select File To Send");
    auto* tree = control<QTreeWidget>(dlg, "Dir1");
    auto* File1 = control<QListWidget>(dlg, "File1");
    EXPECT_EQ(tree->parentWidget(), frame);
    EXPECT_EQ(File1->parentWidget(), frame);
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("List of Files To Send"));
    EXPECT_NE(dlg.findChild<QLabel*>("Image1"), nullptr);

    // the tree runs from the root down to the working directory, chosen
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "/");
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toString(), QDir::currentPath());
    EXPECT_EQ(dlg.File1Path(), QDir::currentPath());
    QStringList subFolders;
    for (int i = 0; i < tree->currentItem()->childCount(); ++i) subFolders << tree->currentItem()->child(i)->text(0);
    EXPECT_EQ(subFolders, (QStringList{"Data Files", "Data Format", "Leagues", "Receive Files", "Scoring",
                                       "Send Files"}));
    EXPECT_EQ(itemTexts(File1), QStringList{"kvr readme"});
    EXPECT_EQ(itemTexts(control<QListWidget>(dlg, "File2")), (QStringList{"Sample Roster", "week1.htm"}));
}

TEST(frmSendFiles, ChoosingAFolderShowsItsFiles) {
    TempAppDir app;
    FakeScreen fake;
    InAppDir cwd(app);
    app.write("Leagues/Rosters/Sample Roster", "r");
    app.write("Leagues/Rosters/Old/x", "x");
    frmSendFiles dlg;
    dlg.show();
    auto* tree = control<QTreeWidget>(dlg, "Dir1");
    QTreeWidgetItem* leagues = folderItem(tree, app.file("Leagues"));
    ASSERT_NE(leagues, nullptr);
    leagues->setExpanded(true);   // its sub-folders are read when it opens
    QTreeWidgetItem* rosters = folderItem(tree, app.file("Leagues/Rosters"));
    ASSERT_NE(rosters, nullptr);
    tree->scrollToItem(rosters);
    clickRow(tree, tree->visualItemRect(rosters), false);
    EXPECT_EQ(dlg.File1Path(), app.file("Leagues/Rosters"));
    EXPECT_EQ(itemTexts(control<QListWidget>(dlg, "File1")), QStringList{"Sample Roster"});
}

TEST(frmSendFiles, AddRemoveAndClear) {
    TempAppDir app;
    FakeScreen fake;
    InAppDir cwd(app);
    app.write("report.htm", "new report");
    app.write("notes", "notes");
    app.write("Send Files/Old", "old");
    frmSendFiles dlg;
    dlg.show();
    auto* File1 = control<QListWidget>(dlg, "File1");
    auto* File2 = control<QListWidget>(dlg, "File2");

    button(dlg, 0)->click();   // nothing chosen: nothing happens
    EXPECT_EQ(itemTexts(File2), QStringList{"Old"});
    click(File1, "report.htm");
    button(dlg, 0)->click();
    EXPECT_EQ(itemTexts(File2), (QStringList{"Old", "report.htm"}));
    EXPECT_EQ(app.read("Send Files/report.htm"), "new report");
    // again: the question, and Cancel keeps the file there
    app.write("report.htm", "newer report");
    fake.answers = {Answer::Cancel};
    button(dlg, 0)->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, app.file("Send Files/report.htm") + " already exists.  Do you want to overwrite?");
    EXPECT_EQ(app.read("Send Files/report.htm"), "new report");
    // a double-click adds too, here after the question answered OK
    click(File1, "notes", true);
    EXPECT_EQ(itemTexts(File2), (QStringList{"notes", "Old", "report.htm"}));

    click(File2, "Old");
    button(dlg, 1)->click();   // removed at once, no question
    EXPECT_EQ(itemTexts(File2), (QStringList{"notes", "report.htm"}));
    click(File2, "notes", true);
    EXPECT_EQ(itemTexts(File2), QStringList{"report.htm"});
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(app.read("notes"), "notes");   // the original stays where it was

    button(dlg, 2)->click();
    EXPECT_EQ(File2->count(), 0);
    EXPECT_TRUE(QDir(app.file("Send Files")).entryList(QDir::Files).isEmpty());
    button(dlg, 2)->click();   // an empty list: no message
    EXPECT_EQ(fake.messages.size(), 1u);
    button(dlg, 3)->click();
    EXPECT_FALSE(dlg.isVisible());
}

// With the send folder chosen in the tree, both lists show what is there.
TEST(frmSendFiles, BothListsFollowTheSendFolder) {
    TempAppDir app;
    FakeScreen fake;
    InAppDir cwd(app);
    app.write("Send Files/a.htm", "a");
    app.write("Send Files/b.htm", "b");
    frmSendFiles dlg;
    dlg.show();
    auto* tree = control<QTreeWidget>(dlg, "Dir1");
    QTreeWidgetItem* send = folderItem(tree, app.file("Send Files"));
    ASSERT_NE(send, nullptr);
    tree->scrollToItem(send);
    clickRow(tree, tree->visualItemRect(send), false);
    auto* File1 = control<QListWidget>(dlg, "File1");
    ASSERT_EQ(itemTexts(File1), (QStringList{"a.htm", "b.htm"}));
    click(control<QListWidget>(dlg, "File2"), "a.htm", true);   // removed
    EXPECT_EQ(itemTexts(File1), QStringList{"b.htm"});
    click(File1, "b.htm");
    button(dlg, 0)->click();   // onto itself: passed over, nothing lost
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(app.read("Send Files/b.htm"), "b");
    button(dlg, 2)->click();
    EXPECT_EQ(File1->count(), 0);
}
