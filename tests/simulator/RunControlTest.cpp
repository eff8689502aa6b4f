// Run, Step, Break, Clear and =0, with the run loop's re-entrancy rules.
#include "MainWinFixture.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>

#include "machine/Machine.h"
#include "simulator/RunLoop.h"

namespace {

// Drives the simulator's main window through buttons, keys and menu shortcuts while a small
// program poked into memory runs, then compares status, colour, program counter, registers and
// output. A click on Run comes back when the run is over, so a test that has to act in mid-run
// first queues a lambda with Soon, which the run loop calls between two instructions. The lambda
// stores what it sees in locals captured by reference, and the expectations follow after the run.
// With an endless program the lambda must also end the run, or the click would not return.
const QColor Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);

// An endless loop at 00: jmpEQ R0=R0,00.
constexpr std::initializer_list<int> EndlessLoop = {0xB0, 0x00};

// The program counter has already moved past the two-byte instruction when the run ends, for a
// refused instruction as well as for a halt. So a single instruction at 00 leaves 2, and two loads
// followed by a halt leave 6.
TEST_F(MainWinTest, RunReportsHowTheProgramEnded)
{
    struct Case {
        const char* name;
        std::initializer_list<int> program;
        const char* status;
        QColor color;
        int pc;
    } cases[] = {
        {"zeros", {0x00, 0x00}, "Invalid instruction", Red, 2},
        {"halt", {0xC0, 0x00}, "Halted", Red, 2},
        {"bad halt", {0xC0, 0x01}, "Invalid instruction", Red, 2},
        {"loads then halt", {0x21, 0x05, 0x22, 0x06, 0xC0, 0x00}, "Halted", Red, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Memory()->SetContents(0, 0);
        Memory()->SetContents(1, 0);
        Poke(c.program);
        // System register 0 is the program counter. The case before left it at 2 or 6, so without
        // this the next program would start in its middle.
        Sys()->SetContents(0, 0);
        Click(Button("RunButton"));
        EXPECT_EQ(win->StatusText(), QString(c.status));
        EXPECT_EQ(win->StatusColor(), c.color);
        EXPECT_EQ(PC(), c.pc);
        EXPECT_TRUE(Button("RunButton")->isEnabled());
        EXPECT_FALSE(Button("BreakButton")->isEnabled());
    }
}

// The first run stops at the halt at 00 with the counter at 2. The second starts from there
// without a reset: it loads 41 into RF, which prints A, and halts at 04, leaving 6.
TEST_F(MainWinTest, RunAfterHaltContinuesWithTheNextInstruction)
{
    Poke({0xC0, 0x00, 0x2F, 0x41, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_EQ(PC(), 2);
    Click(Button("RunButton"));
    EXPECT_EQ(PC(), 6);
    EXPECT_EQ(Output(), "A");
    EXPECT_EQ(win->StatusText(), "Halted");
}

TEST_F(MainWinTest, WhileRunningOnlyBreakIsOffered)
{
    Poke(EndlessLoop);
    // Both flags start as the opposite of what is expected, so the test also fails if the lambda
    // is not called.
    bool runEnabled = true, breakEnabled = false;
    QString status;
    QColor color;
    Soon([&] {
        runEnabled = Button("RunButton")->isEnabled();
        breakEnabled = Button("BreakButton")->isEnabled();
        status = win->StatusText();
        color = win->StatusColor();
        Click(Button("BreakButton"));
    });
    Click(Button("RunButton"));
    EXPECT_FALSE(runEnabled);
    EXPECT_TRUE(breakEnabled);
    EXPECT_EQ(status, "Running...");
    EXPECT_EQ(color, Green);
    EXPECT_EQ(win->StatusText(), "Ready");
    EXPECT_EQ(win->StatusColor(), Black);
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
}

// A dialog opened from inside the run holds up the run loop in an event loop of its own. The test
// shows that the memory grid still gets paint events during that time, and that updates are
// enabled again once the run is over.
TEST_F(MainWinTest, AModalWindowDuringARunLetsTheWindowPaint)
{
    // Counts the memory grid's paints.
    struct TPaints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            // False passes the event on, so the grid still paints itself and is merely counted.
            return false;
        }
    } paints;
    Poke(EndlessLoop);
    int paintsWhileBlocked = 0;
    Soon([&] {
        QDialog dialog(win.get());
        // This has to be queued before exec, which returns only when the dialog closes. The inner
        // lambda then runs inside the dialog's event loop and closes it with accept.
        Soon([&] {
            Memory()->installEventFilter(&paints);
            Memory()->update();
            // update merely schedules a paint. The wait processes events so that it can arrive
            // before the count is read.
            QTest::qWait(50);
            paintsWhileBlocked = paints.count;
            Memory()->removeEventFilter(&paints);
            dialog.accept();
        });
        dialog.exec();
        Click(Button("BreakButton"));
    });
    Click(Button("RunButton"));
    EXPECT_GT(paintsWhileBlocked, 0);
    EXPECT_TRUE(win->centralWidget()->updatesEnabled());
}

TEST_F(MainWinTest, BreakEndsAnEndlessLoopAfterTheCurrentInstruction)
{
    // 00: load R1,1   02: addi R2,R2,R1   04: jmp 02
    Poke({0x21, 0x01, 0x52, 0x21, 0xB0, 0x02});
    int passes = 0, pcAtBreak = -1, r2AtBreak = -1;
    // The function queues itself again until its 20th call, so events are handled many times
    // during the run before Break is clicked. It refers to itself by reference and therefore has
    // to outlive the run, which it does as a local of the test.
    std::function<void()> tick = [&] {
        if (++passes < 20) {
            Soon(tick);
            return;
        }
        pcAtBreak = PC();
        r2AtBreak = Regs()->GetContents(2);
        Click(Button("BreakButton"));
    };
    Soon(tick);
    Click(Button("RunButton"));
    // The run stopped between two instructions, right where Break found it,
    // and the window shows that state.
    EXPECT_TRUE(pcAtBreak == 2 || pcAtBreak == 4) << pcAtBreak;
    EXPECT_GT(win->Session().History().Instructions(), 20u); // it ran (R2 wraps at 256)
    EXPECT_EQ(PC(), pcAtBreak);
    EXPECT_EQ(Regs()->GetContents(2), r2AtBreak);
    // Instructions are two bytes long, so the selected row is half the counter: 04 is row 2.
    EXPECT_EQ(Disasm()->ItemIndex(), pcAtBreak / 2);
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(MainWinTest, CommandsDuringARunTakeEffectBeforeTheNextInstruction)
{
    // 00: load RF,41 (prints A)   02: jmp 00
    Poke({0x2F, 0x41, 0xB0, 0x00});
    Soon([&] {
        Regs()->SetContents(15, 'x');   // prints x
        Memory()->SetContents(1, 0x42); // the next load prints B
        Memory()->SetContents(2, 0xC0); // then the program halts
        Memory()->SetContents(3, 0x00);
    });
    Click(Button("RunButton"));
    // Many A's, then x, then exactly one B: no A after the typed cells.
    const QString shown = Output().remove(QLatin1Char('|')); // lines wrap
    // How many A's come first depends on timing, so only the tail is compared.
    EXPECT_TRUE(shown.endsWith("AAxB")) << shown.toStdString();
    EXPECT_EQ(win->StatusText(), "Halted");
}

// The step may find the run at either instruction of the loop, so both outcomes are accepted. At
// 02 the add raises R2 by one and the counter goes to 4; at 04 the jump sets it to 2 and leaves R2
// alone.
TEST_F(MainWinTest, StepDuringARunExecutesOneExtraInstruction)
{
    // 00: load R1,1   02: addi R2,R2,R1   04: jmp 02
    Poke({0x21, 0x01, 0x52, 0x21, 0xB0, 0x02});
    int pcBefore = -1, r2Before = -1, pcAfter = -1, r2After = -1;
    Soon([&] {
        pcBefore = PC();
        r2Before = Regs()->GetContents(2);
        Click(Button("StepButton")); // runs one instruction between two of the run's
        pcAfter = PC();
        r2After = Regs()->GetContents(2);
        // Break follows in the same lambda, so the run executes nothing more after the step, and
        // the final state must equal the one recorded here.
        Click(Button("BreakButton"));
    });
    Click(Button("RunButton"));
    if (pcBefore == 2) {
        EXPECT_EQ(pcAfter, 4);
        EXPECT_EQ(r2After, r2Before + 1);
    } else {
        EXPECT_EQ(pcBefore, 4);
        EXPECT_EQ(pcAfter, 2);
        EXPECT_EQ(r2After, r2Before);
    }
    EXPECT_EQ(PC(), pcAfter);
    EXPECT_EQ(Regs()->GetContents(2), r2After);
}

// The status is read straight after the second RunSimulator, so that call has to return while the
// program is still looping. Only then is the halt queued: it turns B0 00 at address 00 into C0 00,
// and the one run ends as Halted.
TEST_F(MainWinTest, RunWhileRunningGoesOnAsOneRun)
{
    Poke({0xB0, 0x00, 0xC0, 0x00});
    QString statusAfterSecondRun;
    Soon([&] {
        win->RunSimulator(); // F9 while running
        statusAfterSecondRun = win->StatusText();
        // Leave the loop for a halt.
        Soon([&] { Memory()->SetContents(0, 0xC0); });
    });
    Click(Button("RunButton"));
    EXPECT_EQ(statusAfterSecondRun, "Running...");
    EXPECT_EQ(win->StatusText(), "Halted");
    EXPECT_EQ(win->StatusColor(), Red);
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
}

TEST_F(MainWinTest, DuringARunRunIsOfferedNeitherAsButtonNorAsMenuItem)
{
    Poke(EndlessLoop);
    bool runItem = true, runButton = true, stepItem = false, stepButton = false;
    Soon([&] {
        runItem = Action("MenuRun")->isEnabled();
        runButton = Button("RunButton")->isEnabled();
        stepItem = Action("MenuStep")->isEnabled();
        stepButton = Button("StepButton")->isEnabled();
        Click(Button("BreakButton"));
    });
    QTest::keyClick(win.get(), Qt::Key_F9);
    // The lambda writes to locals of this test, so the run has to be over before they are read or
    // go out of scope.
    WaitForRunEnd();
    EXPECT_FALSE(runItem);
    EXPECT_FALSE(runButton);
    EXPECT_TRUE(stepItem);
    EXPECT_TRUE(stepButton);
    EXPECT_TRUE(Action("MenuRun")->isEnabled());
}

// The jump at 00 leads back to 00, so the counter is 0 after the step as well. What matters is
// that a step in mid-run does not replace the green running status with its own result.
TEST_F(MainWinTest, StepDuringASlowRunLeavesTheStatusRunning)
{
    Poke(EndlessLoop);
    win->Session().SetSpeed(2);
    QString status;
    QColor colour;
    int pcAfter = -1;
    Soon([&] {
        QTest::keyClick(win.get(), Qt::Key_F8);
        status = win->StatusText();
        colour = win->StatusColor();
        pcAfter = PC();
        // Break comes from a timer 700 ms later, so the step lies well inside the run. With the
        // window as context, the timer is dropped if the window is destroyed first.
        QTimer::singleShot(700, win.get(), [&] { Click(Button("BreakButton")); });
    });
    QTest::keyClick(win.get(), Qt::Key_F9);
    WaitForRunEnd();
    EXPECT_EQ(status, "Running...");
    EXPECT_EQ(colour, Green);
    EXPECT_EQ(pcAfter, 0);
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(MainWinTest, AltROpensTheRunMenuAndTheLetterAgainRuns)
{
    // The Run button's accelerator opens the Run menu, as every menu title's
    // does; R there, with or without Alt, is the button's command.
    Poke({0xC0, 0x00, 0xC0, 0x00});
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    Memory()->setFocus();
    auto* menu = Child<QMenu>("RunMenu");
    // Each pass runs one halt: the first goes from 0 to 2 with plain R, the second from 2 to 4
    // with Alt held.
    for (const auto& [pc, again] :
         {std::pair{2, Qt::KeyboardModifiers(Qt::NoModifier)}, {4, Qt::AltModifier}}) {
        SCOPED_TRACE(pc);
        QTest::keyClick(win.get(), Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        // Opening the menu must not run anything yet, so the counter is still where this pass
        // began.
        EXPECT_EQ(PC(), pc - 2);
        QTest::keyClick(menu, Qt::Key_R, again);
        EXPECT_TRUE(QTest::qWaitFor([&] { return PC() == pc; }));
        EXPECT_EQ(win->StatusText(), "Halted");
        EXPECT_FALSE(menu->isVisible());
    }
}

// Run is disabled during a run, yet its accelerator must still open the menu. The lambda hides the
// menu itself and then breaks the run directly.
TEST_F(MainWinTest, AltRDuringARunOpensTheRunMenu)
{
    Poke(EndlessLoop);
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    bool menuShown = false, runEnabled = true;
    QString status;
    Soon([&] {
        QTest::keyClick(win.get(), Qt::Key_R, Qt::AltModifier);
        menuShown = Child<QMenu>("RunMenu")->isVisible();
        Child<QMenu>("RunMenu")->hide();
        runEnabled = Button("RunButton")->isEnabled();
        status = win->StatusText();
        win->BreakSimulator();
    });
    Click(Button("RunButton"));
    EXPECT_TRUE(menuShown);
    EXPECT_FALSE(runEnabled);
    EXPECT_EQ(status, "Running...");
}

// Three steps go over a load, a halt and an invalid instruction. Neither of the last two blocks
// what follows: the counter moves on by two each time, from 2 to 4 to 6.
TEST_F(MainWinTest, StepReportsEachInstruction)
{
    Poke({0x21, 0x05, 0xC0, 0x00, 0x00, 0x00});
    struct Expect {
        const char* status;
        QColor color;
        int pc;
    } steps[] = {{"Ready", Black, 2}, {"Halted", Red, 4}, {"Invalid instruction", Red, 6}};
    for (const Expect& e : steps) {
        SCOPED_TRACE(e.status);
        QTest::keyClick(win.get(), Qt::Key_F8);
        EXPECT_EQ(win->StatusText(), QString(e.status));
        EXPECT_EQ(win->StatusColor(), e.color);
        EXPECT_EQ(PC(), e.pc);
        EXPECT_TRUE(Button("RunButton")->isEnabled());
        EXPECT_FALSE(Button("BreakButton")->isEnabled());
    }
    EXPECT_EQ(Regs()->GetContents(1), 5);
}

// Only system register 0 changes. Register 1 keeps 1234, and the disassembler selection follows
// the counter to row 0.
TEST_F(MainWinTest, ZeroPCSetsTheProgramCounterToZero)
{
    Sys()->SetContents(0, 0x37);
    Sys()->SetContents(1, 0x1234);
    Click(Button("ZeroPC"));
    EXPECT_EQ(PC(), 0);
    EXPECT_EQ(Sys()->GetContents(1), 0x1234);
    EXPECT_EQ(Disasm()->ItemIndex(), 0);
}

// If closing left the loop going, the click on Run would not return.
TEST_F(MainWinTest, ClosingDuringARunBreaksItFirst)
{
    Poke(EndlessLoop);
    bool closed = false;
    QObject::connect(win.get(), &TMainWin::Closed, [&] { closed = true; });
    Soon([&] { win->close(); });
    Click(Button("RunButton"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(win->StatusText(), "Ready");
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
}

TEST_F(MainWinTest, DeletingTheWindowDuringARunEndsTheLoopSafely)
{
    Poke(EndlessLoop);
    Soon([&] { win.reset(); });
    // The queued lambda destroys the window while its RunSimulator is still on the stack, so
    // nothing after that call may use this pointer.
    TMainWin* raw = win.get();
    raw->RunSimulator();
    WaitForRunEnd();
    EXPECT_EQ(win, nullptr);
}

// A widget left with updates disabled would not repaint, so the flag is checked on the central
// widget, the memory grid and the disassembler after a run that halts.
TEST_F(MainWinTest, ARunPaintsTheFinalState)
{
    Poke({0x2F, 0x41, 0x21, 0x07, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_TRUE(win->centralWidget()->updatesEnabled());
    EXPECT_TRUE(Memory()->updatesEnabled());
    EXPECT_TRUE(Disasm()->updatesEnabled());
}

TEST_F(MainWinTest, ClearDialogCancelledLeavesEverythingAndSaysReady)
{
    Poke({0x21, 0x05});
    Regs()->SetContents(3, 7);
    Sys()->SetContents(0, 4);
    // A status other than Ready is set first, so the test can tell that cancelling the dialog
    // still resets it.
    win->SetStatus("Halted", Red);
    bool sawDialog = false;
    // The click on the button does not return while the modal dialog is open, so its answer has to
    // be queued beforehand.
    Soon([&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        sawDialog = d != nullptr;
        if (d)
            d->reject();
    });
    Click(Button("ResetButton"));
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(win->StatusText(), "Ready");
    EXPECT_EQ(Memory()->GetContents(0), 0x21);
    EXPECT_EQ(Regs()->GetContents(3), 7);
    EXPECT_EQ(PC(), 4);
}

// Clear empties memory, registers and the program counter and drops the modified mark, but system
// register 1 keeps its 2105.
TEST_F(MainWinTest, ClearDialogAcceptedClearsThroughTheWindow)
{
    Poke({0x21, 0x05});
    win->SetMemoryModified(true);
    Regs()->SetContents(3, 7);
    Sys()->SetContents(0, 4);
    Sys()->SetContents(1, 0x2105);
    Soon([&] {
        auto* ok = QApplication::activeModalWidget()->findChild<QPushButton*>("OkButton");
        ASSERT_NE(ok, nullptr);
        Click(ok);
    });
    QTest::keyClick(win.get(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(Memory()->GetContents(0), 0);
    EXPECT_EQ(Regs()->GetContents(3), 0);
    EXPECT_EQ(PC(), 0);
    EXPECT_EQ(Sys()->GetContents(1), 0x2105);
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_TRUE(Disasm()->isVisible());
    EXPECT_EQ(win->StatusText(), "Ready");
}

} // namespace

namespace {

TEST_F(MainWinTest, PastedTextInAnOpenCellEditorNeverReachesTheMachine)
{
    Poke({0x21, 0x05, 0xC0, 0x00}); // load R1,05   halt
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    Memory()->setFocus();
    Memory()->SelectCell(0, 0);
    QTest::keyClick(Memory(), Qt::Key_Return); // the editor opens on 21
    auto* editor = Memory()->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    QApplication::clipboard()->setText("zz");
    // With everything selected, an accepted paste would replace 21 by zz, so an unchanged text
    // shows that it was refused.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "21");
    // The step is taken with the editor still open and must execute the poked bytes: 21 05 is
    // fetched as 2105 and puts 05 into R1.
    Click(Button("StepButton"));
    EXPECT_EQ(Sys()->GetContents(1), 0x2105);
    EXPECT_EQ(Regs()->GetContents(1), 0x05);
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(MainWinTest, AValueBeyondACellIsRefusedAndTheProgramGoesOn)
{
    // A register holds a byte: 300 never reaches it, so an instruction never
    // addresses beyond memory.
    Poke({0xD0, 0x15, 0xC0, 0x00}); // load R1,[R5]   halt
    Regs()->SetContents(5, 0x02);
    try {
        Regs()->SetContents(5, 300);
        // Reached only if the assignment did not throw.
        ADD_FAILURE() << "300 was taken";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "R5 holds 0..FF (hexadecimal); 300 does not fit.");
    }
    EXPECT_EQ(Regs()->GetContents(5), 0x02);
    Click(Button("RunButton"));
    EXPECT_TRUE(Dialogs::Shown().empty());
    EXPECT_EQ(win->StatusText(), "Halted");
    // R5 kept 02 after the refused value, so the load reads memory cell 02, which holds C0, the
    // first byte of the halt.
    EXPECT_EQ(Regs()->GetContents(1), 0xC0);
    // A user edit afterwards still counts as one.
    Memory()->SetContents(0x50, 1);
    EXPECT_TRUE(win->MemoryModified());
}

} // namespace
