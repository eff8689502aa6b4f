// One pass through the main commands with the window in German: every text
// they show comes from the translations (the other suites run in English).
#include "MainWinFixture.h"

#include <QPointer>

#include "editor/AsmEdit.h"
#include "simulator/Language.h"

namespace {

// Keeps the editor in a guarded pointer, so teardown can delete it before the base class destroys
// the main window.
class GermanWindowTest : public MainWinTest {
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, which builds the window whose first status text is already
        // expected in German.
        Language::Install("de");
        MainWinTest::SetUp();
    }
    void TearDown() override
    {
        if (editor_) {
            // Clearing the modified flag first lets the editor go without a question about saving.
            editor_->SetFileModified(false);
            delete editor_.data();
        }
        MainWinTest::TearDown();
        Language::Install("en");
    }
    QPointer<TAssemblerEditor> editor_;
};

TEST_F(GermanWindowTest, RunAssembleStepAndStepBackSpeakGerman)
{
    win->SetDebugBarVisible(true);
    EXPECT_EQ(win->StatusText(), "Bereit");

    Poke({0xC0, 0x00}); // halt
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Angehalten");

    Click(Button("AssemblerButton"));
    editor_ = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
    // At two bytes an instruction the load is at 00, the jump at 02, the halt at 04 and Data at
    // 06; 48 is 30 in hex.
    editor_->LoadSourceLines(
        {"        load  R1,[Data]", "        jmp   Next", "Next:   halt", "Data:   db    48"});
    editor_->AssembleButtonClick();
    EXPECT_EQ(win->StatusText(), "Bereit");

    win->StepSimulator();
    EXPECT_EQ(win->NarrationText(), "R1 := Speicher[06] = 30");
    win->StepSimulator();
    EXPECT_EQ(win->NarrationText(), "Sprung nach 04");
    // Undoes the jump, so the next two steps are the jump again and then the halt.
    win->StepBackSimulator();
    EXPECT_EQ(win->NarrationText(), "Zurück nach 02");
    EXPECT_EQ(win->StatusText(), "Bereit");
    win->StepSimulator();
    win->StepSimulator();
    EXPECT_EQ(win->NarrationText(), "Halt");
    EXPECT_EQ(win->StatusText(), "Angehalten");
}

} // namespace
