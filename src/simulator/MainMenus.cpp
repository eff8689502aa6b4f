// The main window's menu bar and popup menus, as tables.
#include "simulator/MainWin.h"

#include <QMenu>
#include <QMenuBar>

#include "controls/HelpIds.h"
#include "controls/HexGrid.h"
#include "controls/Theme.h"
#include "simulator/ViewMenu.h"

using MenuTable::TKind;
using Row = MenuTable::TRow<TMainWin>;

// The rows are a flat list that describes a tree: a Menu row opens a popup, the rows after it
// belong to that popup, and an End row closes it, so the two kinds have to balance. WatchMenu and
// SpeedMenu, for example, each open and close inside RunMenu before its own End. Row order is the
// order on screen. The Insert row between Run and Help names CreateViewMenu, which gives the View
// menu its place.
std::span<const Row> TMainWin::MenuBarRows()
{
    using W = TMainWin;
    // Static, because the returned span only points at the array. The designated initialisers must
    // follow the field order of TRow, and a field left out keeps its default. An Enabled rule is a
    // question put to the window, such as MemoryModified for Save, so code that changes the answer
    // has to refresh the menus. MenuRun asks NotRunning, while MenuStep has no rule: StepSimulator
    // also handles a step taken during a run.
    static const Row rows[] = {
        {.Kind = TKind::Menu, .Name = "FileMenu", .Caption = QT_TR_NOOP("&File")},
        {.Name = "MenuOpenFile",
         .Caption = QT_TR_NOOP("&Open..."),
         .Shortcut = Qt::CTRL | Qt::Key_O,
         .Hint = QT_TR_NOOP("Open file with data for main memory"),
         .Command = &W::OpenFileClick},
        {.Name = "MenuSaveFile",
         .Caption = QT_TR_NOOP("&Save"),
         .Shortcut = Qt::CTRL | Qt::Key_S,
         .Hint = QT_TR_NOOP("Save main memory to file"),
         .Command = &W::SaveFileClick,
         .Enabled = &W::MemoryModified},
        {.Name = "MenuSaveAsFile",
         .Caption = QT_TR_NOOP("Save &As..."),
         .Hint = QT_TR_NOOP("Save with different filename"),
         .Command = &W::MenuSaveAsFileClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuCheckProgram",
         .Caption = QT_TR_NOOP("&Check Program..."),
         .Hint = QT_TR_NOOP("Check the program against an assignment's check file"),
         .Help = HelpId::CheckProgram,
         .Command = &W::CheckProgramClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuExit",
         .Caption = QT_TR_NOOP("E&xit"),
         .Hint = QT_TR_NOOP("Exit Quorbel"),
         .Command = &W::MenuExitClick},
        {.Kind = TKind::End},

        // Outside the open menu the shortcuts act as the memory grid's popup
        // items do, which are always enabled; the commands check for themselves.
        {.Kind = TKind::Menu, .Name = "EditMenu", .Caption = QT_TR_NOOP("&Edit")},
        {.Name = "MenuCut",
         .Caption = QT_TR_NOOP("Cu&t"),
         .Shortcut = Qt::CTRL | Qt::Key_X,
         .Command = &W::MenuCutClick,
         .Enabled = &W::HasMemorySelection,
         .Flags = MenuTable::RuleWhileOpen},
        {.Name = "MenuCopy",
         .Caption = QT_TR_NOOP("&Copy"),
         .Shortcut = Qt::CTRL | Qt::Key_C,
         .Command = &W::MenuCopyClick,
         .Enabled = &W::HasMemorySelection,
         .Flags = MenuTable::RuleWhileOpen},
        {.Name = "MenuPaste",
         .Caption = QT_TR_NOOP("&Paste"),
         .Shortcut = Qt::CTRL | Qt::Key_V,
         .Command = &W::MenuPasteClick,
         .Enabled = &W::HasClipboardData,
         .Flags = MenuTable::RuleWhileOpen},
        {.Kind = TKind::Separator},
        {.Name = "MenuSelectAll",
         .Caption = QT_TR_NOOP("Select &All"),
         .Shortcut = Qt::CTRL | Qt::Key_A,
         .Command = &W::MenuSelectAllClick},
        {.Kind = TKind::End},

        {.Kind = TKind::Menu, .Name = "RunMenu", .Caption = QT_TR_NOOP("&Run")},
        {.Name = "MenuRun",
         .Caption = QT_TR_NOOP("&Run"),
         .Shortcut = Qt::Key_F9,
         .Hint = QT_TR_NOOP("Run program in main memory"),
         .Command = &W::RunSimulator,
         .Enabled = &W::NotRunning},
        {.Name = "MenuStep",
         .Caption = QT_TR_NOOP("&Step"),
         .Shortcut = Qt::Key_F8,
         .Hint = QT_TR_NOOP("Execute one instruction"),
         .Command = &W::StepSimulator},
        {.Name = "MenuClear",
         .Caption = QT_TR_NOOP("&Clear"),
         .Shortcut = Qt::CTRL | Qt::Key_F2,
         .Hint = QT_TR_NOOP("Reset program counter"),
         .Command = &W::ClearSimulator},
        // The debugger, after Run, Step and Clear.
        {.Kind = TKind::Separator},
        {.Name = "MenuStepBack",
         .Caption = QT_TR_NOOP("Step &Back"),
         .Shortcut = Qt::SHIFT | Qt::Key_F8,
         .Hint = QT_TR_NOOP("Undo the last executed instruction"),
         .Help = HelpId::StepBack,
         .Command = &W::StepBackSimulator,
         .Enabled = &W::CanStepBack,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuRunBack",
         .Caption = QT_TR_NOOP("Run Bac&k"),
         .Hint = QT_TR_NOOP("Undo instructions back to the previous breakpoint"),
         .Help = HelpId::RunBack,
         .Command = &W::RunBackSimulator,
         .Enabled = &W::CanStepBack,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Kind = TKind::Separator},
        {.Name = "MenuToggleBreakpoint",
         .Caption = QT_TR_NOOP("&Toggle Breakpoint"),
         .Shortcut = Qt::Key_F5,
         .Hint = QT_TR_NOOP("Set or remove a breakpoint on the selected address"),
         .Help = HelpId::ToggleBreakpoint,
         .Command = &W::ToggleBreakpointClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuClearBreakpoints",
         .Caption = QT_TR_NOOP("Clear &All Breakpoints"),
         .Shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F5,
         .Hint = QT_TR_NOOP("Remove every breakpoint"),
         .Help = HelpId::ClearBreakpoints,
         .Command = &W::ClearBreakpointsClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuRunToCursor",
         .Caption = QT_TR_NOOP("Run to C&ursor"),
         .Shortcut = Qt::Key_F4,
         .Hint = QT_TR_NOOP("Run until PC reaches the selected address"),
         .Help = HelpId::RunToCursor,
         .Command = &W::RunToCursorClick,
         .Enabled = &W::NotRunning,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Kind = TKind::Menu,
         .Name = "WatchMenu",
         .Caption = QT_TR_NOOP("&Watchpoint"),
         .Help = HelpId::Watchpoints},
        {.Name = "MenuWatchWrite",
         .Caption = QT_TR_NOOP("Break on &Write"),
         .Shortcut = Qt::SHIFT | Qt::Key_F5,
         .Hint = QT_TR_NOOP("Break after the program writes the current cell (again: remove)"),
         .Command = &W::WatchWriteClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuWatchChange",
         .Caption = QT_TR_NOOP("Break on &Change"),
         .Shortcut = Qt::CTRL | Qt::Key_F5,
         .Hint = QT_TR_NOOP("Break after the program changes the current cell (again: remove)"),
         .Command = &W::WatchChangeClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuWatchValue",
         .Caption = QT_TR_NOOP("Break on a &Value..."),
         .Shortcut = Qt::SHIFT | Qt::Key_F6,
         .Hint = QT_TR_NOOP("Break after the program writes a chosen value to the current cell "
                            "(again: remove)"),
         .Command = &W::WatchValueClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Kind = TKind::Separator},
        {.Name = "MenuClearWatchpoints",
         .Caption = QT_TR_NOOP("Clear &All Watchpoints"),
         .Hint = QT_TR_NOOP("Remove every watchpoint"),
         .Command = &W::ClearWatchpointsClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Kind = TKind::End},
        {.Kind = TKind::Separator},
        {.Kind = TKind::Menu,
         .Name = "SpeedMenu",
         .Caption = QT_TR_NOOP("S&peed"),
         .Help = HelpId::RunSpeed,
         .Fill = &W::FillSpeedMenu},
        {.Kind = TKind::End},
        {.Name = "MenuDebugBar",
         .Caption = QT_TR_NOOP("&Debug Bar"),
         .Hint = QT_TR_NOOP("Show what each instruction does"),
         .Help = HelpId::DebugBar,
         .Command = &W::DebugBarClick,
         .Flags = MenuTable::Checkable | MenuTable::HintAsWhatsThis},
        {.Kind = TKind::End},

        {.Kind = TKind::Insert, .Command = &W::CreateViewMenu},

        {.Kind = TKind::Menu, .Name = "HelpMenu", .Caption = QT_TR_NOOP("&Help")},
        {.Name = "MenuInstructions",
         .Caption = QT_TR_NOOP("&Instructions"),
         .Hint = QT_TR_NOOP("Help about the instructions of the Quorbel"),
         .Help = HelpId::Instructions,
         .Command = &W::MenuInstructionsClick},
        {.Name = "MenuAsmSyntax",
         .Caption = QT_TR_NOOP("Assembler &Syntax"),
         .Hint = QT_TR_NOOP("Help about the syntax of the Quorbel Assembler"),
         .Help = HelpId::AsmSyntax,
         .Command = &W::MenuAsmSyntaxClick},
        {.Kind = TKind::Menu,
         .Name = "MenuExamples",
         .Caption = QT_TR_NOOP("&Examples"),
         .Hint = QT_TR_NOOP("Submenu with assembler examples")},
        {.Name = "MenuHelloWorldExample",
         .Caption = QT_TR_NOOP("Hello &World"),
         .Command = &W::MenuHelloWorldExampleClick},
        {.Name = "MenuOutputtestExample",
         .Caption = QT_TR_NOOP("&Output test"),
         .Command = &W::MenuOutputtestExampleClick},
        {.Kind = TKind::End},
        {.Name = "MenuWWWHelp",
         .Caption = QT_TR_NOOP("&Web help"),
         .Hint = QT_TR_NOOP("General help about the Quorbel"),
         .Command = &W::MenuWWWHelpClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuOptions",
         .Caption = QT_TR_NOOP("&Options..."),
         .Command = &W::MenuOptionsClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuAbout",
         .Caption = QT_TR_NOOP("&About..."),
         .Hint = QT_TR_NOOP("Display the About box"),
         .Command = &W::MenuAboutClick},
        {.Kind = TKind::End},
    };
    // The span takes its length from the array, so rows can be added or removed without a count to
    // keep in step.
    return rows;
}

// Popup items are always enabled. Clear (Del) acts on the grid that has the
// focus; the other shortcuts belong to the Edit menu.
std::span<const Row> TMainWin::MemoryPopupRows()
{
    using W = TMainWin;
    // The clipboard, Select All and watch rows repeat the methods and shortcuts of the menu bar,
    // so a key changed in one table has to be changed in the other, or the two menus show
    // different keys. Clear has no twin there, but RegPopupClear uses Del as well. OwnerShortcut
    // ties each to its own grid; if both applied to the whole window, Qt would find the key
    // ambiguous and trigger neither.
    static const Row rows[] = {
        {.Name = "MemPopupClear",
         .Caption = QT_TR_NOOP("Clear"),
         .Shortcut = Qt::Key_Delete,
         .Command = &W::ClearMainMemory,
         .Flags = MenuTable::OwnerShortcut},
        {.Kind = TKind::Separator},
        {.Name = "MemPopupCut",
         .Caption = QT_TR_NOOP("Cu&t"),
         .Shortcut = Qt::CTRL | Qt::Key_X,
         .Command = &W::MenuCutClick},
        {.Name = "MemPopupCopy",
         .Caption = QT_TR_NOOP("&Copy"),
         .Shortcut = Qt::CTRL | Qt::Key_C,
         .Command = &W::MenuCopyClick},
        {.Name = "MemPopupPaste",
         .Caption = QT_TR_NOOP("&Paste"),
         .Shortcut = Qt::CTRL | Qt::Key_V,
         .Command = &W::MenuPasteClick},
        {.Kind = TKind::Separator},
        {.Name = "MemPopupSelectAll",
         .Caption = QT_TR_NOOP("Select &All"),
         .Shortcut = Qt::CTRL | Qt::Key_A,
         .Command = &W::MenuSelectAllClick},
        {.Kind = TKind::Separator},
        {.Kind = TKind::Menu, .Name = "MemPopupWatchMenu", .Caption = QT_TR_NOOP("&Watchpoint")},
        {.Name = "MemPopupWatchWrite",
         .Caption = QT_TR_NOOP("Break on &Write"),
         .Shortcut = Qt::SHIFT | Qt::Key_F5,
         .Command = &W::WatchWriteClick},
        {.Name = "MemPopupWatchChange",
         .Caption = QT_TR_NOOP("Break on &Change"),
         .Shortcut = Qt::CTRL | Qt::Key_F5,
         .Command = &W::WatchChangeClick},
        {.Name = "MemPopupWatchValue",
         .Caption = QT_TR_NOOP("Break on a &Value..."),
         .Shortcut = Qt::SHIFT | Qt::Key_F6,
         .Command = &W::WatchValueClick},
        {.Kind = TKind::End},
    };
    return rows;
}

// Offers Clear and the watch submenu, without the clipboard rows of the memory popup. The watch
// rows name the same methods as the menu bar and the memory popup, and nothing in a row tells
// which grid it was chosen from, so those methods have to find the current cell from the window's
// own state.
std::span<const Row> TMainWin::RegistersPopupRows()
{
    using W = TMainWin;
    static const Row rows[] = {
        {.Name = "RegPopupClear",
         .Caption = QT_TR_NOOP("Clear"),
         .Shortcut = Qt::Key_Delete,
         .Command = &TMainWin::ClearRegisters,
         .Flags = MenuTable::OwnerShortcut},
        {.Kind = TKind::Separator},
        {.Kind = TKind::Menu, .Name = "RegPopupWatchMenu", .Caption = QT_TR_NOOP("&Watchpoint")},
        {.Name = "RegPopupWatchWrite",
         .Caption = QT_TR_NOOP("Break on &Write"),
         .Shortcut = Qt::SHIFT | Qt::Key_F5,
         .Command = &W::WatchWriteClick},
        {.Name = "RegPopupWatchChange",
         .Caption = QT_TR_NOOP("Break on &Change"),
         .Shortcut = Qt::CTRL | Qt::Key_F5,
         .Command = &W::WatchChangeClick},
        {.Name = "RegPopupWatchValue",
         .Caption = QT_TR_NOOP("Break on a &Value..."),
         .Shortcut = Qt::SHIFT | Qt::Key_F6,
         .Command = &W::WatchValueClick},
        {.Kind = TKind::End},
    };
    return rows;
}

// Binds the three tables to this window and builds the menu bar and the two grid popups from them.
// SetUpComponents has to run first, because the popups are attached to MainMemoryGrid and
// RegistersGrid. CreateComponents makes the session only after this call, so code that runs while
// the menus are built, such as CreateViewMenu, must not use session_. The constructor's first
// SetMemoryModified comes later still, as it refreshes menus_.
void TMainWin::CreateMenus()
{
    // One adapter serves all three tables, so their items share the same translation and error
    // handling. The commands keep a pointer to the window and must not be called once it is gone.
    const auto bind = [this](std::span<const Row> rows) {
        // The tables hold marked source text and member pointers, which mean nothing without a
        // window. The first lambda looks a text up in TMainWin's translation context, the one
        // QT_TR_NOOP marks it for inside this class. The second puts a command through Guarded:
        // choosing Save ends in Guarded calling SaveFileClick, and a standard exception from it
        // becomes a message instead of escaping into Qt's event loop.
        return MenuTable::Bind(
            rows, this, [](const char* text) { return tr(text); },
            [this](const std::function<void()>& command) { Guarded(command); });
    };
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    // The result is kept because later changes of state go through menus_.Refresh(), as in
    // SetMemoryModified. The popups below keep no such result, which fits their rows: none has an
    // Enabled rule.
    menus_ = MenuTable::Build(menuBar(), bind(MenuBarRows()));

    // The window is the Qt parent of both popups and deletes them, so neither needs a delete of
    // its own.
    MainMemoryPopup = new QMenu(this);
    MainMemoryPopup->setObjectName(QStringLiteral("MainMemoryPopup"));
    // The grid is passed as the owner, which is what the OwnerShortcut row refers to: Del belongs
    // to the grid given here. With the grids swapped, Del in one would clear the other.
    MenuTable::Build(MainMemoryPopup, MainMemoryGrid, bind(MemoryPopupRows()));
    MainMemoryGrid->SetPopupMenu(MainMemoryPopup);
    RegistersPopup = new QMenu(this);
    RegistersPopup->setObjectName(QStringLiteral("RegistersPopup"));
    MenuTable::Build(RegistersPopup, RegistersGrid, bind(RegistersPopupRows()));
    RegistersGrid->SetPopupMenu(RegistersPopup);
}

// Run through the Insert row of MenuBarRows, not by a direct call in CreateMenus. That row's
// position decides when this runs, and so where the menu joins the bar: after Run and before Help.
void TMainWin::CreateViewMenu()
{
    // The callback lets the View menu report in the status panel, in the same colour as a selected
    // address. StatusPanels is there by then, as SetUpComponents has already run.
    ViewMenu = new TViewMenu(
        menuBar(), [this](const QString& note) { SetStatus(note, Theme::StatusSelection); });
}
