// Memory selection, the private clipboard, Clear of memory and registers.
#include "MainWinFixture.h"
#include "simulator/MemoryEdit.h"

namespace {

const char* const NothingToPaste = "Nothing on the clipboard to paste.";
const char* const NoDestination =
    "No destination selected.\nSelect one cell to mark the start of the destination.";

class ClipboardTest : public MainWinTest {
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        // With each cell holding its own address, a value found elsewhere after a paste tells
        // which cell it came from, and a cleared cell stands out from its neighbours (except cell
        // 0, which holds 0 anyway).
        for (int i = 0; i < 256; ++i)
            Memory()->SetContents(i, i); // cell i holds i
        // Filling the cells through SetContents marks memory as modified, so the flag is reset
        // here. The tests that expect it to stay false depend on this.
        win->SetMemoryModified(false);
    }
    void Select(int start, int end)
    {
        // Dropping the old selection first means that a negative start leaves nothing selected,
        // whatever end is. Select(-1, -1) is how the tests ask for that state.
        Memory()->SetSelStart(-1);
        if (start >= 0) {
            Memory()->SetSelStart(start);
            Memory()->SetSelEnd(end);
        }
    }
    void CopyRange(int start, int end)
    {
        Select(start, end);
        Action("MenuCopy")->trigger();
    }
};

TEST_F(ClipboardTest, SelectionIsReportedInBlueWithTheLowBoundFirst)
{
    struct Case {
        int start, end;
        const char* text;
    } cases[] = {
        {5, 20, "Selected: 5-20"},
        {20, 5, "Selected: 5-20"},
        {7, 7, "Selected: 7"},
        {-1, -1, "No Selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Select(30, 31); // something to change from
        Select(c.start, c.end);
        EXPECT_EQ(win->StatusText(), QString(c.text));
        EXPECT_EQ(win->StatusColor(), QColor(0, 0, 192));
    }
}

TEST_F(ClipboardTest, DraggingAcrossTheGridSelectsBackwards)
{
    THexGrid* mem = Memory();
    // CellRect takes the column before the row and a row has 16 cells, so (4, 1) is 1 * 16 + 4 =
    // 20 and (5, 0) is 5.
    const QPoint from = mem->CellRect(4, 1).center(); // 20
    const QPoint to = mem->CellRect(5, 0).center();   // 5
    QTest::mousePress(mem, Qt::LeftButton, {}, from);
    QTest::mouseMove(mem, to);
    QTest::mouseRelease(mem, Qt::LeftButton, {}, to);
    EXPECT_EQ(win->StatusText(), "Selected: 5-20");
}

TEST_F(ClipboardTest, TheCurrentCellsAddressIsShownInDecimal)
{
    struct Case {
        int col, row;
        const char* text;
    } cases[] = {{15, 15, "Address: 255"}, {10, 1, "Address: 26"}, {0, 0, "Address: 0"}};
    THexGrid* mem = Memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTest::mouseClick(mem, Qt::LeftButton, {}, mem->CellRect(c.col, c.row).center());
        EXPECT_EQ(Panels()->PanelText(0), QString(c.text));
    }
}

TEST_F(ClipboardTest, EditMenuOffersWhatCanBeDone)
{
    // The cases share one window and hence one clipboard. The case that copies has to come last,
    // because from then on Paste stays enabled.
    struct Case {
        const char* name;
        int start, end;
        bool copied;
        bool cut, paste;
    } cases[] = {
        {"nothing", -1, -1, false, false, false},
        {"selection", 3, 9, false, true, false},
        {"after a copy, no selection", -1, -1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.copied)
            CopyRange(1, 2);
        Select(c.start, c.end);
        win->EditMenuClick();
        EXPECT_EQ(Action("MenuCut")->isEnabled(), c.cut);
        EXPECT_EQ(Action("MenuCopy")->isEnabled(), c.cut);
        EXPECT_EQ(Action("MenuPaste")->isEnabled(), c.paste);
        // The popup actions stay enabled in all three cases; EditMenuClick adjusts the entries of
        // the Edit menu alone.
        for (const char* popup : {"MemPopupCut", "MemPopupCopy", "MemPopupPaste", "MemPopupClear"})
            EXPECT_TRUE(Action(popup)->isEnabled()) << popup;
    }
}

TEST_F(ClipboardTest, ShortcutsStayLiveOutsideTheOpenMenu)
{
    auto* edit = Child<QMenu>("EditMenu");
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(Action("MenuPaste")->isEnabled()); // nothing copied yet
    // Entries are greyed while the menu is open and enabled again once it closes. A disabled
    // action would swallow its shortcut, so Ctrl+V has to reach the paste code, which then reports
    // the empty clipboard itself.
    edit->hide();
    EXPECT_TRUE(Action("MenuPaste")->isEnabled());
    Select(9, 9);
    Memory()->setFocus();
    Dialogs::QueueAnswer(Dialogs::IdOk);
    QTest::keyClick(Memory(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(Dialogs::Shown()[0].text, NothingToPaste);
}

TEST_F(ClipboardTest, CopyFillsTheClipboardInAscendingOrder)
{
    for (auto [s, e] : {std::pair{10, 13}, std::pair{13, 10}}) {
        SCOPED_TRACE(s);
        CopyRange(s, e);
        // The first element is the number of cells copied and their values follow, lowest address
        // first. Both 10-13 and 13-10 therefore give 4, 10, 11, 12, 13.
        EXPECT_EQ(win->MemClipboard(), std::vector<int>({4, 10, 11, 12, 13}));
    }
    Select(-1, -1);
    win->MenuCopyClick(); // nothing selected: the clipboard stays
    EXPECT_EQ(win->MemClipboard().size(), 5u);
}

TEST_F(ClipboardTest, PasteWritesFromTheOneSelectedCellAndNeverWraps)
{
    // Four values are pasted each time. From 250 they fill 250 to 253 and leave 254 alone; from
    // 254 only 10 and 11 fit, and cell 0 would hold 12 if the paste wrapped round.
    struct Case {
        int at;
        std::vector<int> expected; // cells at, at+1, ... afterwards
        int untouched;             // a cell that must keep its value
    } cases[] = {
        {250, {10, 11, 12, 13, 254}, 254},
        {254, {10, 11}, 0},
        {255, {10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The previous case has overwritten cells near the top of memory, so the pattern is laid
        // down again before the modified flag is reset.
        for (int i = 0; i < 256; ++i)
            Memory()->SetContents(i, i);
        win->SetMemoryModified(false);
        CopyRange(10, 13);
        Select(c.at, c.at);
        Action("MemPopupPaste")->trigger();
        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(Memory()->GetContents(c.at + int(k)), c.expected[k]) << k;
        EXPECT_EQ(Memory()->GetContents(c.untouched), c.untouched);
        EXPECT_TRUE(win->MemoryModified());
        EXPECT_TRUE(Dialogs::Shown().isEmpty());
    }
}

TEST_F(ClipboardTest, PasteRefusesWithoutClipboardOrSingleDestination)
{
    // The case without a copy must run first, since the clipboard filled by a later case stays
    // filled for the rest of the test.
    struct Case {
        const char* name;
        bool copy;
        int start, end;
        const char* message;
    } cases[] = {
        {"before any copy", false, 5, 5, NothingToPaste},
        {"range selected", true, 5, 8, NoDestination},
        {"nothing selected", true, -1, -1, NoDestination},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgetting the dialogs of the previous case lets the count of one below refer to this
        // case alone.
        Dialogs::ResetTestState();
        if (c.copy)
            CopyRange(100, 101);
        Select(c.start, c.end);
        Dialogs::QueueAnswer(Dialogs::IdOk);
        win->MenuPasteClick();
        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_EQ(Dialogs::Shown()[0].text, QString(c.message));
        EXPECT_EQ(Dialogs::Shown()[0].title, "Error");
        // A refused paste must leave all 256 cells as they were and must not mark memory as
        // modified.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(Memory()->GetContents(i), i);
        EXPECT_FALSE(win->MemoryModified());
    }
}

TEST_F(ClipboardTest, CutCopiesThenClearsTheSelection)
{
    Select(20, 22);
    QTest::keyClick(Memory(), Qt::Key_X, Qt::ControlModifier);
    // Three cells were cut, so the clipboard starts with the count 3. It must hold the old values,
    // which means the copy is taken before the cells are zeroed.
    EXPECT_EQ(win->MemClipboard(), std::vector<int>({3, 20, 21, 22}));
    for (int a : {20, 21, 22})
        EXPECT_EQ(Memory()->GetContents(a), 0);
    EXPECT_EQ(Memory()->GetContents(19), 19);
    EXPECT_EQ(Memory()->GetContents(23), 23);
}

TEST_F(ClipboardTest, CutWithoutSelectionDoesNothing)
{
    Select(-1, -1);
    win->MenuCutClick();
    EXPECT_TRUE(win->MemClipboard().empty());
    EXPECT_EQ(Memory()->GetContents(50), 50);
    EXPECT_FALSE(win->MemoryModified());
}

TEST_F(ClipboardTest, ClearMemoryTakesTheSelectionOrEverything)
{
    Select(40, 41);
    Action("MemPopupClear")->trigger();
    EXPECT_EQ(Memory()->GetContents(40), 0);
    EXPECT_EQ(Memory()->GetContents(42), 42);
    // Clearing many cells must leave the list able to paint again, or later changes would not
    // show.
    EXPECT_TRUE(Disasm()->RedrawEnabled());

    Select(-1, -1);
    Memory()->setFocus();
    QTest::keyClick(Memory(), Qt::Key_Delete);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Memory()->GetContents(i), 0) << i;
    EXPECT_EQ(Disasm()->Item(0x21), "42:  00,00  invalid");
}

TEST_F(ClipboardTest, SelectAllSelectsEveryCell)
{
    QTest::keyClick(Memory(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Memory()->SelStart(), 0);
    EXPECT_EQ(Memory()->SelEnd(), 255);
    EXPECT_EQ(win->StatusText(), "Selected: 0-255");
}

TEST_F(ClipboardTest, ClearRegistersWritesZeroInOrderIncludingRF)
{
    // The values 1 to 16 are all different from zero, so clearing changes every register and each
    // one reports its change.
    for (int r = 0; r < 16; ++r)
        Regs()->SetContents(r, r + 1);
    std::vector<int> order;
    // This takes the place of any handler set before and records the register numbers in the order
    // they are written, to be compared with 0 to 15 below.
    Regs()->OnCellChanged = [&](TCellStore*, int a, int, int) { order.push_back(a); };
    Regs()->setFocus();
    QTest::keyClick(Regs(), Qt::Key_Delete);
    std::vector<int> expected(16);
    for (int r = 0; r < 16; ++r) {
        expected[r] = r;
        EXPECT_EQ(Regs()->GetContents(r), 0);
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Memory()->GetContents(5), 5); // memory untouched
}

TEST(MemoryEditTest, TheSelectionTextNamesTheRangeEitherWayRound)
{
    // A -1 at either end means that nothing is selected, even when the other end is a valid cell.
    // Equal ends give a single number, and reversed ends are put in ascending order.
    struct Case {
        int start, end;
        const char* text;
    } cases[] = {
        {-1, -1, "No Selection"}, {-1, 4, "No Selection"},     {4, -1, "No Selection"},
        {7, 7, "Selected: 7"},    {3, 9, "Selected: 3-9"},     {9, 3, "Selected: 3-9"},
        {0, 0, "Selected: 0"},    {0, 255, "Selected: 0-255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end);
        EXPECT_EQ(TMemoryEdit::SelectionText(c.start, c.end), QString(c.text));
    }
}

} // namespace
