// The debugger in the main window: breakpoints, Step Back, Run Back, run
// speed, narration and the source line in the assembler editor.
#include "MainWinFixture.h"

#include <QPointer>
#include <QSettings>
#include <QToolBar>

#include "editor/AsmEdit.h"
#include "editor/SourceDebug.h"
#include "machine/Narration.h"
#include "simulator/RunLoop.h"
#include "simulator/Startup.h"

namespace {

const QColor Blue(0, 0, 192);

class DebuggerTest : public MainWinTest {
protected:
    // The chosen run speed is written to the settings, which outlive the window. Without removing
    // the key, a speed picked in one test would carry over into a later one. The editors are
    // closed while the main window still exists.
    void TearDown() override
    {
        CloseEditors();
        Startup::OpenSettingsKey()->remove("RunSpeed");
        MainWinTest::TearDown();
    }
    // Everything Step Back must give back.
    struct TState {
        // Element 0 of sys is PC and element 1 is IR.
        std::vector<int> memory, registers, sys;
        QString output;
        bool modified;
        int disasmIndex, disasmTop;
        QStringList disasm;
        // The defaulted comparison goes through all members, so a field added to this struct is
        // checked by the Step Back tests without further work, provided State fills it.
        bool operator==(const TState&) const = default;
        // GoogleTest finds this function by its argument type and uses it to print a state when a
        // comparison fails. It prints a digest: a mismatch in memory, in R4 to R14 or in the list
        // text fails the test without being visible here.
        friend void PrintTo(const TState& s, std::ostream* os)
        {
            *os << "PC " << s.sys[0] << " IR " << s.sys[1] << " out \"" << s.output.toStdString()
                << "\" modified " << s.modified << " index " << s.disasmIndex << " top "
                << s.disasmTop << " R0-3 " << s.registers[0] << "," << s.registers[1] << ","
                << s.registers[2] << "," << s.registers[3] << " RF " << s.registers[15];
        }
    };
    // The text of all list lines is part of the state, because the parity of PC decides which byte
    // pairs the whole list shows.
    TState State() const
    {
        QStringList lines;
        for (int i = 0; i < TDisasmList::LineCount; ++i)
            lines << Disasm()->Item(i);
        return {Memory()->Values(),    Regs()->Values(),      Sys()->Values(),      Output(),
                win->MemoryModified(), Disasm()->ItemIndex(), Disasm()->TopIndex(), lines};
    }
    // Goes the way a user does: the button opens the editor, the source is loaded and then
    // assembled into the machine. The editor stays open, so the caller can follow its source map.
    TAssemblerEditor* Assemble(const QStringList& lines)
    {
        Click(Button("AssemblerButton"));
        auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
        editor->LoadSourceLines(lines);
        editor->AssembleButtonClick();
        return editor;
    }
};

// 00: load R1,1   02: addi R2,R2,R1   04: store R2,[40]   06: jmp 02
constexpr std::initializer_list<int> Counter = {0x21, 0x01, 0x52, 0x21, 0x32, 0x40, 0xB0, 0x02};

TEST_F(DebuggerTest, RunStopsBeforeABreakpointAndContinuesFromIt)
{
    Poke(Counter);
    win->Session().SetBreakpoint(0x04, true);
    // In round 1 the load and the addi run, so R2 is 1 and cell 40 is still 0. Round 2 starts at
    // 04 itself: store, jmp and addi run before the stop, giving R2 = 2 and cell 40 = 1. A Run
    // must therefore execute the instruction under PC before it looks for breakpoints, or it would
    // not get away from 04.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Click(Button("RunButton"));
        EXPECT_EQ(win->StatusText(), "Breakpoint at 04");
        EXPECT_EQ(win->StatusColor(), Blue);
        EXPECT_EQ(PC(), 4);
        // The instruction at the breakpoint has not run yet.
        EXPECT_EQ(Regs()->GetContents(2), round);
        EXPECT_EQ(Memory()->GetContents(0x40), round - 1);
        EXPECT_TRUE(Button("RunButton")->isEnabled());
    }
}

TEST_F(DebuggerTest, StepNeverStopsAtABreakpointAndUnreachedOnesAreHarmless)
{
    Poke({0x21, 0x01, 0xC0, 0x00});
    // One breakpoint lies on the instruction that Step is about to run, the other at an address
    // the program does not reach before its halt at 02.
    win->Session().SetBreakpoint(0x00, true);
    win->Session().SetBreakpoint(0x80, true);
    QTest::keyClick(win.get(), Qt::Key_F8);
    EXPECT_EQ(PC(), 2);
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Halted");
}

TEST_F(DebuggerTest, ToggleBreakpointMarksTheListLineOrTheMemoryCell)
{
    // Shortcuts and setFocus need an active window, and what F5 toggles depends on which widget
    // has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    Disasm()->setFocus();
    Disasm()->SetItemIndex(3);
    QTest::keyClick(win.get(), Qt::Key_F5);
    EXPECT_TRUE(win->Session().Breakpoint(0x06));
    EXPECT_TRUE(Disasm()->Marked(3));
    EXPECT_TRUE(Memory()->CellMarked(0x06));
    EXPECT_EQ(win->StatusText(), "Breakpoint at 06");

    Memory()->setFocus();
    Memory()->SetCol(2);
    Memory()->SetRow(1);
    QTest::keyClick(win.get(), Qt::Key_F5);
    EXPECT_TRUE(win->Session().Breakpoint(0x12));
    EXPECT_TRUE(Memory()->CellMarked(0x12));
    EXPECT_TRUE(Disasm()->Marked(9));
    QTest::keyClick(win.get(), Qt::Key_F5);
    EXPECT_FALSE(win->Session().Breakpoint(0x12));
    EXPECT_FALSE(Memory()->CellMarked(0x12));

    // Ctrl+Shift+F5 removes all breakpoints at once, here the one left at 06, and both views must
    // drop their marks.
    QTest::keyClick(win.get(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(win->Session().BreakpointCount(), 0);
    EXPECT_FALSE(Disasm()->Marked(3));
    EXPECT_FALSE(Memory()->CellMarked(0x06));
}

TEST_F(DebuggerTest, ListMarkersFollowTheParityOfPC)
{
    win->Session().SetBreakpoint(0x05, true);
    EXPECT_FALSE(Disasm()->Marked(2));
    Sys()->SetContents(0, 1);
    EXPECT_TRUE(Disasm()->Marked(2)); // line 2 is now address 05
}

TEST_F(DebuggerTest, StepBackAfterEachStepReturnsTheExactPriorState)
{
    // A program that touches memory, registers, RF and jumps.
    Poke({0x2F, 0x41, 0x11, 0x20, 0x31, 0x21, 0x40, 0x1F, 0xB0, 0x00, 0, 0, 0, 0, 0, 0,   0,
          0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0x48});
    // The flag is set beforehand because it belongs to the compared state: a Step Back that
    // cleared it would be noticed.
    win->SetMemoryModified(true);
    EXPECT_FALSE(Action("MenuStepBack")->isEnabled());
    // states[i] is the state before step i, counted from 0. Twelve steps go twice round the
    // five-instruction loop and two instructions into the third turn, so the jump back is undone
    // as well.
    std::vector<TState> states{State()};
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(win.get(), Qt::Key_F8);
        states.push_back(State());
    }
    EXPECT_TRUE(Action("MenuStepBack")->isEnabled());
    // Runs downwards because each Step Back undoes the latest step: the first one must give
    // states[11] and the twelfth the starting state. After that the history is empty and the
    // action is disabled again.
    for (int i = 11; i >= 0; --i) {
        SCOPED_TRACE(i);
        QTest::keyClick(win.get(), Qt::Key_F8, Qt::ShiftModifier);
        EXPECT_EQ(State(), states[size_t(i)]);
    }
    EXPECT_FALSE(Action("MenuStepBack")->isEnabled());
    EXPECT_TRUE(win->DebugBarVisible());
}

TEST_F(DebuggerTest, StepBackAfterALongRunRestoresTheTerminalExactly)
{
    // 00: addi RF,RF,R1   02: addi R2,R2,R1   04: jmpEQ R2=R0,08   06: jmp 00   08: halt
    Poke({0x5F, 0xF1, 0x52, 0x21, 0xB2, 0x08, 0xB0, 0x00, 0xC0, 0x00});
    // R2 grows by 1 until it equals R0, which is 0, so it has to wrap from 255 to 0 and that takes
    // 256 turns. RF grows along with it and each write to RF adds a character to the output.
    Regs()->SetContents(1, 1);
    Regs()->SetContents(0, 0); // 256 turns, 256 characters; several terminal snapshots
    Regs()->SetContents(0, 0);
    std::vector<TState> states{State()};
    // A turn takes four instructions, the last one skips the jmp and the halt follows: 256 * 4 - 1
    // + 1 = 1024 steps. The limit of 3000 merely keeps the test from hanging if the program does
    // not halt.
    for (int i = 0; i < 3000 && win->StatusText() != "Halted"; ++i) {
        win->StepSimulator();
        states.push_back(State());
    }
    ASSERT_EQ(win->StatusText(), "Halted");
    // The test compares i and then lowers it, so the body starts with the state before the last
    // step, size - 2, and ends with 0. Writing i >= 0 would not work, as size_t cannot be
    // negative.
    for (size_t i = states.size() - 1; i-- > 0;) {
        win->StepBackSimulator();
        ASSERT_EQ(State(), states[i]) << i;
    }
}

TEST_F(DebuggerTest, AChangeFromOutsideStartsANewHistory)
{
    Poke(Counter);
    QTest::keyClick(win.get(), Qt::Key_F8);
    ASSERT_TRUE(Action("MenuStepBack")->isEnabled());
    // The recorded steps no longer lead to the present state once a register is changed by hand,
    // so the history is dropped. A Step Back on the empty history must leave PC at 2.
    Regs()->SetContents(5, 7); // as the user types it
    EXPECT_FALSE(Action("MenuStepBack")->isEnabled());
    win->StepBackSimulator(); // harmless
    EXPECT_EQ(PC(), 2);
}

TEST_F(DebuggerTest, RunBackGoesToThePreviousBreakpointOrTheStart)
{
    Poke(Counter);
    // Seven steps are load, addi, store, jmp, addi, store, jmp. PC is then 02, R2 is 2 and cell 40
    // is 2.
    for (int i = 0; i < 7; ++i)
        win->StepSimulator(); // load, then addi, store, jmp twice
    win->Session().SetBreakpoint(0x04, true);
    win->RunBackSimulator();
    EXPECT_EQ(PC(), 4); // the second store undone
    EXPECT_EQ(Memory()->GetContents(0x40), 1);
    // This starts at the breakpoint and must move on to the earlier visit to 04, before the first
    // store, where cell 40 is still 0. The next call finds no earlier visit and ends at the start
    // of the history.
    win->RunBackSimulator();
    EXPECT_EQ(PC(), 4);
    EXPECT_EQ(Memory()->GetContents(0x40), 0);
    win->RunBackSimulator();
    EXPECT_EQ(PC(), 0);
    EXPECT_EQ(Regs()->GetContents(1), 0);
    EXPECT_FALSE(Action("MenuRunBack")->isEnabled());
}

TEST_F(DebuggerTest, SpeedIsChosenFromTheMenuAndRemembered)
{
    EXPECT_TRUE(Action("MenuSpeedFull")->isChecked());
    EXPECT_FALSE(win->DebugBarVisible());
    Action("MenuSpeed1000")->trigger();
    EXPECT_TRUE(Action("MenuSpeed1000")->isChecked());
    EXPECT_EQ(win->Session().Speed(), 1000);
    EXPECT_EQ(Startup::OpenSettingsKey()->value("RunSpeed").toInt(), 1000);
    EXPECT_TRUE(win->DebugBarVisible());
    // A new window starts at the remembered speed.
    AppSettings.RunSpeed =
        TRunLoop::SpeedFromSetting(Startup::OpenSettingsKey()->value("RunSpeed"));
    // The window takes its speed from AppSettings when it is created, so the setting has to be
    // read back before this call.
    Fresh();
    EXPECT_TRUE(Action("MenuSpeed1000")->isChecked());
}

TEST_F(DebuggerTest, UnreadableSpeedSettingsFallBackToFullSpeed)
{
    // Text that is no number, numbers that are not accepted as a speed, and a missing value all
    // give 0, which is full speed. A number stored as text, such as "50", is accepted.
    for (const QVariant& v :
         {QVariant("fast"), QVariant(3), QVariant(-1), QVariant(), QVariant("")})
        EXPECT_EQ(TRunLoop::SpeedFromSetting(v), 0) << v.toString().toStdString();
    EXPECT_EQ(TRunLoop::SpeedFromSetting(QVariant("50")), 50);
}

TEST_F(DebuggerTest, ASlowRunNarratesEachInstructionAndBreakStopsIt)
{
    Poke(Counter);
    win->SetRunSpeed(1000);
    int pcSeen = -1;
    QString narration;
    // Checks whether five instructions have run and otherwise queues itself again. It captures
    // itself by reference, which works because the click on Run below does not return until the
    // run has ended, so the variable is still alive.
    std::function<void()> wait = [&] {
        if (win->Session().History().Instructions() < 5) {
            Soon(wait);
            return;
        }
        pcSeen = PC();
        narration = win->NarrationText();
        Click(Button("BreakButton"));
    };
    // Has to be queued before the click on Run, since the click keeps control until the run is
    // over.
    Soon(wait);
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Ready");
    // PC was read just before Break was clicked, so equal values mean that no further instruction
    // ran after it.
    EXPECT_EQ(PC(), pcSeen);
    EXPECT_FALSE(narration.isEmpty());
    EXPECT_EQ(Disasm()->ItemIndex(), PC() / 2);
}

TEST_F(DebuggerTest, StepTellsWhatTheInstructionDid)
{
    Poke({0x2F, 0x41, 0x21, 0x07});
    win->SetDebugBarVisible(true);
    QTest::keyClick(win.get(), Qt::Key_F8);
    EXPECT_EQ(win->NarrationText(), "RF := 41 ('A' written to the output)");
    EXPECT_EQ(win->StatusText(), "Ready"); // the status texts stay as they were
    QTest::keyClick(win.get(), Qt::Key_F8);
    EXPECT_EQ(win->NarrationText(), "R1 := 07");
}

TEST_F(DebuggerTest, TheWindowIsAsBeforeUntilTheDebuggerIsUsed)
{
    // Opening the bar makes the window taller, and closing it must give back exactly this size.
    const QSize size = win->size();
    EXPECT_FALSE(win->findChild<QToolBar*>("DebugBar")->isVisible());
    Action("MenuDebugBar")->trigger();
    EXPECT_TRUE(win->findChild<QToolBar*>("DebugBar")->isVisible());
    EXPECT_GT(win->size().height(), size.height());
    Action("MenuDebugBar")->trigger();
    EXPECT_EQ(win->size(), size);
}

const QStringList Source = {
    "        load  R1,1",       // 0: 00
    "Loop:   addi  R2,R2,R1",   // 1: 02
    "        jmpEQ R2=R0,Done", // 2: 04
    "        jmp   Loop",       // 3: 06
    "Done:   halt",             // 4: 08
};

TEST_F(DebuggerTest, TheSourceLineFollowsPCThroughAJumpAndClearsOnEdit)
{
    // With R0 = 2 the loop runs twice. R2 is 1 at the first jmpEQ, so the jmp follows and the
    // lines are 1, 2, 3; then R2 is 2 and the jump goes to Done, giving 1, 2, 4.
    Regs()->SetContents(0, 2);
    TAssemblerEditor* editor = Assemble(Source);
    TSourceDebug& debug = editor->SourceDebug();
    ASSERT_TRUE(debug.Mapped());
    EXPECT_EQ(debug.CurrentLine(), 0);
    for (int expected : {1, 2, 3, 1, 2, 4}) {
        win->StepSimulator();
        EXPECT_EQ(debug.CurrentLine(), expected) << "PC " << PC();
    }
    editor->Editor()->appendPlainText("; a comment");
    EXPECT_FALSE(debug.Mapped());
    EXPECT_EQ(debug.CurrentLine(), -1);
    // Stepping on after the edit must not revive the map: the text may no longer match the bytes
    // in memory, so no line is shown.
    win->StepSimulator();
    EXPECT_EQ(debug.CurrentLine(), -1);
}

TEST_F(DebuggerTest, MemoryChangedElsewhereEndsTheSourceMap)
{
    TAssemblerEditor* editor = Assemble(Source);
    ASSERT_TRUE(editor->SourceDebug().Mapped());
    win->StepSimulator(); // the program's own work keeps it
    EXPECT_TRUE(editor->SourceDebug().Mapped());
    // A cell changed from outside ends the map even though 0x30 lies beyond the five assembled
    // instructions, which end at 09.
    Memory()->SetContents(0x30, 1);
    EXPECT_FALSE(editor->SourceDebug().Mapped());
}

TEST_F(DebuggerTest, GutterBreakpointsFollowTheirLineAndStopTheRun)
{
    Click(Button("AssemblerButton"));
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    editor->LoadSourceLines(Source);
    editor->show();
    // The gutter is clicked at a pixel position below, so the editor has to be on screen and laid
    // out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    TSourceDebug& debug = editor->SourceDebug();
    editor->findChild<QAction*>("MenuLineNumbers")->trigger();
    ASSERT_TRUE(debug.GutterVisible());
    int y = 0;
    while (y < 400 && debug.LineAt(y) != 2)
        ++y;
    ASSERT_EQ(debug.LineAt(y), 2);
    QTest::mouseClick(debug.Gutter(), Qt::LeftButton, {}, QPoint(5, y));
    EXPECT_EQ(debug.BreakpointLines(), std::vector<int>{2});

    // A line inserted above moves it down with its line.
    QTextCursor c(editor->Editor()->document());
    c.insertText("; counts to R0\n");
    EXPECT_EQ(debug.BreakpointLines(), std::vector<int>{3});

    Regs()->SetContents(0, 3);
    // The breakpoint was set on a source line before anything was assembled. Assembling gives the
    // line an address and hands the breakpoint to the session.
    editor->AssembleButtonClick();
    EXPECT_TRUE(win->Session().Breakpoint(0x04)); // the jmpEQ of line 3
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Breakpoint at 04");
    EXPECT_EQ(debug.CurrentLine(), 3);

    // F5 in the editor toggles the caret's line.
    editor->Editor()->setTextCursor(
        QTextCursor(editor->Editor()->document()->findBlockByNumber(3)));
    editor->MenuToggleBreakpointClick();
    EXPECT_TRUE(debug.BreakpointLines().empty());
    EXPECT_FALSE(win->Session().Breakpoint(0x04));
}

} // namespace

namespace {

// The highlighted line of an editor, as drawn (-1 for none).
int HighlightedLine(TAssemblerEditor* editor)
{
    // Reads the highlight the editor really holds rather than what the source map reports, so the
    // test can tell whether the two agree.
    const auto selections = editor->Editor()->extraSelections();
    return selections.isEmpty() ? -1 : selections.first().cursor.blockNumber();
}

TEST_F(DebuggerTest, AssemblingAgainHighlightsTheLineOfTheNewPC)
{
    // Assembling puts PC back to 0 in both cases. In one the editor already highlights another
    // line from stepping; in the other the program ran before the editor was opened.
    for (bool runFirst : {false, true}) {
        SCOPED_TRACE(runFirst ? "after a Run on zeros" : "after three Steps");
        Fresh();
        if (runFirst)
            Click(Button("RunButton"));
        win->MenuHelloWorldExampleClick();
        auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
        if (!runFirst) {
            editor->AssembleButtonClick();
            for (int i = 0; i < 3; ++i)
                win->StepSimulator();
            ASSERT_EQ(PC(), 6);
            ASSERT_GE(HighlightedLine(editor), 0);
        }
        editor->AssembleButtonClick();
        ASSERT_EQ(PC(), 0);
        const int line = editor->SourceDebug().CurrentLine();
        EXPECT_GE(line, 0);
        // If the line does not belong to address 0, it is compared with -2, which cannot match a
        // line that is at least 0. The failure message then shows the line itself.
        EXPECT_EQ(line, editor->SourceDebug().AddressOfLine(line) == 0 ? line : -2);
        EXPECT_EQ(HighlightedLine(editor), line);
        editor->SetFileModified(false);
        // Each turn opens its own editor, so this one is removed before Fresh replaces the window.
        delete editor;
    }
}

} // namespace

namespace {

TEST_F(DebuggerTest, TheDebugBarTellsTheLastInstructionThatRanOrNothing)
{
    win->MenuHelloWorldExampleClick();
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    editor->AssembleButtonClick();
    win->SetDebugBarVisible(true);
    EXPECT_EQ(win->NarrationText(), "");
    // The second Run starts at 08 and comes round to it again, so both stops must tell the load at
    // 06 and not the instruction the run is about to execute.
    win->Session().SetBreakpoint(0x08, true);
    // Each stop at 08 follows the load of 06.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Click(Button("RunButton"));
        ASSERT_EQ(win->StatusText(), "Breakpoint at 08");
        // LastRan is dereferenced, so this holds only after an instruction has run. Building the
        // expected text from the session's own record ties the bar to that record and the current
        // registers.
        EXPECT_EQ(win->NarrationText().toStdString(),
                  Narrate(*win->Session().LastRan(), win->Session().RegisterStore()));
        EXPECT_TRUE(win->NarrationText().startsWith("RF := "))
            << win->NarrationText().toStdString();
    }
    win->StepSimulator();
    EXPECT_TRUE(win->NarrationText().startsWith("R1 := R1 + R2"));
    // Nothing has run since these.
    struct TCase {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<TCase> cases = {
        {"a typed cell", [&] { Type(Regs(), "05"); }},
        {"assembling", [&] { editor->AssembleButtonClick(); }},
        {"Clear",
         [&] {
             // ClearSimulator waits in a modal dialog, so the click on OK has to be queued before
             // the call.
             Soon([] {
                 QApplication::activeModalWidget()->findChild<QPushButton*>("OkButton")->click();
             });
             win->ClearSimulator();
         }},
        {"Open",
         [&] {
             const QString file = File("p.prg");
             ASSERT_TRUE(win->SaveMemoryFile(file));
             win->LoadMemoryFile(file);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A step before each case puts a text in the bar. Without it an empty bar afterwards would
        // prove nothing.
        win->StepSimulator();
        ASSERT_FALSE(win->NarrationText().isEmpty());
        Regs()->setFocus();
        c.act();
        EXPECT_EQ(win->NarrationText(), "");
    }
    // A run broken off tells its last instruction.
    Memory()->SetContents(0, 0xB0);
    // B0 00 at address 00 is a jump to itself, so the run has no end of its own and the queued
    // click on Break is what stops it.
    Memory()->SetContents(1, 0x00);
    win->ZeroPCClick();
    Soon([&] { Click(Button("BreakButton")); });
    Click(Button("RunButton"));
    EXPECT_EQ(win->NarrationText(), "jump to 00");
    editor->SetFileModified(false);
}

TEST_F(DebuggerTest, ToggleBreakpointOpensTheDebugBar)
{
    ASSERT_FALSE(win->DebugBarVisible());
    Disasm()->setFocus();
    QTest::keyClick(win.get(), Qt::Key_F5);
    EXPECT_TRUE(win->Session().Breakpoint(0));
    EXPECT_TRUE(win->DebugBarVisible());
}

TEST_F(DebuggerTest, RunBackKeepsTheWindowLiveAndBreakStopsIt)
{
    // 00 load R1,1  02 addi R2,R2,R1  04 jmpEQ R2=R0,08  06 jmp 02
    // 08 addi R3,R3,R1  0A jmpEQ R3=R0,0E  0C jmp 02  0E halt: about 200,000
    // instructions, so Run Back takes several slices.
    Poke({0x21, 0x01, 0x52, 0x21, 0xB2, 0x08, 0xB0, 0x02, 0x53, 0x31, 0xB3, 0x0E, 0xB0, 0x02, 0xC0,
          0x00});
    // The inner loop takes 256 turns of three instructions, less the last jmp: 767. With the three
    // of the outer loop that makes 770 for each of 256 outer turns, or about 197,000 in all.
    Click(Button("RunButton"));
    ASSERT_EQ(win->StatusText(), "Halted");
    const std::size_t recorded = win->Session().History().Instructions();
    ASSERT_GT(recorded, 150'000u);
    // The starting values are the opposite of what is expected, so the checks below also fail if
    // the queued callback does not run at all.
    bool running = false, breakOffered = false, runOffered = true;
    std::size_t left = 0;
    Soon([&] {
        running = win->Running();
        breakOffered = Button("BreakButton")->isEnabled();
        runOffered = Button("RunButton")->isEnabled();
        Click(Button("BreakButton"));
        // Read right after the click on Break. The same count after the run has ended shows that
        // no further instruction was undone.
        left = win->Session().History().Instructions();
    });
    win->RunBackSimulator();
    // RunBackSimulator may return while slices are still to come, so the results can be checked
    // only after this wait.
    WaitForRunEnd();
    EXPECT_TRUE(running);
    EXPECT_TRUE(breakOffered);
    EXPECT_FALSE(runOffered);
    EXPECT_GT(left, 0u);
    EXPECT_LT(left, recorded);
    EXPECT_EQ(win->Session().History().Instructions(), left);
    EXPECT_EQ(win->StatusText(), "Ready");
    // The text gives the number of instructions undone, which is what was recorded less what is
    // left in the history.
    EXPECT_TRUE(win->NarrationText().startsWith(
        QStringLiteral("Stepped back %1 instructions to ").arg(recorded - left)));
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    // Once more to the start: the grids show it.
    win->RunBackSimulator();
    WaitForRunEnd();
    EXPECT_EQ(PC(), 0);
    EXPECT_EQ(Regs()->GetContents(1), 0);
    EXPECT_FALSE(win->Session().CanStepBack());
    EXPECT_FALSE(win->MemoryModified());
}

} // namespace

namespace {

TEST_F(DebuggerTest, BreakpointsSetInTheListOrTheGridShowInTheMappedSource)
{
    TAssemblerEditor* editor = Assemble(Source);
    TSourceDebug& debug = editor->SourceDebug();
    ASSERT_TRUE(debug.Mapped());
    // The jmpEQ of line 2 at 04 from the list, the jmp of line 3 at 06 from the grid.
    Disasm()->SetItemIndex(2);
    Disasm()->setFocus();
    win->ToggleBreakpointClick();
    EXPECT_EQ(debug.BreakpointLines(), std::vector<int>{2});
    Memory()->setFocus();
    Memory()->SetCol(6);
    Memory()->SetRow(0);
    win->ToggleBreakpointClick();
    EXPECT_EQ(debug.BreakpointLines(), (std::vector<int>{2, 3}));
    win->ClearBreakpointsClick();
    EXPECT_TRUE(debug.BreakpointLines().empty());
    // Not once the source is edited: then the lines are no longer the code.
    editor->Editor()->appendPlainText("; a comment");
    // The session accepts the breakpoint, but with the map gone there is no line it could belong
    // to, so the source shows none.
    win->Session().SetBreakpoint(0x04, true);
    EXPECT_TRUE(debug.BreakpointLines().empty());
    editor->SetFileModified(false);
}

} // namespace
