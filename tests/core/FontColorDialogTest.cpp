/*
 * Runs the real font and colour dialogs of QtScreen and answers them from a timer. chooseFont and
 * chooseColor block while their dialog is open, so an Answering object is built first; its timer
 * fires inside the dialog's event loop, where the callback reads the starting values, sets new
 * ones and accepts or rejects. The returned choice is then compared with the preset and with what
 * was picked, and `seen` tells whether the dialog came up.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QTimer>

#include "core/gui/QtScreen.h"
#include "core/gui/WindowHelpers.h"

namespace {
// Runs `answer` on the first modal dialog of type D that opens.
template <class D>
class Answering {
public:
    // The timer's slot captures `this`, so the object must stay where it is until the dialog is
    // answered.
    explicit Answering(std::function<void(D*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (++ticks_ > 250) {   // five seconds: give up
                timer_.stop();
                // A dialog found only at the limit is rejected so that the blocked call returns;
                // `seen` stays false and the test fails instead of hanging.
                if (d) d->reject();
                return;
            }
            if (!d) return;
            // Stopped before the callback runs, because a callback that handles events could
            // otherwise be entered again by the next tick.
            timer_.stop();
            seen = true;
            answer_(d);
        });
        timer_.start();
    }
    bool seen = false;

private:
    std::function<void(D*)> answer_;
    QTimer timer_;
    int ticks_ = 0;
};
}  // namespace

TEST(QtScreen, FontDialogGivesTheChosenFontAndKeepsTheColour) {
    QtScreen qt;
    FontChoice preset;
    preset.name = QStringLiteral("DejaVu Sans");
    preset.size = 9;
    preset.color = 0x0000C0;
    preset.bold = true;
    QFont shownAtStart, picked;
    // Starts as true so that a callback that did not run cannot pass the check below.
    bool effectsOffered = true;
    Answering<QFontDialog> ok([&](QFontDialog* d) {
        shownAtStart = d->currentFont();
        effectsOffered = false;
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            if (box->isVisibleTo(d)) effectsOffered = true;
        QFont f = d->currentFont();
        f.setPointSize(14);   // the user takes a larger size of the same face
        d->setCurrentFont(f);
        // Read back from the dialog, which may settle on another family where the preset's face is
        // not installed.
        picked = d->currentFont();
        d->accept();
    });
    const std::optional<FontChoice> chosen = qt.chooseFont(preset);
    ASSERT_TRUE(ok.seen);
    EXPECT_EQ(shownAtStart.pointSizeF(), 9);
    EXPECT_TRUE(shownAtStart.bold());
    EXPECT_FALSE(shownAtStart.italic());
    EXPECT_FALSE(effectsOffered);   // no strikeout or underline to choose
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, picked.family());
    EXPECT_EQ(chosen->size, 14);
    EXPECT_TRUE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
    EXPECT_EQ(chosen->color, 0x0000C0);   // the preset colour comes back

    Answering<QFontDialog> cancel([](QFontDialog* d) { d->reject(); });
    EXPECT_FALSE(qt.chooseFont(preset).has_value());
    EXPECT_TRUE(cancel.seen);
}

TEST(QtScreen, ColourDialogStartsFromThePresetAndGivesTheChosenNumber) {
    QtScreen qt;
    QColor start;
    Answering<QColorDialog> ok([&](QColorDialog* d) {
        start = d->currentColor();
        d->setCurrentColor(QColor(0x12, 0x34, 0x56));
        d->accept();
    });
    const std::optional<int32_t> chosen = qt.chooseColor(0x99CCFF);
    ASSERT_TRUE(ok.seen);
    // The number keeps red in its low byte: 0x99CCFF is red FF, green CC, blue 99. In the other
    // direction 12, 34, 56 becomes 0x563412.
    EXPECT_EQ(start, QColor(0xFF, 0xCC, 0x99));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x563412);   // 0xBBGGRR

    Answering<QColorDialog> cancel([](QColorDialog* d) { d->reject(); });
    EXPECT_FALSE(qt.chooseColor(0x99CCFF).has_value());
    EXPECT_TRUE(cancel.seen);
}
