// Escape in the two weekly dialogs does what their Exit button does: the
// league's name comes back into the status bar and the dialog closes.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDialog>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "processing/ImportFixture.h"
#include "processing/frmDataImport.h"
#include "processing/frmPlayerFile.h"
#include "support/Controls.h"

TEST(WeeklyDialogs, EscapeDoesWhatExitDoes) {
    struct Case {
        const char* what;
        std::function<QDialog*()> make;
        const char* exitButton;
    } cases[] = {
        {"import", [] { return new frmDataImport; }, "cmdImport(1)"},
        {"history update", [] { return new frmPlayerFile; }, "cmdUpdate(1)"},
    };
    for (const auto& c : cases) {
        for (const bool escape : {false, true}) {
            const std::string what = std::string(c.what) + (escape ? " Escape" : " Exit");
            ImportLeague league;
            std::unique_ptr<QDialog> dlg(c.make());
            dlg->show();
            // a command's last text still stands
            ::screen().status(QStringLiteral("History File Update for Week 1 Successful!"));
            if (escape) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(dlg.get(), &press);
            }
            else
                control<QPushButton>(*dlg, c.exitButton)->click();
            EXPECT_FALSE(dlg->isVisible()) << what;
            EXPECT_EQ(dlg->result(), QDialog::Rejected) << what;
            EXPECT_EQ(league.fake.lastStatus(), QStringLiteral("Test League")) << what;
        }
    }
}
