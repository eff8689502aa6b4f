// The Clear dialog driven as a user drives it: boxes ticked or not, OK or
// Cancel, against a fake main window that records what it is asked to do.
#include "simulator/Clear.h"

#include "controls/AppHelp.h"
#include "common/DialogAnswers.h"
#include "controls/Zform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One logged write to any of the three stores. listVisible is the state of the list at the moment
// of the write, which lets a test check that memory was cleared while the list was hidden.
struct Write {
    std::string store;
    int addr;
    int value;
    bool listVisible;
};

// Behaves like the main window where it matters: memory writes mark the
// memory modified and scroll the list, writes to RF reach the output window.
class FakeHost : public TClearHost {
public:
    // The stores are filled before the callbacks are attached, so the starting values don't show
    // up in the write log.
    FakeHost()
    {
        // Gives neighbouring cells different, mostly non-zero values, so a cell that was skipped
        // or cleared by mistake stands out. Cell 1 holds 10, for example, and cell 101 holds 710 &
        // 0xFF, which is 198.
        for (int a = 0; a < 256; ++a)
            memory.SetContents(a, (a * 7 + 3) & 0xFF);
        for (int r = 0; r < 16; ++r)
            registers.SetContents(r, 0x10 + r);
        // Cell 0 is the program counter and cell 1 the instruction register. Both start non-zero
        // so that the tests can see which one was cleared.
        sysRegs.SetContents(0, 0x2A);
        sysRegs.SetContents(1, 0x1234);
        memory.OnCellChanged = [this](TCellStore*, int a, int, int v) {
            writes.push_back({"mem", a, v, listVisible});
            modified = true;
            // Clearing all of memory would leave the list at 255 / 2 - 3 = 124, so a test that
            // finds the original 17 knows that the dialog put the line back.
            topLine = a / 2 - 3; // the list scrolls to the changed line
            // Thrown last, so the write is already logged and the list already scrolled when the
            // dialog sees the error.
            if (throwAt == a)
                throw std::runtime_error("write refused");
        };
        registers.OnCellChanged = [this](TCellStore*, int r, int, int v) {
            writes.push_back({"reg", r, v, listVisible});
            // Clearing the registers therefore sends one 0 to the output.
            if (r == 15)
                output.push_back(v);
        };
        sysRegs.OnCellChanged = [this](TCellStore*, int a, int, int v) {
            writes.push_back({"sys", a, v, listVisible});
        };
    }

    TCellStore& MainMemory() override { return memory; }
    TCellStore& Registers() override { return registers; }
    TCellStore& SysRegs() override { return sysRegs; }
    int DisasmTopLine() const override { return topLine; }
    // The three setters log their calls in one shared list, so a test can check the order across
    // them and not just the final state.
    void SetDisasmTopLine(int line) override
    {
        calls.push_back("top " + std::to_string(line));
        topLine = line;
    }
    void SetDisasmVisible(bool visible) override
    {
        calls.push_back(visible ? "show" : "hide");
        listVisible = visible;
    }
    void SetMemoryModified(bool flag) override
    {
        calls.push_back(flag ? "modified" : "unmodified");
        modified = flag;
    }

    TArrayStore memory{256};
    TArrayStore registers{16};
    TArrayStore sysRegs{2};
    std::vector<Write> writes;
    std::vector<std::string> calls;
    std::vector<int> output;
    // These starting values make a forgotten step visible: the line isn't 0, the list is shown,
    // and memory counts as modified until the dialog says otherwise.
    int topLine = 17;
    bool listVisible = true;
    bool modified = true;
    // No cell has address -1, so writes succeed unless a test sets this.
    int throwAt = -1;
};

// SetUp opens a dialog on the shared host for each test. Message records and queued answers are
// global, so they are reset both before and after a test.
class ClearDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        dialog = new TClearDialog(host);
        dialog->show();
    }
    void TearDown() override
    {
        // Runs while host is still alive, as the dialog holds on to it. If the dialog has already
        // freed itself, the pointer is null and nothing happens.
        delete dialog.data();
        Dialogs::ResetTestState();
    }

    template <class T> T* child(const char* name)
    {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks a box on its indicator, as a user ticks or unticks it.
    void toggle(const char* name)
    {
        // The check boxes are 17 pixels high with the indicator at the left edge, so (6, 8) falls
        // on the indicator at mid-height.
        QTest::mouseClick(child<QCheckBox>(name), Qt::LeftButton, {}, QPoint(6, 8));
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    // The dialog frees itself on close; its deletion is posted.
    bool deleted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    FakeHost host;
    QPointer<TClearDialog> dialog;
};

TEST_F(ClearDialogTest, FormShowsItsComponentsWhereTheyBelong)
{
    EXPECT_EQ(dialog->windowTitle(), "Clear What?");
    EXPECT_EQ(dialog->objectName(), "ClearDialog");
    EXPECT_EQ(dialog->size(), QSize(233, 185));
    EXPECT_EQ(HelpContextOf(dialog), 9999);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));

    struct Expected {
        const char* name;
        QRect geometry;
        const char* caption;
    };
    // Positions are relative to the parent. The three check boxes sit inside the group box, so
    // their 16, 24 counts from the group's corner and not from the dialog's.
    const Expected table[] = {
        {"ClearCheckBoxes", {24, 16, 185, 105}, "Clear What?"},
        {"MemChecked", {16, 24, 97, 17}, "Main Memory"},
        {"RegChecked", {16, 48, 97, 17}, "Registers"},
        {"PCChecked", {16, 72, 97, 17}, "Program Counter"},
        {"OkButton", {24, 144, 75, 25}, "OK"},
        {"CancelButton", {136, 144, 75, 25}, "Cancel"},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        QWidget* w = child<QWidget>(e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), e.geometry);
        EXPECT_EQ(HelpContextOf(w), 9999);
        // A group box has a title and isn't a button. The other widgets in the table, check boxes
        // and push buttons, share QAbstractButton and its text.
        if (auto* g = qobject_cast<QGroupBox*>(w))
            EXPECT_EQ(g->title(), e.caption);
        else
            EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->text(), e.caption);
    }
    for (const char* box : {"MemChecked", "RegChecked", "PCChecked"})
        EXPECT_EQ(child<QCheckBox>(box)->parentWidget(), child<QGroupBox>("ClearCheckBoxes"));
    EXPECT_TRUE(child<QPushButton>("OkButton")->isDefault());
    EXPECT_NE(FormLinkOf(dialog), nullptr);
}

TEST_F(ClearDialogTest, CentredOnTheScreen)
{
    QWidget mainWindow;
    // A small window in the corner of the screen tells the two kinds of centring apart: a dialog
    // centred on its parent would sit near (150, 100), far from the middle of a normal screen.
    mainWindow.setGeometry(0, 0, 300, 200);
    mainWindow.show();
    QPointer<TClearDialog> d = new TClearDialog(host, &mainWindow);
    const QPoint offset =
        d->frameGeometry().center() - mainWindow.screen()->availableGeometry().center();
    // Leaves room for rounding when a width or height can't be halved evenly.
    EXPECT_LE(offset.manhattanLength(), 2);
    delete d.data();
}

TEST_F(ClearDialogTest, CaptionsFitTheirBoxesUncut)
{
    for (const char* name : {"MemChecked", "RegChecked", "PCChecked"}) {
        QCheckBox* box = child<QCheckBox>(name);
        QStyleOptionButton opt;
        opt.initFrom(box);
        opt.text = box->text();
        // The contents rectangle is the part left for the label beside the indicator, which is
        // narrower than the box itself.
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), contents.width()) << name;
    }
}

TEST_F(ClearDialogTest, OkClearsWhatIsTickedAndNothingElse)
{
    struct Case {
        const char* name;
        bool mem, reg, pc;
    };
    const Case cases[] = {
        {"all", true, true, true},
        {"only PC", false, false, true},
        {"none", false, false, false},
        {"only memory", true, false, false},
        {"only registers", false, true, false},
        {"memory and PC", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host and dialog per case, so nothing cleared in one case carries over to the
        // next. The fixture's own dialog stays open and unused here.
        FakeHost h;
        const std::vector<int> memBefore = h.memory.Values();
        const std::vector<int> regBefore = h.registers.Values();
        QPointer<TClearDialog> d = new TClearDialog(h);
        d->show();
        // A new dialog starts with its boxes ticked, so a case clicks just those it wants off.
        auto untickUnless = [&](const char* name, bool keep) {
            if (!keep)
                QTest::mouseClick(d->findChild<QCheckBox*>(name), Qt::LeftButton, {}, QPoint(6, 8));
        };
        untickUnless("MemChecked", c.mem);
        untickUnless("RegChecked", c.reg);
        untickUnless("PCChecked", c.pc);
        QTest::mouseClick(d->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull()) << "the dialog frees itself after OK";

        EXPECT_EQ(h.memory.Values(), c.mem ? std::vector<int>(256, 0) : memBefore);
        EXPECT_EQ(h.registers.Values(), c.reg ? std::vector<int>(16, 0) : regBefore);
        EXPECT_EQ(h.sysRegs.GetContents(0), c.pc ? 0 : 0x2A);
        EXPECT_EQ(h.sysRegs.GetContents(1), 0x1234) << "IR is never cleared";
        EXPECT_EQ(h.output, c.reg ? std::vector<int>{0} : std::vector<int>{});
        // The host starts as modified, and clearing memory sets the flag again with each write. It
        // ends up false only if the dialog resets it after the last write.
        EXPECT_EQ(h.modified, !c.mem) << "cleared memory counts as not modified";
        EXPECT_EQ(h.topLine, 17);
        EXPECT_TRUE(h.listVisible);
        // For "memory and PC" this is 256 + 0 + 1 = 257. An exact count catches repeated writes
        // and stray ones that the final values would hide.
        const size_t expectedWrites = (c.mem ? 256 : 0) + (c.reg ? 16 : 0) + (c.pc ? 1 : 0);
        EXPECT_EQ(h.writes.size(), expectedWrites);
        if (!c.mem) {
            // Hiding the list, restoring its line and resetting the modified flag belong to
            // clearing memory. Registers and the program counter are cleared without them.
            EXPECT_TRUE(h.calls.empty());
        }
    }
}

TEST_F(ClearDialogTest, WritesGoInOrderWithTheListHidden)
{
    click("OkButton");
    // Fatal on purpose, because the loops below index into the log by position: memory at 0 to
    // 255, registers at 256 to 271, the program counter last at 272.
    ASSERT_EQ(host.writes.size(), 256u + 16u + 1u);
    for (int a = 0; a < 256; ++a) {
        const Write& w = host.writes[static_cast<size_t>(a)];
        EXPECT_EQ(w.store, "mem");
        EXPECT_EQ(w.addr, a);
        EXPECT_EQ(w.value, 0);
        EXPECT_FALSE(w.listVisible) << "memory cell " << a;
    }
    for (int r = 0; r < 16; ++r) {
        const Write& w = host.writes[static_cast<size_t>(256 + r)];
        EXPECT_EQ(w.store, "reg");
        EXPECT_EQ(w.addr, r);
        EXPECT_EQ(w.value, 0);
    }
    const Write& pc = host.writes.back();
    EXPECT_EQ(pc.store, "sys");
    EXPECT_EQ(pc.addr, 0);
    EXPECT_EQ(pc.value, 0);
    // The list comes back at the line it showed, and only then is memory unmodified.
    const std::vector<std::string> expected = {"hide", "top 17", "show", "unmodified"};
    EXPECT_EQ(host.calls, expected);
}

TEST_F(ClearDialogTest, CancelChangesNothing)
{
    const std::vector<int> memBefore = host.memory.Values();
    // Changes a box first, so that Cancel is tried on a dialog the user has already touched.
    toggle("RegChecked");
    click("CancelButton");
    EXPECT_TRUE(deleted());
    EXPECT_TRUE(host.writes.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.memory.Values(), memBefore);
    EXPECT_TRUE(host.modified);
}

TEST_F(ClearDialogTest, EscapeAndCloseBoxChangeNothing)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(deleted());
    // The first dialog is gone after Escape, so the close box needs a second one. Both work on the
    // same host, and the final checks therefore cover both ways out.
    auto* again = new TClearDialog(host);
    QPointer<TClearDialog> guard = again;
    again->show();
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(host.writes.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ClearDialogTest, BoxesAreTickedAgainNextTime)
{
    toggle("MemChecked");
    toggle("RegChecked");
    toggle("PCChecked");
    // Confirms that the clicks really unticked the boxes. Without this, the check on the second
    // dialog would prove nothing.
    for (const char* box : {"MemChecked", "RegChecked", "PCChecked"})
        EXPECT_FALSE(child<QCheckBox>(box)->isChecked()) << box;
    click("CancelButton");
    ASSERT_TRUE(deleted());

    dialog = new TClearDialog(host);
    dialog->show();
    for (const char* box : {"MemChecked", "RegChecked", "PCChecked"})
        EXPECT_TRUE(child<QCheckBox>(box)->isChecked()) << box;
}

TEST_F(ClearDialogTest, ModalCallerPatternIsSafe)
{
    // The caller's pattern: create, exec, never touch the pointer again.
    delete dialog.data();
    auto* d = new TClearDialog(host);
    QPointer<TClearDialog> guard = d;
    // exec blocks until the dialog closes, so the click has to be scheduled beforehand. With a
    // delay of 0 it runs once exec starts handling events.
    QTimer::singleShot(
        0, d, [d] { QTest::mouseClick(d->findChild<QPushButton*>("OkButton"), Qt::LeftButton); });
    // The result comes back as a plain value, so the caller can use it without touching the
    // dialog, which frees itself.
    EXPECT_EQ(d->exec(), QDialog::Accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(host.memory.Values(), std::vector<int>(256, 0));
}

TEST_F(ClearDialogTest, FailedWriteShowsTheErrorAndBringsTheListBack)
{
    // Memory is cleared from address 0 upwards, so cells 0 to 99 succeed before the write to cell
    // 100 is refused.
    host.throwAt = 100;
    Dialogs::QueueAnswer(Dialogs::IdOk);
    click("OkButton");
    const QList<Dialogs::Record> shown = Dialogs::Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().text, "write refused");
    EXPECT_TRUE(host.listVisible);
    EXPECT_EQ(host.topLine, 17);
    EXPECT_EQ(host.memory.GetContents(99), 0) << "what was cleared stays cleared";
    // Cell 101 keeps its starting value of 198, so the loop did not carry on past the refused
    // cell.
    EXPECT_EQ(host.memory.GetContents(101), (101 * 7 + 3) & 0xFF);
    EXPECT_EQ(host.registers.GetContents(0), 0x10) << "the command ends at the error";
    EXPECT_TRUE(deleted());
}

} // namespace
