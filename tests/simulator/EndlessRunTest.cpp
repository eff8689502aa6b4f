// A Run that enters an endless loop: the status says so and Break is offered.
#include "MainWinFixture.h"

#include "simulator/RunLoop.h"

namespace {

class EndlessRunTest : public MainWinTest {
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        win->Session().LoopNoticeDelay = std::chrono::nanoseconds(0); // offered as soon as found
    }
};

const std::initializer_list<int> JumpToItself = {0xB0, 0x00};
// Loads 41 into R1, then writes it to RF forever.
const std::initializer_list<int> Printer = {0x21, 0x41, 0x40, 0x1F, 0xB0, 0x02};

TEST_F(EndlessRunTest, YesBreaksTheRunAndTheStatusNamesTheLoop)
{
    Poke(JumpToItself);
    Dialogs::QueueAnswer(Dialogs::IdYes);
    Click(Button("RunButton"));
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(Dialogs::Shown()[0].title, "Endless Loop");
    EXPECT_EQ(Dialogs::Shown()[0].text, "Endless loop: the state at step 0 repeats at every step.\n"
                                        "The program will never halt. Break the run?");
    EXPECT_EQ(win->StatusText(), "Endless loop: the state at step 0 repeats at every step");
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
    EXPECT_EQ(PC(), 0);
}

TEST_F(EndlessRunTest, NoKeepsRunningAndAsksOnlyOnce)
{
    Poke(JumpToItself);
    Dialogs::QueueAnswer(Dialogs::IdNo);
    int passes = 0;
    QString status;
    std::function<void()> later = [&] {
        // A few event passes of the run, then Break.
        if (++passes < 5) {
            status = win->StatusText();
            Soon(later);
        } else {
            Click(Button("BreakButton"));
        }
    };
    Soon(later);
    Click(Button("RunButton"));
    EXPECT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(status, "Running...");
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(EndlessRunTest, ALoopWritingToRFIsStillEndlessAlsoAtAWatchedPace)
{
    Poke(Printer);
    win->Session().SetSpeed(1000);
    Dialogs::QueueAnswer(Dialogs::IdYes);
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Endless loop: the state at step 2 repeats every 2 steps (its "
                                 "output to RF grows without end)");
    EXPECT_TRUE(Output().startsWith("AA"));
}

TEST_F(EndlessRunTest, AHaltingRunIsNotAsked)
{
    Poke({0x21, 0x01, 0x52, 0x21, 0xB2, 0x08, 0xB0, 0x02, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Halted");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

} // namespace
