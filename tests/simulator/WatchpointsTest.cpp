// Run to Cursor, watchpoints and the debug bar's counter and cell readings,
// driven through the window's menus, keys, popup menus and the editor.
#include "MainWinFixture.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextBlock>

#include "editor/AsmEdit.h"

namespace {

// Runs a small counting loop in the simulated machine and checks where watchpoints and Run to
// Cursor stop it, and what the status line and debug bar then say. Commands are given as a user
// gives them, by key, menu or popup, and act on the focused grid's current cell, so a test places
// the focus first. The expected addresses and counts follow from Loop, whose R2 goes from 1 to 3
// before the halt.
const QColor Blue(0, 0, 192);

// 00 load R1,01   02 load R0,03   04 addi R2,R2,R1   06 store R2,[40]
// 08 store R3,[41] (00 each time)  0A jmpEQ R2=R0,0E   0C jmp 04   0E halt
constexpr std::initializer_list<int> Loop = {0x21, 0x01, 0x20, 0x03, 0x52, 0x21, 0x32, 0x40,
                                             0x33, 0x41, 0xB2, 0x0E, 0xB0, 0x04, 0xC0, 0x00};

// Each test starts with Loop in memory and the window active. Focus picks a cell, Press or
// FromPopup gives the command, and Label reads the debug bar.
class WatchpointsTest : public MainWinTest {
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        // Key presses go by the focus widget, which an inactive window does not give.
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        Poke(Loop);
    }
    void TearDown() override
    {
        CloseEditors();
        MainWinTest::TearDown();
    }
    // The key pressed in the window, then the run it starts to its end.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A key goes to the widget with the focus, as from a real keyboard; the window takes it if
        // nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : win.get(),
                        static_cast<Qt::Key>(key), modifiers);
        WaitForRunEnd();
    }
    static void Focus(THexGrid* grid, int address)
    {
        grid->setFocus();
        // Works for any column count: address 41 is column 1, row 4 in a grid of 16 columns, and
        // register 2 is row 2 in a grid of one.
        grid->SetCol(address % grid->ColCount());
        grid->SetRow(address / grid->ColCount());
    }
    // Opens the grid's popup menu on a cell with the mouse and picks an item.
    void FromPopup(THexGrid* grid, int address, const char* item)
    {
        const QPoint at =
            grid->CellRect(address % grid->ColCount(), address / grid->ColCount()).center();
        // The event carries the cell's centre both in the grid's own and in screen coordinates, so
        // the popup belongs to the cell under the mouse.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
        QCoreApplication::sendEvent(grid, &menu);
        QMenu* popup = grid->PopupMenu();
        ASSERT_TRUE(popup && popup->isVisible());
        popup->hide(); // as a click does, before the item's command
        Action(item)->trigger();
    }
    QString Label(const char* name) const { return Child<QLabel>(name)->text(); }
};

// Each case sets one watchpoint, runs, and expects a status and a PC. The instruction that writes
// is completed first, so PC is already on the one after it.
TEST_F(WatchpointsTest, AWatchpointStopsTheRunAfterTheWriteItWaitsFor)
{
    struct TCase {
        const char* name;
        std::function<void()> set;
        const char* status; // after Run
        int pc;
    } cases[] = {
        {"a write of the same value",
         [this] {
             // R3 is 00 and so is [41], yet a watch on every write stops here. The store is at 08,
             // so PC is 0A.
             Focus(Memory(), 0x41);
             Press(Qt::Key_F5, Qt::ShiftModifier);
         },
         "Watchpoint: [41] 00->00", 0x0A},
        {"a change that never comes",
         [this] {
             // The same store never changes [41], so the loop runs out and PC ends behind the halt
             // at 0E.
             Focus(Memory(), 0x41);
             Press(Qt::Key_F5, Qt::ControlModifier);
         },
         "Halted", 0x10},
        {"a change",
         [this] {
             // The first store of R2 at 06 changes [40] from 00 to 01 and leaves PC at 08.
             Focus(Memory(), 0x40);
             Action("MenuWatchChange")->trigger();
         },
         "Watchpoint: [40] 00->01", 0x08},
        {"a value",
         [this] {
             Focus(Memory(), 0x40);
             // The value has to be queued before the key, which opens the question that takes it.
             Dialogs::QueueHexByte(0x02);
             Press(Qt::Key_F6, Qt::ShiftModifier);
         },
         "Watchpoint: [40] 01->02", 0x08},
        {"a register",
         [this] {
             // R2 is first written by the addi at 04, so PC is 06.
             Focus(Regs(), 2);
             Press(Qt::Key_F5, Qt::ShiftModifier);
         },
         "Watchpoint: R2 00->01", 0x06},
        {"a value from the memory's popup menu",
         [this] {
             Dialogs::QueueHexByte(0x03);
             FromPopup(Memory(), 0x40, "MemPopupWatchValue");
         },
         "Watchpoint: [40] 02->03", 0x08},
        {"a register from the registers' popup menu",
         [this] { FromPopup(Regs(), 1, "RegPopupWatchWrite"); }, "Watchpoint: R1 00->01", 0x02},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start keeps the previous case's watchpoint and cell values out of this one; the
        // program then has to be poked in again.
        Fresh();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        Poke(Loop);
        c.set();
        EXPECT_EQ(win->Session().Watchpoints().size(), 1u);
        Click(Button("RunButton"));
        EXPECT_EQ(win->StatusText(), c.status);
        EXPECT_EQ(PC(), c.pc);
        if (QString(c.status).startsWith("Watchpoint")) {
            EXPECT_EQ(win->StatusColor(), Blue);
        }
    }
}

// Follows one cell through setting, replacing and removing a watchpoint, then checks a cancelled
// question and the popup of the other grid.
TEST_F(WatchpointsTest, AWatchpointIsMarkedOnItsCellAndTheSameCommandRemovesIt)
{
    Focus(Memory(), 0x40);
    Press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(Memory()->CellWatched(0x40));
    EXPECT_FALSE(Memory()->CellMarked(0x40)) << "not drawn as a breakpoint";
    EXPECT_EQ(win->StatusText(), "Watchpoint on [40]: every write");
    // Another kind replaces it; the same kind again removes i
    Press(Qt::Key_F5, Qt::ControlModifier);
    // Still one watchpoint on the cell, now of the other kind.
    EXPECT_EQ(win->Session().Watchpoint(TStoreId::Memory, 0x40)->when, TWatchWhen::Change);
    Press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(Memory()->CellWatched(0x40));
    EXPECT_EQ(win->StatusText(), "Watchpoint on [40] removed");

    // A cancelled value asks and sets nothing.
    Dialogs::QueueHexByte(-1);
    // The queued -1 stands for a cancelled question.
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(win->Session().Watchpoints().empty());

    // 0F is a valid address in both grids, so a command that took the wrong grid would mark the
    // memory cell.
    FromPopup(Regs(), 0x0F, "RegPopupWatchChange");
    EXPECT_TRUE(Regs()->CellWatched(0x0F));
    EXPECT_FALSE(Memory()->CellWatched(0x0F)) << "the popup's own grid";
    Action("MenuClearWatchpoints")->trigger();
    EXPECT_FALSE(Regs()->CellWatched(0x0F));
    EXPECT_EQ(win->StatusText(), "All watchpoints cleared");
}

TEST_F(WatchpointsTest, AStepThatWritesAWatchedCellSaysSo)
{
    Focus(Regs(), 1);
    Press(Qt::Key_F5, Qt::ShiftModifier);
    // Steps over the load at 00, which writes 01 to the watched R1.
    Press(Qt::Key_F8);
    EXPECT_EQ(win->StatusText(), "Watchpoint: R1 00->01");
    // The second load writes R0, which is not watched, so the message must not linger.
    Press(Qt::Key_F8);
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(WatchpointsTest, RunToCursorStopsExactlyAtTheSelectedLineOrCell)
{
    Disasm()->setFocus();
    Disasm()->SetItemIndex(5); // 0A
    Press(Qt::Key_F4);
    EXPECT_EQ(PC(), 0x0A);
    EXPECT_EQ(win->StatusText(), "Cursor at 0A");
    EXPECT_EQ(win->StatusColor(), Blue);
    // One addi has been done, and the compare at 0A has not run yet.
    EXPECT_EQ(Regs()->GetContents(2), 1);
    EXPECT_TRUE(Button("RunButton")->isEnabled());

    // From the memory: its current cell. Where PC is, once round the loop.
    Focus(Memory(), 0x0A);
    // PC is on the target already, so the run must leave it before it may stop there. The compare
    // finds 1 and not 3, the jump goes back to 04, and R2 is 2 on the return.
    Press(Qt::Key_F4);
    EXPECT_EQ(PC(), 0x0A);
    EXPECT_EQ(Regs()->GetContents(2), 2);
    // -1 means no target is left once the cursor has been reached.
    EXPECT_EQ(win->Session().CursorTarget(), -1);

    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Halted") << "Run forgets the cursor";
}

TEST_F(WatchpointsTest, RunToCursorFromTheEditorRunsToTheCaretLinesCode)
{
    Click(Button("AssemblerButton"));
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    editor->LoadSourceLines(
        {"load R1,1", "; nothing here", "loop: addi R2,R2,R1", "store R2,[40h]", "jmp loop"});
    auto* text = editor->findChild<QPlainTextEdit*>("TextEditor");
    QAction* runToCursor = editor->findChild<QAction*>("MenuRunToCursor");
    ASSERT_TRUE(runToCursor);
    auto* bar = editor->findChild<QStatusBar*>("EditorStatusBar");
    const auto caretTo = [&](int line) {
        QTextCursor c(text->document()->findBlockByNumber(line));
        text->setTextCursor(c);
    };
    caretTo(3);
    runToCursor->trigger();
    // Before assembling, no line has an address, so the command only leaves a message and starts
    // nothing.
    EXPECT_TRUE(bar->currentMessage().startsWith("Assemble the text first"));
    EXPECT_FALSE(win->Running());

    editor->AssembleButtonClick();
    caretTo(3);
    runToCursor->trigger();
    WaitForRunEnd();
    EXPECT_EQ(PC(), 0x04);
    EXPECT_EQ(win->StatusText(), "Cursor at 04");
    caretTo(1);
    runToCursor->trigger();
    EXPECT_EQ(bar->currentMessage(), "No code in memory comes from this line");
}

TEST_F(WatchpointsTest, TheDebugBarCountsTheRunAndReadsTheCellsWritten)
{
    // Taken before the bar is shown, to compare with at the end.
    const int width = win->width();
    win->SetDebugBarVisible(true);
    Press(Qt::Key_F8);
    EXPECT_EQ(Label("TouchedCells"), "R1 = 01: 1, +1, 0000 0001, float 1 \u00D7 2^0 = 1, SOH");
    EXPECT_EQ(Label("RunCounter"), "Instructions run: 1");
    Press(Qt::Key_F8);
    Press(Qt::Key_F8);
    // Three steps have run, but the label tells only what the last one, the addi, wrote.
    EXPECT_EQ(Label("TouchedCells"), "R2 = 01: 1, +1, 0000 0001, float 1 \u00D7 2^0 = 1, SOH");
    EXPECT_EQ(Label("RunCounter"), "Instructions run: 3");
    // Steps back: the count drops by one and no cell counts as written.
    Press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Label("RunCounter"), "Instructions run: 2");
    EXPECT_EQ(Label("TouchedCells"), "");

    // A full run: every instruction counted, in its last figure.
    Sys()->SetContents(0, 0);
    Click(Button("RunButton"));
    ASSERT_EQ(win->StatusText(), "Halted");
    // Two loads, two rounds of five instructions, a last round of four because its jmpEQ leaves
    // the loop, and the halt: 2 + 10 + 4 + 1 = 17. The earlier steps are not added in.
    EXPECT_EQ(Label("RunCounter"), "Instructions run: 17");
    EXPECT_EQ(win->width(), width) << "the bar fits the window";

    // At a chosen speed the bar reads each instruction's writes; R2 goes on from 03.
    win->Session().SetWatchpoint({TStoreId::Memory, 0x40});
    Sys()->SetContents(0, 0);
    ASSERT_TRUE(win->Session().SetSpeed(1000));
    Click(Button("RunButton"));
    // The addi makes R2 04 and the store puts it over the 03 left by the last run. That is the
    // fourth instruction after the two loads and the addi.
    EXPECT_EQ(win->StatusText(), "Watchpoint: [40] 03->04");
    EXPECT_EQ(Label("TouchedCells"), "[40] = 04: 4, +4, 0000 0100, float 4 \u00D7 2^0 = 4, EOT");
    EXPECT_EQ(Label("RunCounter"), "Instructions run: 4");
}

} // namespace
