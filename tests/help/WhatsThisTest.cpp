// Mouse events go through the window, as the window system delivers them.
#define QTEST_QPA_MOUSE_HANDLING
#include "help/WhatsThis.h"

#include "controls/AppHelp.h"
#include "controls/Zform.h"
#include "help/HelpDia.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Counts the mouse moves it is given.
class MoveCounter : public QWidget {
public:
    // Without mouse tracking Qt delivers moves only while a button is held down, and the count
    // would stay at 0 whether or not the mode holds the moves back.
    explicit MoveCounter(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

// A small window laid out like the simulator's: a grid with context 1, a
// label beside it, an output box with 11 with a label lying over it, a line
// along the top, a panel without an id holding an edit with 5, and a flat
// toggle help button.
class FakeMain : public TZForm<QWidget> {
public:
    // Siblings created later lie above earlier ones, so overOutput, made after output and placed
    // inside its rectangle, covers a part of it. The edit is a child of the panel, so its position
    // 10, 10 is 20, 180 in the window.
    FakeMain()
    {
        // The window's own context is the fallback for a click that finds no control with an id.
        SetHelpContext(this, 20);
        setGeometry(100, 100, 400, 300);
        grid = Child(new QTableWidget(8, 8, this), "grid", 10, 10, 200, 150, 1);
        label = Child(new QLabel("Main Memory", this), "label", 220, 10, 100, 20, 0);
        output = Child(new QPlainTextEdit(this), "output", 220, 40, 150, 60, 11);
        overOutput = Child(new QLabel("over", this), "overOutput", 230, 50, 30, 15, 0);
        line = Child(new QFrame(this), "line", 0, 0, 400, 3, 0);
        line->setFrameShape(QFrame::HLine);
        panel = Child(new QWidget(this), "panel", 10, 170, 200, 100, 0);
        edit = Child(new QLineEdit(panel), "edit", 10, 10, 100, 20, 5);
        counter = Child(new MoveCounter(this), "counter", 220, 170, 100, 100, 0);
        helpButton = Child(new QToolButton(this), "helpButton", 370, 1, 20, 20, 0);
        helpButton->setAutoRaise(true);
        helpButton->setCheckable(true);
        // Qt toggles a checkable button before it emits clicked, so the button is already checked
        // when the mode starts.
        QObject::connect(helpButton, &QToolButton::clicked,
                         [this] { StartWhatsThisMode(this, helpButton); });
    }
    // An id of 0 sets no context, so the lookup has to go on to what lies under or around the
    // control. The click test finds its targets by the object name set here.
    template <class T> T* Child(T* w, const char* name, int x, int y, int width, int height, int id)
    {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
        if (id)
            SetHelpContext(w, id);
        return w;
    }

    QTableWidget* grid;
    QLabel* label;
    QPlainTextEdit* output;
    QLabel* overOutput;
    QFrame* line;
    QWidget* panel;
    QLineEdit* edit;
    MoveCounter* counter;
    QToolButton* helpButton;
};

struct Request {
    int command;
    int data;
    // Lets whole vectors of requests be compared, which checks their number and order along with
    // their content.
    bool operator==(const Request&) const = default;
};

class WhatsThisTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetAppHelpHandler([this](int command, int data) {
            requests.push_back({command, data});
            return true;
        });
        main.show();
        // HelpContextAt prefers the window activated last, so main is made that window before the
        // test body runs.
        main.Activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // A test may end with the mode still on, and its override cursor belongs to the whole
    // application, so the mode is ended here. The handler captures the fixture and must be taken
    // out before the fixture is destroyed.
    void TearDown() override
    {
        EndWhatsThisMode();
        SetAppHelpHandler(nullptr);
    }
    // Goes through a real click on the button, so the connection made in FakeMain and the button's
    // checked state are exercised as well.
    void StartMode()
    {
        QTest::mouseClick(main.helpButton, Qt::LeftButton);
        ASSERT_TRUE(WhatsThisModeActive());
        ASSERT_TRUE(main.helpButton->isChecked());
    }
    // The mode leaves its mark in four places: its own flag, the checked button, the application's
    // override cursor and a cursor set on the button. WA_SetCursor tells whether the button still
    // has a cursor of its own, which the shape alone would not show.
    void ExpectEnded()
    {
        EXPECT_FALSE(WhatsThisModeActive());
        EXPECT_FALSE(main.helpButton->isChecked());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(main.helpButton->testAttribute(Qt::WA_SetCursor));
    }

    FakeMain main;
    std::vector<Request> requests;
};

TEST_F(WhatsThisTest, ModeShowsTheHelpCursor)
{
    StartMode();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(main.helpButton->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_TRUE(requests.empty());
}

TEST_F(WhatsThisTest, ClickOpensTheHelpOfTheControlUnderThePointer)
{
    const struct {
        const char* target;
        QPoint at; // in the target; null for its centre
        Qt::MouseButton button;
        std::vector<Request> expected;
    } cases[] = {
        {"grid", {}, Qt::LeftButton, {{8, 1}}},
        {"label", {}, Qt::LeftButton, {{8, 20}}}, // labels are passed over
        {"output", {}, Qt::LeftButton, {{8, 11}}},
        {"overOutput", {}, Qt::LeftButton, {{8, 11}}},   // the output box under the label
        {"line", {200, 1}, Qt::LeftButton, {{8, 20}}},   // lines too
        {"edit", {}, Qt::LeftButton, {{8, 5}}},          // down through a panel
        {"panel", {150, 80}, Qt::LeftButton, {{8, 20}}}, // a panel without an id keeps the window's
        {"grid", {}, Qt::RightButton, {}},
        {"grid", {}, Qt::MiddleButton, {}},
        {"output", {}, Qt::RightButton, {}},
    };
    // The rows share one window, and a click with any of the three buttons ends the mode, so each
    // row empties the list and starts the mode again. Right and middle clicks expect no request
    // but the same end state.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " button " << c.button);
        requests.clear();
        StartMode();
        auto* target = main.findChild<QWidget*>(c.target);
        ASSERT_NE(target, nullptr);
        // A default QPoint is (0, 0) and counts as null, so a row cannot ask for the top left
        // corner of its target.
        const QPoint at = c.at.isNull() ? target->rect().center() : c.at;
        QTest::mouseClick(target, c.button, {}, at);
        EXPECT_EQ(requests, c.expected);
        ExpectEnded();
    }
}

// A line edit takes the focus when clicked, so the missing focus shows that the click was held
// back, while the request shows that it was still used to find the help.
TEST_F(WhatsThisTest, TheControlDoesNotGetTheClick)
{
    StartMode();
    QTest::mouseClick(main.edit, Qt::LeftButton);
    EXPECT_FALSE(main.edit->hasFocus());
    EXPECT_EQ(requests, (std::vector<Request>{{8, 5}}));
}

// A release without a press before it ends the mode, so the mode has to be started again for the
// double click. That one uses the right button, which asks for no help in a single click either,
// so no request may come from any part of it.
TEST_F(WhatsThisTest, DoubleClickOrReleaseEndsWithoutHelp)
{
    StartMode();
    QTest::mouseRelease(main.grid->viewport(), Qt::LeftButton);
    EXPECT_TRUE(requests.empty());
    ExpectEnded();
    StartMode();
    QTest::mouseDClick(main.grid->viewport(), Qt::RightButton);
    EXPECT_TRUE(requests.empty());
    ExpectEnded();
}

TEST_F(WhatsThisTest, WithoutTheModeClicksAreOrdinary)
{
    // The same place gives a request for context 1 while the mode is on.
    QTest::mouseClick(main.grid->viewport(), Qt::LeftButton);
    EXPECT_TRUE(requests.empty());
}

// Both windows cover the same area, so the order of activation decides between them. The second
// window has no controls and answers with its own 904, while main answers with the 1 of its grid.
// Once hidden, the second window is skipped although it was activated last.
TEST_F(WhatsThisTest, TheMostRecentlyActivatedWindowUnderThePointerWins)
{
    TZForm<QWidget> other;
    SetHelpContext(&other, 904);
    other.setGeometry(main.geometry());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QPoint inGrid = main.grid->mapToGlobal(main.grid->rect().center());

    other.Activate();
    EXPECT_EQ(HelpContextAt(inGrid), 904);
    main.Activate();
    EXPECT_EQ(HelpContextAt(inGrid), 1);
    other.Activate();
    other.hide(); // a hidden window is not under the pointer
    EXPECT_EQ(HelpContextAt(inGrid), 1);
}

// The first point lies 50 pixels right of and below main's frame. The second lies inside a visible
// window of this same application, so being a top-level widget is not enough to be searched.
TEST_F(WhatsThisTest, NoWindowOfTheProgramThereGivesZero)
{
    EXPECT_EQ(HelpContextAt(main.frameGeometry().bottomRight() + QPoint(50, 50)), 0);
    QWidget stranger; // not a window of the program's list
    stranger.setGeometry(600, 600, 50, 50);
    stranger.show();
    EXPECT_EQ(HelpContextAt(QPoint(620, 620)), 0);
}

// The mode holds mouse moves back from other controls but still lets the help button follow the
// pointer. Its hover state must therefore switch on when the pointer enters and off again when it
// leaves, without the counter seeing a move.
TEST_F(WhatsThisTest, HelpButtonKeepsItsHoverLookAndOthersGetNoMoves)
{
    StartMode();
    QTest::mouseMove(main.counter, main.counter->rect().center());
    EXPECT_EQ(main.counter->moves, 0);
    EXPECT_FALSE(main.helpButton->underMouse());
    QTest::mouseMove(main.helpButton, main.helpButton->rect().center());
    EXPECT_TRUE(main.helpButton->underMouse());
    EXPECT_TRUE(WhatsThisModeActive());
    QTest::mouseMove(main.counter, main.counter->rect().center() + QPoint(3, 3));
    EXPECT_FALSE(main.helpButton->underMouse());
    EXPECT_EQ(main.counter->moves, 0);

    // The same kind of move is counted once the mode is over, which proves that the zeros above
    // come from the mode and not from a counter that gets no moves at all.
    EndWhatsThisMode();
    QTest::mouseMove(main.counter, main.counter->rect().center());
    EXPECT_GT(main.counter->moves, 0);
}

// QLabel and QPlainTextEdit both derive from QFrame, yet only the second is windowed, so the base
// class cannot decide. For a plain frame the shape matters, and for a button whether it is flat or
// auto-raised.
TEST_F(WhatsThisTest, WindowedControls)
{
    // Owns the widgets made below and deletes them with itself; it is never shown.
    QWidget parent;
    const auto flat = [&] {
        auto* b = new QPushButton(&parent);
        b->setFlat(true);
        return b;
    };
    const auto raised = [&] {
        auto* b = new QToolButton(&parent);
        b->setAutoRaise(true);
        return b;
    };
    const auto line = [&](QFrame::Shape shape) {
        auto* f = new QFrame(&parent);
        f->setFrameShape(shape);
        return f;
    };
    const struct {
        const char* what;
        QWidget* widget;
        bool windowed;
    } cases[] = {
        {"label", new QLabel(&parent), false},
        {"horizontal line", line(QFrame::HLine), false},
        {"vertical line", line(QFrame::VLine), false},
        {"boxed frame", line(QFrame::Box), true},
        {"flat push button", flat(), false},
        {"flat tool button", raised(), false},
        {"push button", new QPushButton(&parent), true},
        {"tool button", new QToolButton(&parent), true},
        {"edit", new QLineEdit(&parent), true},
        {"group box", new QGroupBox(&parent), true},
        {"text box", new QPlainTextEdit(&parent), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWindowedControl(c.widget), c.windowed) << c.what;
}

TEST_F(WhatsThisTest, StartingTwiceIsOneMode)
{
    StartMode();
    // Called directly while the mode is on. Qt keeps override cursors on a stack, so a second one
    // pushed here would still be there after the single click, and ExpectEnded would find it.
    StartWhatsThisMode(&main, main.helpButton);
    QTest::mouseClick(main.output, Qt::LeftButton, {}, main.output->rect().center());
    ExpectEnded();
    EXPECT_EQ(requests, (std::vector<Request>{{8, 11}}));
}

TEST_F(WhatsThisTest, ClickThroughTheHelpHandlerOpensTheTopicsWindow)
{
    // Replaces the recording handler of SetUp, so the context id 11 of the output box goes on to
    // the help window and selects its topic.
    SetAppHelpHandler([](int command, int data) {
        if (command != HelpContextPopup)
            return false;
        OpenHelpWindow(data);
        return true;
    });
    StartMode();
    QTest::mouseClick(main.output, Qt::LeftButton, {}, main.output->rect().center());
    ExpectEnded();
    ASSERT_NE(HelpDialog, nullptr);
    EXPECT_TRUE(HelpDialog->isVisible());
    EXPECT_TRUE(HelpDialog->HelpText->toPlainText().startsWith("Output window\n"));
    // Deleting the window must also reset the global pointer; otherwise later code would use a
    // window that is gone.
    delete HelpDialog;
    EXPECT_EQ(HelpDialog, nullptr);
}

} // namespace
