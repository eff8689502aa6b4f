// Vantle's command line, through the program's own start-up: files to open,
// --help, --version and usage errors.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

#include "Version.h"
#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"
#include "editor/AsmEdit.h"
#include "simulator/CommandLine.h"
#include "simulator/MainWin.h"
#include "simulator/Startup.h"

namespace {

// Tests the command line at two levels: the parser alone, and the whole start-up through
// VantleStart. For the second, Start builds an argument vector, queues answers for the expected
// message boxes and puts a hook in place of the message loop. The hook copies titles, memory and
// editor texts into seen, which the tests compare afterwards along with the exit status, the two
// output streams and the recorded dialogs. Dialog records, the settings store and AppSettings
// outlive a single test, so the fixture resets them before or after each one.
TEST(CommandLine, FilesOptionsAndQtOptions)
{
    using A = TCommandLine::Action;
    // The cases fix how arguments are divided. A Qt option with a separate value takes the next
    // argument, so in "-style fusion a.prg" only a.prg is a file, while "-style=fusion" takes
    // nothing more. After "--" even "--version" is a file name, and so is a lone "-". Help is
    // recognised after a file too.
    struct Case {
        QStringList args; // after the program name
        A action;
        QStringList files;
        QString error;
    } cases[] = {
        {{}, A::Run, {}, {}},
        {{"a.prg", "b.asm"}, A::Run, {"a.prg", "b.asm"}, {}},
        {{"--help"}, A::Help, {}, {}},
        {{"a.prg", "-h"}, A::Help, {}, {}},
        {{"--version", "a.prg"}, A::Version, {}, {}},
        {{"--", "--version", "-x.asm"}, A::Run, {"--version", "-x.asm"}, {}},
        {{"-"}, A::Run, {"-"}, {}},
        {{"-style", "fusion", "a.prg", "--platform", "offscreen"}, A::Run, {"a.prg"}, {}},
        {{"-style=fusion", "-reverse", "--sync", "b.asm"}, A::Run, {"b.asm"}, {}},
        {{"--bogus", "a.prg"}, A::UsageError, {}, "unknown option '--bogus'"},
        {{"a.prg", "-v"}, A::UsageError, {}, "unknown option '-v'"},
        {{"-platform"}, A::UsageError, {}, "option '-platform' needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TCommandLine parsed = ParseCommandLine(QStringList{"Vantle"} + c.args);
        EXPECT_EQ(parsed.action, c.action);
        // For help, version and usage errors the file list is left open; only the action and the
        // error text count.
        if (c.action == A::Run) {
            EXPECT_EQ(parsed.files, c.files);
        }
        EXPECT_EQ(parsed.error, c.error);
    }
}

// Runs VantleStart on a command line as main() does, with the settings store
// cleared and the loop replaced by a look at the windows.
class StartArguments : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Dialogs::ResetTestState();
        ClearStore();
    }
    // AppSettings is a global that start-up works with, so it goes back to its defaults here and
    // later tests do not inherit values from this one.
    void TearDown() override
    {
        ClearStore();
        Dialogs::ResetTestState();
        AppSettings = TAppSettings{};
    }
    // The store is not left quite empty: it holds the version text of this very build, made by the
    // same call that the version test uses.
    static void ClearStore()
    {
        const auto key = Startup::OpenSettingsKey();
        key->clear();
        key->setValue("Version",
                      Startup::VersionText(QUORBEL_FILE_VERSION, Startup::BuildVersionFlags()));
        key->sync();
    }

    QString File(const QString& name) const { return tmp.filePath(name); }
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(File(name));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The file
        // is flushed and closed when f goes out of scope on return.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // An image whose cell i holds i ^ seed.
    QString WriteImage(const QString& name, int seed) const
    {
        // An image has four bytes for each of the 256 cells, 1024 in all. The value is in the
        // first byte and the other three stay zero: with seed 5A, cell 1 is stored at offset 4 as
        // 5B.
        QByteArray bytes(1024, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[4 * i] = char(i ^ seed);
        return WriteFile(name, bytes);
    }

    // The Open command's message for this name, from a window of its own.
    static QString OpenMessage(const QString& name, int filterIndex)
    {
        Dialogs::ResetTestState();
        TMainWin w;
        Dialogs::QueueFileName(name, filterIndex);
        // The name answers the file dialog, and this OK answers the message box that is expected
        // after it.
        Dialogs::QueueAnswer(Dialogs::IdOk);
        w.OpenFileClick();
        // If no box was shown, value(0) gives a default record and the text is empty, which the
        // caller checks for. The text is copied before the reset below discards the records.
        const QString text = Dialogs::Shown().value(0).text;
        if (QWidget* editor = w.AssemblerEditor())
            editor->close();
        Dialogs::ResetTestState();
        return text;
    }

    // The open editor windows (top-level windows of their own).
    static QList<TAssemblerEditor*> Editors()
    {
        // Visibility is tested as well as type, because a closed window can remain among the
        // top-level widgets until it is deleted.
        QList<TAssemblerEditor*> editors;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<TAssemblerEditor*>(w); e && e->isVisible())
                editors.append(e);
        return editors;
    }

    // What the windows showed when the message loop would have started.
    struct TSeen {
        // Several defaults are values that no test expects, such as a counter of -1 and modified
        // set to true. A start that does not reach the message loop therefore fails the
        // comparisons.
        bool windowCreated = false;
        QString title;
        int pc = -1;
        bool modified = true;
        std::vector<int> memory;
        QStringList editorTitles, editorTexts;
        int windowsWithoutTheIcon = -1;
    };

    // Runs one complete start-up and returns its exit status. The boxes argument is the number of
    // message boxes the caller expects, each of which is answered with OK.
    int Start(const QStringList& args, int boxes = 0)
    {
        std::vector<QByteArray> bytes{"Vantle"};
        for (const QString& a : args)
            bytes.push_back(a.toLocal8Bit());
        // These pointers lead into the byte arrays above, so bytes must stay unchanged and alive
        // until VantleStart has returned.
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        // The vector ends with a null pointer as in main, and argc does not count it.
        argv.push_back(nullptr);
        int argc = int(bytes.size());

        for (int i = 0; i < boxes; ++i)
            Dialogs::QueueAnswer(Dialogs::IdOk);
        // Some tests start several times in a loop, so results and output of the previous start
        // are cleared first.
        seen = TSeen{};
        out.str({});
        err.str({});
        TEntryHooks hooks;
        hooks.afterCreate = [this](TMainWin&) { seen.windowCreated = true; };
        hooks.messageLoop = [this](TMainWin& w) {
            seen.title = w.windowTitle();
            seen.pc = w.SysRegs().GetContents(0);
            seen.modified = w.MemoryModified();
            for (int i = 0; i < 256; ++i)
                seen.memory.push_back(w.MainMemory().GetContents(i));
            // Changes from -1 to 0 to show that the windows were really counted.
            seen.windowsWithoutTheIcon = 0;
            // Copies of an icon share its cache key, so a different key means that the window does
            // not show the application's icon.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() &&
                    top->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
                    ++seen.windowsWithoutTheIcon;
            for (TAssemblerEditor* e : Editors()) {
                seen.editorTitles.append(e->windowTitle());
                seen.editorTexts.append(e->Editor()->toPlainText());
                // Closed here so that no editor stays visible and is counted by a later start.
                e->close();
            }
            // The order of top-level widgets is not specified, so both lists are sorted. They are
            // sorted separately, so entries at the same index need not belong to the same editor.
            seen.editorTitles.sort();
            seen.editorTexts.sort();
        };
        return VantleStart(argc, argv.data(), out, err, hooks);
    }

    // The cells that WriteImage stores for the same seed, as the numbers the memory grid should
    // return.
    static std::vector<int> Image(int seed)
    {
        std::vector<int> cells;
        for (int i = 0; i < 256; ++i)
            cells.push_back(i ^ seed);
        return cells;
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const Dialogs::Record& r : Dialogs::Shown())
            texts.append(r.text);
        return texts;
    }

    QTemporaryDir tmp;
    TSeen seen;
    std::ostringstream out, err;
};

// Besides the contents, the image's name has to appear in the window title and in the
// CurrentMemFile setting, and loading must not count as a modification.
TEST_F(StartArguments, AnImageLoadsAsOpenLoadsIt)
{
    const QString prg = WriteImage("first.prg", 0x5A);
    EXPECT_EQ(Start({prg}), 0);
    EXPECT_EQ(seen.title, "Quorbel - " + prg);
    EXPECT_EQ(seen.memory, Image(0x5A));
    EXPECT_EQ(seen.pc, 0);
    EXPECT_FALSE(seen.modified);
    EXPECT_TRUE(seen.editorTitles.isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Startup::OpenSettingsKey()->value("CurrentMemFile").toString(), prg);
}

TEST_F(StartArguments, ASourceOpensInAnEditorAndMemoryStaysEmpty)
{
    const QString asmFile = WriteFile("hello.asm", "start: halt\n");
    EXPECT_EQ(Start({asmFile}), 0);
    EXPECT_EQ(seen.title, "Quorbel");
    EXPECT_EQ(seen.memory, std::vector<int>(256, 0));
    ASSERT_EQ(seen.editorTitles.size(), 1);
    EXPECT_EQ(seen.editorTitles[0], "Quorbel Assembler - " + asmFile);
    EXPECT_EQ(seen.editorTexts[0], "start: halt\n");
    EXPECT_TRUE(Messages().isEmpty());
}

// Images and sources are mixed, and two endings are in capitals. Both images are read into the
// same memory, so the cells and the title are those of two.prg, given last, while the sources do
// not displace each other.
TEST_F(StartArguments, SeveralFilesEachSourceInItsOwnEditorTheLastImageWins)
{
    const QString a = WriteFile("a.asm", "a: halt\n");
    const QString b = WriteFile("b.ASM", "b: halt\n");
    const QString one = WriteImage("one.prg", 0x11);
    const QString two = WriteImage("two.PRG", 0x22);
    EXPECT_EQ(Start({a, one, b, two}), 0);
    EXPECT_EQ(seen.editorTitles,
              QStringList({"Quorbel Assembler - " + a, "Quorbel Assembler - " + b}));
    EXPECT_EQ(seen.editorTexts, QStringList({"a: halt\n", "b: halt\n"}));
    EXPECT_EQ(seen.windowsWithoutTheIcon, 0);
    EXPECT_EQ(seen.title, "Quorbel - " + two);
    EXPECT_EQ(seen.memory, Image(0x22));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(StartArguments, AFileThatCannotBeReadGetsOpensMessageAndTheWindowStartsEmpty)
{
    QDir(tmp.path()).mkdir("folder.prg");
    QDir(tmp.path()).mkdir("folder.asm");
    // Ten bytes are far fewer than the 1024 of an image.
    WriteFile("short.prg", QByteArray(10, '\x21'));
    struct Case {
        QString name;
        // The filter the Open command is given: 1 with the images, 2 with the sources.
        int filterIndex;
        int editors;
    } cases[] = {
        {File("missing.prg"), 1, 0}, {File("folder.prg"), 1, 0}, {File("short.prg"), 1, 0},
        {File("missing.asm"), 2, 0}, {File("folder.asm"), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The expected text is taken from the Open command itself rather than spelled out, so the
        // two ways of opening a file cannot drift apart unnoticed.
        const QString expected = OpenMessage(c.name, c.filterIndex);
        ASSERT_FALSE(expected.isEmpty());
        // A file that cannot be read costs one message box, but start-up still succeeds with
        // status 0.
        EXPECT_EQ(Start({c.name}, 1), 0);
        EXPECT_EQ(Messages(), QStringList({expected}));
        EXPECT_EQ(Dialogs::Shown().value(0).title, "Quorbel");
        EXPECT_EQ(seen.title, "Quorbel");
        EXPECT_EQ(seen.memory, std::vector<int>(256, 0));
        EXPECT_FALSE(seen.modified);
        EXPECT_EQ(seen.editorTitles.size(), c.editors);
        Dialogs::ResetTestState();
    }
    // A source is refused in the words of an image.
    for (const char* kind : {"missing", "folder"}) {
        SCOPED_TRACE(kind);
        const QString prg = File(kind) + ".prg";
        const QString asmName = File(kind) + ".asm";
        QString expected = OpenMessage(prg, 1);
        // With the image's path exchanged for the source's, the two messages must be identical.
        expected.replace(prg, asmName);
        EXPECT_EQ(OpenMessage(asmName, 2), expected);
        Dialogs::ResetTestState();
    }
}

TEST_F(StartArguments, AnotherNameIsRefusedAndTheOtherFilesStillOpen)
{
    QDir(tmp.path()).mkdir("folder");
    // The text file is exactly as long as an image, so it is its name that gets it refused and not
    // its size.
    const QString text = WriteFile("notes.txt", QByteArray(1024, 'x'));
    const QString prg = WriteImage("p.prg", 0x33);
    EXPECT_EQ(Start({text, File("folder"), prg}, 2), 0);
    EXPECT_EQ(Messages(),
              QStringList({"Cannot open \"" + text +
                               "\": Quorbel opens memory images (*.prg) and assembler sources "
                               "(*.asm).",
                           "Cannot open \"" + File("folder") +
                               "\": Quorbel opens memory images (*.prg) and assembler sources "
                               "(*.asm)."}));
    EXPECT_EQ(seen.memory, Image(0x33));
    EXPECT_EQ(seen.title, "Quorbel - " + prg);
}

TEST_F(StartArguments, ARelativeNameIsTakenFromTheCurrentFolder)
{
    QDir(tmp.path()).mkdir("sub");
    const QString prg = WriteImage("sub/rel.prg", 0x44);
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. It is set back right after the start,
    // before any expectation, so later tests are not affected.
    ASSERT_TRUE(QDir::setCurrent(tmp.path() + "/sub"));
    const int status = Start({"../sub/./rel.prg"});
    QDir::setCurrent(before);
    EXPECT_EQ(status, 0);
    // From inside sub, "../sub/./rel.prg" leads back to the same file, and the title must show the
    // absolute path without the detours.
    EXPECT_EQ(seen.title, "Quorbel - " + QFileInfo(prg).absoluteFilePath());
    EXPECT_EQ(seen.memory, Image(0x44));
}

TEST_F(StartArguments, HelpAndVersionPrintAndOpenNoWindow)
{
    const QString version =
        Startup::VersionText(QUORBEL_FILE_VERSION, Startup::BuildVersionFlags());
    struct Case {
        QStringList args;
        std::string out;
    } cases[] = {
        {{"--version"}, "Vantle " + version.toStdString() + "\n"},
        {{"--help"}, CommandLineHelpText().toStdString()},
        {{"-h", "a.prg"}, CommandLineHelpText().toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(Start(c.args), 0);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), "");
        EXPECT_FALSE(seen.windowCreated);
    }
    // out still holds what the last case, "-h", printed.
    EXPECT_TRUE(
        QString::fromStdString(out.str()).startsWith("Usage: Vantle [OPTION...] [FILE...]"));
}

// The image before the unknown option is valid, yet nothing is opened: the error ends start-up
// with status 2, and its text goes to the error stream alone.
TEST_F(StartArguments, AnUnknownOptionIsAUsageErrorWithoutAWindow)
{
    const QString prg = WriteImage("p.prg", 1);
    EXPECT_EQ(Start({prg, "--frobnicate"}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "Vantle: unknown option '--frobnicate'\n"
                         "Try 'Vantle --help' for more information.\n");
    EXPECT_FALSE(seen.windowCreated);
    EXPECT_TRUE(Messages().isEmpty());
}

} // namespace
