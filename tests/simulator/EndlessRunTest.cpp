// A Run that enters an endless loop: a notice in the debug bar says so and
// offers Break while the run goes on.
#include "MainWinFixture.h"

#include <QLabel>

#include "simulator/RunLoop.h"

namespace {

const QColor Red(255, 0, 0);

// Whether a widget paints some of its text in this colour.
bool InkOf(QWidget* w, const QColor& colour)
{
    // The colour has to match exactly, and blended edge pixels of smoothed text do not count, so
    // one fully covered pixel is enough. Grabbing renders the widget itself, so this also works
    // after the notice is hidden.
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

class EndlessRunTest : public MainWinTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line already reaches through win.
        MainWinTest::SetUp();
        win->Session().LoopNoticeDelay = std::chrono::nanoseconds(0); // offered as soon as found
    }
    void WhenNoticed(std::function<void()> act);
};

// The jump at cell 0 leads back to cell 0, so the state after one step equals the state at step 0.
const std::initializer_list<int> JumpToItself = {0xB0, 0x00};
// Loads 41 into R1, then writes it to RF forever.
const std::initializer_list<int> Printer = {0x21, 0x41, 0x40, 0x1F, 0xB0, 0x02};

// Runs the program until the loop notice shows, then calls act from within the run.
void EndlessRunTest::WhenNoticed(std::function<void()> act)
{
    // The function captures itself by reference to re-arm the timer, so this local must live until
    // the last poll has run. The tests also read what act recorded as soon as this method returns.
    std::function<void()> poll = [this, act, &poll] {
        // A run that ends without a notice also calls act, so a failure shows up in the checks
        // instead of polling forever.
        if (Child<QWidget>("LoopNotice")->isVisible() || !win->Running())
            act();
        else
            QTimer::singleShot(1, qApp, poll);
    };
    // Queued before the click, since the poll has to run inside the event loop of the run that the
    // click starts.
    Soon(poll);
    Click(Button("RunButton"));
}

TEST_F(EndlessRunTest, TheNoticeLetsTheRunGoOnAndItsButtonBreaksIt)
{
    Poke(JumpToItself);
    // Recorded inside the run, because the break changes the status and hides the notice before
    // the checks below.
    bool running = false;
    QString status, notice;
    WhenNoticed([&] {
        running = win->Running();
        status = win->StatusText();
        notice = Child<QLabel>("LoopNoticeText")->text();
        Click(Button("LoopBreakButton"));
    });
    EXPECT_TRUE(running);
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
    EXPECT_EQ(status, "Running...");
    EXPECT_EQ(notice, "Endless loop: the state at step 0 repeats at every step. The program "
                      "will never halt.");
    EXPECT_EQ(win->StatusText(), "Endless loop: the state at step 0 repeats at every step");
    EXPECT_EQ(win->StatusColor(), Red);
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
    EXPECT_FALSE(Button("LoopBreakButton")->isVisible());
    EXPECT_EQ(PC(), 0);
    // The next run starts without it.
    Memory()->SetContents(0, 0xC0);
    // Cell 0 now holds C0 instead of the jump, so this run ends by itself and the click returns
    // without a break.
    Click(Button("RunButton"));
    EXPECT_FALSE(Child<QWidget>("LoopNotice")->isVisible());
}

TEST_F(EndlessRunTest, BreakEndsTheRunAsAlwaysAndTheNoticeGoes)
{
    Poke(JumpToItself);
    WhenNoticed([&] { Click(Button("BreakButton")); });
    EXPECT_EQ(win->StatusText(), "Ready");
    EXPECT_FALSE(Child<QWidget>("LoopNotice")->isVisible());
}

TEST_F(EndlessRunTest, TheNoticeShowsItsWholeTextInsideTheWindow)
{
    Poke(Printer);
    win->Session().SetSpeed(1000);
    QLabel* text = Child<QLabel>("LoopNoticeText");
    const int width = win->width();
    bool whole = false, inside = false;
    WhenNoticed([&] {
        // Lets pending layout work finish before the label is measured.
        QCoreApplication::processEvents();
        // The wrapped text needs heightForWidth pixels at the present width; a label lower than
        // that would cut off its last lines.
        whole = text->heightForWidth(text->width()) <= text->height();
        // The label's position is relative to its parent, so it is mapped to window coordinates
        // before the comparison with the window's rectangle.
        const QRect at(text->mapTo(win.get(), QPoint(0, 0)), text->size());
        inside = win->rect().contains(at);
        QCoreApplication::processEvents();
        Click(Button("LoopBreakButton"));
    });
    EXPECT_TRUE(whole) << text->text().toStdString();
    EXPECT_TRUE(InkOf(text, QColor(192, 0, 0)));
    EXPECT_TRUE(inside);
    EXPECT_EQ(win->width(), width) << "the notice never widens the window";
    // Step 0 loads R1, step 1 fills RF, step 2 jumps back to cell 2. RF first holds 41 at step 2,
    // so that state, not the one at step 1, is the first to come back, at step 4.
    EXPECT_EQ(win->StatusText(), "Endless loop: the state at step 2 repeats every 2 steps (its "
                                 "output to RF grows without end)");
    // 0x41 is the letter A. Only the start is compared, since the number of rounds before the
    // break is not fixed.
    EXPECT_TRUE(Output().startsWith("AA"));
}

TEST_F(EndlessRunTest, AHaltingRunIsNotAsked)
{
    // B0 02 jumps back to cell 2 here as it does in Printer, yet the run ends: a jump backwards
    // alone must not raise the notice.
    Poke({0x21, 0x01, 0x52, 0x21, 0xB2, 0x08, 0xB0, 0x02, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_EQ(win->StatusText(), "Halted");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
    EXPECT_FALSE(Child<QWidget>("LoopNotice")->isVisible());
}

} // namespace
