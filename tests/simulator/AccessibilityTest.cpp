// What a screen reader finds in the main window and the editor: the tree of
// accessible interfaces, names, roles, the current cell as it moves and
// edits as they happen; and the keyboard path through the window.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include "controls/AppHelp.h"
#include "controls/GridAccessible.h"
#include "editor/AsmEdit.h"
#include "simulator/MainWinFixture.h"
#include "simulator/StatusAccessible.h"

namespace {

// An event as a screen reader receives it: about an object, or one of its
// children, named and in a role as it was when the event came.
struct Event {
    // The values are copied when the event arrives, since the interface may have another name, or
    // be gone, by the time a test looks.
    QAccessible::Event type;
    QObject* object;
    int child;
    QAccessible::Role role;
    QString name;
};
// The observer is a plain function without a place for data, so it finds the running test's list
// here. Null means that no test is recording.
QList<Event>* recorded = nullptr;

void Record(QAccessibleEvent* e)
{
    if (!recorded)
        return;
    // For an event about a child this is the child's interface, so role and name are those of a
    // cell or list item and not of its table or list. Where there is none, the event is still
    // recorded, with no role and an empty name.
    QAccessibleInterface* iface = e->accessibleInterface();
    recorded->append({e->type(), e->object(), e->child(),
                      iface ? iface->role() : QAccessible::NoRole,
                      iface ? iface->text(QAccessible::Name) : QString()});
}

// Qt keeps the interface in its cache and owns it, so callers must not delete it.
QAccessibleInterface* Of(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Every interface under root, depth first, with a limit for the large grids.
void Walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& out)
{
    // The root comes first in the list, followed by each child with its own subtree; a child
    // without an interface is passed over.
    out << root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* c = root->child(i))
            Walk(c, out);
}

// Gives the first match in depth-first order, or null. Tests use it to show that an element can be
// reached from the window, not just by asking its widget directly.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    QList<QAccessibleInterface*> all;
    Walk(root, all);
    for (QAccessibleInterface* i : all)
        if (i->role() == role && i->text(QAccessible::Name) == name)
            return i;
    return nullptr;
}

} // namespace

// Records the accessibility events of a real main window. A test usually notes the length of the
// list, acts, lets the waiting events come with Settle, and then looks at what was added since.
class AccessibilityTest : public MainWinTest {
protected:
    void SetUp() override
    {
        // In place of a screen reader: the events these rooms raise (Qt
        // passes its own only to a platform with assistive technology; the
        // AT-SPI check sees those).
        SetAccessibilityObserver(Record);
        // Set before the window is built, so events raised during its construction are recorded
        // too.
        recorded = &events;
        MainWinTest::SetUp();
        ASSERT_TRUE(AccessibilityListening());
    }
    void TearDown() override
    {
        // The window goes first, while the list and the observer are still in place; events it
        // raises on its way out then have somewhere to go.
        MainWinTest::TearDown();
        recorded = nullptr;
        SetAccessibilityObserver(nullptr);
    }
    // Where a screen reader's focus is: the object of the last focus event.
    QString FocusName() const
    {
        for (qsizetype i = events.size() - 1; i >= 0; --i)
            if (events[i].type == QAccessible::Focus)
                return events[i].name;
        return {};
    }
    // Events of a type since index from.
    QList<Event> Since(qsizetype from, QAccessible::Event type) const
    {
        QList<Event> found;
        for (qsizetype i = from; i < events.size(); ++i)
            if (events[i].type == type)
                found << events[i];
        return found;
    }
    // Lets the events that wait for the next pass or frame come.
    static void Settle() { QTest::qWait(2 * THexGrid::FrameInterval); }
    // The last event of a type about an object.
    const Event* Last(QAccessible::Event type, QObject* object) const
    {
        // The pointer leads into the list and holds until another event is recorded, so read it
        // before doing anything that may raise one.
        for (qsizetype i = events.size() - 1; i >= 0; --i)
            if (events[i].type == type && events[i].object == object)
                return &events[i];
        return nullptr;
    }
    void Focus(QWidget* w)
    {
        // A widget gets the keyboard focus when its window is active, so the wait has to come
        // before setFocus.
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        w->setFocus(Qt::TabFocusReason);
    }

    // Recorded points here from SetUp to TearDown. Tests use positions in it as marks in time, so
    // nothing is removed during a test.
    QList<Event> events;
};

// A cell is the table's child numbered by its address. With 16 columns address 1F is row 1, column
// 15; with one column the row is the address itself. IR shows four digits where the other cells
// show two.
TEST_F(AccessibilityTest, TheGridsAreTablesOfNamedCells)
{
    const struct {
        const char* grid;
        QString name;
        int rows, columns;
        int address;
        QString cellName;
    } cases[] = {
        {"MainMemory", "Main memory", 16, 16, 0x1F, "1F: 00"},
        {"Registers", "General Purpose Registers", 16, 1, 3, "R3: 00"},
        {"SysRegs", "System Registers", 2, 1, 0, "PC: 00"},
        {"SysRegs", "System Registers", 2, 1, 1, "IR: 0000"},
    };
    QAccessibleInterface* window = Of(win.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellName.toStdString());
        QAccessibleInterface* table = Of(Child<THexGrid>(c.grid));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), c.name);
        EXPECT_EQ(Find(window, QAccessible::Table, c.name), table) << "reached from the window";
        QAccessibleTableInterface* t = table->tableInterface();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->rowCount(), c.rows);
        EXPECT_EQ(t->columnCount(), c.columns);
        QAccessibleInterface* cell = table->child(c.address);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), c.cellName);
        EXPECT_EQ(cell->parent(), table);
        // Compares interfaces as pointers, here and for cellAt below: the grid must hand out the
        // same object for a cell however it is asked.
        EXPECT_EQ(table->indexOfChild(cell), c.address);
        const int col = c.address % c.columns, row = c.address / c.columns;
        EXPECT_EQ(t->cellAt(row, col), cell);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col);
    }
    // IR can be looked at but not edited, while PC accepts a value; a screen reader learns this
    // from the state.
    EXPECT_TRUE(Of(Sys())->child(1)->state().readOnly);
    EXPECT_FALSE(Of(Sys())->child(0)->state().readOnly);
}

// The steps form one session at the keyboard and depend on their order: the typed 3C is what F8
// then loads into R2, and the breakpoint set by F5 is still in the cell's name after the file has
// been loaded again.
TEST_F(AccessibilityTest, WhatAScreenReaderIsToldAfterEachAction)
{
    Poke({0x22, 0x01, 0xC0, 0x00}); // load R2,01; halt
    ASSERT_TRUE(win->SaveMemoryFile(File("same.prg")));
    THexGrid* memory = Memory();
    QWidget other;
    Focus(Button("ViewAsmButton"));
    // Looks up the focused widget when the step runs, not when the table is built. The focus moves
    // between the grid and its in-place editor, and the key must go to whichever has it.
    const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m); };
    };
    const struct {
        const char* action;
        std::function<void()> act;
        // The focused cell's name afterwards, and whether focus events came
        // (ending on that cell).
        QString focused;
        bool focusMoved;
        // What was announced (empty: nothing).
        QString announced;
    } steps[] = {
        {"Tab into the grid", key(Qt::Key_Tab), "00: 22", true, ""},
        {"Right", key(Qt::Key_Right), "01: 01", true, ""},
        {"type a value", [&] { Type(memory, QStringLiteral("3C")); }, "02: C0", true, ""},
        {"F8", key(Qt::Key_F8), "02: C0", false, "R2 := 3C. Ready"},
        {"Shift+F8", key(Qt::Key_F8, Qt::ShiftModifier), "02: C0", false,
         "Stepped back to 00. Ready"},
        {"F9 to halt", key(Qt::Key_F9), "02: C0", false, "Halted"},
        {"F5 on a cell", key(Qt::Key_F5), "02: C0, breakpoint", false, "Breakpoint at 02"},
        {"Ctrl+O and back",
         [&] {
             // Typing 3C has modified the memory, so opening a file asks about saving first. Both
             // answers must be queued before the key is sent.
             Dialogs::QueueAnswer(Dialogs::IdNo); // save first? No
             Dialogs::QueueFileName(File("same.prg"));
             // The dialog takes the focus, and when it has gone Qt knows of
             // no active window.
             Dialogs::WhileShown([] {
                 QWidget dialog;
                 dialog.show();
                 QApplication::setActiveWindow(&dialog);
                 dialog.setFocus();
                 QApplication::setActiveWindow(nullptr);
             });
             key(Qt::Key_O, Qt::ControlModifier)();
         },
         "02: C0, breakpoint", true, ""},
        {"another window to the front and back again",
         [&] {
             other.show();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             win->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
         },
         "02: C0, breakpoint", true, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        // Marks where this step's events begin; the checks below look at those from here on.
        const qsizetype from = events.size();
        const QString announcedBefore = LastAnnouncement(Panels());
        step.act();
        Settle();
        // The grid, or its in-place editor.
        EXPECT_TRUE(memory->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == memory);
        QAccessibleInterface* focused = Of(memory)->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), step.focused);
        const QList<Event> focus = Since(from, QAccessible::Focus);
        // Compared both ways: moving the cell must raise a focus event, and a function key that
        // leaves the cell where it is must raise none.
        EXPECT_EQ(!focus.isEmpty(), step.focusMoved);
        if (!focus.isEmpty()) {
            // Qt reports the table as focused when it takes the focus; the
            // cell is reported after that, last.
            EXPECT_EQ(focus.last().role, QAccessible::Cell);
            EXPECT_EQ(focus.last().object, memory);
            EXPECT_EQ(focus.last().child, Of(memory)->indexOfChild(focused));
        }
        const QList<Event> shown = Since(from, QAccessible::ObjectShow);
        const bool announced = !step.announced.isEmpty();
        EXPECT_EQ(!shown.isEmpty(), announced);
        if (announced) {
            // One action gives one announcement, even where its text has two parts, as in the
            // narration followed by Ready.
            EXPECT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.last().role, QAccessible::Notification);
            EXPECT_EQ(shown.last().name, step.announced);
        } else {
            EXPECT_EQ(LastAnnouncement(Panels()), announcedBefore);
        }
        // No value events (cells carry their value in the name), and one
        // name change per changed cell at most.
        EXPECT_TRUE(Since(from, QAccessible::ValueChanged).isEmpty());
        QList<int> named;
        for (const Event& e : Since(from, QAccessible::NameChanged))
            if (e.object == memory) {
                // Two name changes for one cell in a single step would make a screen reader say it
                // twice.
                EXPECT_FALSE(named.contains(e.child)) << e.child;
                named << e.child;
            }
    }
}

// A load changes every cell, a run one cell many times a frame: a screen
// reader is told of each changed cell once, and of a cell at most once a
// frame, with no value events.
TEST_F(AccessibilityTest, ALoadAndARunNameEachChangedCellOnceAFrameAtMost)
{
    THexGrid* memory = Memory();
    // Counts the name changes per memory cell from a mark on; the child number of the event is the
    // cell's address.
    const auto namesOf = [&](qsizetype from) {
        QMap<int, int> count;
        for (const Event& e : Since(from, QAccessible::NameChanged))
            if (e.object == memory)
                ++count[e.child];
        return count;
    };

    // A file whose every cell differs from the empty memory's.
    std::vector<int> image(256);
    // Runs from 1 to 255 and starts again with 1 at address FF, so no cell is 0 and the load has
    // to change all 256.
    for (int a = 0; a < 256; ++a)
        image[static_cast<size_t>(a)] = 1 + a % 255;
    Poke({});
    for (int a = 0; a < 256; ++a)
        memory->SetContents(a, image[static_cast<size_t>(a)]);
    ASSERT_TRUE(win->SaveMemoryFile(File("full.prg")));
    Poke({});
    for (int a = 0; a < 256; ++a)
        memory->SetContents(a, 0);
    // Keeps the question about saving from coming up, for which no answer is queued here.
    win->SetMemoryModified(false);
    // The clearing above raises name changes of its own. They have to arrive before the mark is
    // taken, or they would be counted with the load.
    Settle();
    qsizetype from = events.size();
    Dialogs::QueueFileName(File("full.prg"));
    Action("MenuOpenFile")->trigger();
    Settle();
    const QMap<int, int> loaded = namesOf(from);
    EXPECT_EQ(loaded.size(), 256);
    for (auto i = loaded.cbegin(); i != loaded.cend(); ++i)
        EXPECT_EQ(i.value(), 1) << "cell " << i.key();
    EXPECT_TRUE(Since(from, QAccessible::ValueChanged).isEmpty());

    // R2 counts to C8 (200) and is stored at 80 every time.
    for (int a = 0; a < 256; ++a)
        memory->SetContents(a, 0);
    // R1 = 1 is added to R2, the sum is stored at 80, and at C8 the jump leaves the loop for the
    // halt. That makes 200 stores to a single cell.
    Poke({0x21, 0x01, 0x20, 0xC8, 0x52, 0x21, 0x32, 0x80, 0xB2, 0x0C, 0xB0, 0x04, 0xC0, 0x00});
    Settle();
    from = events.size();
    QElapsedTimer clock;
    clock.start();
    Click(Button("RunButton"));
    WaitForRunEnd();
    Settle();
    // The division drops a frame that has begun, and the two added cover that and the last update.
    // The clock is read after Settle, so its frames are included.
    const qint64 frames = clock.elapsed() / THexGrid::FrameInterval + 2;
    ASSERT_EQ(memory->GetContents(0x80), 0xC8);
    const QMap<int, int> ran = namesOf(from);
    EXPECT_GE(ran.value(0x80), 1);
    // Bounded by the frames that passed and by the 200 stores, whichever is fewer, since a slow
    // machine may take more frames than there are values.
    EXPECT_LE(ran.value(0x80), std::min<qint64>(frames, 200));
    EXPECT_EQ(ran.size(), 1) << "only the stored cell changed";
    EXPECT_TRUE(Since(from, QAccessible::ValueChanged).isEmpty());
}

// The panels are the bar's children, so a change of panel text must show in the child's name at
// once, without waiting for a frame.
TEST_F(AccessibilityTest, TheStatusBarIsReadAsItsPanelsTexts)
{
    QAccessibleInterface* bar = Of(Panels());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_GE(bar->childCount(), TStatusPanels::PanelCount);
    win->SetMemoryModified(true);
    win->SetStatus(QStringLiteral("Halted"), Qt::red);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "Modified");
    EXPECT_EQ(bar->child(2)->text(QAccessible::Name), "Halted");
    EXPECT_EQ(bar->child(2)->role(), QAccessible::StaticText);
    EXPECT_EQ(Find(Of(win.get()), QAccessible::StaticText, "Halted"), bar->child(2))
        << "reached from the window";
    // The debug bar's text is its label's name.
    win->SetDebugBarVisible(true);
    Poke({0x21, 0x07});
    QTest::keyClick(win.get(), Qt::Key_F8);
    auto* narration = Child<QWidget>("Narration");
    EXPECT_EQ(Of(narration)->text(QAccessible::Name), "R1 := 07");
}

// Typing a digit opens the in-place editor, which takes the focus and is named by the address of
// its cell, here 01. Escape closes it before the breakpoint part begins.
TEST_F(AccessibilityTest, EditingACellNamesTheEditorAndBreakpointsAreInTheNames)
{
    THexGrid* memory = Memory();
    Focus(memory);
    QTest::keyClick(memory, Qt::Key_Right);
    QTest::keyClick(memory, '4');
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Of(editor)->text(QAccessible::Name), "01");
    QTest::keyClick(editor, Qt::Key_Escape);

    win->SetBreakpoint(0x04, true);
    // Name changes wait for the next frame, so the event for cell 04 cannot be expected earlier.
    Settle();
    EXPECT_EQ(Of(memory)->child(4)->text(QAccessible::Name), "04: 00, breakpoint");
    ASSERT_NE(Last(QAccessible::NameChanged, memory), nullptr);
    EXPECT_EQ(Last(QAccessible::NameChanged, memory)->child, 4);
    // Two bytes a line, so address 04 is item 2.
    EXPECT_EQ(Of(Disasm())->child(2)->text(QAccessible::Name).endsWith(", breakpoint"), true);
    // A register cell is described by its table only.
    EXPECT_TRUE(Of(Regs())->child(3)->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(Of(Regs())->text(QAccessible::Description).isEmpty());
}

// Item and address differ by a factor of two: PC at 10 hex selects item 8, and bytes poked at 10
// change the name of that same item.
TEST_F(AccessibilityTest, TheDisassemblyIsAListWhoseCurrentItemFollowsPC)
{
    TDisasmList* list = Disasm();
    QAccessibleInterface* iface = Of(list);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), "Disassembler window");
    ASSERT_EQ(iface->childCount(), 128);
    EXPECT_EQ(iface->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), list->Item(0).trimmed());
    Sys()->SetContents(0, 0x10);
    // Read without Settle: the selection event is expected as soon as PC is written, whereas the
    // name change further down is waited for.
    const Event* selection = Last(QAccessible::Selection, list);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->child, 8);
    EXPECT_TRUE(iface->child(8)->state().selected);
    EXPECT_FALSE(iface->child(0)->state().selected);
    Poke({0x21, 0x05}, 0x10);
    Settle();
    ASSERT_NE(Last(QAccessible::NameChanged, list), nullptr);
    EXPECT_EQ(Last(QAccessible::NameChanged, list)->child, 8);
    EXPECT_EQ(iface->child(8)->text(QAccessible::Name), list->Item(8).trimmed());
}

TEST_F(AccessibilityTest, TheOutputWindowIsReadAsText)
{
    auto* output = Child<TShowText>("OutputBox");
    // Register 15 is the one whose writes go to the terminal, so these two writes print Hi without
    // a program.
    Regs()->SetContents(15, 'H');
    Regs()->SetContents(15, 'i');
    QAccessibleInterface* iface = Of(output);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), "Output Window");
    EXPECT_TRUE(iface->state().readOnly);
    ASSERT_NE(iface->textInterface(), nullptr);
    // The terminal shows what was written at its next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QAccessibleTextInterface* text = iface->textInterface();
        return text->text(0, text->characterCount()).contains(QStringLiteral("Hi"));
    }));
}

// Goes through the controls that can take the focus in both windows. Left out are hidden ones,
// nested windows, line edits, which get their name while a cell is edited, and scroll bars.
TEST_F(AccessibilityTest, EveryControlHasANameAndTheButtonsADescription)
{
    auto* editor = new TAssemblerEditor(win.get(), win.get());
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    for (QWidget* window : {static_cast<QWidget*>(win.get()), static_cast<QWidget*>(editor)}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->focusPolicy() == Qt::NoFocus || w->isWindow() ||
                qobject_cast<QLineEdit*>(w) || w->inherits("QScrollBar"))
                continue;
            SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
            QAccessibleInterface* iface = Of(w);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        }
    }
    const struct {
        const char* button;
        QString name, description;
    } buttons[] = {
        {"RunButton", "Run", "Run program. Run program button"},
        {"ZeroPC", "=0", "Zero PC. Zero program counter (PC)"},
        {"ViewAsmButton", "Disasm", "View disassembled instructions. View assembly listing button"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        QAccessibleInterface* iface = Of(Button(b.button));
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), b.name);
        EXPECT_EQ(iface->text(QAccessible::Description), b.description);
    }
    QAccessibleInterface* editorTree = Of(editor);
    EXPECT_NE(Find(editorTree, QAccessible::Button, "assemble"), nullptr);
    EXPECT_EQ(Of(editor->Editor())->role(), QAccessible::EditableText);
    EXPECT_FALSE(Of(editor->Editor())->text(QAccessible::Name).isEmpty());
    // Removed here, while the main window that is its parent still exists.
    delete editor;
}

// The window has twelve stops. Fourteen are noted, so the last two show that Tab goes round to the
// memory grid and on to the registers.
TEST_F(AccessibilityTest, TabVisitsTheControlsInTheOrderOfTheWindow)
{
    Focus(Memory());
    QStringList visited;
    for (int i = 0; i < 14; ++i) {
        QWidget* f = QApplication::focusWidget();
        // The in-place editor stands for its grid.
        if (qobject_cast<QLineEdit*>(f))
            f = f->parentWidget();
        visited << f->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited,
              QStringList({"MainMemory", "Registers", "SysRegs", "ZeroPC", "OpenButton",
                           "RunButton", "StepButton", "ResetButton", "DisasmWin", "OutputBox",
                           "AssemblerButton", "ViewAsmButton", "MainMemory", "Registers"}));
}

// Two presses of Down lead from item 0 to item 2, and Return sets PC to that item's address, 2 * 2
// = 4.
TEST_F(AccessibilityTest, TheDisassemblyListsCommandsAreOnTheKeyboard)
{
    TDisasmList* list = Disasm();
    Focus(list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(PC(), 4);

    bool dialogSeen = false;
    // Arranged before the key press, because a modal dialog keeps its own event loop running until
    // something closes it. The check of the name is made from inside that loop.
    Soon([&] {
        QWidget* modal = QApplication::activeModalWidget();
        dialogSeen = modal && modal->objectName() == "AssembleDialog";
        if (modal)
            modal->close();
    });
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(dialogSeen);
}

// The handler takes the place of the help window and notes the number it is asked for. The three
// presses must give three requests in order: 2 for the registers, 7 for the run button and 901 for
// the editor.
TEST_F(AccessibilityTest, FOneShowsTheHelpOfTheFocusedControl)
{
    QList<int> asked;
    SetAppHelpHandler([&](int, int data) {
        asked << data;
        return true;
    });
    Focus(Regs());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    Focus(Button("RunButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* editor = new TAssemblerEditor(win.get(), win.get());
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    // F1 must come from the editor's text, so its window is made active first; the ASSERT below
    // makes sure the focus really got there.
    QApplication::setActiveWindow(editor);
    editor->Editor()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor->Editor());
    QTest::keyClick(editor->Editor(), Qt::Key_F1);
    delete editor;
    EXPECT_EQ(asked, QList<int>({2, 7, 901}));
}

// Down moves one row of 16, from 00 to 10, and two presses of Shift with Right extend the
// selection to 12. The status text gives the same range in decimal, 16-18.
TEST_F(AccessibilityTest, ShiftWithTheArrowKeysSelectsARangeForTheEditMenu)
{
    Poke({0x11, 0x22, 0x33}, 0x10);
    THexGrid* memory = Memory();
    Focus(memory);
    QTest::keyClick(memory, Qt::Key_Down);
    QTest::keyClick(memory, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memory, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(memory->GetSelLo(), 0x10);
    EXPECT_EQ(memory->GetSelHi(), 0x12);
    EXPECT_EQ(win->StatusText(), "Selected: 16-18");
    EXPECT_EQ(Of(memory)->tableInterface()->selectedCellCount(), 3);
    EXPECT_TRUE(Of(memory)->child(0x11)->state().selected);
    win->MenuCopyClick();
    // The clipboard starts with the number of cells, followed by their values.
    EXPECT_EQ(win->MemClipboard(), std::vector<int>({3, 0x11, 0x22, 0x33}));
}
