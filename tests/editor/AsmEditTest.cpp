// The editor window: components, menu, file commands and their prompts,
// keys, clipboard, close query, printing and help.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>

#include "EditorFixture.h"

#include <functional>
#include "controls/AppHelp.h"
#include "editor/SourceFile.h"

namespace {

using AsmEditTest = EditorTest;

// The state of an empty window before any file or key. Later tests build on it: no name, not
// modified, insert mode, highlighting on, and Save disabled until something changes.
TEST_F(AsmEditTest, NewWindowState)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quorbel Assembler"));
    EXPECT_TRUE(editor->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(Action("MenuSaveFile")->isEnabled());
    // The panel counts line and column from 1 and ends in two blanks, which belong to the expected
    // text.
    EXPECT_EQ(editor->StatusText(0), QStringLiteral("1: 1  "));
    EXPECT_EQ(editor->StatusText(1), QString());
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Insert"));
    EXPECT_FALSE(editor->FileModified());
    EXPECT_TRUE(editor->InsertMode());
    EXPECT_TRUE(editor->SourceFileName().isEmpty());
    // An empty document still has one line, so the list holds one empty string and is not empty
    // itself.
    EXPECT_TRUE(Lines() == QStringList{QString()});
    EXPECT_FALSE(Find<QMenu>("ErrorsMenu")->menuAction()->isEnabled());
    EXPECT_TRUE(Action("MenuUseSyntaxHighlight")->isChecked());
    EXPECT_FALSE(Action("MenuUndo")->isVisible());

    const QFontMetrics metrics(text->font());
    // A narrow and a wide letter of equal width show that the font is fixed pitch, whichever
    // family was found.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(text->font().pointSize(), 10);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Needed for Tab to type a tab character and not leave the text.
    EXPECT_FALSE(text->tabChangesFocus());

    auto* button = Find<QToolButton>("AssembleButton");
    EXPECT_EQ(button->text(), QStringLiteral("assemble"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Assemble source file"));
    EXPECT_EQ(Find<QWidget>("AssembleButtonPanel")->width(), 53);
    EXPECT_EQ(Find<QSplitter>("BottomSplitter")->handleWidth(), 3);
    Find<QWidget>("BottomPanel");
    Find<QListWidget>("ErrorBox");
    Find<QStatusBar>("EditorStatusBar");

    // Help contexts are tied to single widgets, so each part of the window is asked for its own;
    // the window itself has another.
    const struct {
        const char* name;
        int id;
    } contexts[] = {{"TextEditor", 901},
                    {"ErrorBox", 902},
                    {"AssembleButtonPanel", 903},
                    {"EditorStatusBar", 905}};
    for (const auto& c : contexts)
        EXPECT_EQ(HelpContextOf(Find<QWidget>(c.name)), c.id) << c.name;
    EXPECT_EQ(HelpContextOf(editor), 904);
}

TEST_F(AsmEditTest, StatusBarIsNineteenPixelsHigh)
{
    // Lets the layout finish, as the heights are not final before that.
    QApplication::processEvents();
    EXPECT_EQ(Find<QStatusBar>("EditorStatusBar")->height(), 19);
    EXPECT_EQ(Find<QWidget>("BottomPanel")->height(), 57);
}

TEST_F(AsmEditTest, OuterSizeIncludesTheFrame)
{
    // frameGeometry includes the window frame, which size leaves out, so the expected size is the
    // outer one.
    EXPECT_EQ(editor->frameGeometry().size(), QSize(562, 451));
}

TEST_F(AsmEditTest, MenuItemsAndShortcuts)
{
    const struct {
        const char* name;
        const char* text;
        const char* shortcut;
    } items[] = {
        {"MenuOpenFile", "&Open...", "Ctrl+O"},
        {"MenuSaveFile", "&Save", "Ctrl+S"},
        {"MenuSaveAsFile", "Save &As...", ""},
        {"MenuPrint", "&Print...", ""},
        {"MenuExitFile", "E&xit", ""},
        {"MenuUndo", "&Undo", "Ctrl+Z"},
        {"MenuCut", "Cu&t", "Ctrl+X"},
        {"MenuCopy", "&Copy", "Ctrl+C"},
        {"MenuPaste", "&Paste", "Ctrl+V"},
        {"MenuSelectAll", "Select &All", "Ctrl+A"},
        {"MenuUseSyntaxHighlight", "Use Syntaxhighlight", ""},
        {"AssembleMenu", "&Assemble!", "Ctrl+F9"},
        {"NextError", "&Next", "Ctrl+N"},
        {"PreviousError", "&Previous", "Ctrl+P"},
        {"MenuInstructionsHelp", "&Instructions", ""},
        {"MenuSyntaxHelp", "&Syntax", ""},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.name);
        QAction* a = Action(i.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(i.text));
        // toString gives the portable form, so "Ctrl+O" is expected on each platform, and an empty
        // text means no shortcut.
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(i.shortcut));
    }
    // Assemble! is an action on the bar itself, so it appears here among the menus and also in the
    // table above as an item with a shortcut.
    QStringList bar;
    for (QAction* a : editor->menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&Assemble!", "E&rrors", "&Help"}));
}

TEST_F(AsmEditTest, LoadingAFileNamesTheWindow)
{
    const QString name = WriteFile("a.asm", "halt\r\n;x\r\n");
    PlaceCaret(0, 0);
    editor->LoadSourceFile(name);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quorbel Assembler - ") + name);
    EXPECT_EQ(editor->SourceFileName(), name);
    // Loading also records the name in the shared settings, from which the file dialogs take their
    // folder when a window has no file of its own.
    EXPECT_EQ(AppSettings.CurrentAsmFile, name);
    EXPECT_FALSE(Action("MenuSaveFile")->isEnabled());
    EXPECT_EQ(Caret(), std::make_pair(0, 0));
    EXPECT_FALSE(text->textCursor().hasSelection());
    // The break after the last line leaves an empty line at the end.
    EXPECT_EQ(Lines(), (QStringList{"halt", ";x", ""}));
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

// CR LF, a lone CR and a lone LF each count as one break, and saving writes CR LF for all of them.
// With highlighting on, a last line without a break gains one, so "a\r\nb" is saved with a final
// CR LF; with it off the text stays as it was. An empty file stays empty in either case.
TEST_F(AsmEditTest, LineBreaksOnLoad)
{
    const struct {
        const char* bytes;
        bool highlight;
        QStringList lines;
        const char* saved;
    } cases[] = {
        {"a\r\nb", true, {"a", "b", ""}, "a\r\nb\r\n"},
        {"a\r\nb", false, {"a", "b"}, "a\r\nb"},
        {"a\nb\rc\r\n\r\nd\n", true, {"a", "b", "c", "", "d", ""}, "a\r\nb\r\nc\r\n\r\nd\r\n"},
        {"", true, {""}, ""},
        {"\r\n", true, {"", ""}, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The click flips the setting, so it is called only when the current state differs from
        // the wanted one.
        if (Action("MenuUseSyntaxHighlight")->isChecked() != c.highlight)
            editor->MenuUseSyntaxHighlightClick();
        editor->LoadSourceFile(WriteFile("l.asm", c.bytes));
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(editor->SourceBytes(), QByteArray(c.saved));
    }
}

TEST_F(AsmEditTest, EveryByteButLineBreaksSurvivesLoadAndSave)
{
    QByteArray line;
    // Collects the 254 byte values that are not line breaks, NUL included. The second line repeats
    // the last 40 of them, 216 to 255, so that high bytes also stand at the start of a line.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            line.append(static_cast<char>(b));
    }
    // Ends in a break because loading with highlighting on would add one, and the saved bytes
    // could not match.
    const QByteArray file = line + "\r\n" + line.right(40) + "\r\n";
    for (bool highlight : {true, false}) {
        SCOPED_TRACE(highlight);
        if (Action("MenuUseSyntaxHighlight")->isChecked() != highlight)
            editor->MenuUseSyntaxHighlightClick();
        editor->LoadSourceFile(WriteFile("bytes.asm", file));
        // The text after << is evaluated only when the check fails, so front is not called on an
        // empty list.
        ASSERT_TRUE(Dialogs::Shown().isEmpty()) << MessageTexts().front();
        // Saved under another name, so the comparison reads what was written and not the file that
        // was loaded.
        editor->SaveSourceFile(Path("copy.asm"));
        EXPECT_EQ(ReadFile(Path("copy.asm")), file);
    }
}

TEST_F(AsmEditTest, BinaryAndLongFilesOpen)
{
    QByteArray binary;
    // A fixed seed gives the same bytes in each run. The top byte is used because the low bits of
    // such a generator repeat after a short cycle.
    quint32 seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        binary.append(static_cast<char>(seed >> 24));
    }
    // The opposite extreme: one line of 100000 characters without a break.
    const QByteArray longLine(100000, 'x');
    for (const QByteArray& bytes : {binary, longLine}) {
        editor->LoadSourceFile(WriteFile("bin.asm", bytes));
        EXPECT_TRUE(Dialogs::Shown().isEmpty());
        EXPECT_FALSE(editor->FileModified());
        editor->AssembleButtonClick();
        // Neither text is a program, so assembling must end with errors in the list, and it must
        // end at all.
        EXPECT_GT(Find<QListWidget>("ErrorBox")->count(), 0);
    }
}

TEST_F(AsmEditTest, ANewTextTakesTheOldErrorsAway)
{
    const QString file = WriteFile("other.asm", "halt\r\n");
    const struct {
        const char* how;
        // Each way of replacing the whole text, run by the same checks. The lambdas refer to the
        // local file name, so they are good only inside this test.
        std::function<void()> replace;
    } cases[] = {
        {"open", [&] { editor->LoadSourceFile(file); }},
        {"lines", [&] { editor->LoadSourceLines({QStringLiteral("halt")}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        editor->LoadSourceLines({QStringLiteral("load R1"), QStringLiteral("jmp nowhere")});
        editor->AssembleButtonClick();
        // Makes sure there are errors to take away; otherwise the empty list below would prove
        // nothing.
        ASSERT_GT(Find<QListWidget>("ErrorBox")->count(), 0);
        ASSERT_TRUE(Find<QMenu>("ErrorsMenu")->menuAction()->isEnabled());
        c.replace();
        EXPECT_EQ(Find<QListWidget>("ErrorBox")->count(), 0);
        EXPECT_TRUE(editor->ErrorPositions().empty());
        EXPECT_FALSE(Find<QMenu>("ErrorsMenu")->menuAction()->isEnabled());
    }
}

TEST_F(AsmEditTest, StatusPanelsShowTheirTextsWhole)
{
    QStringList lines;
    // Enough lines for a five-digit line number, and lines of 55 characters so that column 55 can
    // be reached.
    for (int i = 0; i < 12000; ++i)
        lines << QStringLiteral("; a comment line of some length to move the caret along");
    editor->LoadSourceLines(lines);
    // PlaceCaret counts from 0 and the panel from 1, so 11999 and 54 are shown as 12000 and 55.
    PlaceCaret(11999, 54);
    // The middle panel is empty while the text is unmodified, and this test requires a text in all
    // three.
    editor->SetFileModified(true);
    for (bool insert : {true, false}) {
        editor->SetInsertMode(insert);
        for (int panel = 0; panel < 3; ++panel) {
            SCOPED_TRACE(panel);
            auto* label = Find<QLabel>(
                QStringLiteral("EditorStatusPanel%1").arg(panel).toLatin1().constData());
            const QString shown = label->text();
            ASSERT_FALSE(shown.isEmpty());
            // Compares the width of the drawn text with the room inside the label, so a text that
            // would be cut off fails.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
                << shown.toStdString();
            EXPECT_GE(label->width(), 60);
        }
    }
    EXPECT_EQ(editor->StatusText(0), QStringLiteral("12000: 55  "));
}

TEST_F(AsmEditTest, AFileThatCannotBeReadChangesNothing)
{
    editor->LoadSourceLines({QStringLiteral("keep me")});
    // Typed at the start, so the line becomes "!keep me" and the window counts as modified. Both
    // must survive the failed loads.
    QTest::keyClicks(text, "!");
    AppSettings.CurrentAsmFile = QStringLiteral("before.asm");
    // Three ways for a load to fail: no such file, a folder in place of a file, and a file one
    // byte over the limit.
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"missing", Path("missing.asm")},
        {"a folder", dir.path()},
        {"too large", WriteFile("big.asm", QByteArray(MaxSourceFileSize + 1, 'a'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the dialogs recorded by the previous case, so that exactly one is expected each
        // time. The answer queued next is for the error message.
        Dialogs::ResetTestState();
        Dialogs::QueueAnswer(Dialogs::IdOk);
        editor->LoadSourceFile(c.name);
        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_TRUE(Dialogs::Shown().front().text.contains(c.name));
        EXPECT_EQ(Lines(), (QStringList{"!keep me", ""}));
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quorbel Assembler"));
        EXPECT_TRUE(editor->SourceFileName().isEmpty());
        EXPECT_EQ(AppSettings.CurrentAsmFile, QStringLiteral("before.asm"));
        EXPECT_TRUE(editor->FileModified());
        // Had the failed load left change tracking off, later edits would go unnoticed.
        EXPECT_TRUE(editor->TrackChanges());
    }
}

TEST_F(AsmEditTest, SaveWritesCrLfAndNamesTheWindow)
{
    editor->LoadSourceLines({QStringLiteral("halt"), QStringLiteral("db 1")});
    // Save is disabled while nothing has changed, and triggering a disabled action does nothing,
    // so a key is typed first.
    QTest::keyClicks(text, ";");
    const QString name = Path("out.asm");
    Dialogs::QueueFileName(name);
    Action("MenuSaveFile")->trigger(); // unnamed: asks for a name
    ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].title, QStringLiteral("Save Assembly File"));
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].filters, QStringList{"Assembly Files (*.asm)"});
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].defaultSuffix, QStringLiteral("asm"));
    // The text holds plain line breaks in memory; CR LF appears when it is written.
    EXPECT_EQ(ReadFile(name), QByteArray(";halt\r\ndb 1\r\n"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quorbel Assembler - ") + name);
    EXPECT_EQ(AppSettings.CurrentAsmFile, name);
    EXPECT_FALSE(editor->FileModified());
    EXPECT_EQ(editor->StatusText(1), QString());

    // Named now: Save writes without a dialog.
    QTest::keyClicks(text, "x");
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Modified"));
    editor->SaveFile();
    // Still the one dialog from the first save. The new x follows the semicolon, because saving
    // left the caret in place.
    EXPECT_EQ(Dialogs::FileDialogsShown().size(), 1);
    EXPECT_EQ(ReadFile(name), QByteArray(";xhalt\r\ndb 1\r\n"));
}

TEST_F(AsmEditTest, CancelledSaveAsKeepsTheWindowModified)
{
    QTest::keyClicks(text, "halt");
    // An empty name stands for a cancelled dialog. Nothing was written, so the window must stay
    // modified and unnamed, with Save still enabled.
    Dialogs::QueueFileName(QString());
    editor->SaveFile();
    EXPECT_EQ(Dialogs::FileDialogsShown().size(), 1);
    EXPECT_TRUE(editor->FileModified());
    EXPECT_TRUE(Action("MenuSaveFile")->isEnabled());
    EXPECT_TRUE(editor->SourceFileName().isEmpty());
}

TEST_F(AsmEditTest, AFailedSaveChangesNothingAndKeepsTheOldFile)
{
    const QString old = WriteFile("old.asm", "old\r\n");
    editor->LoadSourceFile(old);
    QTest::keyClicks(text, "new ");
    // Neither target can be written. The window must keep its old name and its modified mark, or
    // the user could close it in the belief that the text was saved.
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"a folder", dir.path()},
        {"a missing folder", Path("nowhere/x.asm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::ResetTestState();
        Dialogs::QueueAnswer(Dialogs::IdOk);
        editor->SaveSourceFile(c.name);
        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_TRUE(Dialogs::Shown().front().text.contains(c.name));
        EXPECT_TRUE(editor->FileModified());
        EXPECT_EQ(editor->SourceFileName(), old);
        EXPECT_EQ(AppSettings.CurrentAsmFile, old);
        // The file from the last good save must still hold its old bytes after the failed
        // attempts.
        EXPECT_EQ(ReadFile(old), QByteArray("old\r\n"));
    }
}

// With no file known the dialog starts in the temporary folder without a name. Otherwise the path
// is split at its last slash or backslash, and a name is proposed only if it ends in .asm:
// "/home/u/x.y.asm" gives "x.y", while "/home/u/a.b/prog" gives none, the dot in the folder not
// counting.
TEST_F(AsmEditTest, SaveAsProposesFolderAndBareName)
{
    const struct {
        QString current;
        QString folder;
        QString name;
    } cases[] = {
        {QString(), AppSettings.TempDir, QString()}, {"C:\\src\\prog.asm", "C:\\src", "prog"},
        {"C:\\src\\prog", "C:\\src", QString()},     {"/home/u/a.b/prog", "/home/u/a.b", QString()},
        {"/home/u/x.y.asm", "/home/u", "x.y"},       {"prog.asm", QString(), "prog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        Dialogs::ResetTestState();
        AppSettings.CurrentAsmFile = c.current;
        // Cancels the dialog, so the window stays unnamed and the next case again depends on the
        // settings alone.
        Dialogs::QueueFileName(QString());
        editor->SaveAsFile();
        ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
        EXPECT_EQ(Dialogs::FileDialogsShown()[0].initialDir, c.folder);
        EXPECT_EQ(Dialogs::FileDialogsShown()[0].fileName, c.name);
    }

    // The window's own file wins over the last file of any window.
    editor->SaveSourceFile(Path("mine.asm"));
    AppSettings.CurrentAsmFile = QStringLiteral("C:\\other\\x.asm");
    Dialogs::ResetTestState();
    Dialogs::QueueFileName(QString());
    editor->SaveAsFile();
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].initialDir, dir.path());
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].fileName, QStringLiteral("mine"));
}

TEST_F(AsmEditTest, OpenAsksToSaveAModifiedText)
{
    const QString other = WriteFile("other.asm", "halt\r\n");
    const struct {
        const char* what;
        std::vector<int> answers;
        QString saveAs; // answer of the Save As dialog, if it comes up
        bool opened;
    } cases[] = {
        {"cancel", {Dialogs::IdCancel}, {}, false},
        {"no", {Dialogs::IdNo}, {}, true},
        {"yes, saved", {Dialogs::IdYes}, "saved.asm", true},
        {"yes, save cancelled", {Dialogs::IdYes}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor->LoadSourceLines({QStringLiteral("mine")});
        QTest::keyClicks(text, "!");
        Dialogs::ResetTestState();
        for (int a : c.answers)
            Dialogs::QueueAnswer(a);
        // File names are used up in the order they are queued, so the one for Save As must come
        // before the one for Open.
        if (c.answers.front() == Dialogs::IdYes)
            Dialogs::QueueFileName(c.saveAs.isEmpty() ? QString() : Path("saved.asm"));
        // Queued only where the Open dialog is expected; after a cancel, or a save that was given
        // up, the command stops before it.
        if (c.opened)
            Dialogs::QueueFileName(other);
        editor->OpenFileClick();

        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_EQ(Dialogs::Shown()[0].title, QStringLiteral("Save?"));
        EXPECT_EQ(Dialogs::Shown()[0].text,
                  QStringLiteral("Assembly File Changed.\nDo you want to save before you open "
                                 "another file?"));
        // The first line tells which text is in the window: the new file's, or the typed one that
        // must not be lost.
        EXPECT_EQ(Lines().front(), c.opened ? QStringLiteral("halt") : QStringLiteral("!mine"));
        EXPECT_EQ(editor->FileModified(), !c.opened);
        if (!c.saveAs.isEmpty()) {
            EXPECT_EQ(ReadFile(Path("saved.asm")), QByteArray("!mine\r\n"));
        }
    }
}

TEST_F(AsmEditTest, OpenDialogStartsInTheFileFolder)
{
    const struct {
        QString current;
        QString folder;
    } cases[] = {
        {QString(), AppSettings.TempDir},
        {"C:\\work\\a.asm", "C:\\work"},
        {"a.asm", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        Dialogs::ResetTestState();
        AppSettings.CurrentAsmFile = c.current;
        Dialogs::QueueFileName(QString());
        // Uses the menu action and not the method, so the link between the two is tested as well.
        Action("MenuOpenFile")->trigger();
        ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
        const Dialogs::FileDialogSpec shown = Dialogs::FileDialogsShown()[0];
        EXPECT_EQ(shown.title, QStringLiteral("Open Assembly File"));
        EXPECT_EQ(shown.filters, (QStringList{"Assembly Files (*.asm)", "All Files (*)"}));
        EXPECT_EQ(shown.initialDir, c.folder);
        // Unlike Save As, Open proposes only a folder and no name.
        EXPECT_TRUE(shown.fileName.isEmpty());
        EXPECT_TRUE(Dialogs::Shown().isEmpty()); // not modified: no question
    }
}

TEST_F(AsmEditTest, CloseQuery)
{
    const struct {
        const char* what;
        bool modified;
        int answer;
        QString saveAs;
        bool closes;
        int questions;
    } cases[] = {
        {"unmodified", false, 0, {}, true, 0},
        {"cancel", true, Dialogs::IdCancel, {}, false, 1},
        {"no", true, Dialogs::IdNo, {}, true, 1},
        {"yes, saved", true, Dialogs::IdYes, "c.asm", true, 1},
        {"yes, save cancelled", true, Dialogs::IdYes, "", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialogs::ResetTestState();
        // Each case needs its own window, as some of them destroy it. The QPointer turns null when
        // that happens, which is how the test tells a closed window from one that stayed.
        QPointer<TAssemblerEditor> w = new TAssemblerEditor(&host);
        w->show();
        if (c.modified)
            QTest::keyClicks(w->Editor(), "halt");
        // 0 means that no question is expected, so no answer is queued.
        if (c.answer)
            Dialogs::QueueAnswer(c.answer);
        if (c.answer == Dialogs::IdYes)
            Dialogs::QueueFileName(c.saveAs.isEmpty() ? QString() : Path("c.asm"));
        w->findChild<QAction*>(QStringLiteral("MenuExitFile"))->trigger();
        // A window closed with WA_DeleteOnClose is deleted later, through a posted event. Sending
        // those events now makes the result visible at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.isNull(), c.closes);
        ASSERT_EQ(Dialogs::Shown().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(Dialogs::Shown()[0].text,
                      QStringLiteral("Assembly File Changed.\nDo you want to save before you "
                                     "exit?"));
        }
        // Removes a window that refused to close. For one that is already gone the pointer is
        // null, and deleting null does nothing.
        delete w.data();
    }
}

TEST_F(AsmEditTest, AnApprovedCloseDoesNotAskTwice)
{
    QTest::keyClicks(text, "halt");
    Dialogs::QueueAnswer(Dialogs::IdNo);
    // Asks in advance, as a caller that wants to close several windows would. The close that
    // follows must use this approval, so one question is shown in all.
    EXPECT_TRUE(editor->FormCloseQuery());
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(Dialogs::Shown().size(), 1);
}

TEST_F(AsmEditTest, ApprovalLastsUntilTheEventLoopRuns)
{
    QTest::keyClicks(text, "halt");
    Dialogs::QueueAnswer(Dialogs::IdNo);
    EXPECT_TRUE(editor->FormCloseQuery());
    // Running the event loop ends the approval. Otherwise a later close could drop changes without
    // a question.
    QTest::qWait(1); // e.g. the main window's own question was cancelled
    Dialogs::QueueAnswer(Dialogs::IdCancel);
    EXPECT_FALSE(editor->FormCloseQuery());
    EXPECT_EQ(Dialogs::Shown().size(), 2);
}

TEST_F(AsmEditTest, Keys)
{
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        QStringList lines;
        QString clipboard;
    } cases[] = {
        // Text "ab|cd" / "ef" with "cd" selected; the clipboard holds "XY".
        {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, {"abXY", "ef"}, "XY"},
        {"Ctrl+Insert copies", Qt::Key_Insert, Qt::ControlModifier, {"abcd", "ef"}, "cd"},
        {"Shift+Delete cuts", Qt::Key_Delete, Qt::ShiftModifier, {"ab", "ef"}, "cd"},
        {"Ctrl+Y removes the line", Qt::Key_Y, Qt::ControlModifier, {"ef"}, "XY"},
        {"Ctrl+Shift+Insert does nothing",
         Qt::Key_Insert,
         Qt::ControlModifier | Qt::ShiftModifier,
         {"abcd", "ef"},
         "XY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        text->setPlainText(QStringLiteral("abcd\nef"));
        // Setting the text may count as a change, so the mark is cleared before the key is
        // pressed.
        editor->SetFileModified(false);
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        QTextCursor sel(text->document());
        // Positions 2 to 4 select "cd" and leave the caret behind it.
        sel.setPosition(2);
        sel.setPosition(4, QTextCursor::KeepAnchor);
        text->setTextCursor(sel);
        // Ctrl+Y takes the whole first line although only part of it is selected, and leaves the
        // clipboard alone, unlike a cut.
        QTest::keyClick(text, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
        // The expected mark follows from the expected text: a key that leaves both lines as they
        // were must not mark the file as modified.
        EXPECT_EQ(editor->FileModified(), c.lines != QStringList({"abcd", "ef"}));
    }
}

TEST_F(AsmEditTest, ShortcutsReachTheirCommands)
{
    // Serves two ends: it makes the text modified, so Open has something to ask about, and it is a
    // source with one error for Ctrl+F9 to find.
    QTest::keyClicks(text, "halt 5");
    const struct {
        Qt::Key key;
        const char* dialog;
        bool asksToSave;
    } cases[] = {{Qt::Key_O, "Open Assembly File", true}, {Qt::Key_S, "Save Assembly File", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        Dialogs::ResetTestState();
        if (c.asksToSave)
            Dialogs::QueueAnswer(Dialogs::IdNo); // Open asks about the changes first
        // Cancels the file dialog, so the typed text is still there for the next key.
        Dialogs::QueueFileName(QString());
        QTest::keyClick(text, c.key, Qt::ControlModifier);
        ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
        EXPECT_EQ(Dialogs::FileDialogsShown()[0].title, QString::fromLatin1(c.dialog));
    }
    QTest::keyClick(text, Qt::Key_F9, Qt::ControlModifier);
    // The one error in "halt 5" shows that the key ran the assembler.
    EXPECT_EQ(Find<QListWidget>("ErrorBox")->count(), 1);
}

TEST_F(AsmEditTest, UndoTakesBackEditsButNeverALoad)
{
    editor->LoadSourceLines({QStringLiteral("halt")});
    QTest::keyClicks(text, "x");
    // One character was typed but undo is pressed three times: the extra ones must not reach back
    // past the load and empty the window.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"halt", ""}));
}

TEST_F(AsmEditTest, UndoAfterASaveCountsAsAChange)
{
    // The saved file holds "xhalt"; the text after the undo differs from it.
    const QString name = WriteFile("u.asm", "halt\r\n");
    for (bool highlight : {true, false}) {
        SCOPED_TRACE(highlight);
        if (Action("MenuUseSyntaxHighlight")->isChecked() != highlight)
            editor->MenuUseSyntaxHighlightClick();
        // Loading again gives each round the same text and an undo history without the edits of
        // the last one.
        editor->LoadSourceFile(name);
        QTest::keyClicks(text, "x");
        editor->SaveSourceFile(Path("saved.asm"));
        ASSERT_FALSE(editor->FileModified());
        // Undo moves the text away from what is on disk, so the window must count as modified even
        // though the edit itself was taken back.
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Lines().front(), QStringLiteral("halt"));
        EXPECT_TRUE(editor->FileModified());
    }
}

TEST_F(AsmEditTest, CtrlYOnTheLastLineEmptiesIt)
{
    text->setPlainText(QStringLiteral("halt\nload R1,1"));
    // The last line has no break after it to remove, so Ctrl+Y clears its text and an empty line
    // remains.
    PlaceCaret(1, 3);
    QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (QStringList{"halt", ""}));
}

TEST_F(AsmEditTest, InsertTogglesOverwrite)
{
    text->setPlainText(QStringLiteral("abc"));
    PlaceCaret(0, 0);
    QTest::keyClick(text, Qt::Key_Insert);
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Overwrite"));
    EXPECT_FALSE(editor->InsertMode());
    // In overwrite mode X and Y replace a and b. After the second press of Insert, Z goes in
    // before the c and replaces nothing.
    QTest::keyClicks(text, "XY");
    EXPECT_EQ(Lines().front(), QStringLiteral("XYc"));

    QTest::keyClick(text, Qt::Key_Insert);
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Insert"));
    QTest::keyClicks(text, "Z");
    EXPECT_EQ(Lines().front(), QStringLiteral("XYZc"));
}

TEST_F(AsmEditTest, TabInsertsATab)
{
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(Lines().front(), QStringLiteral("\t"));
    // The key must type a tab and not move the focus to the next widget.
    EXPECT_TRUE(text->hasFocus());
}

TEST_F(AsmEditTest, CaretPanelShowsLineAndColumn)
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << QStringLiteral("         halt");
    editor->LoadSourceLines(lines);
    // A load moves the caret without updating the panel.
    EXPECT_EQ(editor->StatusText(0), QStringLiteral("1: 1  "));
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(text, Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(text, Qt::Key_Right);
    EXPECT_EQ(editor->StatusText(0), QStringLiteral("12: 5  "));
}

TEST_F(AsmEditTest, EditMenuEnablesWhatCanBeDone)
{
    const struct {
        bool selection;
        bool clipboardText;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        // Numbers the cases 0 to 3 in a failure message: 2 is a selection with an empty clipboard,
        // 3 is both.
        SCOPED_TRACE(c.selection * 2 + c.clipboardText);
        text->setPlainText(QStringLiteral("halt"));
        if (c.selection)
            text->selectAll();
        if (c.clipboardText)
            QApplication::clipboard()->setText(QStringLiteral("x"));
        else
            QApplication::clipboard()->clear();
        // Called directly, as the items are brought up to date when the menu opens and not when
        // the selection or the clipboard changes.
        editor->EditMenuClick();
        EXPECT_EQ(Action("MenuCut")->isEnabled(), c.selection);
        EXPECT_EQ(Action("MenuCopy")->isEnabled(), c.selection);
        EXPECT_EQ(Action("MenuPaste")->isEnabled(), c.clipboardText);
    }
}

TEST_F(AsmEditTest, ClipboardCommands)
{
    editor->LoadSourceLines({QStringLiteral("load R1,1")});
    Action("MenuSelectAll")->trigger();
    // The selection includes the break after the line, which Qt returns as U+2029 and not as a
    // line feed.
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("load R1,1\u2029"));
    PlaceCaret(0, 0);
    QTextCursor sel = text->textCursor();
    // Keeps the anchor at 0 and moves the caret to 4, which selects "load".
    sel.setPosition(4, QTextCursor::KeepAnchor);
    text->setTextCursor(sel);
    Action("MenuCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("load"));
    EXPECT_FALSE(editor->FileModified());
    Action("MenuCut")->trigger();
    EXPECT_EQ(Lines().front(), QStringLiteral(" R1,1"));
    EXPECT_TRUE(editor->FileModified());
    // The cut left the caret at the start of the line, so two pastes put "load" there twice.
    Action("MenuPaste")->trigger();
    Action("MenuPaste")->trigger();
    EXPECT_EQ(Lines().front(), QStringLiteral("loadload R1,1"));

    // Pasted text is narrowed to the bytes a source file holds.
    QApplication::clipboard()->setText(QStringLiteral("\u20ac\u00e4"));
    editor->MenuPasteClick();
    EXPECT_EQ(Lines().front(), QStringLiteral("loadload?\u00e4 R1,1"));
}

TEST_F(AsmEditTest, HelpItemsAskForTheirTopics)
{
    std::vector<std::pair<int, int>> requests;
    // The handler records each request and returns true to report it as handled. It refers to a
    // local vector, so it must be removed before the test ends, or a later help request would
    // write to memory that is gone.
    SetAppHelpHandler([&](int command, int data) {
        requests.emplace_back(command, data);
        return true;
    });
    Action("MenuInstructionsHelp")->trigger();
    Action("MenuSyntaxHelp")->trigger();
    SetAppHelpHandler(nullptr);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{8, 601}, {8, 602}}));
}

TEST_F(AsmEditTest, PrintingConfirmedWritesTheDocument)
{
    editor->LoadSourceLines({QStringLiteral("load R1,1 ;print me")});
    QPrinter* printer = editor->Printer();
    // Printing to a PDF file needs no real printer and leaves something on disk to check.
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The refused print comes first and must not create its file, which shows that the printing
    // itself waits for the answer.
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        const QString pdf = Path(confirmed ? "yes.pdf" : "no.pdf");
        printer->setOutputFileName(pdf);
        Dialogs::QueuePrintAnswer(confirmed);
        Action("MenuPrint")->trigger();
        EXPECT_EQ(QFileInfo(pdf).exists(), confirmed);
        if (confirmed) {
            // A PDF file begins with these four characters, so the output is more than an empty
            // file.
            EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
            // The printer belongs to the editor and is used for both rounds, so a document name
            // left on it would carry over to the next job.
            EXPECT_TRUE(printer->docName().isEmpty());
        }
    }
}

TEST_F(AsmEditTest, TwoEditorsAreIndependent)
{
    TAssemblerEditor second(&host);
    // This window lives on the stack, so it must not delete itself when closed.
    second.setAttribute(Qt::WA_DeleteOnClose, false);
    editor->LoadSourceLines({QStringLiteral("halt 5")});
    second.LoadSourceLines({QStringLiteral("halt")});
    editor->AssembleButtonClick();
    second.AssembleButtonClick();
    // Only the first text has an error. Each window must list its own result, although the second
    // one was assembled last.
    EXPECT_EQ(Find<QListWidget>("ErrorBox")->count(), 1);
    EXPECT_EQ(second.findChild<QListWidget*>(QStringLiteral("ErrorBox"))->count(), 0);
    EXPECT_EQ(second.Editor()->toPlainText(), QStringLiteral("halt\n"));
}

} // namespace

namespace {

TEST_F(AsmEditTest, AWordFromAnotherMachineKeepsItsMessagesAndTheToolTipNamesTheNearest)
{
    editor->LoadSourceLines({QStringLiteral("load R1,3"), QStringLiteral("mul R3,R1,R2"),
                             QStringLiteral("jmp nowhere")});
    editor->AssembleButtonClick();
    auto* errors = Find<QListWidget>("ErrorBox");
    // Stops here if there are too few messages, since item returns null past the end and the lines
    // below use it directly.
    ASSERT_GE(errors->count(), 3);
    EXPECT_EQ(errors->item(0)->text(), "line 2: Syntax error. Expected: ':'");
    EXPECT_EQ(errors->item(1)->text(), "line 2: Unknown identifier. Expected: mnemonic, nothing");
    for (int i : {0, 1})
        EXPECT_EQ(errors->item(i)->toolTip(),
                  "mul is not an instruction of this machine; the nearest are addi, addf");
    EXPECT_EQ(errors->item(2)->toolTip(), QString()); // an instruction of this machine
}

TEST_F(AsmEditTest, ALeadingByteOrderMarkIsNotPartOfTheText)
{
    // The three bytes are the UTF-8 byte order mark. The hex escape ends before "load" because l
    // is not a hex digit.
    editor->LoadSourceFile(WriteFile("bom.asm", "\xEF\xBB\xBFload R1,41\r\nhalt\r\n"));
    EXPECT_EQ(text->toPlainText(), "load R1,41\nhalt\n");
    EXPECT_FALSE(editor->FileModified());
    // Had the mark stayed in the text, it would stand before the first instruction, and the line
    // could not assemble without an error.
    editor->AssembleButtonClick();
    EXPECT_EQ(Find<QListWidget>("ErrorBox")->count(), 0);
}

} // namespace
