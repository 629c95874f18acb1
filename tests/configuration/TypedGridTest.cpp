#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "configuration/gui/TypedGrid.h"
#include "support/GridPoints.h"

namespace {

struct Key {
    int key;  // Qt::Key
    Qt::KeyboardModifiers mods;
    const char* text;  // what the keyboard gives as text
};

const Key R{Qt::Key_R, Qt::ShiftModifier, "R"};
const Key B{Qt::Key_B, Qt::ShiftModifier, "B"};
const Key g{Qt::Key_G, Qt::NoModifier, "g"};
const Key one{Qt::Key_1, Qt::NoModifier, "1"};
const Key two{Qt::Key_2, Qt::NoModifier, "2"};
const Key three{Qt::Key_3, Qt::NoModifier, "3"};
const Key A{Qt::Key_A, Qt::ShiftModifier, "A"};
const Key x{Qt::Key_X, Qt::NoModifier, "x"};
const Key backspace{Qt::Key_Backspace, Qt::NoModifier, "\b"};
const Key esc{Qt::Key_Escape, Qt::NoModifier, "\x1b"};
const Key enter{Qt::Key_Return, Qt::NoModifier, "\r"};
const Key tab{Qt::Key_Tab, Qt::NoModifier, "\t"};
const Key ctrlN{Qt::Key_N, Qt::ControlModifier, "\x0e"};

void press(QWidget* w, const Key& k) {
    // with the text a keyboard gives, as the test driver makes lower case of letters
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key(k.key), QString::fromLatin1(k.text), k.mods);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key(k.key), QString::fromLatin1(k.text), k.mods);
}

// A 5 x 4 grid with its heading row and one fixed column, shown.
struct GridFixture {
    QWidget window;
    TypedGrid* grid = new TypedGrid(&window);
    GridFixture() {
        grid->setObjectName("grdTest");
        grid->setGridRows(5);
        grid->setGridCols(4);
        grid->setFixedCols(1);
        for (int c = 0; c < 4; ++c) grid->setCellText(0, c, QString("H%1").arg(c));
        grid->resize(400, 200);
        window.resize(420, 220);
        window.show();
        grid->setFocus();
    }
    void click(int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
    }
};

}  // namespace

TEST(TypedGrid, KeysChangeTheCellAsTheyAreTyped) {
    struct Case {
        const char* start;
        std::vector<Key> keys;
        std::vector<const char*> shown;  // the cell after each key
    } cases[] = {
        {"QB", {R, B}, {"R", "RB"}},
        {"Run", {backspace, g}, {"Ru", "Rug"}},
        {"", {one, two, backspace, three}, {"1", "12", "1", "13"}},
        {"Text", {esc, A}, {"", "A"}},
        {"AB", {x, esc, x}, {"x", "", "x"}},
        {"", {backspace, backspace}, {"", ""}},
        // Enter and Tab leave the cell and the buffer as they are.
        {"QB", {enter, tab}, {"QB", "QB"}},
        {"", {A, enter, B, tab, x}, {"A", "A", "AB", "AB", "ABx"}},
        // control codes 14 to 31 other than Esc are typed like letters
        {"", {x, ctrlN, x}, {"x", "x\x0e", "x\x0ex"}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.grid->setCellText(2, 2, c.start);
        f.click(2, 2);
        ASSERT_EQ(f.grid->gridRow(), 2);
        ASSERT_EQ(f.grid->gridCol(), 2);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            press(f.grid, c.keys[i]);
            EXPECT_EQ(f.grid->cellText(2, 2), QString::fromLatin1(c.shown[i])) << c.start << " key " << i;
        }
        EXPECT_EQ(f.grid->text(), QString::fromLatin1(c.shown.back()));
    }
}

TEST(TypedGrid, EscEmptiesTheBuffer) {
    GridFixture f;
    f.grid->setCellText(1, 1, "Pass");
    f.click(1, 1);
    press(f.grid, A);
    press(f.grid, esc);
    EXPECT_EQ(f.grid->buffer(), QString());
    EXPECT_EQ(f.grid->cellText(1, 1), QString());
}

TEST(TypedGrid, MovingAwayAndBackStartsAFreshBuffer) {
    GridFixture f;
    f.click(1, 1);
    press(f.grid, A);
    press(f.grid, B);
    f.click(1, 2);
    f.click(1, 1);
    press(f.grid, x);
    EXPECT_EQ(f.grid->cellText(1, 1), "x");

    // the arrow keys move the cell the same way
    QTest::keyClick(f.grid, Qt::Key_Down);
    EXPECT_EQ(f.grid->gridRow(), 2);
    QTest::keyClick(f.grid, Qt::Key_Up);
    EXPECT_EQ(f.grid->gridRow(), 1);
    press(f.grid, g);
    EXPECT_EQ(f.grid->cellText(1, 1), "g");

    // and so does the window's own code
    press(f.grid, A);
    f.grid->setGridCell(3, 3);
    f.grid->setGridCell(1, 1);
    press(f.grid, B);
    EXPECT_EQ(f.grid->cellText(1, 1), "B");
}

TEST(TypedGrid, BackspaceContinuesFromTheCellsOwnText) {
    GridFixture f;
    f.grid->setCellText(3, 1, "Sack");
    f.click(3, 1);
    press(f.grid, backspace);
    press(f.grid, backspace);
    press(f.grid, x);
    EXPECT_EQ(f.grid->cellText(3, 1), "Sax");
    EXPECT_EQ(f.grid->buffer(), "Sax");
}

TEST(TypedGrid, FixedCellsCannotBecomeCurrent) {
    GridFixture f;
    f.click(2, 1);
    ASSERT_EQ(f.grid->gridCol(), 1);
    // the fixed column: neither a click, nor the arrow key, nor the code
    f.click(2, 0);
    EXPECT_EQ(f.grid->gridCol(), 1);
    QTest::keyClick(f.grid, Qt::Key_Left);
    EXPECT_EQ(f.grid->gridCol(), 1);
    QTest::keyClick(f.grid, Qt::Key_Home);
    EXPECT_EQ(f.grid->gridCol(), 1);
    EXPECT_FALSE(f.grid->setGridCell(2, 0));
    EXPECT_FALSE(f.grid->setGridCell(0, 2));
    EXPECT_FALSE(f.grid->setGridCell(9, 2));
    // the heading row stands in the frozen header
    EXPECT_EQ(f.grid->model()->headerData(3, Qt::Horizontal).toString(), "H3");
    EXPECT_EQ(f.grid->cellText(0, 3), "H3");
    // typing goes on in the cell that stayed current
    press(f.grid, x);
    EXPECT_EQ(f.grid->cellText(2, 1), "x");
    EXPECT_EQ(f.grid->cellText(2, 0), QString());

    // without fixed columns the first column can be typed into
    f.grid->setFixedCols(0);
    f.click(2, 0);
    EXPECT_EQ(f.grid->gridCol(), 0);
    press(f.grid, g);
    EXPECT_EQ(f.grid->cellText(2, 0), "g");
    // and a fixed column again pushes the current cell off it
    f.grid->setFixedCols(1);
    EXPECT_EQ(f.grid->gridRow(), -1);
    press(f.grid, x);
    EXPECT_EQ(f.grid->cellText(2, 0), "g");
}

TEST(TypedGrid, TypedKeysNeverSearchNorOpenAnEditor) {
    GridFixture f;
    f.grid->setCellText(1, 1, "Alpha");
    f.grid->setCellText(2, 1, "Bravo");
    f.grid->setCellText(3, 1, "Charlie");
    f.click(1, 1);
    press(f.grid, B);  // the view's own search would jump to Bravo
    EXPECT_EQ(f.grid->gridRow(), 1);
    EXPECT_EQ(f.grid->cellText(1, 1), "B");
    EXPECT_EQ(f.grid->cellText(2, 1), "Bravo");
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.grid->cellRect(3, 1).center());
    press(f.grid, x);
    EXPECT_TRUE(f.grid->findChildren<QLineEdit*>().isEmpty());
    EXPECT_FALSE(f.grid->isPersistentEditorOpen(f.grid->currentIndex()));
    EXPECT_EQ(f.grid->cellText(3, 1), "x");
}

TEST(TypedGrid, EveryCharacterKeyRaisesTheChangeHook) {
    GridFixture f;
    QSignalSpy keys(f.grid, &TypedGrid::keyPressed);
    f.click(1, 1);
    press(f.grid, enter);
    press(f.grid, A);
    press(f.grid, backspace);
    press(f.grid, esc);
    QTest::keyClick(f.grid, Qt::Key_Right);  // a move is no key press
    ASSERT_EQ(keys.count(), 4);
    EXPECT_EQ(keys[0][0].toInt(), 13);
    EXPECT_EQ(keys[1][0].toInt(), 'A');
    EXPECT_EQ(keys[2][0].toInt(), 8);
    EXPECT_EQ(keys[3][0].toInt(), 27);
    // Enter, though it changes nothing else, still raised the hook with no current cell
    f.grid->setCurrentIndex(QModelIndex());
    press(f.grid, A);
    EXPECT_EQ(keys.count(), 5);
}

TEST(TypedGrid, KeyCodesOfKeyEvents) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int want;
    } cases[] = {
        {Qt::Key_Q, Qt::ShiftModifier, "Q", 'Q'},
        {Qt::Key_Q, Qt::NoModifier, "q", 'q'},
        {Qt::Key_Space, Qt::NoModifier, " ", 32},
        {Qt::Key_N, Qt::ControlModifier, "\x0e", 14},
        {Qt::Key_N, Qt::ControlModifier, "n", 14},  // text as a test driver gives it
        {Qt::Key_Z, Qt::ControlModifier, "", 26},
        {Qt::Key_BracketRight, Qt::ControlModifier, "", 29},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, "", 31},
        {Qt::Key_Backspace, Qt::NoModifier, "", 8},
        {Qt::Key_Return, Qt::NoModifier, "", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "", 27},
        {Qt::Key_5, Qt::KeypadModifier, "5", '5'},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
        {Qt::Key_Left, Qt::NoModifier, "", -1},
        {Qt::Key_F2, Qt::NoModifier, "", -1},
        {Qt::Key_A, Qt::AltModifier, "a", -1},
        {Qt::Key_Eacute, Qt::NoModifier, "\xc3\xa9", 0xe9},
    };
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(TypedGrid::keyCode(&e), c.want) << c.key << " " << c.text;
    }
}

TEST(TypedGrid, SelectedBlockInGridRows) {
    GridFixture f;
    f.grid->selectBlock(2, 1, 4, 3);
    const TypedGrid::Block b = f.grid->selectedBlock();
    EXPECT_EQ(b.startRow, 2);
    EXPECT_EQ(b.endRow, 4);
    EXPECT_EQ(b.startCol, 1);
    EXPECT_EQ(b.endCol, 3);
    EXPECT_EQ(f.grid->gridRow(), 2);
    // a drag with the mouse gives the same kind of block
    QTest::mousePress(f.grid->viewport(), Qt::LeftButton, {}, f.grid->cellRect(1, 2).center());
    QMouseEvent move(QEvent::MouseMove, f.grid->cellRect(3, 3).center(),
                     f.grid->viewport()->mapToGlobal(f.grid->cellRect(3, 3).center()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.grid->viewport(), &move);
    QTest::mouseRelease(f.grid->viewport(), Qt::LeftButton, {}, f.grid->cellRect(3, 3).center());
    const TypedGrid::Block d = f.grid->selectedBlock();
    EXPECT_EQ(d.startRow, 1);
    EXPECT_EQ(d.endRow, 3);
    EXPECT_EQ(d.startCol, 2);
    EXPECT_EQ(d.endCol, 3);
}

TEST(TypedGrid, WithoutAFixedRowRowZeroIsACell) {
    QWidget window;
    TypedGrid grid(&window);
    grid.setFixedRows(0);
    grid.setGridRows(3);
    grid.setGridCols(2);
    EXPECT_EQ(grid.gridRows(), 3);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    grid.setCellText(0, 1, "top");
    EXPECT_TRUE(grid.setGridCell(0, 1));
    EXPECT_EQ(grid.text(), "top");
    // turning the first row into the heading row keeps its text as the heading
    grid.setFixedRows(1);
    EXPECT_EQ(grid.gridRows(), 3);
    EXPECT_EQ(grid.cellText(0, 1), "top");
    EXPECT_FALSE(grid.setGridCell(0, 1));
    EXPECT_TRUE(grid.setGridCell(2, 1));
    // and back: the headings become the first row of cells again, the rows below keep their texts
    grid.setCellText(2, 1, "below");
    grid.setFixedRows(0);
    EXPECT_EQ(grid.gridRows(), 3);
    EXPECT_EQ(grid.cellText(0, 1), "top");
    EXPECT_EQ(grid.cellText(2, 1), "below");
    EXPECT_TRUE(grid.setGridCell(0, 1));
    EXPECT_EQ(grid.text(), "top");
}

TEST(TypedGrid, AColumnsAlignmentHoldsForAllItsCellsAndAHeadingMayHaveItsOwn) {
    QWidget window;
    TypedGrid grid(&window);
    grid.setGridCols(3);
    grid.setColAlignment(1, Qt::AlignCenter);
    grid.setGridRows(4);   // rows made after the column's alignment was set
    grid.setHeadingAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    const auto drawn = [&](int row, int col) {
        return Qt::Alignment(grid.model()->index(row - 1, col).data(Qt::TextAlignmentRole).toInt());
    };
    for (int row : {1, 3}) {
        EXPECT_EQ(drawn(row, 1), Qt::AlignCenter) << row;
        EXPECT_EQ(drawn(row, 0), Qt::AlignLeft | Qt::AlignVCenter) << row;
        EXPECT_EQ(drawn(row, 2), Qt::AlignLeft | Qt::AlignVCenter) << row;
    }
    const auto heading = [&](int col) { return grid.model()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole); };
    EXPECT_EQ(Qt::Alignment(heading(0).toInt()), Qt::AlignLeft | Qt::AlignVCenter);
    // the others as the header centres them
    EXPECT_FALSE(heading(1).isValid());
    EXPECT_EQ(grid.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
}

TEST(TypedGrid, FixedColumnsStayInViewWhileTheGridScrollsSideways) {
    QWidget window;
    auto* grid = new TypedGrid(&window);
    grid->setGridRows(30);
    grid->setGridCols(12);
    grid->setFixedCols(2);
    for (int c = 0; c < 12; ++c) grid->setCellText(0, c, QString("H%1").arg(c));
    for (int r = 1; r < 30; ++r) {
        grid->setCellText(r, 0, QString("Name %1").arg(r));
        for (int c = 1; c < 12; ++c) grid->setCellText(r, c, QString("%1/%2").arg(r).arg(c));
    }
    grid->setColWidthTwips(0, 2000);
    grid->resize(360, 200);
    window.resize(380, 220);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid->setFocus();
    const auto at = [&](int row, int col) { return grid->model()->index(row - 1, col); };
    // what the user sees in the middle of the current cell
    const auto shownInCurrent = [&] {
        const QRect cell = grid->visualRect(at(grid->gridRow(), grid->gridCol()));
        return shownAt(grid, grid->viewport()->mapTo(grid, cell.center())).toStdString();
    };

    ASSERT_TRUE(grid->setGridCell(1, 2));
    QTest::keyClick(grid, Qt::Key_End);   // to the last column
    ASSERT_EQ(grid->gridCol(), 11);
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0) << "the grid must have scrolled for this test";
    EXPECT_EQ(shownAtLeftEdge(grid, at(1, 11)), "Name 1");
    EXPECT_EQ(headingAtLeftEdge(grid), "H0");
    EXPECT_EQ(shownInCurrent(), "1/11");

    // and down: the names follow the rows
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(grid->gridRow(), 29);
    EXPECT_EQ(shownAtLeftEdge(grid, at(29, 11)), "Name 29");
    EXPECT_EQ(shownInCurrent(), "29/11");

    // back to the left, cell by cell: each current cell is in view to the right of the fixed columns
    for (int col = 10; col >= 2; --col) {
        QTest::keyClick(grid, Qt::Key_Left);
        ASSERT_EQ(grid->gridCol(), col);
        EXPECT_EQ(shownInCurrent(), QString("29/%1").arg(col).toStdString()) << "column " << col << " is hidden";
        EXPECT_EQ(shownAtLeftEdge(grid, at(29, col)), "Name 29") << "column " << col;
    }

    // without fixed columns the first column scrolls away like the others
    grid->setFixedCols(0);
    ASSERT_TRUE(grid->setGridCell(1, 11));
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_NE(shownAtLeftEdge(grid, at(1, 11)), "Name 1");
    EXPECT_NE(headingAtLeftEdge(grid), "H0");
}
