// THexGrid driven as a user drives it: mouse and keys through QTest on a
// shown 16 x 16 grid, checked by what the grid shows and reports.
#include "controls/HexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Shows one grid and records what it reports: the event handlers append to log in the order they
// fire, and the draw handler notes which addresses were painted and with which state. A test acts
// on the grid, calls FlushPaint where painting matters, and compares the records.
class HexGridTest : public ::testing::Test {
protected:
    // The handlers are attached before the window is shown, so the first full paint is recorded as
    // well. That paint is flushed and log and drawn are cleared at the end, which lets a test read
    // them as its own effects. lastState and drawCount are not cleared here.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new THexGrid(window.get());
        grid->setObjectName("MainMemory");
        grid->SetGridSize(16, 16);
        grid->setFixedSize(grid->sizeHint());
        other = new QPushButton("other", window.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        // Logged in decimal as address, old value and new value: writing 0x41 over 0 at address 3
        // gives "cell 3 0->65".
        grid->OnCellChanged = [this](TCellStore* s, int a, int o, int v) {
            EXPECT_EQ(s, static_cast<TCellStore*>(grid));
            log.push_back("cell " + std::to_string(a) + " " + std::to_string(o) + "->" +
                          std::to_string(v));
        };
        grid->OnSelChanged = [this](THexGrid*, int s, int e) {
            log.push_back("sel " + std::to_string(s) + "," + std::to_string(e));
        };
        grid->OnClick = [this](THexGrid*) { log.push_back("click"); };
        grid->OnDblClick = [this](THexGrid*) { log.push_back("dblclick"); };
        grid->OnMouseDown = [this](THexGrid*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log.push_back(b == Qt::LeftButton ? "down L" : "down R");
        };
        grid->OnMouseUp = [this](THexGrid*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log.push_back(b == Qt::LeftButton ? "up L" : "up R");
        };
        grid->OnDrawCell = [this](THexGrid* g, int c, int r, QRect, unsigned state) {
            drawn.insert(g->coor2adr(c, r));
            ++drawCount[g->coor2adr(c, r)];
            lastState[g->coor2adr(c, r)] = state;
        };
        window->show();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
        FlushPaint();
        log.clear();
        drawn.clear();
    }

    // Waits for the grid's next frame and delivers the repaints it asks for.
    void FlushPaint()
    {
        // Writes do not paint at once but leave a repaint pending until the next frame. The wait
        // is bounded to 100 intervals so that a grid that never settles fails the check below
        // instead of hanging.
        for (int i = 0; i < 100 && grid->RepaintPending(); ++i)
            QTest::qWait(THexGrid::FrameInterval);
        ASSERT_FALSE(grid->RepaintPending());
        // The frame merely requests updates. Several rounds are run because handling one posted
        // event may post another.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Addresses run row by row, 16 to a row: 0x2A is 42, so column 42 % 16 = 10 and row 42 / 16 =
    // 2.
    QPoint CellCenter(int adr) const { return grid->CellRect(adr % 16, adr / 16).center(); }

    QLineEdit* Editor() const { return grid->InplaceEditor(); }
    // The editor object does not exist on a fresh grid and stays around hidden after closing, so a
    // non-null pointer alone does not mean that a cell is being edited.
    bool EditorOpen() const { return Editor() && !Editor()->isHidden() && grid->EditCol() != -1; }
    int EditAdr() const { return grid->coor2adr(grid->EditCol(), grid->EditRow()); }

    void MoveWithLeft(QPoint pos)
    {
        // For a move, Qt expects no triggering button and the held ones in the buttons argument.
        // sendEvent delivers synchronously, so the result can be checked on the next line.
        QMouseEvent e(QEvent::MouseMove, pos, grid->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(grid, &e);
    }

    // Puts the current cell on adr by a click and clears what the click logged.
    void ClickCell(int adr)
    {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(adr));
        log.clear();
    }

    // Sends the keys to the grid, not to the editor: a digit typed here is what opens the editor
    // with that digit as its text.
    void TypeIntoGrid(const QString& keys) { QTest::keyClicks(grid, keys); }

    // As the platform delivers it: press and release, then the double press.
    void DoubleClick(QPoint pos)
    {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // Keeps just the value changes, so a test can check writes without listing the selection and
    // mouse entries around them.
    Log CellEvents() const
    {
        Log out;
        for (const std::string& s : log)
            if (s.rfind("cell", 0) == 0)
                out.push_back(s);
        return out;
    }

    std::unique_ptr<QWidget> window;
    // The grid and the button belong to the window through Qt's parent ownership, so destroying
    // the window frees them and these pointers must not be deleted.
    THexGrid* grid = nullptr;
    QPushButton* other = nullptr;
    Log log;
    QSet<int> drawn;
    // The draw state last passed for each address. An address that was not repainted keeps its
    // older entry, so check drawn as well when freshness matters.
    std::map<int, unsigned> lastState;
    std::map<int, int> drawCount;
};

// ---- Values and their text -------------------------------------------------

TEST_F(HexGridTest, CellTextShowsAtLeastTheLimitInUppercaseHex)
{
    // The limit is a minimum width, not a maximum: 10 is padded to "0A" or "000A", while 4660
    // shows all four digits of "1234" under a limit of 2. Negative values appear as their 32-bit
    // pattern, so -1 becomes eight Fs.
    struct Case {
        int value;
        int limit;
        const char* text;
    } cases[] = {
        {10, 2, "0A"},   {255, 2, "FF"}, {4660, 2, "1234"},        {-1, 2, "FFFFFFFF"},
        {10, 4, "000A"}, {0, 2, "00"},   {INT_MIN, 2, "80000000"}, {0xABCDEF, 4, "ABCDEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        grid->SetDefaultLimit(c.limit);
        grid->SetContents(17, c.value);
        EXPECT_EQ(grid->CellText(1, 1), QString(c.text));
        EXPECT_EQ(grid->GetContents(17), c.value);
    }
}

TEST_F(HexGridTest, GetEditLimitAsksTheHandlerPerCell)
{
    // The handler receives the default limit in v and may leave it alone. Address 16 is column 0,
    // row 1 and gets four digits; address 0 keeps two.
    grid->OnGetEditLimit = [](THexGrid*, int c, int r, int& v) {
        EXPECT_EQ(v, 2);
        if (c == 0 && r == 1)
            v = 4;
    };
    grid->SetContents(16, 10);
    grid->SetContents(0, 10);
    EXPECT_EQ(grid->CellText(0, 1), "000A");
    EXPECT_EQ(grid->CellText(0, 0), "0A");
}

TEST_F(HexGridTest, ParseHexAcceptsOnlyHexDigits)
{
    // One bad character anywhere, including a leading space or a sign, rejects the whole text with
    // -1. FFFFFFFF consists of valid digits but does not fit a positive int, and it also yields
    // -1.
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},    {"7", 7},   {"3f", 63},  {"FF", 255}, {"1234", 0x1234},
        {"G1", -1}, {" 1", -1}, {"12x", -1}, {"-1", -1},  {"FFFFFFFF", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(THexGrid::ParseHex(c.text), c.value);
    }
}

TEST_F(HexGridTest, OutOfRangeAddressRaisesAndChangesNothing)
{
    struct Case {
        bool set;
        int adr;
        const char* message;
    } cases[] = {
        {true, 256, "THexGrid::SetContents: Address (256) out of bounds (0..255)"},
        {true, -1, "THexGrid::SetContents: Address (-1) out of bounds (0..255)"},
        {false, 256, "THexGrid::GetContents: Address (256) out of bounds (0..255)"},
        {false, -1, "THexGrid::GetContents: Address (-1) out of bounds (0..255)"},
    };
    // Address 255 is the last valid cell and gets a known value, so a write that was clamped into
    // range would show up. Clearing Modified also drops the changed mark, which is why LastChanged
    // is expected to be -1 in the loop.
    grid->SetContents(255, 9);
    grid->SetModified(false);
    log.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            if (c.set)
                grid->SetContents(c.adr, 1);
            else
                (void)grid->GetContents(c.adr);
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(grid->Modified());
        EXPECT_EQ(grid->LastChanged(), -1);
        EXPECT_EQ(grid->GetContents(255), 9);
    }
    // Column 0 of row 16 would be address 256, one past the end, so the column and row setter has
    // to refuse it too.
    EXPECT_THROW(grid->SetCells(0, 16, 1), EInvalidGridOperation);
}

// ---- Writes, the changed mark and painting ----------------------------------

TEST_F(HexGridTest, WriteRaisesEventMarksCellAndRepaintsOnlyTwoCells)
{
    grid->SetContents(3, 0x41);
    FlushPaint();
    EXPECT_EQ(log, (Log{"cell 3 0->65"}));
    EXPECT_TRUE(grid->Modified());
    EXPECT_EQ(grid->LastChanged(), 3);
    EXPECT_EQ(drawn, (QSet<int>{3}));
    EXPECT_EQ(lastState[3], unsigned(hgdsChanged));

    // Just one cell carries the changed mark. Moving it from 3 to 200 has to repaint both: 200 to
    // show the mark, and 3 to lose it, which is why its state falls back to 0.
    drawn.clear();
    grid->SetContents(200, 7);
    FlushPaint();
    EXPECT_EQ(grid->LastChanged(), 200);
    EXPECT_EQ(drawn, (QSet<int>{3, 200}));
    EXPECT_EQ(lastState[3], 0u);
}

TEST_F(HexGridTest, WriteOfTheSameValueRaisesEventOnly)
{
    grid->SetContents(5, 9);
    grid->SetModified(false);
    FlushPaint();
    log.clear();
    drawn.clear();
    // An equal value still raises the event, but it sets neither Modified nor the mark, and it
    // schedules no frame. The pending check comes before FlushPaint because flushing would hide a
    // needless request.
    grid->SetContents(5, 9);
    EXPECT_FALSE(grid->RepaintPending());
    FlushPaint();
    EXPECT_EQ(log, (Log{"cell 5 9->9"}));
    EXPECT_FALSE(grid->Modified());
    EXPECT_EQ(grid->LastChanged(), -1);
    EXPECT_TRUE(drawn.isEmpty());
}

TEST_F(HexGridTest, HandlerSeesTheNewValueAndMayWriteAgain)
{
    int seen = -1;
    // Writing 5 to cell 0 calls the handler, which writes 6 to cell 1 and is thereby called again,
    // so seen ends at 6. The test on address 0 stops the recursion. LastChanged must end at 1, so
    // the outer write has to set its mark before raising the event, or it would overwrite the
    // inner one.
    grid->OnCellChanged = [&](TCellStore* s, int a, int, int v) {
        seen = s->GetContents(a);
        if (a == 0)
            s->SetContents(1, v + 1);
    };
    grid->SetContents(0, 5);
    EXPECT_EQ(seen, 6);
    EXPECT_EQ(grid->GetContents(1), 6);
    EXPECT_EQ(grid->LastChanged(), 1);
}

TEST_F(HexGridTest, SetModifiedFalseDropsTheMarkUntilTheNextChange)
{
    grid->SetContents(8, 1);
    FlushPaint();
    drawn.clear();
    grid->SetModified(false);
    FlushPaint();
    EXPECT_EQ(grid->LastChanged(), -1);
    EXPECT_EQ(drawn, (QSet<int>{8}));
    EXPECT_EQ(lastState[8], 0u);
    // Setting the flag by hand does not bring back the dropped mark; it takes an actual change of
    // a value to set one.
    grid->SetModified(true);
    EXPECT_EQ(grid->LastChanged(), -1);
    grid->SetContents(9, 1);
    EXPECT_EQ(grid->LastChanged(), 9);
}

TEST_F(HexGridTest, WritesWithinOneFrameArePaintedOnce)
{
    // No events are processed between these writes, so the five requests fall into one frame and
    // cell 3 is drawn once, with its last value.
    for (int v = 1; v <= 5; ++v)
        grid->SetContents(3, v);
    drawCount.clear();
    FlushPaint();
    EXPECT_EQ(drawCount[3], 1);
    EXPECT_EQ(drawCount.size(), 1u);
}

TEST_F(HexGridTest, FontSettersRepaintWhatTheFontShows)
{
    QFont big = grid->font();
    big.setPointSize(big.pointSize() + 2);
    grid->SetContents(7, 1);
    FlushPaint();
    drawn.clear();
    grid->SetFontChanged(big, Qt::darkGreen);
    FlushPaint();
    // The changed font is used by the marked cell alone, so nothing but cell 7 needs painting.
    EXPECT_EQ(drawn, (QSet<int>{7}));
    EXPECT_EQ(grid->FontChangedColor(), QColor(Qt::darkGreen));

    drawn.clear();
    grid->SetFontSelected(big, Qt::yellow); // no selection: nothing to show
    FlushPaint();
    EXPECT_TRUE(drawn.isEmpty());
    grid->SetSelStart(1);
    FlushPaint();
    drawn.clear();
    grid->SetFontSelected(big, Qt::white);
    FlushPaint();
    // With a selection present, changing the selected font repaints the full grid, all 256 cells,
    // even though one cell is selected.
    EXPECT_EQ(drawn.size(), 256);
}

TEST_F(HexGridTest, PaintEventPaintsOnlyCellsInItsRegion)
{
    drawn.clear();
    // The union of the rectangles at column 2, row 0 and column 3, row 1 also covers the other two
    // corners, giving addresses 2, 3, 18 and 19.
    grid->update(grid->CellRect(2, 0).united(grid->CellRect(3, 1)));
    FlushPaint();
    EXPECT_EQ(drawn, (QSet<int>{2, 3, 18, 19}));
}

// ---- Selection ---------------------------------------------------------------

TEST_F(HexGridTest, SelectionBoundsFollowTheirRules)
{
    struct Step {
        bool start; // SetSelStart, else SetSelEnd
        int value;
    };
    // The bounds keep the order in which they were set, while lo and hi are sorted: start 20 and
    // end 5 give 5 and 20. Setting either bound on an empty selection sets both with one event,
    // and clearing either clears both, so the second clearing call is silent.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int selStart, selEnd, lo, hi;
        Log events;
    } cases[] = {
        {"end on empty sets both", {{false, 7}}, 7, 7, 7, 7, {"sel 7,7"}},
        {"start then end", {{true, 20}, {false, 5}}, 20, 5, 5, 20, {"sel 20,20", "sel 20,5"}},
        {"same value raises nothing", {{true, 3}, {true, 3}, {false, 3}}, 3, 3, 3, 3, {"sel 3,3"}},
        {"clearing clears both once",
         {{true, 3}, {false, 9}, {true, -1}, {false, -1}},
         -1,
         -1,
         -1,
         -1,
         {"sel 3,3", "sel 3,9", "sel -1,-1"}},
        {"clearing empty raises nothing", {{true, -1}, {false, -1}}, -1, -1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty selection. The log is cleared after this call because
        // removing the previous case's selection raises an event of its own.
        grid->SetSelStart(-1);
        log.clear();
        for (const Step& s : c.steps)
            s.start ? grid->SetSelStart(s.value) : grid->SetSelEnd(s.value);
        EXPECT_EQ(grid->SelStart(), c.selStart);
        EXPECT_EQ(grid->SelEnd(), c.selEnd);
        EXPECT_EQ(grid->GetSelLo(), c.lo);
        EXPECT_EQ(grid->GetSelHi(), c.hi);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(HexGridTest, MovingABoundRepaintsOnlyTheCellsBetween)
{
    grid->SetSelStart(5);
    FlushPaint();
    drawn.clear();
    // The old end at 5 and the new end at 9 are both repainted along with the cells between them,
    // so the range is inclusive at both sides.
    grid->SetSelEnd(9);
    FlushPaint();
    EXPECT_EQ(drawn, (QSet<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(lastState[7], unsigned(hgdsSelected));
    drawn.clear();
    // Cells 5 to 8 stay selected and unchanged, so the repaint starts at the old end, 9, and not
    // at the start of the selection.
    grid->SetSelEnd(40); // across rows: 9..40
    FlushPaint();
    QSet<int> expected;
    for (int a = 9; a <= 40; ++a)
        expected.insert(a);
    EXPECT_EQ(drawn, expected);
    drawn.clear();
    grid->SetSelStart(-1);
    FlushPaint();
    expected.clear();
    for (int a = 5; a <= 40; ++a)
        expected.insert(a);
    EXPECT_EQ(drawn, expected);
}

TEST_F(HexGridTest, ChangedMarkWinsOverSelectedInDrawState)
{
    grid->SetSelStart(4);
    grid->SetContents(4, 1);
    FlushPaint();
    // The draw handler gets both bits together; the changed mark does not remove the selected bit.
    EXPECT_EQ(lastState[4], unsigned(hgdsSelected | hgdsChanged));
}

// ---- Mouse ---------------------------------------------------------------------

TEST_F(HexGridTest, ClickMakesCurrentCellAndOneCellSelectionInOrder)
{
    grid->OnSelectCell = [this](THexGrid*, int c, int r, bool&) {
        log.push_back("select " + std::to_string(c) + "," + std::to_string(r));
    };
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(0x2A));
    // The order is part of the contract: the press is reported first, then the cell is asked for,
    // then the selection changes once for both bounds. The click comes before the mouse-up.
    EXPECT_EQ(log, (Log{"down L", "select 10,2", "sel 42,42", "click", "up L"}));
    EXPECT_EQ(grid->Col(), 10);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(HexGridTest, RefusedCellIsStillSelectedButNotCurrent)
{
    // Refusing stops the move of the current cell, which stays in column 0, but not the selection
    // that the press makes.
    grid->OnSelectCell = [](THexGrid*, int c, int, bool& can) { can = c != 3; };
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(3));
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->SelStart(), 3);
    EXPECT_EQ(grid->SelEnd(), 3);
}

TEST_F(HexGridTest, DragSelectsFromPressCellWithTwoPixelThreshold)
{
    // A cell is 24 pixels wide, at offsets 0 to 23, so offset 24 is the line after cell 20 and
    // still counts as that cell. One pixel further lies in cell 21 but is too short a move; at two
    // pixels the selection extends to 21.
    const QPoint start = grid->CellRect(4, 1).topLeft() + QPoint(24, 7); // cell 20's grid line
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_TRUE(grid->Dragging());
    // One pixel onto the next cell is below the threshold.
    MoveWithLeft(start + QPoint(1, 0));
    EXPECT_EQ(grid->SelEnd(), 20);
    MoveWithLeft(start + QPoint(2, 0));
    EXPECT_EQ(grid->SelEnd(), 21);
    log.clear();
    MoveWithLeft(CellCenter(5));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(5));
    EXPECT_EQ(grid->SelStart(), 20);
    EXPECT_EQ(grid->SelEnd(), 5);
    EXPECT_EQ(grid->GetSelLo(), 5);
    EXPECT_EQ(grid->GetSelHi(), 20);
    // Releasing on another cell than the one pressed logs no click. The start stays at 20 although
    // the drag went backwards to 5.
    EXPECT_EQ(log, (Log{"sel 20,5", "up L"}));
    EXPECT_FALSE(grid->Dragging());
    // Without the button the selection stays.
    MoveWithLeft(CellCenter(100));
    // The move event still reports the left button as held, so it is the drag ended by the release
    // that keeps the selection at 20 to 5.
    EXPECT_EQ(grid->SelEnd(), 5);
}

TEST_F(HexGridTest, HandlerMayClearTheSelectionFromInsideTheEvent)
{
    // Clearing from inside the event raises it once more with the selection already empty. The
    // nested calls then change nothing and raise nothing, which ends the recursion. The drag that
    // follows must also cope with a selection that has vanished.
    grid->OnSelChanged = [this](THexGrid* g, int, int) {
        log.push_back("sel");
        g->SetSelStart(-1);
        g->SetSelEnd(-1);
    };
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(6));
    MoveWithLeft(CellCenter(9));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(9));
    EXPECT_EQ(grid->SelStart(), -1);
    EXPECT_EQ(grid->SelEnd(), -1);
}

TEST_F(HexGridTest, DoubleClickOpensEditorOnCurrentCell)
{
    grid->SetContents(0x31, 0xAB);
    log.clear();
    DoubleClick(CellCenter(0x31));
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(EditAdr(), 0x31);
    EXPECT_EQ(Editor()->text(), "AB");
    // The editor is one pixel wider and taller than the cell, so it covers the grid lines on the
    // right and at the bottom.
    EXPECT_EQ(Editor()->geometry(), grid->CellRect(1, 3).adjusted(0, 0, 1, 1));
    EXPECT_TRUE(Editor()->hasFocus());
    EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
    // Opening the editor dropped the one-cell selection of the first press.
    EXPECT_EQ(grid->SelStart(), -1);
}

TEST_F(HexGridTest, DoubleClickOnRefusedCellEditsTheCurrentCell)
{
    ClickCell(2);
    // Installed after cell 2 has become current, so it refuses the double click's target alone.
    // The editor then opens on the current cell, 2, and not under the mouse.
    grid->OnSelectCell = [](THexGrid*, int c, int r, bool& can) { can = !(c == 7 && r == 0); };
    DoubleClick(CellCenter(7));
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(EditAdr(), 2);
}

TEST_F(HexGridTest, RightPressCommitsTheEditorAndShowsThePopupMenu)
{
    QMenu menu;
    menu.addAction("Clear");
    grid->SetPopupMenu(&menu);
    ClickCell(4);
    TypeIntoGrid("5");
    log.clear();
    QTest::mousePress(grid, Qt::RightButton, Qt::NoModifier, CellCenter(4));
    // The mouse-down is reported before the commit, so a handler for it still finds the old value
    // in the cell.
    EXPECT_EQ(log, (Log{"down R", "cell 4 0->5"}));
    EXPECT_FALSE(EditorOpen());
    // The menu request is an event separate from the press and is sent by hand here. Visibility
    // can be checked right after it because showing the menu does not block.
    QContextMenuEvent cme(QContextMenuEvent::Mouse, CellCenter(4),
                          grid->mapToGlobal(CellCenter(4)));
    QApplication::sendEvent(grid, &cme);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    QTest::mouseRelease(grid, Qt::RightButton, Qt::NoModifier, CellCenter(4));
}

TEST_F(HexGridTest, CustomContextMenuPolicyReachesTheOwner)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy spy(grid, &QWidget::customContextMenuRequested);
    QContextMenuEvent cme(QContextMenuEvent::Mouse, CellCenter(4),
                          grid->mapToGlobal(CellCenter(4)));
    QApplication::sendEvent(grid, &cme);
    ASSERT_EQ(spy.count(), 1);
    // The position arrives in the grid's own coordinates, so an owner has to map it to global ones
    // before showing a menu there.
    EXPECT_EQ(spy.at(0).at(0).toPoint(), CellCenter(4));
}

// ---- Typing and the in-place editor ------------------------------------------

TEST_F(HexGridTest, TypedDigitReplacesValueAndEnterMovesOn)
{
    grid->SetContents(0x10, 0x3F);
    grid->SetContents(0x11, 0x22);
    ClickCell(0x10);
    TypeIntoGrid("7");
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), "7");
    // The typed digit counts as an edit, which matters because closing the editor writes modified
    // text only.
    EXPECT_TRUE(Editor()->isModified());
    EXPECT_EQ(grid->GetContents(0x10), 0x3F); // the text is not the cell's until committed
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(CellEvents(), (Log{"cell 16 63->7"}));
    EXPECT_EQ(grid->Values()[0x10], 7);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(EditAdr(), 0x11);
    EXPECT_EQ(Editor()->text(), "22");
}

// Every case opens the editor on 3F and types over it: the digits replace the old text instead of
// extending it. With a limit of 2, "123" stops at "12", and "xz1g" leaves "1".
TEST_F(HexGridTest, EditorKeysAndTheirResult)
{
    struct Case {
        const char* name;
        const char* keys; // typed into the editor after it opened on 3F
        bool escape;      // Escape instead of Enter
        int value;        // cell value afterwards
        bool written;
    } cases[] = {
        {"untouched Enter writes nothing", "", false, 0x3F, false},
        {"lowercase digits", "ab", false, 0xAB, true},
        {"non-digits are swallowed", "xz1g", false, 0x01, true},
        {"third digit beyond limit", "123", false, 0x12, true},
        {"escape keeps the old value", "12", true, 0x3F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetContents(0x40, 0x3F);
        ClickCell(0x40);
        // The first Enter goes to the grid and opens the editor on the current cell without
        // moving. Enter inside the editor is what commits and advances.
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_TRUE(EditorOpen());
        EXPECT_EQ(Editor()->text(), "3F");
        QTest::keyClicks(Editor(), c.keys);
        QTest::keyClick(Editor(), c.escape ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_EQ(grid->GetContents(0x40), c.value);
        EXPECT_EQ(CellEvents().size(), c.written ? 1u : 0u);
        if (c.escape) {
            EXPECT_FALSE(EditorOpen());
            EXPECT_TRUE(grid->hasFocus());
        } else {
            EXPECT_EQ(EditAdr(), 0x41);
        }
        // After Enter the editor is open again on 0x41, so it is closed here to let the next case
        // begin without one.
        grid->HideEditor();
    }
}

TEST_F(HexGridTest, EmptiedEditorCommitsZero)
{
    grid->SetContents(0x50, 0x99);
    ClickCell(0x50);
    QTest::keyClick(grid, Qt::Key_Return);
    // One Delete removes both digits, since the text is selected when the editor opens. The cell
    // keeps 0x99 until Enter commits the emptied text as 0, logged in decimal as 153->0.
    QTest::keyClick(Editor(), Qt::Key_Delete);
    EXPECT_EQ(Editor()->text(), "");
    EXPECT_EQ(grid->GetContents(0x50), 0x99);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->Values()[0x50], 0);
    EXPECT_EQ(CellEvents(), (Log{"cell 80 153->0"}));
}

TEST_F(HexGridTest, EnterOnTheLastCellWrapsToTheFirst)
{
    grid->SetContents(0, 0x5A);
    ClickCell(255);
    TypeIntoGrid("1");
    // The keypad's Enter, a different key code from Return, has to work the same way. From 255 the
    // next address wraps to 0, and its value 5A shows that the editor really moved.
    QTest::keyClick(Editor(), Qt::Key_Enter);
    EXPECT_EQ(grid->Values()[255], 1);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(EditAdr(), 0);
    EXPECT_EQ(Editor()->text(), "5A");
}

TEST_F(HexGridTest, EnterAtRowEndGoesToNextRowAndAsksEachMove)
{
    Log asked;
    grid->OnSelectCell = [&](THexGrid*, int c, int r, bool&) {
        asked.push_back(std::to_string(c) + "," + std::to_string(r));
    };
    ClickCell(15);
    asked.clear();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(EditAdr(), 16);
    // Stepping from 15 to 16 takes two moves, first to column 0 of the same row and then down one
    // row. The handler is asked for both, so it also sees the cell in between, address 0.
    EXPECT_EQ(asked, (Log{"0,0", "0,1"}));
}

TEST_F(HexGridTest, EditingKeysStayInTheEditor)
{
    // Keys a line edit has no use for must not move the grid's current cell
    // away from the cell being edited.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } cases[] = {
        {"ctrl+home", Qt::Key_Home, Qt::ControlModifier},
        {"ctrl+end", Qt::Key_End, Qt::ControlModifier},
        {"up", Qt::Key_Up, {}},
        {"page down", Qt::Key_PageDown, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickCell(0x55);
        TypeIntoGrid("9");
        QTest::keyClick(Editor(), c.key, c.mods);
        EXPECT_EQ(grid->coor2adr(grid->Col(), grid->Row()), 0x55);
        ASSERT_TRUE(EditorOpen());
        EXPECT_EQ(EditAdr(), 0x55);
        // Enter proves that the edit survived the key: the 9 is written to 0x55 and the editor
        // goes on to 0x56. Had the current cell moved, the value could have landed elsewhere.
        QTest::keyClick(Editor(), Qt::Key_Return);
        EXPECT_EQ(grid->Values()[0x55], 9);
        EXPECT_EQ(EditAdr(), 0x56);
        grid->HideEditor();
    }
}

TEST_F(HexGridTest, NonHexTextNeverStandsInTheEditor)
{
    grid->SetContents(0x60, 0x12);
    ClickCell(0x60);
    QTest::keyClick(grid, Qt::Key_Return);
    // A paste is taken or refused as a whole: "1z" does not leave its valid "1" behind. Text and
    // cell therefore stay at 12, and the Enter after the loop has nothing to write.
    for (const char* pasted : {"q!", "zz", "1z", " 1"}) {
        SCOPED_TRACE(pasted);
        QApplication::clipboard()->setText(pasted);
        Editor()->selectAll();
        QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(Editor(), "g-");
        EXPECT_EQ(Editor()->text(), "12");
        EXPECT_EQ(grid->GetContents(0x60), 0x12);
    }
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(grid->Values()[0x60], 0x12);
    EXPECT_TRUE(CellEvents().empty());
}

TEST_F(HexGridTest, WriteToTheEditedCellReplacesUncommittedText)
{
    ClickCell(0x70);
    TypeIntoGrid("4");
    EXPECT_EQ(grid->GetContents(0x70), 0);
    // The outside write wins over the typed 4: the editor shows the stored 09 and no longer counts
    // as modified. Hiding it therefore commits nothing; with the flag left set, it would write to
    // the cell again.
    grid->SetContents(0x70, 9);
    EXPECT_EQ(Editor()->text(), "09");
    EXPECT_FALSE(Editor()->isModified());
    log.clear();
    grid->HideEditor();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid->GetContents(0x70), 9);
}

TEST_F(HexGridTest, WideValueIsNotCutByTheEditor)
{
    grid->SetContents(0x71, 0x1234);
    ClickCell(0x71);
    QTest::keyClick(grid, Qt::Key_Return);
    // The limit of 2 restricts typing, not display. Cutting the text to two digits here would lose
    // part of the value on a later commit.
    EXPECT_EQ(Editor()->text(), "1234");
    EXPECT_EQ(grid->GetContents(0x71), 0x1234);
    grid->SetContents(0x71, -1);
    EXPECT_EQ(Editor()->text(), "FFFFFFFF");
}

TEST_F(HexGridTest, OpeningTheEditorClearsTheSelectionOnce)
{
    grid->SetSelStart(2);
    grid->SetSelEnd(12);
    log.clear();
    grid->ShowEditor();
    // Both bounds go to -1 in a single event, so a listener never sees a half-cleared selection
    // such as -1 and 12.
    EXPECT_EQ(log, (Log{"sel -1,-1"}));
}

TEST_F(HexGridTest, FocusLeavingTheGridCommitsAndClosesTheEditor)
{
    if (QApplication::focusWidget() == nullptr && !window->isActiveWindow())
        GTEST_SKIP() << "window activation is not available on this platform";
    ClickCell(0x21);
    TypeIntoGrid("C");
    // Losing the focus to a widget outside the grid commits like Enter, but closes the editor
    // instead of moving it to the next cell.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(grid->Values()[0x21], 0xC);
}

TEST_F(HexGridTest, OnlyTheLeftButtonTakesTheFocus)
{
    if (!window->isActiveWindow())
        GTEST_SKIP() << "window activation is not available on this platform";
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        // The focus is put back on the button for each mouse button, so both are tested from the
        // same starting point.
        other->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(other->hasFocus());
        QTest::mousePress(grid, button, Qt::NoModifier, CellCenter(3));
        QTest::mouseRelease(grid, button, Qt::NoModifier, CellCenter(3));
        EXPECT_TRUE(other->hasFocus());
        // Right and middle presses on cell 3 leave the current cell at 0 as well as the focus
        // where it was.
        EXPECT_EQ(grid->coor2adr(grid->Col(), grid->Row()), 0);
    }
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, CellCenter(3));
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->coor2adr(grid->Col(), grid->Row()), 3);
}

// ---- Keyboard navigation -----------------------------------------------------

TEST_F(HexGridTest, NavigationKeysAskSelectCellAndLeaveSelectionAlone)
{
    // The arrows stop at the edges instead of wrapping. Page down from 0x27 ends in the last row,
    // since all 16 rows fit the view, and keeps column 7: address 0xF7. A refused move is asked
    // for but not carried out.
    struct Case {
        const char* name;
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int refused; // address the handler refuses, or -1
        int to;
    } cases[] = {
        {"right", 0x22, Qt::Key_Right, {}, -1, 0x23},
        {"left at column 0 stays", 0x20, Qt::Key_Left, {}, -1, 0x20},
        {"down", 0x22, Qt::Key_Down, {}, -1, 0x32},
        {"up at row 0 stays", 0x05, Qt::Key_Up, {}, -1, 0x05},
        {"home", 0x27, Qt::Key_Home, {}, -1, 0x20},
        {"end", 0x27, Qt::Key_End, {}, -1, 0x2F},
        {"ctrl+end", 0x27, Qt::Key_End, Qt::ControlModifier, -1, 0xFF},
        {"page down", 0x27, Qt::Key_PageDown, {}, -1, 0xF7},
        {"refused move stays", 0x22, Qt::Key_Right, {}, 0x23, 0x22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler of the previous pass refers to a local variable that no longer exists, so it
        // must be removed before ClickCell moves the current cell and would call it.
        grid->OnSelectCell = nullptr;
        ClickCell(c.from);
        // A selection of two cells differs from the one a click makes, so a key that collapsed or
        // moved the selection would be noticed.
        grid->SetSelEnd(c.from + 1);
        int asked = -1;
        grid->OnSelectCell = [&](THexGrid* g, int col, int row, bool& can) {
            asked = g->coor2adr(col, row);
            can = asked != c.refused;
        };
        QTest::keyClick(grid, c.key, c.mods);
        EXPECT_EQ(grid->coor2adr(grid->Col(), grid->Row()), c.to);
        // For a key that stops at an edge, whether the handler is asked is left open; what counts
        // is that the cell stays.
        if (c.to != c.from || c.refused != -1) {
            EXPECT_EQ(asked, c.refused != -1 ? c.refused : c.to);
        }
        EXPECT_EQ(grid->SelStart(), c.from);
        EXPECT_EQ(grid->SelEnd(), c.from + 1);
    }
}

TEST_F(HexGridTest, FocusedCurrentCellCarriesTheFocusedState)
{
    if (!grid->hasFocus()) {
        ClickCell(0x13);
        if (!grid->hasFocus())
            GTEST_SKIP() << "no input focus on this platform";
    }
    ClickCell(0x13);
    FlushPaint();
    drawn.clear();
    grid->update();
    FlushPaint();
    // Masked because the click also selected this cell, so its state carries other bits besides
    // the focused one.
    EXPECT_EQ(lastState[0x13] & hgdsFocused, unsigned(hgdsFocused));
    EXPECT_EQ(lastState[0x14] & hgdsFocused, 0u);
}

// ---- Size and loading ----------------------------------------------------------

TEST_F(HexGridTest, ResizingKeepsValuesByAddressAndRaisesNothing)
{
    THexGrid g;
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.CellCount(), 25);
    EXPECT_EQ(g.size(), QSize(144, 90));
    int events = 0;
    g.OnCellChanged = [&](TCellStore*, int, int, int) { ++events; };
    for (int a = 0; a < 25; ++a)
        g.SetContents(a, a + 1);
    events = 0;
    g.SetGridSize(2, 3);
    EXPECT_EQ(g.CellCount(), 6);
    // Values stay with their address, not with their column and row. With two columns, column 1 of
    // row 2 is address 2 * 2 + 1 = 5, which was filled with 6.
    EXPECT_EQ(g.GetCells(1, 2), 6); // address 5
    g.SetColCount(4);
    EXPECT_EQ(g.CellCount(), 12);
    EXPECT_EQ(g.GetContents(5), 6);
    // Shrinking to 6 cells discarded the rest. Growing to 12 again gives zeros from address 6 on,
    // not the 7 that stood there before.
    EXPECT_EQ(g.GetContents(6), 0);
    EXPECT_EQ(g.GetContents(11), 0);
    // Loaded sets the cells back to 0 without raising cell events, so values have to be written
    // after it, not before.
    g.Loaded();
    EXPECT_EQ(g.GetContents(0), 0);
    EXPECT_EQ(events, 0);
}

TEST_F(HexGridTest, DefaultsOfAFreshGrid)
{
    THexGrid g;
    EXPECT_EQ(g.DefaultLimit(), 2);
    EXPECT_EQ(g.DefaultColWidth(), 24);
    EXPECT_EQ(g.DefaultRowHeight(), 15);
    EXPECT_EQ(g.Color(), QColor(240, 240, 245));
    EXPECT_EQ(g.FontChangedColor(), QColor(255, 96, 96));
    EXPECT_TRUE(g.FontChanged().bold());
    EXPECT_EQ(g.Options(), (THexGridOptions{hgoVertLine, hgoHorzLine}));
    EXPECT_EQ(g.SelStart(), -1);
    EXPECT_EQ(g.SelEnd(), -1);
    EXPECT_EQ(g.LastChanged(), -1);
    EXPECT_FALSE(g.Modified());
    // The editor is created on first use, so callers must expect a null pointer until a cell has
    // been edited.
    EXPECT_EQ(g.InplaceEditor(), nullptr);
    // The memory grid's layout size: 16 columns of 24 and 16 rows of 15 with
    // lines between and the border around.
    g.SetGridSize(16, 16);
    // Width: 16 * 24 = 384, plus 15 lines and 4 for the border, is 403. Height: 16 * 15 = 240,
    // plus 15 and 4, is 259.
    EXPECT_EQ(g.sizeHint(), QSize(403, 259));
}

} // namespace
