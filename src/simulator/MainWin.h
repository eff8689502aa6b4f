#pragma once
// The simulator's main window: views of the session that owns the machine
// (the three hex grids, the disassembly list, the output window) and the
// status bar (TMainComponents), the menus (MainMenus.cpp), the run driver
// (TRunLoop), the file commands (TFileCommands) and the edit commands
// (TMemoryEdit). The window wires them together; its slots are named for the
// event.
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "controls/AppHelp.h"
#include "controls/HelpIds.h"
#include "controls/HexGrid.h"
#include "controls/MenuTable.h"
#include "controls/ShowText.h"
#include "controls/Zform.h"
#include "help/WebHelp.h"
#include "help/WhatsThis.h"
#include "editor/EditorHost.h"
#include "simulator/CheckWindow.h"
#include "simulator/Clear.h"
#include "simulator/DisasmList.h"
#include "simulator/FileCommands.h"
#include "simulator/LabelGrid.h"
#include "simulator/MainComponents.h"
#include "simulator/MemoryEdit.h"
#include "simulator/RunLoop.h"

class QLabel;
class QMenu;
class TViewMenu;
class QToolBar;
class TAssemblerEditor;
struct TExecuted;

class TMainWin : public TZForm<QMainWindow>,
                 public TClearHost,
                 public TEditorHost,
                 public TCheckHost,
                 private TMainComponents,
                 private TSessionObserver,
                 private TRunHost {
    Q_OBJECT

public:
    explicit TMainWin(QWidget* parent = nullptr);
    ~TMainWin() override;

    // ---- Shared with the other windows ----------------------------------
    TCellStore& MainMemory() override { return *MainMemoryGrid; }
    TCellStore& Registers() override { return *RegistersGrid; }
    TCellStore& SysRegs() override { return *SysRegsGrid; }
    int DisasmTopLine() const override { return DisasmWin->TopIndex(); }
    void SetDisasmTopLine(int line) override { DisasmWin->SetTopIndex(line); }
    void SetDisasmVisible(bool visible) override { DisasmWin->setVisible(visible); }
    void SetDisasmRedraw(bool enabled) override { DisasmWin->SetRedraw(enabled); }
    void ActivateMainWindow() override;
    void ClearOutput() override;
    void ProgramReplaced() override;
    void ProgramAssembled(QWidget* editor, const std::vector<int>& breakpoints) override;
    void LoadProgram(QWidget* editor, const std::vector<int>& image,
                     const std::array<int, 256>& sourceLines,
                     const std::vector<int>& breakpoints) override;
    void SetBreakpoint(int address, bool on) override;
    void LoadSetUp(const std::vector<int>& memory, const std::vector<int>& registers,
                   int pc) override;
    bool MemoryModified() const override { return memoryModified_; }
    void SetMemoryModified(bool flag) override;
    void SetStatus(const QString& text, const QColor& color)
    {
        StatusPanels->SetStatus(text, color);
    }

    QString StatusText() const { return StatusPanels->PanelText(2); }
    QColor StatusColor() const { return StatusPanels->StatusColor(); }
    QString LastSavedMemFile() const { return files_->LastSaved(); }
    // Count first, then the values, as filled by Copy; empty before any copy.
    const std::vector<int>& MemClipboard() const { return edit_->Clipboard(); }
    // The machine with its run state, speed, breakpoints and history.
    TSession& Session() const { return *session_; }
    bool Running() const { return runLoop_ && runLoop_->Active(); }
    // The newest assembler editor (null when none is open).
    QWidget* AssemblerEditor() const { return assemblerEditor_; }

    // ---- Commands and handlers -------------------------------------------
    void RunSimulator();
    void StepSimulator();
    void BreakSimulator();
    void ClearSimulator();
    void ZeroPCClick() { SysRegsGrid->SetContents(0, 0); }

    // File commands (TFileCommands).
    void OpenFileClick() { files_->Open(); }
    void OpenFileByName(const QString& name) { files_->OpenByName(name); }
    void SaveFileClick() override { files_->Save(); }
    void MenuSaveAsFileClick() { files_->SaveAs(); }
    bool FormCloseQuery();
    void MenuExitClick() { close(); }
    // File > Check Program...; also the editor's Assemble and Check.
    void CheckProgramClick() override
    {
        Guarded([this] { CheckProgram(*this, this); });
    }
    void FormClose();
    bool SaveMemoryFile(const QString& fileName) { return files_->SaveMemoryFile(fileName); }
    void LoadMemoryFile(const QString& fileName) { files_->LoadMemoryFile(fileName); }
    void ViewAsmButtonClick() { files_->ShowListing(PC()); }

    // The Edit menu opens: its items follow the selection and the clipboard.
    void EditMenuClick() { menus_.Opening(QStringLiteral("EditMenu")); }
    // Edit commands (TMemoryEdit).
    void MenuCutClick() { edit_->Cut(); }
    void MenuCopyClick() { edit_->Copy(); }
    void MenuPasteClick() { edit_->Paste(); }
    void MenuSelectAllClick() { edit_->SelectAll(); }
    void ClearMainMemory() { edit_->ClearMemory(); }
    void ClearRegisters() { edit_->ClearRegisters(); }

    void AssemblerButtonClick();
    void MenuHelloWorldExampleClick() { OpenExample(HelloWorldExample()); }
    void MenuOutputtestExampleClick() { OpenExample(OutputtestExample()); }
    void HelpButtonClick() { StartWhatsThisMode(this, HelpButton); }
    void MenuInstructionsClick() { AppHelpCommand(HelpContextPopup, HelpId::Instructions); }
    void MenuAsmSyntaxClick() { AppHelpCommand(HelpContextPopup, HelpId::AsmSyntax); }
    void MenuWWWHelpClick() { OpenWebHelp(this); }
    void MenuOptionsClick();
    void MenuAboutClick();
    bool FormHelp(int command, int data);

    // ---- Debugger (Run menu, after the specified items) -------------------
    void StepBackSimulator();
    void RunBackSimulator();
    // On the memory grid's current cell when the grid has the focus, else on
    // the disassembly list's selected line.
    void ToggleBreakpointClick();
    void ClearBreakpointsClick();
    // Instructions per second, 0 for full speed; remembered.
    void SetRunSpeed(int perSecond);
    void SetDebugBarVisible(bool visible);
    bool DebugBarVisible() const;
    // The text of the debug bar: what the last instruction did.
    QString NarrationText() const;

    // ---- Run to Cursor and watchpoints (MainWinWatch.cpp) ------------------
    // Runs until PC reaches the selected line of the disassembly list (the
    // memory grid's current cell when the memory has the focus).
    void RunToCursorClick();
    // From an editor too: a run that stops before the instruction at address.
    void RunToCursor(int address) override;
    // Sets a watchpoint of its kind on the current cell of the registers when
    // they have the focus, else of the memory; from a grid's popup menu on
    // the cell it was opened on. On a cell with a watchpoint of that kind it
    // removes it.
    void WatchWriteClick() { ToggleWatch(TWatchWhen::Write); }
    void WatchChangeClick() { ToggleWatch(TWatchWhen::Change); }
    void WatchValueClick() { ToggleWatch(TWatchWhen::Equals); }
    void ClearWatchpointsClick();
    // The debug bar's count of the current run and its reading of the cells
    // the last instruction wrote.
    QString RunCounterText() const;
    QString TouchedCellsText() const;

    void DisasmWinDblClick();
    void DisasmWinMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // The menus as tables (MainMenus.cpp).
    static std::span<const MenuTable::TRow<TMainWin>> MenuBarRows();
    static std::span<const MenuTable::TRow<TMainWin>> MemoryPopupRows();
    static std::span<const MenuTable::TRow<TMainWin>> RegistersPopupRows();
    // Enabled rules of the menus.
    bool HasMemorySelection() const { return edit_->HasSelection(); }
    bool HasClipboardData() const { return edit_->HasClipboardData(); }
    bool CanStepBack() const;
    bool NotRunning() const { return !Running(); }

    static QStringList HelloWorldExample();
    static QStringList OutputtestExample();

signals:
    // The window has accepted a close; the message loop ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The memory's current cell when the memory has the focus, else the
    // list's selected line (or PC's).
    int CommandAddress();
    // Makes the components, the menus and the classes that decide; then
    // connects the components' events to them.
    void CreateComponents();
    void ConnectComponents();
    void CreateMenus();
    void CreateViewMenu();
    void FillSpeedMenu(QMenu* speed);
    void DebugBarClick();
    void CreateDebugBar();
    void ConnectDebugger();
    void UpdateDebugActions();
    void UpdateBreakpointMarks();
    void ShowBreakpointsInSource();
    void ShowWatched(const TExecuted& executed);
    void CreateDebugBarExtras();
    void ShowRunCount(bool now);
    void ShowTouched(const TExecuted& executed);
    void ClearTouched();
    void UpdateWatchMarks();
    std::pair<TStoreId, int> WatchTarget() const;
    void ToggleWatch(TWatchWhen when);
    static QString WatchName(TStoreId store, int address);
    // The status of a watchpoint's or the cursor's stop; empty for others.
    static QString StopStatus(const TRunStop& stop);
    void ShowSourceLine();
    void EndSourceMapping();
    // Tells a screen reader what a command did (with narration the debug
    // bar's text, then the status) without moving the focus.
    void AnnounceResult(bool narration);

    // ---- The session's events (TSessionObserver) and the run's (TRunHost)
    void CellChanged(TStoreId store, int address, int oldValue, int value,
                     TWriteOrigin origin) override;
    void InstructionWatched(const TExecuted& executed) override { ShowWatched(executed); }
    void HistoryReset() override { UpdateDebugActions(); }
    void BreakpointsChanged() override { UpdateBreakpointMarks(); }
    void WatchpointsChanged() override { UpdateWatchMarks(); }
    void SourceMapEnded() override { EndSourceMapping(); }
    void DisasmBaseChanged() override;
    void SliceShown() override;
    void RunEnded(const TRunStop& stop) override;
    void LoopNotice(const TLoopReport& loop) override;
    void RunBackEnded(std::uint64_t undone) override;
    THexGrid* GridOf(TStoreId store) const;

    void MainMemorySelChanged(int ASelStart, int ASelEnd);
    // Opens the source, or the example's lines, in a new editor.
    void OpenSourceFile(const QString& name);
    void OpenExample(const QStringList& lines);
    void ReportStop(const TRunStop& stop);
    // The debug bar's sentence: the last instruction that ran, or nothing.
    void ShowLastRan();
    void HideLoopNotice();
    void FitToDebugBar();
    // The loop notice's button: the run ends as an endless loop.
    void BreakLoopClick();
    int PC() const { return session_->PC(); }

    // Runs a command, showing any exception it raises.
    void Guarded(const std::function<void()>& command);

    MenuTable::TMenus menus_;
    TViewMenu* ViewMenu = nullptr;
    QToolBar* DebugBar = nullptr;
    QLabel* Narration = nullptr;
    QLabel* TouchedCells = nullptr;
    QLabel* RunCounter = nullptr;
    QElapsedTimer counterShown_;
    std::pair<TStoreId, int> popupCell_{TStoreId::Memory, -1};
    QWidget* LoopNoticeBox = nullptr;
    QLabel* LoopNoticeText = nullptr;
    // Memory's modified state before a Run Back (putting old values back is
    // no change by the user).
    bool runBackModified_ = false;
    // The editor whose last assembly is in memory (its source map is live).
    QPointer<TAssemblerEditor> sourceEditor_;
    QMenu* MainMemoryPopup = nullptr;
    QMenu* RegistersPopup = nullptr;

    std::unique_ptr<TSession> session_;
    bool memoryModified_ = false;
    std::unique_ptr<TFileCommands> files_;
    QPointer<QWidget> assemblerEditor_;
    // Every editor this window opened, oldest first (for the close query).
    QList<QPointer<QWidget>> editors_;

    TRunLoop* runLoop_ = nullptr;
    std::unique_ptr<TMemoryEdit> edit_;
};
