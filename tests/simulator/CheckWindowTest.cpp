// File > Check Program... and the editor's Assemble and Check, driven as a
// user drives them.
#include "MainWinFixture.h"

#include "controls/HelpIds.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTableWidget>
#include <QTreeWidget>

#include "checks/CheckTestSupport.h"
#include "controls/AppHelp.h"
#include "editor/AsmEdit.h"
#include "editor/SourceDebug.h"
#include "help/HelpTopics.h"
#include "help/WhatsThis.h"
#include "simulator/CheckWindow.h"
#include "simulator/Startup.h"

namespace {

// Shared steps for the tests: LoadProgram fills the simulator, WriteChecks makes the check file,
// and CheckWith picks that file through the menu and waits in Report. The helpers return pointers
// that belong to the main window, so a pointer is dead once its report is closed and deleted.
class CheckWindowTest : public MainWinTest {
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        // The chosen check file is kept in the settings, so without this a path stored by one test
        // would still be there for the next.
        Startup::OpenSettingsKey()->remove(QString::fromLatin1(CheckFileSetting));
    }
    // Writes all 256 cells, so no code from an earlier program survives. Registers and PC stay as
    // they were.
    void LoadProgram(const char* source)
    {
        const TProgramImage image = AssembleImage(source);
        for (int a = 0; a < 256; ++a)
            Memory()->SetContents(a, image[static_cast<size_t>(a)]);
        // From here on MemoryModified() tells of changes made after the load, not of the load
        // itself.
        win->SetMemoryModified(false);
    }
    // Returns the path for the file dialog to hand back. The QFile goes out of scope on return,
    // which flushes and closes it before the check opens it.
    QString WriteChecks(const char* name, const char* text)
    {
        QFile f(File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    // The file name has to be queued before the action is triggered, because the action asks for
    // it while it runs. Returns null if no report window came up.
    TCheckWindow* CheckWith(const QString& checks)
    {
        Dialogs::QueueFileName(checks);
        Action("MenuCheckProgram")->trigger();
        return Report();
    }
    // The report window, once its cases (run on a worker thread) are all in.
    TCheckWindow* Report() const
    {
        // No window is a valid answer here: the loop is skipped and null is returned without a
        // failure, so tests can expect null after a refused file or a cancelled choice.
        TCheckWindow* report = win->findChild<TCheckWindow*>("CheckWindow");
        QDeadlineTimer deadline(20000);
        // Events are pumped by hand because the test itself holds the main thread; a plain wait
        // would keep the worker's results from reaching the window. After 20 seconds the loop
        // gives up and the expectation below fails, so a stuck check can't hang the run.
        while (report && !report->Finished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(!report || report->Finished());
        return report;
    }
    template <class T> T* In(TCheckWindow* w, const char* name) const
    {
        T* child = w->findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, since ASSERT works only in functions that return void. The
        // name in the message tells which child was missing.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Memory, then registers, then PC, in one fixed order, so two snapshots can be compared with a
    // single ==. Taken before and after a check, they show that the cases didn't run on the
    // window's own machine.
    std::vector<int> State() const
    {
        std::vector<int> all = Memory()->Values();
        for (int v : Regs()->Values())
            all.push_back(v);
        all.push_back(PC());
        return all;
    }
};

TEST_F(CheckWindowTest, CheckProgramStandsAboveExitInTheFileMenu)
{
    QMenu* file = win->findChild<QMenu*>("FileMenu");
    ASSERT_NE(file, nullptr);
    QStringList items;
    // A separator has no text of its own, so it is written as "-" to make its place part of the
    // comparison.
    for (QAction* a : file->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"&Open...", "&Save", "Save &As...", "-", "&Check Program...", "-",
                                  "E&xit"}));
}

TEST_F(CheckWindowTest, ACorrectProgramPassesEveryCaseAndTheWindowIsUntouched)
{
    LoadProgram(SumCorrect);
    // Non-zero contents, so a check that cleared the simulator would show up against the snapshot
    // below.
    Regs()->SetContents(5, 0x55);
    Sys()->SetContents(0, 0x10);
    const std::vector<int> before = State();
    const QString output = Output();
    const QString checks = WriteChecks("sum.toml", SumChecks);

    TCheckWindow* report = CheckWith(checks);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->windowTitle(),
              "Check Program - Print the sum of R1 and R2 as two hex digits");
    // Only the end is compared, which leaves the start of the summary free to change. Points and
    // cases differ because a case can weigh more than one point: case 1 alone gives 2 of the 8.
    EXPECT_TRUE(
        In<QLabel>(report, "CheckSummary")->text().endsWith(": 8/8 points, 5 of 5 cases passed"));
    auto* cases = In<QTreeWidget>(report, "CheckCases");
    ASSERT_EQ(cases->topLevelItemCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cases->topLevelItem(i)->text(0), "pass");
    EXPECT_EQ(cases->topLevelItem(1)->text(1), "digits above 9 [1]");
    EXPECT_EQ(cases->topLevelItem(1)->text(2), "2/2");

    EXPECT_EQ(State(), before);
    EXPECT_EQ(Output(), output);
    EXPECT_FALSE(win->MemoryModified());
    // The path is remembered after a successful choice and offered again in the next file dialog.
    EXPECT_EQ(Startup::OpenSettingsKey()->value(QString::fromLatin1(CheckFileSetting)).toString(),
              checks);
}

TEST_F(CheckWindowTest, ACasesDescriptionIsItsNamesToolTip)
{
    LoadProgram("halt\n");
    TCheckWindow* report = CheckWith(WriteChecks(
        "d.toml",
        "[[case]]\nname = \"a\"\ndescription = \"Stops at once\"\n[[case]]\nname = \"b\"\n"));
    ASSERT_NE(report, nullptr);
    auto* cases = In<QTreeWidget>(report, "CheckCases");
    ASSERT_EQ(cases->topLevelItemCount(), 2);
    EXPECT_EQ(cases->topLevelItem(0)->toolTip(1), "Stops at once");
    EXPECT_EQ(cases->topLevelItem(1)->toolTip(1), "");
}

TEST_F(CheckWindowTest, AFailedCaseShowsExpectedBesideActualWithTheDifferencesMarked)
{
    LoadProgram(SumWrong);
    TCheckWindow* report = CheckWith(WriteChecks("sum.toml", SumChecks));
    ASSERT_NE(report, nullptr);
    // The first failed case is shown first.
    EXPECT_EQ(report->CurrentCase(), 1);
    EXPECT_EQ(In<QTreeWidget>(report, "CheckCases")->topLevelItem(1)->text(0), "FAIL");
    // The label belongs to the selected case, here case 1, which the report chose by itself
    // because case 0 passed.
    EXPECT_EQ(In<QLabel>(report, "CheckStopped")->text(), "Run: halted after 12 steps");
    auto* table = In<QTableWidget>(report, "CheckComparison");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "result");
    EXPECT_EQ(table->item(0, 1)->text(), "halted");
    // The not-equal sign is added to the row's label, so a difference doesn't depend on colour
    // alone.
    EXPECT_EQ(table->item(1, 0)->text(), QString::fromUtf8("output \u2260"));
    EXPECT_EQ(table->item(1, 1)->text(), "\"AC\"");
    // Column 1 is expected, column 2 actual. ":<" is what comes of adding '0' to digits above 9:
    // 0x30 + 0xA = 0x3A, ':', and 0x30 + 0xC = 0x3C, '<', where the letters A and C were wanted.
    EXPECT_EQ(table->item(1, 2)->text(), "\":<\"");
    // Compared with the matching "result" row instead of a fixed colour, so the test holds under
    // any palette.
    EXPECT_NE(table->item(1, 2)->background(), table->item(0, 2)->background());

    // Selecting a case refills the same table widget, so the pointer taken above stays valid.
    report->SelectCase(0);
    EXPECT_EQ(table->rowCount(), 4); // result, output, R1, R2
    for (int r = 0; r < 4; ++r)
        EXPECT_FALSE(table->item(r, 0)->text().contains(QChar(0x2260)));
}

TEST_F(CheckWindowTest, AnEndlessProgramIsNamedSo)
{
    LoadProgram(SumEndless);
    TCheckWindow* report = CheckWith(WriteChecks("sum.toml", SumChecks));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->CurrentCase(), 0);
    // The loop is recognised by a machine state that comes back: the state at step 2 is met again
    // at step 4, so nothing new can follow and the step limit needn't be reached.
    EXPECT_TRUE(In<QLabel>(report, "CheckStopped")
                    ->text()
                    .startsWith("Run: endless loop: the state at step 2 repeats every 2 steps"));
}

// Counts through R1-R4 (four billion steps) and never repeats a state.
const char Counter[] = R"(        load R5,1
next:   addi R1,R1,R5
        jmpEQ R1=R0,c2
        jmpEQ R0=R0,next
c2:     addi R2,R2,R5
        jmpEQ R2=R0,c3
        jmpEQ R0=R0,next
c3:     addi R3,R3,R5
        jmpEQ R3=R0,c4
        jmpEQ R0=R0,next
c4:     addi R4,R4,R5
        jmpEQ R0=R0,next
)";

TEST_F(CheckWindowTest, ALongCheckRunsBesideTheWindowAndCancelStopsIt)
{
    // Counter suits this test because its states don't repeat: loop detection can't end it early,
    // and the very long case goes on until its limit or a cancel.
    LoadProgram(Counter);
    const std::vector<int> before = State();
    // "quick" stops at its limit of 10 steps and passes, as "any" accepts that result. "after"
    // must never start. The limit of 4000000000 is above 2147483647, so it doesn't fit a signed
    // 32-bit int.
    Dialogs::QueueFileName(WriteChecks("long.toml", R"([[case]]
name = "quick"
step_limit = 10
expect = { result = "any" }
[[case]]
name = "very long"
step_limit = 4000000000
[[case]]
name = "after"
)"));
    // Triggered directly, because CheckWith would wait for the whole check to finish.
    Action("MenuCheckProgram")->trigger();
    auto* report = win->findChild<TCheckWindow*>("CheckWindow");
    ASSERT_NE(report, nullptr);
    // The window answers while the long case runs: the first case shows up.
    QDeadlineTimer deadline(20000);
    while (report->Outcome().cases.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(report->Outcome().cases.size(), 1u);
    EXPECT_FALSE(report->Finished());
    EXPECT_TRUE(In<QProgressBar>(report, "CheckProgress")->isVisible());
    // The number shown is the case now running, one more than the cases already in.
    EXPECT_TRUE(In<QLabel>(report, "CheckSummary")->text().endsWith("checking case 2 of 3..."));

    QTest::mouseClick(In<QPushButton>(report, "CheckCancelButton"), Qt::LeftButton);
    // No events are pumped between the click and this line, so Cancel has to bring the report to
    // its finished state within the click itself.
    EXPECT_TRUE(report->Finished());
    EXPECT_TRUE(report->Cancelled());
    EXPECT_FALSE(In<QPushButton>(report, "CheckCancelButton")->isVisible());
    // The totals still count the cases that didn't run: three cases of one point give 1/3, not
    // 1/1. The case that was cut short gets no row in the list.
    EXPECT_TRUE(In<QLabel>(report, "CheckSummary")
                    ->text()
                    .endsWith(": 1/3 points, 1 of 3 cases passed (cancelled after 1 of 3 cases)"));
    EXPECT_EQ(In<QTreeWidget>(report, "CheckCases")->topLevelItemCount(), 1);
    EXPECT_EQ(State(), before);
}

TEST_F(CheckWindowTest, ClosingTheWindowDuringACheckStopsIt)
{
    LoadProgram(Counter);
    Dialogs::QueueFileName(WriteChecks("long.toml", "[[case]]\nname = \"very long\"\n"
                                                    "step_limit = 4000000000\n"));
    Action("MenuCheckProgram")->trigger();
    auto* report = win->findChild<TCheckWindow*>("CheckWindow");
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->Finished());
    report->close();
    // Deferred deletions are normally carried out by a running event loop, and a test body has
    // none, so they are delivered by hand. After this the report pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(win->findChild<TCheckWindow*>("CheckWindow"), nullptr);
}

TEST_F(CheckWindowTest, LoadSetUpPutsTheCaseIntoTheSimulator)
{
    LoadProgram(SumWrong);
    TCheckWindow* report = CheckWith(WriteChecks("sum.toml", SumChecks));
    ASSERT_NE(report, nullptr);
    // The student changes memory meanwhile; the case's program comes back.
    Memory()->SetContents(0, 0xC0);
    // Case 2 doesn't set R9, so finding 0 there later shows that loading a set-up resets the other
    // registers as well as writing the named ones.
    Regs()->SetContents(9, 0x99);
    Sys()->SetContents(0, 0x20);
    Regs()->SetContents(15, 'x'); // and the output shows an earlier run's text
    report->SelectCase(2);        // R1 = FF, R2 = 01
    QTest::mouseClick(In<QPushButton>(report, "LoadSetupButton"), Qt::LeftButton);
    EXPECT_EQ(Regs()->Values()[1], 0xFF);
    EXPECT_EQ(Regs()->Values()[2], 0x01);
    EXPECT_EQ(Regs()->Values()[9], 0);
    EXPECT_EQ(PC(), 0);
    // The cell overwritten with 0xC0 is back, so the program comes from the check and not from the
    // current memory.
    EXPECT_EQ(Memory()->Values(), AssembleImage(SumWrong));
    EXPECT_EQ(Output(), "");
    // Stepping through it shows what the case saw.
    Click(Button("RunButton"));
    // FF + 01 = 0x100, which leaves 00 in eight bits. Both digits are below 10, so even SumWrong
    // prints them correctly.
    EXPECT_EQ(Output().right(2), "00");
}

TEST_F(CheckWindowTest, AMalformedCheckFileIsShownAndNothingRuns)
{
    const QString checks =
        WriteChecks("bad.toml", "[[case]]\nname = \"a\"\n[case.setup]\nR10 = 1\n");
    // The answer is queued in advance because the message box appears while the action is still
    // running.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    EXPECT_EQ(CheckWith(checks), nullptr);
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(Dialogs::Shown()[0].title, "Check Program");
    // The position is line and column, both from 1: "R10 = 1" is the fourth line of the text
    // above. Register names are hexadecimal, so RF is the last one.
    EXPECT_EQ(Dialogs::Shown()[0].text,
              checks + ":4:1: error: register R10 is out of range (R0-RF)");
}

TEST_F(CheckWindowTest, CancelledChoiceDoesNothingAndTheLastFileIsOfferedAgain)
{
    // A null file name stands for the user cancelling the dialog.
    Dialogs::QueueFileName(QString());
    Action("MenuCheckProgram")->trigger();
    EXPECT_EQ(Report(), nullptr);

    const QString checks = WriteChecks("sum.toml", SumChecks);
    ASSERT_NE(CheckWith(checks), nullptr);
    Report()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cancelled again, since this third dialog is opened just to see what it offers.
    Dialogs::QueueFileName(QString());
    Action("MenuCheckProgram")->trigger();
    const QList<Dialogs::FileDialogSpec> specs = Dialogs::FileDialogsShown();
    ASSERT_EQ(specs.size(), 3);
    EXPECT_EQ(specs[2].title, "Choose Check File");
    EXPECT_EQ(specs[2].fileName, "sum.toml");
    // Compared as QDir, so differences in how the path is written don't matter.
    EXPECT_EQ(QDir(specs[2].initialDir), QDir(tmp.path()));
}

TEST_F(CheckWindowTest, TheEditorAssemblesAndChecks)
{
    Click(Button("AssemblerButton"));
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    ASSERT_NE(editor, nullptr);
    QAction* item = editor->findChild<QAction*>("MenuAssembleAndCheck");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Assemble and Chec&k...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    editor->findChild<QPlainTextEdit*>()->setPlainText(QString::fromLatin1(SumCorrect));
    Dialogs::QueueFileName(WriteChecks("sum.toml", SumChecks));
    item->trigger();
    TCheckWindow* report = Report();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(
        In<QLabel>(report, "CheckSummary")->text().endsWith(": 8/8 points, 5 of 5 cases passed"));
    // Assembling puts the program into the simulator's memory, and the check leaves it there.
    EXPECT_EQ(Memory()->Values(), AssembleImage(SumCorrect));

    // Assembly errors: the errors are listed and nothing is checked.
    report->close();
    // The old report has to be gone, or Report() below would find it and the null result would
    // prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editor->findChild<QPlainTextEdit*>()->setPlainText("addi R1\n");
    // No file name is queued this time: assembly has to fail before the check file is asked for.
    item->trigger();
    EXPECT_EQ(Report(), nullptr);
}

TEST_F(CheckWindowTest, WhatsThisOnTheReportOpensTheCheckTopic)
{
    LoadProgram(SumWrong);
    TCheckWindow* report = CheckWith(WriteChecks("sum.toml", SumChecks));
    ASSERT_NE(report, nullptr);
    // The lookup by screen position below needs the window to be really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    for (const char* name : {"CheckCases", "CheckComparison", "LoadSetupButton"}) {
        SCOPED_TRACE(name);
        auto* w = In<QWidget>(report, name);
        EXPECT_EQ(HelpContextOf(w), HelpId::CheckProgram);
        // The centre of the tree or table lies on its inner viewport, so the topic must also be
        // found from a child widget.
        EXPECT_EQ(HelpContextAt(w->mapToGlobal(w->rect().center())), HelpId::CheckProgram);
    }
    EXPECT_EQ(HelpContextOf(Action("MenuCheckProgram")), HelpId::CheckProgram);
    EXPECT_TRUE(HasHelpTopic(HelpId::CheckProgram));
}

TEST_F(CheckWindowTest, FOneShiftFOneAndTheQuestionButtonGiveTheReportsHelp)
{
    QList<int> asked;
    SetAppHelpHandler([&](int, int data) {
        asked << data;
        return true;
    });
    LoadProgram(SumWrong);
    TCheckWindow* report = CheckWith(WriteChecks("sum.toml", SumChecks));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    // Key presses and focus need an active window.
    QApplication::setActiveWindow(report);
    auto* cases = In<QTreeWidget>(report, "CheckCases");
    cases->setFocus();
    QTest::keyClick(cases, Qt::Key_F1);
    EXPECT_EQ(asked, QList<int>({HelpId::CheckProgram}));

    // Shift+F1, then a click on a control: that control's help.
    QTest::keyClick(cases, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(WhatsThisModeActive());
    auto* table = In<QTableWidget>(report, "CheckComparison");
    // Item views take mouse events through their viewport, so the click goes there. One click ends
    // the mode.
    QTest::mouseClick(table->viewport(), Qt::LeftButton);
    EXPECT_FALSE(WhatsThisModeActive());
    EXPECT_EQ(asked.size(), 2);

    auto* help = In<QPushButton>(report, "CheckHelpButton");
    EXPECT_EQ(help->text(), "?");
    Click(help);
    EXPECT_TRUE(WhatsThisModeActive());
    QTest::mouseClick(In<QPushButton>(report, "LoadSetupButton"), Qt::LeftButton);
    EXPECT_FALSE(WhatsThisModeActive());
    EXPECT_EQ(asked,
              QList<int>({HelpId::CheckProgram, HelpId::CheckProgram, HelpId::CheckProgram}));
    EXPECT_EQ(Memory()->Values(), AssembleImage(SumWrong)) << "the help click loaded nothing";
    // The handler holds a reference to the local list, so it must be removed before the test
    // returns.
    SetAppHelpHandler(nullptr);
}

TEST_F(CheckWindowTest, ANewCheckReusesTheOneReportWindow)
{
    LoadProgram(SumWrong);
    const QString checks = WriteChecks("sum.toml", SumChecks);
    TCheckWindow* first = CheckWith(checks);
    ASSERT_NE(first, nullptr);
    // Moved away from where it opened, so equal geometry later means the place was kept and not
    // just chosen again.
    first->move(first->pos() + QPoint(30, 20));
    const QRect place = first->geometry();
    LoadProgram(SumCorrect);
    TCheckWindow* second = CheckWith(checks);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(win->findChildren<TCheckWindow*>().size(), 1);
    EXPECT_EQ(second->geometry(), place);
    EXPECT_TRUE(
        In<QLabel>(second, "CheckSummary")->text().endsWith(": 8/8 points, 5 of 5 cases passed"));
}

TEST_F(CheckWindowTest, LoadSetUpKeepsTheSourceLineAndTheListOnPC)
{
    Click(Button("AssemblerButton"));
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    editor->LoadSourceLines(QString::fromLatin1(SumWrong).split(QLatin1Char('\n')));
    editor->AssembleButtonClick();
    TSourceDebug& debug = editor->SourceDebug();
    ASSERT_TRUE(debug.Mapped());
    win->StepSimulator();
    win->StepSimulator();
    ASSERT_EQ(debug.CurrentLine(), 2);
    // A case that also sets a data cell far from the code.
    TCheckWindow* report = CheckWith(WriteChecks("data.toml", R"(title = "data"
[[case]]
name = "with data"
setup = { R1 = 0x01, R2 = 0x02, "80" = 0x41 }
expect = { result = "halted" }
)"));
    ASSERT_NE(report, nullptr);
    report->SelectCase(0);
    QTest::mouseClick(In<QPushButton>(report, "LoadSetupButton"), Qt::LeftButton);
    EXPECT_EQ(PC(), 0);
    // The quoted key "80" in the set-up is a hexadecimal address, so the value lands in cell 0x80,
    // or 128.
    EXPECT_EQ(Memory()->GetContents(0x80), 0x41);
    // Loading the set-up writes to memory, yet the link between source lines and addresses must
    // survive, since the code itself is the same.
    EXPECT_TRUE(debug.Mapped());
    EXPECT_EQ(debug.CurrentLine(), 0);
    EXPECT_EQ(Disasm()->ItemIndex(), 0);
    EXPECT_EQ(Disasm()->TopIndex(), 0);
    // One more step shows that the source line still follows PC after the load, and wasn't merely
    // reset to 0.
    win->StepSimulator();
    EXPECT_EQ(debug.CurrentLine(), 1);
    report->close();
    editor->SetFileModified(false);
    delete editor;
}

TEST_F(CheckWindowTest, PatternsThatCrashOrStallOtherEnginesLeaveTheProgramAndTheEditorText)
{
    Click(Button("AssemblerButton"));
    auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    ASSERT_NE(editor, nullptr);
    auto* text = editor->findChild<QPlainTextEdit*>();
    text->setPlainText(QString::fromLatin1(LongPrinter));
    // Set explicitly, so the last expectation can show that neither assembling nor checking marks
    // the text as saved.
    text->document()->setModified(true); // unsaved
    Dialogs::QueueFileName(WriteChecks("hostile.toml", HostilePatternChecks));
    editor->findChild<QAction*>("MenuAssembleAndCheck")->trigger();
    TCheckWindow* report = Report();
    ASSERT_NE(report, nullptr);
    // One of the three cases is meant to fail; what counts is that the check still finishes and
    // reports all three. The full summary is printed if the counts differ.
    EXPECT_TRUE(
        In<QLabel>(report, "CheckSummary")->text().endsWith(": 2/3 points, 2 of 3 cases passed"))
        << In<QLabel>(report, "CheckSummary")->text().toStdString();
    EXPECT_EQ(text->toPlainText(), QString::fromLatin1(LongPrinter));
    EXPECT_TRUE(text->document()->isModified());
}

} // namespace
