// The assemble command and the error box: errors listed and stepped through,
// a correct program written into the main window's memory.
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "EditorFixture.h"
#include "machine/Machine.h"

namespace {

// Drives the assembler editor by button, key and direct call, then checks what reaches the user
// and the fake host. Tests load source lines, assemble them, and read the outcome from the error
// list, the caret and the host's records of writes and calls. Errors put the caret on the first
// one and leave the host alone; a correct program goes through to memory.
const QStringList ThreeErrors = {
    QStringLiteral("halt 5"),    // extra characters, column 5
    QStringLiteral("  R1"),      // no label or mnemonic, column 2
    QStringLiteral("ror RC,16"), // out of range, at the end of "16"
};

// With no org line the code starts at address 0 and the text follows the halt. RF is loaded before
// it is compared with R0, so the closing 0 is output too.
const QStringList HelloWorld = {
    "         load    R1,Text     ;the start of the string",
    "         load    R2,1        ;increase step",
    "         load    R0,0        ;string-terminator",
    "NextChar:load    RF,[R1]     ;get character and print it on screen",
    "         addi    R1,R1,R2    ;increase address",
    "         jmpEQ   RF=R0,Ready ;when string-terminator, then ready",
    "         jmp     NextChar    ;next character",
    "Ready:   halt",
    "",
    "Text:    db      10",
    "         db      \"Hello world !!\",10",
    "         db      \"    from the\",10",
    "         db      \"  Quorbel\",10",
    "         db      0           ;string-terminator",
};

class AssembleTest : public EditorTest {
protected:
    QListWidget* Box() const { return Find<QListWidget>("ErrorBox"); }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < Box()->count(); ++i)
            items << Box()->item(i)->text();
        return items;
    }
    int Selected() const { return Box()->currentRow(); }
    bool ErrorsMenuEnabled() const { return Find<QMenu>("ErrorsMenu")->menuAction()->isEnabled(); }
    // The fill itself goes through the counting callback, so the counters are cleared after the
    // loop. PcWrites and Modified are left alone; a test that calls this repeatedly has to reset
    // them itself.
    void FillMemory(int value)
    {
        for (int a = 0; a < 256; ++a)
            host.Memory.SetContents(a, value);
        host.MemoryWrites = 0;
        host.WritesWhileRedrawing = 0;
        host.Calls.clear();
    }
    // Item rectangles are in viewport coordinates, so the click is sent to the viewport and not to
    // the list widget.
    void ClickItem(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(Box()->viewport(), Qt::LeftButton, modifiers,
                          Box()->visualItemRect(Box()->item(row)).center());
    }
};

TEST_F(AssembleTest, ASingleErrorIsListedAndTheCaretJumpsToIt)
{
    FillMemory(0x77);
    editor->LoadSourceLines({"halt", "halt", "halt R1"});
    Find<QToolButton>("AssembleButton")->click();
    EXPECT_EQ(Items(), QStringList{"line 3: Extra characters on line. Expected: nothing"});
    ASSERT_EQ(editor->ErrorPositions().size(), 1u);
    EXPECT_EQ(editor->ErrorPositions()[0].Line, 2);
    EXPECT_EQ(editor->ErrorPositions()[0].Column, 5);
    EXPECT_EQ(Caret(), std::make_pair(2, 5));
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_TRUE(text->hasFocus());
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(ErrorsMenuEnabled());
    EXPECT_TRUE(Action("NextError")->isEnabled());
    EXPECT_FALSE(Action("PreviousError")->isEnabled());
    EXPECT_EQ(host.MemoryWrites, 0);
    EXPECT_TRUE(host.Calls.empty());

    // Next with one error does nothing.
    QTest::keyClick(text, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(AssembleTest, CtrlNAndCtrlPStepThroughTheErrors)
{
    editor->LoadSourceLines(ThreeErrors);
    QTest::keyClick(text, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(Items().size(), 3);
    EXPECT_TRUE(Items()[1].startsWith("line 2: "));

    // Each row is one key press and the state after it, building on the row before. Assembling
    // already selects error 0, so the first Ctrl+N lands on 1. The third and sixth rows press
    // beyond the ends: the selection stays at 2 or 0 and doesn't wrap round.
    const struct {
        Qt::Key key;
        int selected;
        std::pair<int, int> caret;
        bool previous, next;
    } steps[] = {
        {Qt::Key_N, 1, {1, 2}, true, true},  {Qt::Key_N, 2, {2, 9}, true, false},
        {Qt::Key_N, 2, {2, 9}, true, false}, {Qt::Key_P, 1, {1, 2}, true, true},
        {Qt::Key_P, 0, {0, 5}, false, true}, {Qt::Key_P, 0, {0, 5}, false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.selected);
        QTest::keyClick(text, s.key, Qt::ControlModifier);
        EXPECT_EQ(Selected(), s.selected);
        EXPECT_EQ(Caret(), s.caret);
        EXPECT_EQ(Action("PreviousError")->isEnabled(), s.previous);
        EXPECT_EQ(Action("NextError")->isEnabled(), s.next);
    }
}

TEST_F(AssembleTest, ClickingAnErrorGoesToIt)
{
    editor->LoadSourceLines(ThreeErrors);
    editor->AssembleButtonClick();
    ClickItem(2);
    EXPECT_EQ(Caret(), std::make_pair(2, 9));
    EXPECT_TRUE(text->hasFocus());

    // Shift held, or a click below the last item: nothing moves.
    PlaceCaret(0, 1);
    // The caret was put where no error is, so a jump to item 1 at {1, 2} would show.
    ClickItem(1, Qt::ShiftModifier);
    EXPECT_EQ(Caret(), std::make_pair(0, 1));
    const QRect last = Box()->visualItemRect(Box()->item(2));
    // Without room under the last item the click would fall outside the viewport and prove
    // nothing.
    ASSERT_LT(last.bottom() + 5, Box()->viewport()->height());
    QTest::mouseClick(Box()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(last.center().x(), last.bottom() + 5));
    EXPECT_EQ(Caret(), std::make_pair(0, 1));
}

TEST_F(AssembleTest, EnterInTheErrorBoxGoesToTheSelectedError)
{
    editor->LoadSourceLines(ThreeErrors);
    editor->AssembleButtonClick();
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_Down); // only moves the selection
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Caret(), std::make_pair(0, 5));
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(Caret(), std::make_pair(1, 2));
    EXPECT_TRUE(text->hasFocus());

    // Row 1 stays current after this, so Enter has to look at the selection; going by the current
    // row would move the caret to {1, 2}.
    Box()->clearSelection();
    PlaceCaret(0, 0);
    QTest::keyClick(Box(), Qt::Key_Enter);
    EXPECT_EQ(Caret(), std::make_pair(0, 0));
}

TEST_F(AssembleTest, OldErrorsStayInsideAnEditedText)
{
    editor->LoadSourceLines(ThreeErrors);
    editor->AssembleButtonClick();
    text->setPlainText(QStringLiteral("x"));
    editor->GoToError(2); // line 2 is gone: the caret goes to the last line
    EXPECT_EQ(Caret(), std::make_pair(0, 1));
    text->setPlainText(QStringLiteral("a\nb\nc"));
    editor->GoToError(0); // column 5 is beyond "a"
    EXPECT_EQ(Caret(), std::make_pair(0, 1));
    editor->GoToError(-1);
    editor->GoToError(3);
    EXPECT_EQ(Caret(), std::make_pair(0, 1));
}

TEST_F(AssembleTest, ACorrectProgramReplacesTheWholeMemory)
{
    FillMemory(0x77);
    host.System.SetContents(1, 0x1234);
    editor->LoadSourceLines({"org 10h", "load R1,5", "halt"});
    editor->AssembleButtonClick();
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_FALSE(ErrorsMenuEnabled());
    EXPECT_TRUE(Dialogs::Shown().isEmpty());

    // Three bytes of program still give 256 writes, because the rest of the memory is set to 0,
    // with redrawing off throughout.
    EXPECT_EQ(host.MemoryWrites, 256);
    EXPECT_EQ(host.WritesWhileRedrawing, 0);
    std::vector<int> expected(256, 0);
    // org 10h places the first byte at 0x10. load R1,5 takes two bytes, 0x21 with the register in
    // the low digit and 0x05 for the value, so halt follows at 0x12.
    expected[0x10] = 0x21;
    expected[0x11] = 0x05;
    expected[0x12] = 0xC0;
    EXPECT_EQ(host.Memory.Values(), expected);
    EXPECT_EQ(host.PcWrites, (std::vector<int>{2, 0}));
    EXPECT_EQ(host.System.GetContents(1), 0x1234);
    EXPECT_EQ(host.Calls,
              (std::vector<std::string>{"redraw off", "redraw on", "activate", "unmodified"}));
}

// A new editor holds no text, so nothing is loaded here; an empty source counts as a correct
// program.
TEST_F(AssembleTest, AnEmptySourceClearsTheMemory)
{
    FillMemory(0x55);
    editor->AssembleButtonClick();
    EXPECT_EQ(host.Memory.Values(), std::vector<int>(256, 0));
}

TEST_F(AssembleTest, ErrorsMenuFollowsTheLastAssembly)
{
    editor->LoadSourceLines({"halt 5"});
    editor->AssembleButtonClick();
    EXPECT_TRUE(ErrorsMenuEnabled());
    editor->LoadSourceLines({"halt"});
    editor->AssembleButtonClick();
    EXPECT_FALSE(ErrorsMenuEnabled());
    EXPECT_TRUE(editor->ErrorPositions().empty());
    EXPECT_EQ(Box()->count(), 0);
}

TEST_F(AssembleTest, AModifiedMemoryIsOfferedForSavingFirst)
{
    // saved means that a save was attempted, so it is true for the failed one too; written tells
    // whether the assembly went ahead.
    const struct {
        const char* what;
        int answer;
        bool saveSucceeds;
        bool written;
        bool saved;
    } cases[] = {
        {"cancel", Dialogs::IdCancel, true, false, false},
        {"no", Dialogs::IdNo, true, true, false},
        {"yes, saved", Dialogs::IdYes, true, true, true},
        {"yes, save failed", Dialogs::IdYes, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::ResetTestState();
        FillMemory(0x77);
        host.PcWrites.clear();
        host.Modified = true;
        host.SaveSucceeds = c.saveSucceeds;
        editor->LoadSourceLines({"halt"});
        Dialogs::QueueAnswer(c.answer);
        editor->AssembleButtonClick();

        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_EQ(Dialogs::Shown()[0].title, QStringLiteral("Save?"));
        EXPECT_EQ(Dialogs::Shown()[0].text,
                  QStringLiteral("Memory Changed.\nDo you want to save before you overwrite the "
                                 "memory?"));
        EXPECT_EQ(host.Memory.GetContents(0), c.written ? 0xC0 : 0x77);
        EXPECT_EQ(host.Memory.GetContents(5), c.written ? 0 : 0x77);
        // The flag stays set only if nothing was written and no save succeeded. A failed save
        // gives true && !(true && false), so true; "no" gives false, because writing clears the
        // flag.
        EXPECT_EQ(host.Modified, !c.written && !(c.saved && c.saveSucceeds));
        EXPECT_EQ(host.PcWrites.empty(), !c.written);
        EXPECT_EQ(std::count(host.Calls.begin(), host.Calls.end(), "save"), c.saved ? 1 : 0);
        EXPECT_EQ(std::count(host.Calls.begin(), host.Calls.end(), "activate"), c.written ? 1 : 0);
    }
}

TEST_F(AssembleTest, HelloWorldRunsAndGreets)
{
    editor->LoadSourceLines(HelloWorld);
    EXPECT_FALSE(editor->FileModified());
    editor->AssembleButtonClick();
    ASSERT_TRUE(Items().isEmpty()) << Items().join("\n").toStdString();

    // The machine runs on the host's own stores, so characters loaded into RF reach host.Output
    // through the register callback.
    TMachine machine(host.Memory, host.Registers, host.System);
    // The run takes about 163 instructions: 3 to set up, 4 for each of 39 characters, 3 for the
    // closing 0 and the halt.
    EXPECT_EQ(machine.RunInstructions(10000), ExecHalted);
    // The zero byte is added as a separate string, since a \0 inside the literal would end it
    // there.
    EXPECT_EQ(host.Output,
              std::string("\nHello world !!\n    from the\n  Quorbel\n") + std::string(1, '\0'));
}

} // namespace
