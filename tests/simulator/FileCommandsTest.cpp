// Open, Save, Save As and the close query, answered through the dialog seam.
#include "MainWinFixture.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Compared with the whole dialog text, so the line break and the closing words, which tell opening
// from exiting, count as well.
const char* const OpenPrompt = "Memory Changed.\nDo you want to save before you open another file?";
const char* const ExitPrompt = "Memory Changed.\nDo you want to save before you exit?";

// Drives the main window through its buttons, actions and click handlers while queued answers
// stand in for the user. Answers to message boxes and names for file dialogs sit in separate
// queues, each used in order, so a test queues them before the action. Files go through File(),
// and the helpers below build images and compare memory and prompts.
class FileCommandsTest : public MainWinTest {
protected:
    // An image whose cell i holds value(i).
    QString WriteImage(const char* name, const std::function<qint32(int)>& value, int bytes = 1024)
    {
        QByteArray data;
        for (int i = 0; i < 256; ++i) {
            // Each cell takes four bytes, lowest first, on any host: 0x100 is written as 00 01 00
            // 00. 256 cells make the full 1024 bytes.
            const qint32 le = qToLittleEndian(value(i));
            data.append(reinterpret_cast<const char*>(&le), 4);
        }
        // 1023 cuts the last byte off cell 255. 2000 adds bytes whose values are not set here, so
        // a test may not rely on them.
        data.resize(bytes);
        const QString path = File(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        // The file is closed when f goes out of scope, so the data is written out before the
        // caller uses the path.
        return path;
    }
    QByteArray Read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so the size checks of the callers fail on
        // it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Cell 0 holds 3, cell 1 holds 10, and cell 37 wraps from 262 to 6. As 7 is odd, the 256 cells
    // all get different values, so a shifted or swapped cell shows.
    static qint32 Pattern(int i) { return (i * 7 + 3) & 0xFF; }
    void ExpectMemory(const std::function<int(int)>& value)
    {
        // A failed ASSERT leaves only this helper, after the first wrong cell; the calling test
        // goes on.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(Memory()->GetContents(i), value(i)) << "cell " << i;
    }
    // The full list is compared, so an empty one means that no message box was shown.
    void ExpectPrompts(QStringList texts)
    {
        QStringList shown;
        for (const Dialogs::Record& r : Dialogs::Shown())
            shown << r.text;
        EXPECT_EQ(shown, texts);
    }
    void MakeModified()
    {
        // 0x99 differs from Pattern(0x10), which is 0x73, so this cell later tells whether an
        // image was loaded over the change.
        Memory()->SetContents(0x10, 0x99);
        ASSERT_TRUE(win->MemoryModified());
    }
};

TEST_F(FileCommandsTest, OpenOfAGoodImage)
{
    const QString path = WriteImage("a.prg", Pattern);
    // Cell 0 of this memory is the program counter. Both cells get odd values first, to show that
    // opening resets the counter to 0 but leaves cell 1 alone.
    Sys()->SetContents(0, 0x35);
    Sys()->SetContents(1, 0x4321);
    Dialogs::QueueFileName(path);
    Click(Button("OpenButton"));
    ExpectMemory(Pattern);
    ExpectPrompts({});
    EXPECT_EQ(win->windowTitle(), "Quorbel - " + path);
    EXPECT_EQ(AppSettings.CurrentMemFile, path);
    EXPECT_EQ(win->LastSavedMemFile(), path);
    EXPECT_EQ(PC(), 0);
    EXPECT_EQ(Sys()->GetContents(1), 0x4321);
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_EQ(Disasm()->ItemIndex(), 0);
    EXPECT_TRUE(Disasm()->RedrawEnabled());
    // Item 1 covers cells 2 and 3, where the pattern gives 2*7+3 = 0x11 and 3*7+3 = 0x18.
    EXPECT_EQ(Disasm()->Item(1), "02:  11,18  load  R1,[18]    ;...");

    const auto dialogs = Dialogs::FileDialogsShown();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, "Open Program File");
    EXPECT_EQ(dialogs[0].filters, QStringList({"Program Files (*.prg)", "Assembly Files (*.asm)"}));
    // Filters are counted from 1, so this is the program filter; the assembly filter is 2.
    EXPECT_EQ(dialogs[0].filterIndex, 1);
    EXPECT_EQ(dialogs[0].initialDir, AppSettings.TempDir);
    EXPECT_EQ(dialogs[0].fileName, "");
}

TEST_F(FileCommandsTest, OpenStartsInTheFolderOfTheCurrentFile)
{
    struct Case {
        QString current, initialDir;
    } cases[] = {{"/p/q/a.prg", "/p/q"}, {"a.prg", ""}, {"", AppSettings.TempDir}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        // Clears the dialogs recorded in the round before, so that the count of one below holds
        // for each row.
        Dialogs::ResetTestState();
        AppSettings.CurrentMemFile = c.current;
        Dialogs::QueueFileName("");
        Click(Button("OpenButton"));
        ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
        EXPECT_EQ(Dialogs::FileDialogsShown()[0].initialDir, c.initialDir);
    }
}

TEST_F(FileCommandsTest, BadImagesAreRefusedWithOneMessageAndMemoryKept)
{
    // Each row breaks one rule: the image is one byte short, a cell lies just above or just below
    // the range 0 to 255, or the file does not exist.
    struct Case {
        const char* name;
        std::function<qint32(int)> value;
        int bytes;
        bool create;
    } cases[] = {
        {"short.prg", Pattern, 1023, true},
        {"range.prg", [](int i) { return i == 9 ? 0x100 : 1; }, 1024, true},
        {"negative.prg", [](int i) { return i == 200 ? -1 : 1; }, 1024, true},
        {"missing.prg", Pattern, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::ResetTestState();
        Poke({0x21, 0x05});
        // Makes the save question come first; the No queued below lets the open go on to the bad
        // file.
        win->SetMemoryModified(true);
        Sys()->SetContents(0, 0x31);
        const QString path = c.create ? WriteImage(c.name, c.value, c.bytes) : File(c.name);
        Dialogs::QueueFileName(path);
        Dialogs::QueueAnswer(Dialogs::IdNo); // do not save first
        Dialogs::QueueAnswer(Dialogs::IdOk); // the error
        win->OpenFileClick();
        ASSERT_EQ(Dialogs::Shown().size(), 2);
        EXPECT_EQ(Dialogs::Shown()[0].text, OpenPrompt);
        EXPECT_FALSE(Dialogs::Shown()[1].text.isEmpty());
        // The two bad-value files hold 1 in the cells before the bad one. Cell 0 would read 1 if
        // cells were stored while they are being checked, so the whole image has to be checked
        // before memory changes.
        EXPECT_EQ(Memory()->GetContents(0), 0x21);
        EXPECT_EQ(Memory()->GetContents(1), 0x05);
        EXPECT_EQ(Memory()->GetContents(9), 0);
        EXPECT_EQ(PC(), 0);
        // A refused image still leaves the counter at 0, the modified mark cleared and its path in
        // CurrentMemFile. The title and the last saved name do not take it over.
        EXPECT_FALSE(win->MemoryModified());
        EXPECT_EQ(win->windowTitle(), "Quorbel");
        EXPECT_EQ(win->LastSavedMemFile(), "");
        EXPECT_EQ(AppSettings.CurrentMemFile, path);
        EXPECT_TRUE(Disasm()->RedrawEnabled());
    }
}

TEST_F(FileCommandsTest, TheErrorNamesANonAsciiFileAsItIs)
{
    // The literal is split after \x9c because a hex escape takes in every hex digit that follows,
    // and the b of the next part is one.
    const QString path = tmp.filePath(QString::fromUtf8("\xc3\x9c"
                                                        "bung-\xce\xbb-\xe6\x96\x87.prg"));
    Dialogs::QueueFileName(path);
    // Memory is unmodified here, so the error is the only message box and needs the only answer.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    win->OpenFileClick();
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_TRUE(Dialogs::Shown()[0].text.contains("\"" + path + "\""))
        << Dialogs::Shown()[0].text.toStdString();
}

TEST_F(FileCommandsTest, ALongImageLoadsItsFirst1024Bytes)
{
    const QString path = WriteImage("long.prg", Pattern, 2000);
    Dialogs::QueueFileName(path);
    win->OpenFileClick();
    ExpectMemory(Pattern);
}

TEST_F(FileCommandsTest, TheSavePromptBeforeOpen)
{
    const QString good = WriteImage("good.prg", Pattern);
    // The names are used in the order of the dialogs: with Yes the first goes to Save As and the
    // second to Open. A cancelled or failed save stops there, so those rows queue no name for
    // Open. The failing row needs a second answer to close the error, as its folder does not
    // exist.
    struct Case {
        const char* name;
        QList<int> answers;
        QStringList files; // queued file dialog outcomes in order
        bool loaded;
        bool saved;
    } cases[] = {
        {"cancel", {Dialogs::IdCancel}, {}, false, false},
        {"no", {Dialogs::IdNo}, {good}, true, false},
        {"yes, save as cancelled", {Dialogs::IdYes}, {""}, false, false},
        {"yes, saved", {Dialogs::IdYes}, {File("first.prg"), good}, true, true},
        {"yes, save fails", {Dialogs::IdYes, Dialogs::IdOk}, {File("nodir/x.prg")}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a window without a file name. After a row that loaded an image, Yes
        // would save to that name without asking, and the queued names would go to the wrong
        // dialogs.
        Fresh();
        Dialogs::ResetTestState();
        // An earlier row may have written this file, and its existence is what the row checks.
        QFile::remove(File("first.prg"));
        MakeModified();
        for (int a : c.answers)
            Dialogs::QueueAnswer(a);
        for (const QString& f : c.files)
            Dialogs::QueueFileName(f);
        win->OpenFileClick();
        // value(0) gives an empty record when nothing was shown, so a missing prompt fails the
        // check instead of reading past the end.
        EXPECT_EQ(Dialogs::Shown().value(0).text, OpenPrompt);
        EXPECT_EQ(Dialogs::Shown().value(0).title, "Save?");
        EXPECT_EQ(Memory()->GetContents(0x10), c.loaded ? Pattern(0x10) : 0x99);
        EXPECT_EQ(QFile::exists(File("first.prg")), c.saved);
        // Memory stays modified exactly when the open did not go through. A save followed by a
        // load ends unmodified as well.
        EXPECT_EQ(win->MemoryModified(), !c.loaded);
    }
}

TEST_F(FileCommandsTest, AssemblyFilterLeavesMemoryAlone)
{
    const QString path = File("prog.asm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("halt\n");
    f.close();
    Poke({0x21, 0x05});
    // A counter other than 0 shows that this path does not reset it, unlike the opening of an
    // image.
    Sys()->SetContents(0, 4);
    // The 2 picks the second filter, the assembly files.
    Dialogs::QueueFileName(path, 2);
    win->OpenFileClick();
    EXPECT_EQ(Memory()->GetContents(0), 0x21);
    EXPECT_EQ(PC(), 4);
    EXPECT_EQ(win->windowTitle(), "Quorbel");
    EXPECT_EQ(AppSettings.CurrentMemFile, "");
    // The editor may have opened as a window of its own; it is closed so that it does not stay
    // open after the test.
    if (QWidget* editor = win->AssemblerEditor())
        editor->close();
}

TEST_F(FileCommandsTest, SaveAfterOpenWritesBackWithoutADialog)
{
    const QString path = WriteImage("a.prg", Pattern);
    Dialogs::QueueFileName(path);
    win->OpenFileClick();
    // Only cell 0 changes, so the file must show AB in its first four bytes and still the
    // pattern's 10 at byte 4, where cell 1 starts.
    Memory()->SetContents(0, 0xAB);
    ASSERT_TRUE(Button("SaveButton")->isEnabled());
    Click(Button("SaveButton"));
    EXPECT_EQ(Dialogs::FileDialogsShown().size(), 1); // only the Open dialog
    const QByteArray data = Read(path);
    ASSERT_EQ(data.size(), 1024);
    // The length is given because the text holds zero bytes; without it the array would end after
    // AB.
    EXPECT_EQ(data.left(4), QByteArray("\xAB\0\0\0", 4));
    EXPECT_EQ(quint8(data[4]), Pattern(1));
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_FALSE(Button("SaveButton")->isEnabled());
}

TEST_F(FileCommandsTest, SaveAsProposesTheFolderAndBareName)
{
    // The folder is what stands before the last slash, and only the last suffix is dropped, so
    // b.x.prg becomes b.x. A name without a suffix is not proposed at all, and the dot in the
    // folder p.d does not count as one.
    struct Case {
        QString current, dir, name;
    } cases[] = {
        {"", AppSettings.TempDir, ""}, {"/p/a.prg", "/p", "a"},    {"/q/b.x.prg", "/q", "b.x"},
        {"/p/noext", "/p", ""},        {"/p.d/noext", "/p.d", ""}, {"plain.prg", "", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        Dialogs::ResetTestState();
        AppSettings.CurrentMemFile = c.current;
        Dialogs::QueueFileName("");
        Action("MenuSaveAsFile")->trigger();
        const auto d = Dialogs::FileDialogsShown();
        ASSERT_EQ(d.size(), 1);
        EXPECT_EQ(d[0].title, "Save Program File");
        EXPECT_EQ(d[0].filters, QStringList({"Program Files (*.prg)"}));
        EXPECT_EQ(d[0].defaultSuffix, "prg");
        EXPECT_EQ(d[0].initialDir, c.dir);
        EXPECT_EQ(d[0].fileName, c.name);
    }
}

TEST_F(FileCommandsTest, SaveAsPrefersTheNameLastSavedTo)
{
    Dialogs::QueueFileName(File("kept.prg"));
    win->MenuSaveAsFileClick();
    // Only the current name moves away. The save above has set the last saved name, and the dialog
    // must start from that one.
    AppSettings.CurrentMemFile = "/elsewhere/other.prg";
    Dialogs::ResetTestState();
    Dialogs::QueueFileName("");
    win->MenuSaveAsFileClick();
    ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].initialDir, tmp.path());
    EXPECT_EQ(Dialogs::FileDialogsShown()[0].fileName, "kept");
}

TEST_F(FileCommandsTest, ASuccessfulSaveRecordsTheNameAndAFailedOneChangesNothing)
{
    ASSERT_TRUE(QDir(tmp.path()).mkdir("sub"));
    MakeModified();
    const QString good = File("sub/s.prg");
    Dialogs::QueueFileName(good);
    // The window has no file name yet, so the first save takes its name from the dialog; the Save
    // further down reuses that name without asking.
    Action("MenuSaveAsFile")->trigger();
    EXPECT_EQ(win->windowTitle(), "Quorbel - " + good);
    EXPECT_EQ(win->LastSavedMemFile(), good);
    EXPECT_EQ(AppSettings.CurrentMemFile, good);
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_EQ(Read(good).size(), 1024);

    // The folder goes away: the next Save cannot write.
    ASSERT_TRUE(QDir(tmp.path()).rename("sub", "gone"));
    Memory()->SetContents(0x11, 0x42);
    // A name unlike the saved one, so a failed save that recorded its path here would be noticed.
    AppSettings.CurrentMemFile = "/other.prg";
    Dialogs::QueueAnswer(Dialogs::IdOk);
    Click(Button("SaveButton"));
    // Counts message boxes only: the one error, as the first save raised none.
    EXPECT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_TRUE(win->MemoryModified());
    EXPECT_TRUE(Button("SaveButton")->isEnabled());
    EXPECT_EQ(win->windowTitle(), "Quorbel - " + good);
    EXPECT_EQ(win->LastSavedMemFile(), good);
    EXPECT_EQ(AppSettings.CurrentMemFile, "/other.prg");
    EXPECT_FALSE(QFile::exists(good));
}

// Save over a file marked read-only keeps it, says why and offers Save As:
// Yes saves under the name chosen then, No leaves the memory unsaved.
TEST_F(FileCommandsTest, SaveOverAReadOnlyFileSaysWhyAndOffersSaveAs)
{
    struct Case {
        const char* name;
        int answer;
        bool savedElsewhere;
    } cases[] = {{"Yes: Save As", Dialogs::IdYes, true}, {"No", Dialogs::IdNo, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::ResetTestState();
        // Each round has its own file, because the one from the first round stays read-only and
        // could not be written again.
        const QString locked = File(c.savedElsewhere ? "locked-yes.prg" : "locked-no.prg");
        const QString other = File("other.prg");
        QFile::remove(other);
        // Yes and No are different numbers, so each round really changes the cell and the memory
        // counts as modified again.
        Memory()->SetContents(0x10, c.answer);
        ASSERT_TRUE(win->MemoryModified());
        Dialogs::QueueFileName(locked);
        Action("MenuSaveAsFile")->trigger();
        ASSERT_EQ(Read(locked).size(), 1024);
        const QByteArray before = Read(locked);
        ASSERT_TRUE(
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Memory now differs from the locked file, so writing over it would change the bytes kept
        // in before.
        Memory()->SetContents(0x20, c.answer);
        Dialogs::QueueAnswer(c.answer);
        // A name is queued only for Yes; after No there is no dialog to take it, and it would stay
        // in the queue.
        if (c.savedElsewhere)
            Dialogs::QueueFileName(other);
        Click(Button("SaveButton"));
        ASSERT_EQ(Dialogs::Shown().size(), 1);
        const QString text = Dialogs::Shown()[0].text;
        EXPECT_TRUE(text.contains("it is read-only")) << text.toStdString();
        EXPECT_TRUE(text.contains(locked)) << text.toStdString();
        EXPECT_EQ(Read(locked), before);
        EXPECT_EQ(QFile::exists(other), c.savedElsewhere);
        EXPECT_EQ(win->MemoryModified(), !c.savedElsewhere);
        // Only a save that succeeded moves the last saved name; after No it is still the locked
        // file.
        EXPECT_EQ(win->LastSavedMemFile(), c.savedElsewhere ? other : locked);
    }
}

TEST_F(FileCommandsTest, SaveWithoutANameAsksForOne)
{
    MakeModified();
    Dialogs::QueueFileName("");
    // The shortcut must lead to the same question as the button. The empty name cancels it, so the
    // memory stays modified.
    QTest::keyClick(win.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Dialogs::FileDialogsShown().size(), 1);
    EXPECT_TRUE(win->MemoryModified());
}

TEST_F(FileCommandsTest, ClosingAsksAboutModifiedMemory)
{
    // Yes closes the window only if the save goes through; a cancelled Save As keeps it open, just
    // as Cancel does.
    struct Case {
        const char* name;
        bool modified;
        QList<int> answers;
        QStringList files;
        bool closes;
        QStringList prompts;
    } cases[] = {
        {"not modified", false, {}, {}, true, {}},
        {"cancel", true, {Dialogs::IdCancel}, {}, false, {ExitPrompt}},
        {"no", true, {Dialogs::IdNo}, {}, true, {ExitPrompt}},
        {"yes, saved", true, {Dialogs::IdYes}, {File("exit.prg")}, true, {ExitPrompt}},
        {"yes, save as cancelled", true, {Dialogs::IdYes}, {""}, false, {ExitPrompt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Dialogs::ResetTestState();
        bool closed = false;
        // Connected after Fresh, so that the signal comes from the window this round closes.
        QObject::connect(win.get(), &TMainWin::Closed, [&] { closed = true; });
        if (c.modified)
            MakeModified();
        for (int a : c.answers)
            Dialogs::QueueAnswer(a);
        for (const QString& f : c.files)
            Dialogs::QueueFileName(f);
        // close() returns false when the window refuses to close, so the return value, the signal
        // and the visibility must all agree.
        EXPECT_EQ(win->close(), c.closes);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(win->isVisible(), !c.closes);
        ExpectPrompts(c.prompts);
        if (!Dialogs::Shown().isEmpty()) {
            EXPECT_EQ(Dialogs::Shown()[0].title, "Save?");
        }
    }
    // Only the row that saves writes this file and no row removes it, so one check after the loop
    // is enough.
    EXPECT_TRUE(QFile::exists(File("exit.prg")));
}

} // namespace
