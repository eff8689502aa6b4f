// The disassembly list: the widget itself, and how the main window keeps it in
// step with memory and PC; the listing file of the Disasm button.
#include "MainWinFixture.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>

#include "simulator/Assembler.h"

namespace {

// ---- The widget -------------------------------------------------------------

class DisasmListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed height makes the number of visible lines predictable, and the numbered texts let
        // a test tell the lines apart.
        list.resize(425, 89);
        for (int i = 0; i < TDisasmList::LineCount; ++i)
            list.SetItem(i, "line " + std::to_string(i));
        list.show();
        // The clicks and scroll positions tested here need a list that has been laid out on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    // The position is relative to the viewport, so clicks must be sent to the viewport, and the
    // line has to be scrolled into view first.
    QPoint LinePos(int line) const { return list.ItemRect(line).center(); }
    TDisasmList list;
};

TEST_F(DisasmListTest, TopLineIsClampedAndNegativeIgnored)
{
    const int visible = list.VisibleLines();
    // Integer division counts whole lines only; a line cut off at the bottom does not count as
    // visible.
    EXPECT_EQ(visible, (89 - 2 * list.frameWidth()) / TDisasmList::ItemHeight);
    struct Case {
        // The order matters, because the negative cases expect the 10 left by the first one. Large
        // values stop at 128 - visible, where the last line sits at the bottom with no empty space
        // below it.
        int set, expected;
    } cases[] = {{10, 10}, {-1, 10}, {-5, 10}, {0, 0}, {127, 128 - visible}, {500, 128 - visible}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        list.SetTopIndex(c.set);
        EXPECT_EQ(list.TopIndex(), c.expected);
    }
}

TEST_F(DisasmListTest, SelectingALineBringsItIntoView)
{
    const int visible = list.VisibleLines();
    list.SetItemIndex(50);
    EXPECT_EQ(list.ItemIndex(), 50);
    EXPECT_EQ(list.TopIndex(), 50 - visible + 1);
    list.SetItemIndex(20);
    EXPECT_EQ(list.TopIndex(), 20);
    list.SetItemIndex(22); // already visible: no scrolling
    EXPECT_EQ(list.TopIndex(), 20);
    list.SetItemIndex(-1);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST_F(DisasmListTest, ScrollBarMovesTheTopLine)
{
    QScrollBar* bar = list.verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 128 - list.VisibleLines());
    // The bar and the top line have to follow each other in both directions, and the bar's range
    // ends where SetTopIndex stops.
    bar->setValue(7);
    EXPECT_EQ(list.TopIndex(), 7);
    list.SetTopIndex(30);
    EXPECT_EQ(bar->value(), 30);
}

TEST_F(DisasmListTest, ClicksSelectAndReportTheLine)
{
    list.SetTopIndex(10);
    int dbl = 0;
    Qt::MouseButton button = Qt::NoButton;
    list.OnDblClick = [&] { ++dbl; };
    list.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) { button = b; };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, LinePos(12));
    EXPECT_EQ(list.ItemIndex(), 12);
    EXPECT_EQ(button, Qt::LeftButton);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, LinePos(13));
    EXPECT_EQ(list.ItemIndex(), 13);
    EXPECT_EQ(dbl, 1);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, LinePos(14));
    EXPECT_EQ(button, Qt::RightButton);
    EXPECT_EQ(list.ItemIndex(), 13); // the right button alone selects nothing
}

TEST_F(DisasmListTest, ItemsOutOfRangeAreIgnored)
{
    list.SetItem(-1, "x");
    list.SetItem(128, "x");
    EXPECT_EQ(list.Item(128), "");
    EXPECT_EQ(list.Item(127), "line 127");
}

TEST_F(DisasmListTest, SuspendedListPaintsNothingUntilResumed)
{
    list.SetRedraw(false);
    EXPECT_FALSE(list.RedrawEnabled());
    // Suspending holds back the painting, not the data: the new text can be read at once, so many
    // lines can be changed with a single repaint at the end.
    list.SetItem(0, "changed");
    EXPECT_EQ(list.Item(0), "changed");
    list.SetRedraw(true);
    EXPECT_TRUE(list.RedrawEnabled());
}

// ---- The main window's list -------------------------------------------------

QString Line(TDisasmList* list, int i)
{
    return list->Item(i);
}

TEST_F(MainWinTest, AtStartTheListShowsTheEvenPairs)
{
    TDisasmList* list = Disasm();
    ASSERT_EQ(list->Count(), 128);
    for (int i = 0; i < 128; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Line(list, i), QString("%1:  00,00  invalid")
                                     .arg(QString::number(2 * i, 16).toUpper(), 2, QChar('0')));
    }
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->font().pointSize(), 8);
    const QFontMetrics metrics(list->font());
    // The columns of the listing line up only in a fixed-pitch font, where a narrow and a wide
    // letter take the same width.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')); // fixed pitch
}

TEST_F(MainWinTest, PCParityRebuildsTheListAndMovesTheSelection)
{
    TDisasmList* list = Disasm();
    // Poke goes on at 00 after FF, so this pair lies across the end of memory and forms one
    // instruction only when PC is odd.
    Poke({0x21, 0x05}, 0xFF); // FF: 21, 00: 05
    struct Step {
        int pc;
        const char* line0;
        int selected;
    } steps[] = {
        {0x01, "01:  00,00  invalid", 0},
        {0x05, "01:  00,00  invalid", 2},
        {0x40, "00:  05,00  invalid", 0x20},
        {0xFF, "01:  00,00  invalid", 127},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pc);
        // An odd PC makes the list start at 01 and an even one at 00, and the selected line is PC
        // / 2 rounded down: 05 gives 2 and FF gives 127. The view starts three lines above the
        // selection, kept within the range of the list.
        Sys()->SetContents(0, s.pc);
        EXPECT_EQ(Line(list, 0), QString(s.line0));
        EXPECT_EQ(list->ItemIndex(), s.selected);
        EXPECT_EQ(list->TopIndex(),
                  std::min(std::max(0, s.selected - 3), 128 - list->VisibleLines()));
    }
    EXPECT_EQ(Line(list, 127), "FF:  21,05  load  R1,05      ;... ($05=5)");
}

TEST_F(MainWinTest, WithAnOddPCCellZeroBelongsToTheLastLine)
{
    Sys()->SetContents(0, 1);
    Memory()->SetContents(0, 0xC0);
    EXPECT_EQ(Line(Disasm(), 127), "FF:  00,C0  invalid");
    Memory()->SetContents(0xFF, 0x2F);
    // The comment in the line shows the byte as a signed number: C0 is 192, and 192 - 256 = -64.
    EXPECT_EQ(Line(Disasm(), 127), "FF:  2F,C0  load  RF,C0      ;... ($C0=-64)");
}

TEST_F(MainWinTest, AStoreFromARunningProgramUpdatesTheLineOnly)
{
    // load R0,55; store R0,[40]; halt
    Poke({0x20, 0x55, 0x30, 0x40, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_EQ(Memory()->GetContents(0x40), 0x55);
    // The list decodes data like code: the stored 55 followed by 00 reads as an addi. A store by
    // the program changes this text but neither scrolls to it nor marks memory as modified, unlike
    // a typed cell.
    EXPECT_EQ(Line(Disasm(), 0x20), "40:  55,00  addi  R5,R0,R0   ;...");
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_EQ(Panels()->PanelText(1), "");
    EXPECT_EQ(Disasm()->TopIndex(), 0);
    EXPECT_EQ(Disasm()->ItemIndex(), 3);
}

TEST_F(MainWinTest, ATypedCellMarksMemoryModifiedAndScrollsToIt)
{
    THexGrid* mem = Memory();
    QTest::mouseClick(mem, Qt::LeftButton, {}, mem->CellRect(0, 4).center()); // cell 40
    Type(mem, "C0");
    EXPECT_EQ(mem->GetContents(0x40), 0xC0);
    EXPECT_TRUE(win->MemoryModified());
    EXPECT_EQ(Panels()->PanelText(1), "Modified");
    EXPECT_EQ(Line(Disasm(), 0x20), "40:  C0,00  halt             ;...");
    EXPECT_EQ(Disasm()->TopIndex(), 0x20 - 3);
}

TEST_F(MainWinTest, ChangesNearTheTopLeaveTheViewAndUnchangedValuesDoNothing)
{
    Disasm()->SetTopIndex(40);
    Memory()->SetContents(2, 0x11); // line 1: top would be negative
    EXPECT_EQ(Disasm()->TopIndex(), 40);
    EXPECT_TRUE(win->MemoryModified());
    win->SetMemoryModified(false);
    // Storing the value a cell already has does not count as a change: neither the modified flag
    // nor the view reacts.
    Memory()->SetContents(0x90, 0); // same value
    EXPECT_FALSE(win->MemoryModified());
    EXPECT_EQ(Disasm()->TopIndex(), 40);
}

TEST_F(MainWinTest, AStoreAtThePCLineKeepsItSelected)
{
    Sys()->SetContents(0, 0x10);
    Memory()->SetContents(0x11, 0x33);
    EXPECT_EQ(Disasm()->ItemIndex(), 8);
    EXPECT_EQ(Line(Disasm(), 8), "10:  00,33  invalid");
}

TEST_F(MainWinTest, AnIRChangeAloneLeavesTheList)
{
    Sys()->SetContents(0, 6);
    const QString before = Line(Disasm(), 0);
    Disasm()->SetTopIndex(50);
    Sys()->SetContents(1, 0x1234);
    EXPECT_EQ(Line(Disasm(), 0), before);
    EXPECT_EQ(Disasm()->ItemIndex(), 3);
    EXPECT_EQ(Disasm()->TopIndex(), 50);
}

TEST_F(MainWinTest, DoubleClickMovesPCToTheLine)
{
    struct Case {
        int pc, line, expected;
    } cases[] = {{1, 5, 0x0B}, {0, 5, 0x0A}, {0x20, 2, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Sys()->SetContents(0, c.pc);
        // Setting PC has scrolled the list: for 0x20 the selected line is 16 and the top 13. Going
        // back to 0 puts the line to be clicked into view.
        Disasm()->SetTopIndex(0);
        const QPoint at = Disasm()->ItemRect(c.line).center();
        QTest::mouseDClick(Disasm()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(PC(), c.expected);
        EXPECT_EQ(Disasm()->ItemIndex(), c.line);
    }
}

TEST_F(MainWinTest, RightClickOpensTheInstructionDialogForTheLine)
{
    struct Case {
        int pc, line, address;
    } cases[] = {{0, 3, 0x06}, {1, 3, 0x07}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Poke({0x21, 0x05}, c.address);
        Sys()->SetContents(0, c.pc);
        Disasm()->SetTopIndex(0);
        // A status other than Ready is needed to see that opening the dialog resets it.
        win->SetStatus("Halted", QColor(255, 0, 0));
        int address = -1, word = -1;
        QPoint placed;
        // The right click does not return while the modal dialog is open, so the callback is
        // queued beforehand. It reads what it needs and rejects the dialog, which lets the click
        // finish.
        Soon([&] {
            auto* d = qobject_cast<TAssembleDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            address = d->InstructionAddress();
            word = d->InstructionWord();
            placed = d->pos();
            d->reject();
        });
        const QPoint at = Disasm()->ItemRect(c.line).center();
        QTest::mouseClick(Disasm()->viewport(), Qt::RightButton, {}, at);
        EXPECT_EQ(address, c.address);
        // The byte at the lower address is the high half of the word: 21 and 05 give 0x2105.
        EXPECT_EQ(word, 0x2105);
        // The widget by itself selects nothing on a right click, as its own test shows. In the
        // main window the clicked line is selected.
        EXPECT_EQ(Disasm()->ItemIndex(), c.line);
        EXPECT_EQ(win->StatusText(), "Ready");
        EXPECT_EQ(placed, win->frameGeometry().topLeft() + QPoint(150, 242));
    }
}

TEST_F(MainWinTest, TheInstructionDialogWritesThroughMemoryEvents)
{
    Poke({0x21, 0x05}, 0x06);
    Soon([&] {
        auto* d = qobject_cast<TAssembleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->OkButtonClick();
    });
    const QPoint at = Disasm()->ItemRect(3).center();
    QTest::mouseClick(Disasm()->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(Memory()->GetContents(6), 0x21);
    EXPECT_EQ(Memory()->GetContents(7), 0x05);
    // OK writes the same two bytes back. The modified flag would be set if the dialog marked
    // memory itself instead of leaving that to the cells' change events.
    EXPECT_FALSE(win->MemoryModified()); // unchanged values change nothing
}

// ---- The listing file -------------------------------------------------------

class ListingTest : public MainWinTest {
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        // Records the address instead of starting a program, and returning true stands for a
        // viewer that opened it.
        Dialogs::SetOpenUrlHandler([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    // Where a bare name goes: the user's own folder under the temporary one.
    static QString Listed(const QString& tempDir, const char* name)
    {
#ifdef _WIN32
        return tempDir + QLatin1String(name);
#else
        // Outside Windows the folder name contains the effective user id, so users who share a
        // temporary directory do not share the listing.
        return tempDir + QStringLiteral("vantle-%1/").arg(::geteuid()) + QLatin1String(name);
#endif
    }
    QByteArray Read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so the comparisons in the tests fail
        // instead of needing a check of their own.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QUrl> opened;
};

TEST_F(ListingTest, BareNameGoesToTheTemporaryDirectoryAndIsOpened)
{
    Poke({0x20, 0x41, 0x2F, 0x48, 0xC0, 0x00});
    AppSettings.TempLstFile = "list.lst";
    Click(Button("ViewAsmButton"));
    const QString path = Listed(AppSettings.TempDir, "list.lst");
    // The zero lines that repeat the one at 06 are not written out: two lines with a ditto mark
    // stand for the remaining 124. Lines end in CR LF on all platforms.
    EXPECT_EQ(Read(path), "00:  20,41  load  R0,41      ;... ($41=65)\r\n"
                          "02:  2F,48  load  RF,48      ;... ($48=72)\r\n"
                          "04:  C0,00  halt             ;...\r\n"
                          "06:  00,00  invalid\r\n"
                          "              \"\r\n"
                          "              \"\r\n");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(ListingTest, APathIsUsedAsItIsAndFollowsPCParity)
{
    QDir(tmp.path()).mkdir("sub");
    const QString path = File("sub/odd.lst");
    AppSettings.TempLstFile = path;
    // A folder that should not exist shows that the temporary directory plays no part when the
    // name already holds a path.
    AppSettings.TempDir = "/nonexistent-dir/";
    Sys()->SetContents(0, 1);
    Click(Button("ViewAsmButton"));
    EXPECT_TRUE(Read(path).startsWith("01:  00,00  invalid\r\n"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
}

// Temporary folders of users with such names are common on Windows, where a
// narrow path would go through the ANSI code page.
TEST_F(ListingTest, ATemporaryDirectoryWithANonAsciiNameIsUsedAsItIs)
{
    // The literal is split because a hex escape takes as many hex digits as follow, and the letter
    // b after the first two bytes would be read as one more.
    const QString folder = QString::fromUtf8("\xc3\x9c"
                                             "bung-\xce\xbb-\xe6\x96\x87");
    ASSERT_TRUE(QDir(tmp.path()).mkdir(folder));
    AppSettings.TempDir = tmp.filePath(folder) + "/";
    AppSettings.TempLstFile = "list.lst";
    Click(Button("ViewAsmButton"));
    const QString path = Listed(tmp.filePath(folder) + "/", "list.lst");
    EXPECT_TRUE(Read(path).startsWith("00:  00,00  invalid\r\n"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(ListingTest, WithoutAViewerTheUserLearnsWhereTheListingIs)
{
    // Replaces the handler from SetUp. Returning false reports that nothing could open the file,
    // yet the listing must have been written.
    Dialogs::SetOpenUrlHandler([this](const QUrl& u) {
        opened << u;
        return false; // no program for text files, as on a bare system
    });
    AppSettings.TempLstFile = "list.lst";
    Dialogs::QueueAnswer(Dialogs::IdOk);
    Click(Button("ViewAsmButton"));
    const QString path = Listed(AppSettings.TempDir, "list.lst");
    EXPECT_TRUE(Read(path).startsWith("00:  00,00  invalid\r\n"));
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    // The path is compared in the platform's own notation, with backslashes on Windows, since that
    // is how the message shows it.
    EXPECT_TRUE(Dialogs::Shown()[0].text.contains(QDir::toNativeSeparators(path)))
        << Dialogs::Shown()[0].text.toStdString();
}

TEST_F(ListingTest, AnUnwritableTargetShowsTheErrorAndOpensNothing)
{
    struct Case {
        const char* name;
        QString tempDir, tempLstFile;
    } cases[] = {
        {"empty name", tmp.path() + "/", ""},
        {"missing directory", tmp.path() + "/", tmp.path() + "/none/x.lst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialogs::ResetTestState();
        opened.clear();
        // The handler is set after ResetTestState in each turn, so the recording does not depend
        // on what the reset leaves in place.
        Dialogs::SetOpenUrlHandler([this](const QUrl& u) {
            opened << u;
            return true;
        });
        AppSettings.TempDir = c.tempDir;
        AppSettings.TempLstFile = c.tempLstFile;
        Dialogs::QueueAnswer(Dialogs::IdOk);
        Click(Button("ViewAsmButton"));
        EXPECT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_TRUE(opened.isEmpty());
        // A failed listing must leave the main window open, with the error dialog as the sole
        // reaction.
        EXPECT_TRUE(win->isVisible());
    }
}

} // namespace
