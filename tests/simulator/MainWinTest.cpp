// The main window as a user first sees it: components, captions, tips, help
// contexts, menus, label texts, the register echo and the grid rules.
#include "MainWinFixture.h"

#include <QFontInfo>

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include "controls/AppHelp.h"

namespace {

TEST_F(MainWinTest, ComponentsSitWhereTheLayoutPutsThem)
{
    // The values are written out here and not read from the layout table, so a deliberate change
    // to the table has to be repeated in these rows.
    struct Case {
        const char* name;
        // Left, top, width and height, relative to the parent widget.
        QRect geometry;
        const char* tip;
        // Zero stands for a component without a help context.
        int help;
    } cases[] = {
        {"Line1", {0, 0, 632, 2}, "", 0},
        {"HelpButton", {612, 1, 20, 20}, "\"What's this?\" help", 0},
        {"LabelsMem1", {48, 32, 399, 16}, "", 15},
        {"LabelsMem2", {24, 49, 22, 255}, "", 14},
        {"MainMemory", {46, 47, 403, 259}, "", 1},
        {"LabelsReg1", {464, 49, 22, 255}, "General Purpose Registers", 16},
        {"Registers", {486, 47, 28, 259}, "General Purpose Registers", 2},
        {"LabelsReg2", {520, 49, 22, 31}, "System Registers", 17},
        {"SysRegs", {542, 47, 36, 35}, "System Registers", 3},
        {"ZeroPC", {584, 47, 25, 19}, "Zero PC", 4},
        {"OpenButton", {528, 96, 81, 25}, "Open a file from disk", 5},
        {"SaveButton", {528, 128, 81, 25}, "Save file to disk", 6},
        {"RunButton", {528, 184, 81, 25}, "Run program", 7},
        {"StepButton", {528, 216, 81, 25}, "Execute one instruction", 8},
        {"BreakButton", {528, 248, 81, 25}, "Pause execution", 9},
        {"ResetButton", {528, 280, 81, 25}, "Reset memory or registers", 10},
        {"DisasmWin", {24, 312, 425, 89}, "Disassembler window", 13},
        {"OutputBox", {456, 312, 153, 57}, "Output Window", 11},
        {"AssemblerButton", {456, 376, 65, 25}, "Assembler editor", 19},
        {"ViewAsmButton", {528, 376, 81, 25}, "View disassembled instructions", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = Child<QWidget>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->toolTip(), QString(c.tip));
        EXPECT_EQ(HelpContextOf(w), c.help);
        EXPECT_TRUE(w->isVisible());
    }
    // The window and its status bar are not in the table above, but have contexts of their own.
    EXPECT_EQ(HelpContextOf(win.get()), 20);
    EXPECT_EQ(HelpContextOf(Child<QStatusBar>("StatusBar")), 18);
}

TEST_F(MainWinTest, ClientAreaIsFixedWithTheStatusBarAtTheBottom)
{
    EXPECT_EQ(win->centralWidget()->width(), 632);
    // The height below the menu bar, with the status bar included.
    const int client = win->height() - win->menuBar()->height();
    EXPECT_EQ(client, 426);
    auto* bar = Child<QStatusBar>("StatusBar");
    EXPECT_EQ(bar->height(), 19);
    // QRect's bottom is top + height - 1, so a bar that ends with the window has the window's
    // height less one.
    EXPECT_EQ(bar->geometry().bottom(), win->height() - 1);
    // Equal limits are what keeps the user from resizing the window.
    EXPECT_EQ(win->minimumSize(), win->maximumSize());
}

TEST_F(MainWinTest, CaptionsOfButtonsAndLabels)
{
    struct Case {
        const char* name;
        // The ampersand is part of the text and marks the letter used with Alt; Break, Clear...
        // and the short captions have none.
        const char* caption;
    } cases[] = {
        {"ZeroPC", "=0"},
        {"OpenButton", "&Open..."},
        {"SaveButton", "&Save"},
        {"RunButton", "&Run"},
        {"StepButton", "S&tep"},
        {"BreakButton", "Break"},
        {"ResetButton", "Clear..."},
        {"AssemblerButton", "Asm"},
        {"ViewAsmButton", "Disasm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Button(c.name)->text(), QString(c.caption));
    }
    EXPECT_EQ(Child<QLabel>("LabelMem")->text(), "Main Memory");
    EXPECT_EQ(Child<QLabel>("LabelReg")->text(), "Registers");
    // A caption that needs more room keeps its centre.
    const QRect mem = Child<QLabel>("LabelMem")->geometry();
    // The label may be wider than planned, but its middle stays at 247, give or take a pixel.
    EXPECT_NEAR(mem.center().x(), 200 + 47, 1);
}

TEST_F(MainWinTest, InitialState)
{
    EXPECT_EQ(win->windowTitle(), "Quorbel");
    EXPECT_FALSE(win->MemoryModified());
    // Saving is disabled while nothing is modified, on the button and in the menu alike.
    EXPECT_FALSE(Button("SaveButton")->isEnabled());
    EXPECT_FALSE(Action("MenuSaveFile")->isEnabled());
    // Break has nothing to stop before a run starts, so of the two run buttons only Run is
    // enabled.
    EXPECT_FALSE(Button("BreakButton")->isEnabled());
    EXPECT_TRUE(Button("RunButton")->isEnabled());
    EXPECT_EQ(Panels()->PanelText(0), "Address:");
    EXPECT_EQ(Panels()->PanelText(1), "");
    EXPECT_EQ(win->StatusText(), "Ready");
    EXPECT_EQ(win->StatusColor(), QColor(0, 0, 0));
    // Empty until a memory file has been saved or opened under a name.
    EXPECT_EQ(win->LastSavedMemFile(), "");
    EXPECT_TRUE(win->MemClipboard().empty());
    EXPECT_EQ(Disasm()->ItemIndex(), 0);
    EXPECT_EQ(Memory()->ColCount(), 16);
    EXPECT_EQ(Memory()->RowCount(), 16);
    // The product leaves open how the 16 registers are arranged in rows and columns.
    EXPECT_EQ(Regs()->ColCount() * Regs()->RowCount(), 16);
    // The two cells are PC and IR, in this order.
    EXPECT_EQ(Sys()->CellCount(), 2);
    EXPECT_EQ(Sys()->DefaultColWidth(), 32);
}

TEST_F(MainWinTest, LabelGridsCarryHeadersAndNames)
{
    auto* mem1 = Child<TLabelGrid>("LabelsMem1");
    auto* mem2 = Child<TLabelGrid>("LabelsMem2");
    auto* reg1 = Child<TLabelGrid>("LabelsReg1");
    auto* reg2 = Child<TLabelGrid>("LabelsReg2");
    // Indexed by the loop counter to give hex digits, so 10 becomes A.
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Cell takes the column first and then the row. The column header gives the low digit of
        // an address and the row label the high one: row 30 and column ..2 meet at address 32.
        EXPECT_EQ(mem1->Cell(i, 0), QString("..") + digits[i]);
        EXPECT_EQ(mem2->Cell(0, i), QString(digits[i]) + "0");
        EXPECT_EQ(reg1->Cell(0, i), QString("R") + digits[i]);
    }
    EXPECT_EQ(reg2->Cell(0, 0), "PC");
    EXPECT_EQ(reg2->Cell(0, 1), "IR");
    // The label strips are disabled, so they take no clicks or keys from the grids beside them.
    for (TLabelGrid* g : {mem1, mem2, reg1, reg2})
        EXPECT_FALSE(g->isEnabled());
}

TEST_F(MainWinTest, SetMemoryModifiedFollowsOnlyChanges)
{
    // Each value is also set a second time, to show that repeating it leaves the flag, the buttons
    // and the panel as they are.
    struct Step {
        bool flag;
        const char* panel;
    } steps[] = {
        {true, "Modified"}, {true, "Modified"}, {false, ""}, {false, ""}, {true, "Modified"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.flag);
        win->SetMemoryModified(s.flag);
        EXPECT_EQ(win->MemoryModified(), s.flag);
        EXPECT_EQ(Button("SaveButton")->isEnabled(), s.flag);
        EXPECT_EQ(Action("MenuSaveFile")->isEnabled(), s.flag);
        EXPECT_EQ(Panels()->PanelText(1), QString(s.panel));
    }
    // Changes a cell directly, so that the grid has a changed mark to lose.
    Memory()->SetContents(3, 9);
    EXPECT_EQ(Memory()->LastChanged(), 3);
    win->SetMemoryModified(false);
    EXPECT_EQ(Memory()->LastChanged(), -1); // the grid drops its changed mark
}

TEST_F(MainWinTest, StatusPanelIsPaintedInTheStatusColour)
{
    win->SetStatus("Halted", QColor(255, 0, 0));
    // The panel is drawn into an image, because the colour has to be seen in the pixels and not
    // just read back.
    QImage shot = Panels()->grab().toImage();
    // Panel 2 is the one that shows the status text.
    const QRect r = Panels()->PanelRect(2);
    bool red = false;
    for (int y = r.top(); y <= r.bottom() && !red; ++y)
        for (int x = r.left(); x <= r.right() && !red; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The limits accept the slightly blended edges of letters but not a grey background,
            // whose three parts are about equal. One such pixel ends both loops.
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(red);
    EXPECT_EQ(win->StatusText(), "Halted");
}

TEST_F(MainWinTest, StatusPanelsShowTheirLongestTextWhole)
{
    // In the font in use, and in a far wider one (a substitute, or zoom).
    for (int pointSize : {0, 16}) {
        SCOPED_TRACE(pointSize);
        // Zero leaves the font as it is; 16 sets a larger one.
        if (pointSize) {
            QFont wide = Panels()->font();
            wide.setPointSize(pointSize);
            Panels()->setFont(wide);
        }
        // Taken after the font is set, or the widths would be those of the old font.
        const QFontMetrics metrics = Panels()->fontMetrics();
        for (int cell : {9, 100, 199, 255}) {
            // The column is the low hex digit and the row the high one: 199 is 12 * 16 + 7, so
            // column 7 of row 12.
            Memory()->SelectCell(cell % 16, cell / 16);
            const QString text = Panels()->PanelText(0);
            // Makes sure that the address is in the text in decimal, so that the width below is
            // measured on the right text.
            ASSERT_TRUE(text.endsWith(QString::number(cell))) << text.toStdString();
            // The text needs 8 pixels more than its own width to stand clear of the panel's edges.
            EXPECT_LE(metrics.horizontalAdvance(text) + 8, Panels()->PanelWidth(0)) << cell;
        }
        // Modified is the text that panel 1 has to hold, so it must be set before measuring.
        win->SetMemoryModified(true);
        EXPECT_LE(metrics.horizontalAdvance(Panels()->PanelText(1)) + 8, Panels()->PanelWidth(1));
        win->SetMemoryModified(false);
        // The panels join without a gap, so the third one moves along when the first two grow for
        // the wider font.
        EXPECT_EQ(Panels()->PanelRect(2).left(), Panels()->PanelWidth(0) + Panels()->PanelWidth(1));
    }
}

TEST_F(MainWinTest, TheOutputBoxHolds21ColumnsAnd4RowsOfReadableText)
{
    auto* box = Child<TShowText>("OutputBox");
    EXPECT_EQ(box->Columns(), 21);
    EXPECT_EQ(box->Rows(), 4);
    // The columns must not be reached by shrinking the letters below 10 pixels.
    EXPECT_GE(QFontInfo(box->font()).pixelSize(), 10);
    // What is written shows in those columns.
    for (char c : std::string(25, 'W'))
        box->Write(c);
    // W is among the widest letters. Of the 25 written the first line takes exactly 21.
    EXPECT_EQ(box->Lines().value(0), QString(21, QLatin1Char('W')));
}

TEST_F(MainWinTest, EveryWriteToRFPrintsACharacterAlsoWhenUnchanged)
{
    // Register 15 is RF, and writing to it sends the character to the output box.
    Regs()->SetContents(15, 'A');
    Regs()->SetContents(15, 'A');
    Regs()->SetContents(14, 'B'); // other registers print nothing
    // A register holds a byte: a wider value is refused and prints nothing.
    EXPECT_THROW(Regs()->SetContents(15, 0x100 + 'C'), EInvalidGridOperation);
    EXPECT_EQ(Regs()->GetContents(15), 'A');
    Regs()->SetContents(15, 'C');
    // One A for each of the two equal writes and one C for the last; B went to register 14.
    EXPECT_EQ(Output(), "AAC");
}

TEST_F(MainWinTest, ARunningProgramPrintsTheSameCharacterTwice)
{
    // The instruction 2F 48 stands twice, each printing H, whose code is 48 in hex; C0 00 is the
    // halt that ends the run.
    Poke({0x2F, 0x48, 0x2F, 0x48, 0xC0, 0x00});
    Click(Button("RunButton"));
    EXPECT_EQ(Output(), "HH");
}

TEST_F(MainWinTest, TheIRCellCannotBeSelectedButPCCan)
{
    THexGrid* sys = Sys();
    const QRect ir = sys->CellRect(0, 1);
    // A click on IR must leave the selection on PC in row 0.
    QTest::mouseClick(sys, Qt::LeftButton, {}, ir.center());
    EXPECT_EQ(sys->Row(), 0);
    // A double click would open the in-place editor on a cell that can be edited.
    QTest::mouseDClick(sys, Qt::LeftButton, {}, ir.center());
    EXPECT_NE(sys->EditRow(), 1);
    // The limits count hex digits: IR holds an instruction of two bytes, so 4, and PC holds an
    // address of one byte, so 2.
    EXPECT_EQ(sys->GetEditLimit(0, 1), 4);
    EXPECT_EQ(sys->GetEditLimit(0, 0), 2);

    // PC takes typed digits.
    QTest::mouseClick(sys, Qt::LeftButton, {}, sys->CellRect(0, 0).center());
    Type(sys, "1A");
    EXPECT_EQ(PC(), 0x1A);
}

TEST_F(MainWinTest, TheRegisterAndSystemGridsKeepNoSelection)
{
    for (THexGrid* g : {Regs(), Sys()}) {
        SCOPED_TRACE(g->objectName().toStdString());
        const QPoint from = g->CellRect(0, 0).center();
        const QPoint to = g->CellRect(0, g->RowCount() - 1).center();
        // Drags from the first row to the last, which would mark a range in a grid that allows it;
        // -1 at both ends means that there is none.
        QTest::mousePress(g, Qt::LeftButton, {}, from);
        QTest::mouseMove(g, to);
        QTest::mouseRelease(g, Qt::LeftButton, {}, to);
        EXPECT_EQ(g->SelStart(), -1);
        EXPECT_EQ(g->SelEnd(), -1);
    }
}

TEST_F(MainWinTest, MenusHaveTheirItemsShortcutsAndTips)
{
    struct Case {
        const char* name;
        const char* text;
        // An empty sequence means that the item has no shortcut.
        QKeySequence shortcut;
        // Empty where the item gives no hint; the edit commands and the popup items have none.
        const char* tip;
    } cases[] = {
        {"MenuOpenFile", "&Open...", QKeySequence("Ctrl+O"), "Open file with data for main memory"},
        {"MenuSaveFile", "&Save", QKeySequence("Ctrl+S"), "Save main memory to file"},
        {"MenuSaveAsFile", "Save &As...", {}, "Save with different filename"},
        {"MenuExit", "E&xit", {}, "Exit Quorbel"},
        {"MenuCut", "Cu&t", QKeySequence("Ctrl+X"), ""},
        {"MenuCopy", "&Copy", QKeySequence("Ctrl+C"), ""},
        {"MenuPaste", "&Paste", QKeySequence("Ctrl+V"), ""},
        {"MenuSelectAll", "Select &All", QKeySequence("Ctrl+A"), ""},
        {"MenuRun", "&Run", QKeySequence("F9"), "Run program in main memory"},
        {"MenuStep", "&Step", QKeySequence("F8"), "Execute one instruction"},
        {"MenuClear", "&Clear", QKeySequence("Ctrl+F2"), "Reset program counter"},
        {"MenuInstructions", "&Instructions", {}, "Help about the instructions of the Quorbel"},
        {"MenuAsmSyntax",
         "Assembler &Syntax",
         {},
         "Help about the syntax of the Quorbel Assembler"},
        {"MenuHelloWorldExample", "Hello &World", {}, ""},
        {"MenuOutputtestExample", "&Output test", {}, ""},
        {"MenuWWWHelp", "&Web help", {}, "General help about the Quorbel"},
        {"MenuOptions", "&Options...", {}, ""},
        {"MenuAbout", "&About...", {}, "Display the About box"},
        {"MemPopupClear", "Clear", QKeySequence("Del"), ""},
        {"MemPopupCut", "Cu&t", QKeySequence("Ctrl+X"), ""},
        {"MemPopupCopy", "&Copy", QKeySequence("Ctrl+C"), ""},
        {"MemPopupPaste", "&Paste", QKeySequence("Ctrl+V"), ""},
        {"MemPopupSelectAll", "Select &All", QKeySequence("Ctrl+A"), ""},
        {"RegPopupClear", "Clear", QKeySequence("Del"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = Action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString(c.text));
        EXPECT_EQ(a->shortcut(), c.shortcut);
        EXPECT_EQ(a->statusTip(), QString(c.tip));
    }
    // These numbers are what the two items pass on when they ask for help.
    EXPECT_EQ(HelpContextOf(Action("MenuInstructions")), 202);
    EXPECT_EQ(HelpContextOf(Action("MenuAsmSyntax")), 203);
    QStringList titles;
    for (QAction* a : win->menuBar()->actions())
        titles << a->text();
    // The order counts too, as the lists are compared element by element.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Run", "&View", "&Help"}));
}

TEST_F(MainWinTest, MenuHintsLeaveTheStatusPanelsInPlace)
{
    // Hovering a menu item sends its hint as a status tip through the menu bar.
    EXPECT_TRUE(Action("MenuOpenFile")->showStatusText(win->menuBar()));
    auto* bar = Child<QStatusBar>("StatusBar");
    EXPECT_TRUE(Panels()->isVisible());
    // A main window would by default show the tip as a temporary message, and that hides the
    // panels. An empty message shows that the event was kept from doing so.
    EXPECT_EQ(bar->currentMessage(), "");
    EXPECT_EQ(Panels()->PanelText(0), "Address:");
    EXPECT_EQ(win->StatusText(), "Ready");
}

TEST_F(MainWinTest, MenuHintsShowAsToolTipsOfTheOpenMenu)
{
    int hinted = 0;
    // A list of menus still to visit, which starts with those of the menu bar.
    QList<QMenu*> menus;
    for (QAction* a : win->menuBar()->actions())
        menus << a->menu();
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        SCOPED_TRACE(menu->title().toStdString());
        // Qt leaves tool tips in menus off by default, so each menu has to turn them on itself.
        EXPECT_TRUE(menu->toolTipsVisible());
        for (QAction* a : menu->actions()) {
            // Submenus join the end of the list, so nested ones are reached as well.
            if (a->menu())
                menus << a->menu();
            // Without a tip of its own an action reports its text as its tool tip, which would not
            // equal the empty hint.
            if (a->statusTip().isEmpty())
                continue;
            EXPECT_EQ(a->toolTip(), a->statusTip());
            ++hinted;
        }
    }
    // Keeps the test from passing when the walk finds hardly any hints.
    EXPECT_GE(hinted, 12);
}

TEST_F(MainWinTest, HelpMenuItemsAskForTheirTopic)
{
    QList<int> asked;
    // Stands in for the help window and notes the topics asked for; true says that the request was
    // handled.
    SetAppHelpHandler([&](int command, int data) {
        // Both items send command 8, with their own context number as the data.
        EXPECT_EQ(command, 8);
        asked << data;
        return true;
    });
    Action("MenuInstructions")->trigger();
    Action("MenuAsmSyntax")->trigger();
    EXPECT_EQ(asked, QList<int>({202, 203}));
}

TEST_F(MainWinTest, TheHelpHandlerAnswersOnlyTheContextCommand)
{
    // The window refuses command 1 even with 20, its own help context, as the data.
    EXPECT_FALSE(win->FormHelp(1, 20));
}

TEST_F(MainWinTest, WebHelpThatNothingOpensSaysSo)
{
    AppSettings.WebHelpAddress = "nosuchscheme://x";
    QList<QUrl> opened;
    // Returns false as a system does that has no program for the address, and keeps the address
    // for the check.
    Dialogs::SetOpenUrlHandler([&](const QUrl& u) {
        opened << u;
        return false;
    });
    // Queued before the command, because the message appears and is answered while trigger is
    // still running.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    Action("MenuWWWHelp")->trigger();
    // The next line reads the first element, so the count has to hold before going on.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl("nosuchscheme://x"));
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(Dialogs::Shown()[0].title, "Error");
    EXPECT_EQ(Dialogs::Shown()[0].text,
              "Cannot open Web help.\nThere is no application associated with the given "
              "filename extension.");

    // Replaces the failing handler, so the same command now succeeds.
    Dialogs::SetOpenUrlHandler([](const QUrl&) { return true; });
    Action("MenuWWWHelp")->trigger();
    EXPECT_EQ(Dialogs::Shown().size(), 1); // success shows nothing
}

TEST_F(MainWinTest, ExamplesAreLaidOutInColumns)
{
    const QStringList hello = TMainWin::HelloWorldExample();
    // The size is asserted first, because the lines below are read by index.
    ASSERT_EQ(hello.size(), 14);
    EXPECT_EQ(hello[3], "NextChar:load    RF,[R1]     ;get character and print it on screen");
    EXPECT_EQ(hello[8], "");
    EXPECT_EQ(hello[10], "         db      \"Hello world !!\",10");
    const QStringList out = TMainWin::OutputtestExample();
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[2], "NextChar:addi    RF,RF,R7    ;increase (is written to RF(=screen))");
    // Mnemonics start in column 9, operands in column 17.
    for (const QString& line : hello + out) {
        // The blank line that separates code from data has no columns to check.
        if (line.isEmpty())
            continue;
        SCOPED_TRACE(line.toStdString());
        // Counted from zero. A label of eight letters such as NextChar fills 0 to 7 and its colon
        // is at 8, so the mnemonic follows at 9 directly; without a label, blanks fill the space.
        EXPECT_NE(line[9], ' ');
        EXPECT_EQ(line[8] == ' ' || line[8] == ':', true);
    }
}

TEST_F(MainWinTest, ExitClosesThroughTheCloseQuery)
{
    bool closed = false;
    // Closed is sent by the window itself, so the flag shows that the exit command went through
    // its closing and did not just hide it.
    QObject::connect(win.get(), &TMainWin::Closed, [&] { closed = true; });
    Action("MenuExit")->trigger();
    EXPECT_TRUE(closed);
    // The window object still exists and is only hidden; the fixture destroys it in TearDown.
    EXPECT_FALSE(win->isVisible());
}

} // namespace
