// The one-instruction dialog driven as a user drives it: picking items from
// the drop-down lists with the mouse, then Ok or Cancel, over a plain memory
// store that records every write.
#include "simulator/Assembler.h"

#include "controls/AppHelp.h"
#include "common/DialogAnswers.h"
#include "controls/Zform.h"
#include "help/WhatsThis.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using WriteList = std::vector<std::pair<int, int>>; // (address, value)

// Expected state of the four boxes. The text "N/A" in an operand field also tells expectShown that
// the box must be disabled and hold a single item.
struct Shown {
    const char* opcode;
    const char* op1;
    const char* op2;
    const char* op3;
};

// Each test gets its own store, write log and dialog. The dialog frees itself on closing, so the
// fixture holds it through a QPointer, which turns null at that moment and keeps later deletes
// from hitting a dead object.
class AssembleDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Logs the address and the new value of a write. A byte written back with its old value
        // must be logged too, because ImmediateOkWritesTheBytesBackUnchanged expects such writes.
        memory.OnCellChanged = [this](TCellStore*, int a, int, int v) { writes.push_back({a, v}); };
    }
    // After a test that closed the dialog the pointer is null and the delete does nothing.
    // Otherwise the dialog goes here, before the memory it refers to is destroyed with the
    // fixture.
    void TearDown() override { delete dialog.data(); }

    // Puts two bytes at address and opens the dialog there, as the
    // disassembly list's right click does.
    void open(int address, int first, int second)
    {
        memory.SetContents(address, first);
        // The address wraps at the end of memory: for 0xFF, (255 + 1) % 256 puts the second byte
        // at 0.
        memory.SetContents((address + 1) % 256, second);
        // Setting up the two bytes went through the logging callback as well. Clearing the log
        // here leaves just the writes made by the dialog.
        writes.clear();
        // Lets a test call open in a loop: a dialog left from the previous round is removed before
        // the pointer is overwritten.
        delete dialog.data();
        dialog = new TAssembleDialog(memory);
        dialog->SetAddress(address);
        dialog->show();
    }
    QComboBox* box(const char* name)
    {
        auto* b = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
        // A non-fatal check, since the fatal ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // Opens the box's list and clicks the item, as a user picks it.
    void choose(const char* name, const QString& item)
    {
        QComboBox* b = box(name);
        // findText returns -1 for an absent item. The ASSERTs in this helper end the helper, not
        // the test that called it.
        const int row = b->findText(item);
        ASSERT_GE(row, 0) << item.toStdString() << " in " << name;
        b->showPopup();
        QAbstractItemView* view = b->view();
        const QModelIndex index = view->model()->index(row, 0);
        // A byte operand has 256 items and the list shows at most 16 at a time, so the row has to
        // be scrolled into the viewport before a mouse click can reach it.
        view->scrollTo(index);
        ASSERT_TRUE(view->isVisible());
        // Cut to the viewport, so that the centre of a partly visible row is still a point that
        // can be clicked.
        const QRect rect = view->visualRect(index) & view->viewport()->rect();
        ASSERT_FALSE(rect.isEmpty()) << "item scrolled into view";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_FALSE(view->isVisible()) << "the list closes on the click";
        ASSERT_EQ(b->currentIndex(), row);
    }
    void click(const char* name)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    bool deleted()
    {
        // Deletion on close is posted as an event, and no event loop runs between the test's
        // statements. Delivering the deferred deletes by hand makes the QPointer null if the
        // dialog did close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
    void expectShown(const Shown& s)
    {
        EXPECT_EQ(box("opcode")->currentText(), s.opcode);
        const std::pair<const char*, const char*> ops[] = {
            {"op1", s.op1}, {"op2", s.op2}, {"op3", s.op3}};
        for (const auto& [name, text] : ops) {
            SCOPED_TRACE(name);
            QComboBox* b = box(name);
            EXPECT_EQ(b->currentText(), text);
            const bool na = std::string(text) == "N/A";
            EXPECT_EQ(b->isEnabled(), !na);
            // An operand the instruction doesn't use has "N/A" as its one item, so no stale
            // register or byte list may stay behind in the disabled box.
            if (na) {
                EXPECT_EQ(b->count(), 1);
            }
        }
    }

    TArrayStore memory{256};
    WriteList writes;
    QPointer<TAssembleDialog> dialog;
};

TEST_F(AssembleDialogTest, FormShowsItsComponentsWhereTheyBelong)
{
    open(0, 0x21, 0x05);
    EXPECT_EQ(dialog->windowTitle(), "Asseble Instruction");
    EXPECT_EQ(dialog->size(), QSize(296, 88));
    EXPECT_EQ(HelpContextOf(dialog), 9999);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));

    // The hint field serves two purposes: for the combo boxes it is the tool tip, for the buttons
    // it is the caption.
    struct Expected {
        const char* name;
        QRect geometry;
        const char* hint;
        int help;
    };
    const Expected boxes[] = {
        {"opcode", {16, 16, 97, 21}, "Choose Instruction", 101},
        {"op1", {120, 16, 49, 21}, "operand", 102},
        {"op2", {176, 16, 49, 21}, "operand", 103},
        {"op3", {232, 16, 49, 21}, "operand", 104},
    };
    for (const Expected& e : boxes) {
        SCOPED_TRACE(e.name);
        QComboBox* b = box(e.name);
        EXPECT_EQ(b->geometry(), e.geometry);
        EXPECT_EQ(b->toolTip(), e.hint);
        EXPECT_EQ(HelpContextOf(b), e.help);
        EXPECT_FALSE(b->isEditable());
        EXPECT_EQ(b->maxVisibleItems(), 16);
    }
    const Expected buttons[] = {
        {"OkButton", {128, 48, 75, 25}, "Ok", 9999},
        {"CancelButton", {208, 48, 75, 25}, "Cancel", 9999},
    };
    for (const Expected& e : buttons) {
        SCOPED_TRACE(e.name);
        auto* b = dialog->findChild<QPushButton*>(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), e.geometry);
        EXPECT_EQ(b->text(), e.hint);
        EXPECT_EQ(HelpContextOf(b), e.help);
    }
}

TEST_F(AssembleDialogTest, KindListHasOneItemPerOpcode)
{
    open(0, 0, 0);
    // The order matters: an item's row is the first hex digit of the instruction. Row 2 is
    // "immediate load", which matches 0x2105, and row 12 is "halt", which matches 0xC000.
    const QStringList kinds = {"invalid",
                               "direct load",
                               "immediate load",
                               "direct store",
                               "move",
                               "addi",
                               "addf",
                               "or",
                               "and",
                               "xor",
                               "ror",
                               "jmpEQ",
                               "halt",
                               "indirect load",
                               "indirect store",
                               "jmpLE"};
    QStringList items;
    for (int i = 0; i < box("opcode")->count(); ++i)
        items << box("opcode")->itemText(i);
    EXPECT_EQ(items, kinds);
}

TEST_F(AssembleDialogTest, EveryKindFitsItsBoxUncut)
{
    open(0, 0, 0);
    QComboBox* b = box("opcode");
    QStyleOptionComboBox opt;
    opt.initFrom(b);
    // The edit field is what the style leaves for text after the frame and the arrow, so a kind's
    // name must fit this width and not the full width of the box.
    const QRect field =
        b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b);
    for (int i = 0; i < b->count(); ++i)
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->itemText(i)), field.width())
            << b->itemText(i).toStdString();
}

TEST_F(AssembleDialogTest, PlacedBesideTheMainWindow)
{
    QWidget mainWindow;
    mainWindow.setGeometry(120, 80, 600, 500);
    mainWindow.show();
    // Built directly and not through open, because this test needs a parent window. The position
    // is read without showing the dialog, so the constructor must have set it.
    dialog = new TAssembleDialog(memory, &mainWindow);
    EXPECT_EQ(dialog->pos(), mainWindow.frameGeometry().topLeft() + QPoint(150, 242));
}

TEST_F(AssembleDialogTest, ShowsTheInstructionAtTheAddress)
{
    struct Case {
        int first, second;
        Shown shown;
    };
    // Operand positions depend on the kind. In 0x2105 the second digit gives R1 and the last two
    // give 05. In 0xD348 the third digit gives R4 and the fourth [R8]. Move is reversed: in 0x4084
    // the last digit is op1, R4, and the third is op2, R8. Ror takes R3 and 5 from the second and
    // fourth digits of 0xA325.
    const Case cases[] = {
        {0x21, 0x05, {"immediate load", "R1", "05", "N/A"}},
        {0xC0, 0x00, {"halt", "N/A", "N/A", "N/A"}},
        {0xC7, 0x3F, {"halt", "N/A", "N/A", "N/A"}},
        {0x00, 0x00, {"invalid", "N/A", "N/A", "N/A"}},
        {0x40, 0x84, {"move", "R4", "R8", "N/A"}},
        {0xA3, 0x25, {"ror", "R3", "5", "N/A"}},
        {0xD3, 0x48, {"indirect load", "R4", "[R8]", "N/A"}},
        {0xE1, 0x2C, {"indirect store", "R2", "[RC]", "N/A"}},
        {0x1F, 0x3C, {"direct load", "RF", "[3C]", "N/A"}},
        {0x3A, 0xFF, {"direct store", "RA", "[FF]", "N/A"}},
        {0x51, 0x23, {"addi", "R1", "R2", "R3"}},
        {0x6D, 0xEF, {"addf", "RD", "RE", "RF"}},
        {0x9A, 0xBC, {"xor", "RA", "RB", "RC"}},
        {0xB4, 0x10, {"jmpEQ", "R4", "10", "N/A"}},
        {0xF7, 0x80, {"jmpLE", "R7", "80", "N/A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first << " " << c.second);
        open(0x40, c.first, c.second);
        expectShown(c.shown);
        EXPECT_EQ(dialog->InstructionAddress(), 0x40);
        // The word keeps digits that no box shows. 0xC73F appears as a bare halt, yet
        // InstructionWord still returns 0xC73F until the user picks something.
        EXPECT_EQ(dialog->InstructionWord(), c.first * 256 + c.second);
    }
}

TEST_F(AssembleDialogTest, OperandListsHoldEveryValue)
{
    struct Case {
        int first, second;
        const char* boxName;
        int count;
        const char* firstItem;
        const char* item10;
        const char* lastItem;
    };
    // Row 10 is checked because it tells hex from decimal labels: it must read "RA" or "0A", not
    // "R10" or "10". Brackets mark an operand used as an address, either a byte such as [0A] or a
    // register such as [RA].
    const Case cases[] = {
        {0x21, 0x05, "op1", 16, "R0", "RA", "RF"},
        {0x21, 0x05, "op2", 256, "00", "0A", "FF"},
        {0x11, 0x05, "op2", 256, "[00]", "[0A]", "[FF]"},
        {0xA3, 0x25, "op2", 16, "0", "A", "F"},
        {0xD3, 0x48, "op2", 16, "[R0]", "[RA]", "[RF]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxName);
        open(0, c.first, c.second);
        QComboBox* b = box(c.boxName);
        ASSERT_EQ(b->count(), c.count);
        EXPECT_EQ(b->itemText(0), c.firstItem);
        EXPECT_EQ(b->itemText(10), c.item10);
        EXPECT_EQ(b->itemText(c.count - 1), c.lastItem);
    }
}

TEST_F(AssembleDialogTest, ImmediateOkWritesTheBytesBackUnchanged)
{
    // Several of these carry digits the dialog doesn't show, such as the F in 0x4F84 or the 73F in
    // 0xC73F. Ok without a choice must write them back intact, first byte first.
    const std::pair<int, int> cases[] = {{0x21, 0x05}, {0xC0, 0x00}, {0xA3, 0x25},
                                         {0xD3, 0x48}, {0x4F, 0x84}, {0xC7, 0x3F}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << first << " " << second);
        open(0x10, first, second);
        click("OkButton");
        EXPECT_TRUE(deleted());
        EXPECT_EQ(writes, (WriteList{{0x10, first}, {0x11, second}}));
    }
}

// A choice in any box rebuilds the word from the kind and the operands on show, and digits the
// kind doesn't use become zero. This happens even if the chosen item was already current: picking
// "5" again in 0xA325 gives A, 3, 0, 5, so 0xA305.
TEST_F(AssembleDialogTest, ChoicesRebuildTheInstruction)
{
    struct Case {
        const char* name;
        int first, second;
        const char* boxName;
        const char* item;
        Shown shown;
        int word;
    };
    // Choosing a new kind reads the operands again from the old word in the new kind's layout.
    // From 0x2105 to move, the last digit 5 becomes op1, R5, and the third digit 0 becomes op2,
    // R0. The old second digit 1 has no place in a move and is dropped, giving 0x4005. An unedited
    // 0xC73F turned into addi uses all three hidden digits and gives 0x573F.
    const Case cases[] = {
        {"ror drops its third nibble", 0xA3, 0x25, "op2", "5", {"ror", "R3", "5", "N/A"}, 0xA305},
        {"ror register", 0xA3, 0x25, "op1", "R9", {"ror", "R9", "5", "N/A"}, 0xA905},
        {"indirect load drops its second nibble",
         0xD3,
         0x48,
         "op1",
         "R4",
         {"indirect load", "R4", "[R8]", "N/A"},
         0xD048},
        {"move drops its second nibble",
         0x4F,
         0x84,
         "op2",
         "R9",
         {"move", "R4", "R9", "N/A"},
         0x4094},
        {"move destination", 0x40, 0x84, "op1", "RB", {"move", "RB", "R8", "N/A"}, 0x408B},
        {"immediate byte", 0x21, 0x05, "op2", "7F", {"immediate load", "R1", "7F", "N/A"}, 0x217F},
        {"direct store address",
         0x32,
         0x10,
         "op2",
         "[C4]",
         {"direct store", "R2", "[C4]", "N/A"},
         0x32C4},
        {"xor last register", 0x91, 0x23, "op3", "RF", {"xor", "R1", "R2", "RF"}, 0x912F},
        {"to direct load keeps R1",
         0x21,
         0x05,
         "opcode",
         "direct load",
         {"direct load", "R1", "[05]", "N/A"},
         0x1105},
        {"to halt clears the operands",
         0x21,
         0x05,
         "opcode",
         "halt",
         {"halt", "N/A", "N/A", "N/A"},
         0xC000},
        {"to invalid", 0x21, 0x05, "opcode", "invalid", {"invalid", "N/A", "N/A", "N/A"}, 0x0000},
        {"to move reads the new layout",
         0x21,
         0x05,
         "opcode",
         "move",
         {"move", "R5", "R0", "N/A"},
         0x4005},
        {"to ror", 0x51, 0x23, "opcode", "ror", {"ror", "R1", "3", "N/A"}, 0xA103},
        {"to indirect store",
         0x51,
         0x23,
         "opcode",
         "indirect store",
         {"indirect store", "R2", "[R3]", "N/A"},
         0xE023},
        {"an unedited halt keeps its bits for the new kind",
         0xC7,
         0x3F,
         "opcode",
         "addi",
         {"addi", "R7", "R3", "RF"},
         0x573F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(0x20, c.first, c.second);
        choose(c.boxName, QString::fromLatin1(c.item));
        expectShown(c.shown);
        EXPECT_EQ(dialog->InstructionWord(), c.word);
        EXPECT_TRUE(writes.empty()) << "memory changes only on Ok";
        click("OkButton");
        // The high byte goes to the address and the low byte to the next one: 0xA305 is logged as
        // 0xA3 at 0x20, then 0x05 at 0x21. Exactly two writes are allowed.
        EXPECT_EQ(writes, (WriteList{{0x20, c.word / 256}, {0x21, c.word % 256}}));
    }
}

// Covers the wrap in both directions: the dialog reads its second byte from address 0 and writes
// the edited one back there.
TEST_F(AssembleDialogTest, AtFFTheSecondByteIsAtZero)
{
    open(0xFF, 0x21, 0x05);
    expectShown({"immediate load", "R1", "05", "N/A"});
    choose("op2", "7F");
    click("OkButton");
    EXPECT_EQ(writes, (WriteList{{0xFF, 0x21}, {0x00, 0x7F}}));
}

// The first two rounds make a choice before leaving, so there is a pending edit to throw away. The
// third leaves untouched with the Escape key, which QDialog treats as a rejection. In each round
// the dialog must also free itself.
TEST_F(AssembleDialogTest, CancelAndCloseBoxWriteNothing)
{
    open(0x30, 0x21, 0x05);
    choose("opcode", "halt");
    click("CancelButton");
    EXPECT_TRUE(deleted());

    open(0x30, 0x21, 0x05);
    choose("op1", "R7");
    dialog->close();
    EXPECT_TRUE(deleted());

    open(0x30, 0x21, 0x05);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(deleted());

    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(memory.GetContents(0x30), 0x21);
    EXPECT_EQ(memory.GetContents(0x31), 0x05);
}

TEST_F(AssembleDialogTest, FailedWriteIsReportedAndTheDialogCloses)
{
    open(0x50, 0x21, 0x05);
    choose("op2", "33");
    // Replaced after the choice is made, so it affects just the writes from Ok. It logs before
    // throwing, which is why the refused write still appears in the list.
    memory.OnCellChanged = [this](TCellStore*, int a, int, int v) {
        writes.push_back({a, v});
        throw std::runtime_error("no write here");
    };
    Dialogs::ResetTestState();
    // The answer must be queued before the click, because the error message is shown while the
    // click is being handled.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    click("OkButton");
    const QList<Dialogs::Record> shown = Dialogs::Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().text, "no write here");
    // One entry means that the exception from the first byte kept the second byte, at 0x51, from
    // being attempted.
    EXPECT_EQ(writes, (WriteList{{0x50, 0x21}})) << "the command ends at the error";
    EXPECT_TRUE(deleted());
    Dialogs::ResetTestState();
}

TEST_F(AssembleDialogTest, IsAFormOfTheProgram)
{
    open(0, 0, 0);
    EXPECT_NE(FormLinkOf(dialog), nullptr);
}

TEST_F(AssembleDialogTest, TheTitleBarHelpButtonOpensTheTopicOfTheNextClickedControl)
{
    std::vector<int> contexts;
    // The handler refers to a local vector, so it has to be removed again before the test returns.
    SetAppHelpHandler([&](int command, int data) {
        EXPECT_EQ(command, HelpContextPopup);
        contexts.push_back(data);
        return true;
    });
    open(0x10, 0x21, 0x05);
    // The test needs a window that is really on screen before it activates it and sends it clicks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->Activate();
    const struct {
        const char* name;
        int context;
    } cases[] = {{"opcode", 101}, {"op1", 102}, {"op2", 103}, {"OkButton", 9999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        contexts.clear();
        QWhatsThis::enterWhatsThisMode(); // what the title bar's help button does
        // The program replaces Qt's own help mode with its own: right after the request its mode
        // is on and Qt's is already off.
        EXPECT_TRUE(WhatsThisModeActive());
        EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(dialog->findChild<QWidget*>(QString::fromLatin1(c.name)), Qt::LeftButton);
        // Comparing with a one-element list also proves that a click asks for help just once. The
        // mode then ends, so the next round has to enter it again.
        EXPECT_EQ(contexts, std::vector<int>{c.context});
        EXPECT_FALSE(WhatsThisModeActive());
        // The click is used up by the help request. For OkButton this matters most: the dialog
        // must stay open and nothing may be written.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(writes.empty());
    }
    // Qt's mode is global to the application, so it is ended here in case it is still on and would
    // affect later tests.
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    SetAppHelpHandler(nullptr);
}

TEST_F(AssembleDialogTest, FillOperandWithoutListIsADisabledNA)
{
    open(0, 0x51, 0x23);
    QComboBox* b = box("op3");
    // Without a list the index is ignored: 7 would be out of range for the single "N/A" item.
    dialog->FillOperand(b, nullptr, 7);
    EXPECT_EQ(b->count(), 1);
    EXPECT_EQ(b->currentText(), "N/A");
    EXPECT_FALSE(b->isEnabled());
    const QStringList list = {"x", "y", "z"};
    // A later call with a list must undo the first: the "N/A" item goes, leaving three items and
    // not four, index 2 selects "z", and the box is enabled again.
    dialog->FillOperand(b, &list, 2);
    EXPECT_EQ(b->count(), 3);
    EXPECT_EQ(b->currentText(), "z");
    EXPECT_TRUE(b->isEnabled());
}

} // namespace
