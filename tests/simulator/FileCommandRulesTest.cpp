// What the file commands decide: how Open takes a name, under which name
// Save writes and where Save As starts.
#include <QStringList>
#include <gtest/gtest.h>

#include "common/DialogAnswers.h"
#include "controls/Dialogs.h"
#include "simulator/FileCommands.h"

namespace {

using TKind = TFileCommands::TKind;

TEST(FileCommandRulesTest, OpenTakesANameByItsExtension)
{
    // Only the last extension counts, in any case: PROG.PRG is an image, while prog.asm.bak is
    // neither kind. A name without a dot, one ending in a slash and an empty one all give Other.
    struct Case {
        const char* name;
        TKind kind;
    } cases[] = {
        {"/tmp/prog.prg", TKind::Image},  {"/tmp/PROG.PRG", TKind::Image},
        {"/tmp/prog.asm", TKind::Source}, {"/tmp/Prog.Asm", TKind::Source},
        {"/tmp/prog.txt", TKind::Other},  {"/tmp/prog", TKind::Other},
        {"/tmp/prg", TKind::Other},       {"/tmp/prog.asm.bak", TKind::Other},
        {"/tmp/prog.prg/", TKind::Other}, {"", TKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TFileCommands::KindOf(QString::fromUtf8(c.name)), c.kind);
    }
}

TEST(FileCommandRulesTest, TheTitleNamesTheFile)
{
    EXPECT_EQ(TFileCommands::WindowTitle("/tmp/a.prg"), "Quorbel - /tmp/a.prg");
}

TEST(FileCommandRulesTest, SaveAsStartsAtTheOwnNameElseTheRememberedOne)
{
    // A non-empty own name wins even when a remembered one exists. With both empty the start is
    // empty too, and no default is made up.
    struct Case {
        const char* own;
        const char* remembered;
        const char* start;
    } cases[] = {
        {"/a/own.prg", "/b/last.prg", "/a/own.prg"},
        {"", "/b/last.prg", "/b/last.prg"},
        {"/a/own.prg", "", "/a/own.prg"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // The std::string comes first because two plain character pointers cannot be added. The
        // trace then names the failing row by both inputs.
        SCOPED_TRACE(std::string(c.own) + " | " + c.remembered);
        EXPECT_EQ(Dialogs::SaveAsStart(c.own, c.remembered), QString(c.start));
    }
}

// Runs the save commands without touching the disk: the callback only collects the names it is
// given, and the file dialog is answered from a queue. Comparing the whole list therefore checks
// both the name and the number of writes.
class SaveCommandTest : public ::testing::Test {
protected:
    // The dialog state is shared by all tests in the process, so it is cleared on both sides; a
    // queued name left over would answer the next test's dialog.
    void SetUp() override { Dialogs::ResetTestState(); }
    void TearDown() override { Dialogs::ResetTestState(); }

    Dialogs::SaveCommand Command(const QString& own, const QString& remembered)
    {
        Dialogs::SaveCommand c;
        c.dialog.title = QStringLiteral("Save Thing");
        c.dialog.filters = {QStringLiteral("Things (*.thg)")};
        c.dialog.defaultSuffix = QStringLiteral("thg");
        c.ownName = own;
        c.rememberedName = remembered;
        // The callback holds a pointer to the fixture, so a command must not be used after its
        // test has ended.
        c.saveUnder = [this](const QString& name) { saved << name; };
        return c;
    }
    QStringList saved;
};

TEST_F(SaveCommandTest, SaveWritesUnderTheOwnNameWithoutAsking)
{
    Dialogs::Save(nullptr, Command("/a/own.thg", "/b/last.thg"));
    EXPECT_EQ(saved, QStringList({"/a/own.thg"}));
    EXPECT_TRUE(Dialogs::FileDialogsShown().isEmpty());
}

TEST_F(SaveCommandTest, SaveWithoutANameAsksAsSaveAsDoes)
{
    // The answer has to be queued before the command runs, as Save asks for the name during the
    // call.
    Dialogs::QueueFileName("/c/chosen.thg");
    Dialogs::Save(nullptr, Command("", "/b/last.thg"));
    EXPECT_EQ(saved, QStringList({"/c/chosen.thg"}));
    ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
    const Dialogs::FileDialogSpec shown = Dialogs::FileDialogsShown().first();
    EXPECT_EQ(shown.title, "Save Thing");
    // The remembered /b/last.thg is split for the dialog: the folder /b, and the name last without
    // its suffix.
    EXPECT_EQ(shown.initialDir, "/b");
    EXPECT_EQ(shown.fileName, "last");
}

TEST_F(SaveCommandTest, SaveAsAlwaysAsksAndACancelWritesNothing)
{
    // An empty queued name stands for a cancelled dialog.
    Dialogs::QueueFileName("");
    Dialogs::SaveAs(nullptr, Command("/a/own.thg", "/b/last.thg"));
    EXPECT_TRUE(saved.isEmpty());
    ASSERT_EQ(Dialogs::FileDialogsShown().size(), 1);
    // Both names are set here, and the proposal comes from the own name /a/own.thg, not from the
    // remembered one.
    EXPECT_EQ(Dialogs::FileDialogsShown().first().initialDir, "/a");
    EXPECT_EQ(Dialogs::FileDialogsShown().first().fileName, "own");
}

} // namespace
