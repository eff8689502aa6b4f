// The commands that open the other windows: assembler editors, examples,
// help, "What's this?", options and about, and the close query over them.
#include "MainWinFixture.h"

#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>

#include "controls/AppHelp.h"
#include "editor/AsmEdit.h"
#include "help/About.h"
#include "help/HelpDia.h"

namespace {

// Opens editors, help, options and about from the main window's commands, and checks what is asked
// when they are closed again. Answers to questions are queued in Dialogs before the action that
// asks them, and Dialogs::Shown then tells how many came up and with which text. Editors are
// reached through the window's latest one, so a test that needs an older editor must keep its
// pointer before opening the next. The windows opened on the way are deleted before the main
// window is torn down.
class WindowsWiringTest : public MainWinTest {
protected:
    void TearDown() override
    {
        // Deleting a window may delete others, so hold them by guarded pointers.
        QList<QPointer<QWidget>> others;
        // The windows are collected first and deleted afterwards, so the list is not changed while
        // it is gone through.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != win.get() && (dynamic_cast<TAssemblerEditor*>(w) ||
                                   dynamic_cast<THelpDialog*>(w) || dynamic_cast<TAboutForm*>(w)))
                others << w;
        // A guarded pointer turns null when its window has gone with another, and deleting null
        // does nothing.
        for (const QPointer<QWidget>& w : others)
            delete w.data();
        MainWinTest::TearDown();
    }
    // Counts only visible windows, so one that is closed but not yet deleted is left out.
    template <class T> static QList<T*> Windows()
    {
        QList<T*> result;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<T*>(w); t && w->isVisible())
                result << t;
        return result;
    }
    TAssemblerEditor* Newest() const
    {
        return static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    }
    // Drops the empty lines at the end, so that a final line break makes no difference; empty
    // lines in between stay.
    QStringList EditorLines(TAssemblerEditor* e) const
    {
        QStringList lines = e->Editor()->toPlainText().split('\n');
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
};

TEST_F(WindowsWiringTest, AsmTwiceOpensTwoEditorsAndRemembersTheNewest)
{
    Click(Button("AssemblerButton"));
    TAssemblerEditor* first = Newest();
    Click(Button("AssemblerButton"));
    ASSERT_NE(Newest(), nullptr);
    // The first editor is still open, so the new one cannot have reused its address.
    EXPECT_NE(Newest(), first);
    EXPECT_EQ(Windows<TAssemblerEditor>().size(), 2);
}

TEST_F(WindowsWiringTest, ExamplesGoToANewEditorAsUnnamedSources)
{
    struct Case {
        const char* action;
        QStringList lines;
    } cases[] = {
        {"MenuHelloWorldExample", TMainWin::HelloWorldExample()},
        {"MenuOutputtestExample", TMainWin::OutputtestExample()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Null in the first round, the first example's editor in the second; either way a
        // different one must follow.
        TAssemblerEditor* before = Newest();
        Action(c.action)->trigger();
        ASSERT_NE(Newest(), nullptr);
        EXPECT_NE(Newest(), before);
        QStringList expected = c.lines;
        // The same trimming as in EditorLines, so both sides are compared alike.
        while (!expected.isEmpty() && expected.last().isEmpty())
            expected.removeLast();
        EXPECT_EQ(EditorLines(Newest()), expected);
        // The example counts as unchanged and has no file name, as a text not yet saved under one.
        EXPECT_FALSE(Newest()->FileModified());
        EXPECT_EQ(Newest()->SourceFileName(), "");
    }
}

TEST_F(WindowsWiringTest, AnAssemblySourceFromOpenGoesToANewEditor)
{
    const QString path = File("src.asm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("         halt\r\n");
    f.close();
    // A marker byte: it must still be there at the end, which shows that the source went to the
    // editor and not into memory.
    Memory()->SetContents(0, 0x21);
    win->SetMemoryModified(false);
    Dialogs::QueueFileName(path, 2);
    Click(Button("OpenButton"));
    ASSERT_NE(Newest(), nullptr);
    EXPECT_EQ(Newest()->SourceFileName(), path);
    // The carriage return and line feed of the file end the line and must not show up in its text.
    EXPECT_EQ(EditorLines(Newest()), QStringList({"         halt"}));
    EXPECT_EQ(Memory()->GetContents(0), 0x21);
}

TEST_F(WindowsWiringTest, AnEditorThatRefusesToCloseKeepsTheMainWindowOpen)
{
    Click(Button("AssemblerButton"));
    Newest()->Editor()->setPlainText("load R1,1");
    Newest()->SetFileModified(true);
    win->SetMemoryModified(true);
    Dialogs::QueueAnswer(Dialogs::IdCancel); // the editor's own save question
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(win->isVisible());
    // Memory is marked as changed too, so a second question would appear if the close went on
    // after the Cancel.
    ASSERT_EQ(Dialogs::Shown().size(), 1); // nothing asked about memory
    EXPECT_TRUE(Dialogs::Shown()[0].text.startsWith("Assembly File Changed."));
}

// Two changed editors and changed memory make three questions. Each is answered with No, so the
// close goes on to the end and memory comes last.
TEST_F(WindowsWiringTest, EditorsAreAskedNewestFirstThenMemory)
{
    Click(Button("AssemblerButton"));
    TAssemblerEditor* older = Newest();
    Click(Button("AssemblerButton"));
    TAssemblerEditor* newer = Newest();
    older->SetFileModified(true);
    newer->SetFileModified(true);
    win->SetMemoryModified(true);
    Dialogs::QueueAnswer(Dialogs::IdNo);
    Dialogs::QueueAnswer(Dialogs::IdNo);
    Dialogs::QueueAnswer(Dialogs::IdNo);
    EXPECT_TRUE(win->close());
    const auto shown = Dialogs::Shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].text.startsWith("Assembly File Changed."));
    EXPECT_TRUE(shown[1].text.startsWith("Assembly File Changed."));
    EXPECT_EQ(shown[2].text, "Memory Changed.\nDo you want to save before you exit?");
}

TEST_F(WindowsWiringTest, ExitAsksEachWindowOnceAndClosesTheEditorsWithIt)
{
    Click(Button("AssemblerButton"));
    // Guarded, because leaving the program may delete the editor before the checks below.
    QPointer<TAssemblerEditor> editor = Newest();
    editor->Editor()->setPlainText("load R1,1");
    editor->SetFileModified(true);
    Dialogs::QueueAnswer(Dialogs::IdNo);
    Action("MenuExit")->trigger();
    EXPECT_FALSE(win->isVisible());
    // Quitting (queued after the close) closes whatever is left: nothing is
    // left to ask.
    QCoreApplication::processEvents();
    QApplication::closeAllWindows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    // Counts the questions of the exit and of the closing after it together: the answer No must
    // hold for both.
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_TRUE(Dialogs::Shown()[0].text.startsWith("Assembly File Changed."));
}

// The editor has already agreed to close when memory is asked about, so a Cancel there has to keep
// it open as well.
TEST_F(WindowsWiringTest, CancelOnTheLastQuestionKeepsEveryWindowOpen)
{
    Click(Button("AssemblerButton"));
    TAssemblerEditor* editor = Newest();
    editor->SetFileModified(true);
    win->SetMemoryModified(true);
    Dialogs::QueueAnswer(Dialogs::IdNo);     // the editor: do not save
    Dialogs::QueueAnswer(Dialogs::IdCancel); // memory: stay
    Action("MenuExit")->trigger();
    // Lets anything queued by the exit run first, so that a late close would be seen here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(win->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Dialogs::Shown().size(), 2);
    // The editor's "no" held only for that exit: closing it later asks again.
    Dialogs::QueueAnswer(Dialogs::IdCancel);
    // The third answer is a Cancel, so the editor asks and stays.
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(Dialogs::Shown().size(), 3);
}

TEST_F(WindowsWiringTest, HelpRequestsOpenOneMoreHelpWindowEach)
{
    // Only the increase is checked, so help windows that are already open do no harm.
    const qsizetype before = Windows<THelpDialog>().size();
    Action("MenuInstructions")->trigger();
    Action("MenuAsmSyntax")->trigger();
    EXPECT_EQ(Windows<THelpDialog>().size(), before + 2);
}

// Replaces the help handler with one that notes the topic asked for, then clicks on several parts
// of the window in "What's this?" mode.
TEST_F(WindowsWiringTest, WhatsThisOverTheRealWindow)
{
    QList<int> asked;
    SetAppHelpHandler([&](int command, int data) {
        // Only command 8 carries a topic that is noted; other commands are accepted and leave no
        // trace in the list.
        if (command == 8)
            asked << data;
        return true;
    });
    auto* help = Child<QToolButton>("HelpButton");
    const struct {
        const char* target;
        Qt::MouseButton button;
        QList<int> expected;
    } cases[] = {
        {"MainMemory", Qt::LeftButton, {1}}, // the mode also captures clicks on cells
        {"LabelMem", Qt::LeftButton, {20}},  // a label has no window: the form's topic
        {"OutputBox", Qt::LeftButton, {11}}, {"RunButton", Qt::LeftButton, {7}},
        {"MainMemory", Qt::RightButton, {}}, // any other button ends the mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.button == Qt::RightButton ? " right" : ""));
        asked.clear();
        // Each click on a target ends the mode, so it is switched on again for each case.
        Click(help);
        ASSERT_TRUE(help->isChecked());
        auto* target = win->findChild<QWidget*>(QString::fromLatin1(c.target));
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, c.button, {}, target->rect().center());
        // Compares the whole list: a left click asks for exactly one topic and a right click for
        // none.
        EXPECT_EQ(asked, c.expected);
        EXPECT_FALSE(help->isChecked());
    }
}

// As a student would: Help > Examples > Hello World, assemble, Run, read the output.
TEST_F(WindowsWiringTest, HelloWorldFromTheExamplesMenuPrintsItsGreeting)
{
    Action("MenuHelloWorldExample")->trigger();
    TAssemblerEditor* editor = Newest();
    ASSERT_NE(editor, nullptr);
    Click(editor->findChild<QAbstractButton*>(QStringLiteral("AssembleButton")));
    auto* errors = editor->findChild<QListWidget*>(QStringLiteral("ErrorBox"));
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->count(), 0);
    // Assembling has put the program into memory without a separate load; 21 is the first byte of
    // its load into R1.
    EXPECT_EQ(Memory()->Values()[0], 0x21); // load R1,Text
    // Code that came from the editor does not count as a change of memory to be saved.
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_EQ(PC(), 0);

    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Halted");
    auto* box = Child<TShowText>("OutputBox");
    // Makes sure there are enough lines before the first three are compared.
    ASSERT_GE(box->Rows(), 4);
    EXPECT_EQ(box->Lines().mid(0, 3), QStringList({"Hello world !!", "    from the", "  Quorbel"}));
}

TEST_F(WindowsWiringTest, AnAssembledProgramClearsTheLastRunsStatus)
{
    Memory()->SetContents(0, 0x00); // an invalid instruction at PC 00
    win->SetMemoryModified(false);
    Click(Button("RunButton"));
    // The failed run must leave its message first, or the check for "Ready" below would prove
    // nothing.
    ASSERT_EQ(win->StatusText(), "Invalid instruction");
    Action("MenuHelloWorldExample")->trigger();
    Click(Newest()->findChild<QAbstractButton*>(QStringLiteral("AssembleButton")));
    // The invalid 00 at the start has been overwritten by the new program.
    EXPECT_EQ(Memory()->Values()[0], 0x21);
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(WindowsWiringTest, AboutIsModelessAndOptionsModal)
{
    Action("MenuAbout")->trigger();
    EXPECT_EQ(Windows<TAboutForm>().size(), 1);

    bool modal = false;
    // Has to be arranged before the trigger, which does not return while a modal dialog is open.
    // The function notes that there is one and rejects it, which lets the trigger return.
    Soon([&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        modal = d != nullptr;
        if (d)
            d->reject();
    });
    Action("MenuOptions")->trigger();
    EXPECT_TRUE(modal);
}

} // namespace
