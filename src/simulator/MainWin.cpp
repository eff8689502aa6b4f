/*
 * Builds the main window and carries changes between the session, which holds the memory,
 * registers and terminal, and the widgets that show them. Clicks go through Guarded to a command
 * method; results come back through CellChanged, SliceShown and RunEnded, which update the grids,
 * output box and status. Construction makes the widgets, then the session, then the wiring, and
 * the destructor detaches the views before the session goes. SetMemoryModified keeps the grid,
 * Save button, menus and status panel in step with the modified flag.
 */
#include "simulator/MainWin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "controls/Dialogs.h"
#include "controls/GridAccessible.h"
#include "controls/SharedAccelerators.h"
#include "controls/Theme.h"
#include "editor/AsmEdit.h"
#include "help/AccessibleNames.h"
#include "help/HelpDia.h"
#include "machine/NumberText.h"
#include "simulator/Assembler.h"
#include "simulator/DisasmAccessible.h"
#include "simulator/RunLoop.h"
#include "simulator/StatusAccessible.h"

namespace {

// Green is for running, red for a stop the program itself caused (halt, invalid instruction,
// endless loop), blue for a selection or a stop the user asked for, black for Ready.
const QColor StatusGreen = Theme::StatusRunning;
const QColor StatusRed = Theme::StatusStopped;
const QColor StatusBlack = Theme::StatusReady;
const QColor StatusBlue = Theme::StatusSelection;

} // namespace

// ---------------------------------------------------------------------------
// Construction

TMainWin::TMainWin(QWidget* parent) : TZForm<QMainWindow>(parent)
{
    CreateComponents();
    ConnectComponents();

    // As the window first shows: the status colour black, the list from 0
    // with its first line selected, memory unmodified, "Ready".
    session_->SetDisasmSink(DisasmWin);
    DisasmWin->SetItemIndex(0);
    // Set to the opposite first, because SetMemoryModified returns at once when the flag is
    // unchanged. Without this the Save button, menus and status panel might not get their first
    // state.
    memoryModified_ = true;
    SetMemoryModified(false);
    SetStatus(tr("Ready"), StatusBlack);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the screen area left free by taskbars. With 1920 x 1040 free from 0,0 and a
        // size hint of 632 x 465, the centre 959,519 less 316,232 puts the corner at 643,287.
        const QRect avail = screen->availableGeometry();
        const QSize size = sizeHint();
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

TMainWin::~TMainWin()
{
    // The handler holds a pointer to this window, so it is removed before anything else is taken
    // down.
    SetAppHelpHandler(nullptr);
    // The views go before the session they show; its events must not reach
    // a half-destroyed window.
    session_->SetObserver(nullptr);
    session_->SetDisasmSink(nullptr);
    // The grids point into stores the session owns. As child widgets they are deleted by the base
    // class destructor, after session_ has gone, so they must let go of the stores here.
    for (THexGrid* grid : {MainMemoryGrid, RegistersGrid, SysRegsGrid})
        grid->SetBacking(nullptr);
    OutputBox->SetTerminal(nullptr);
}

void TMainWin::CreateComponents()
{
    setObjectName(QStringLiteral("MainWin"));
    setWindowTitle(QStringLiteral("Quorbel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    SetHelpContext(this, HelpId::MainWindow);
    Dialogs::TrackFocus();
    InstallGridAccessibility();
    InstallDisasmAccessibility();
    InstallStatusAccessibility();
    InstallAccessibleNames();

    // The order matters: the menus need the grids made here, and the session, run loop, edit and
    // file helpers below take references to these widgets.
    SetUpComponents(this);
    CreateMenus();
    CreateDebugBar();
    new TSharedAccelerators(this, centralWidget());

    session_ = std::make_unique<TSession>();
    // The views keep the addresses of parts of this session, so putting another TSession in
    // session_ later would mean setting each backing, the terminal and the list's sink again.
    MainMemoryGrid->SetBacking(&session_->MemoryStore());
    RegistersGrid->SetBacking(&session_->RegisterStore());
    SysRegsGrid->SetBacking(&session_->SysRegStore());
    OutputBox->SetTerminal(&session_->Terminal());
    runLoop_ = new TRunLoop(*session_, *this, *centralWidget(), this);
    edit_ = std::make_unique<TMemoryEdit>(this, *MainMemoryGrid, *RegistersGrid,
                                          [this](bool on) { DisasmWin->SetRedraw(on); });
    files_ = std::make_unique<TFileCommands>(
        this, *MainMemoryGrid, *SysRegsGrid,
        TFileCommands::THost{.Modified = [this] { return memoryModified_; },
                             .SetModified = [this](bool modified) { SetMemoryModified(modified); },
                             .OpenSource = [this](const QString& name) { OpenSourceFile(name); },
                             .ListRedraw = [this](bool on) { DisasmWin->SetRedraw(on); }});
}

void TMainWin::ConnectComponents()
{
    // Every help request of the program comes here.
    SetAppHelpHandler([this](int command, int context) { return FormHelp(command, context); });
    session_->SetObserver(this);
    ConnectDebugger();
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpButtonClick(); });
    MainMemoryGrid->OnSelChanged = [this](THexGrid*, int s, int e) { MainMemorySelChanged(s, e); };
    DisasmWin->OnDblClick = [this] { Guarded([this] { DisasmWinDblClick(); }); };
    DisasmWin->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        Guarded([&] { DisasmWinMouseDown(b, m, x, y); });
    };

    // The handler is captured by value because the connection outlives this call. The inner lambda
    // may capture by reference, since Guarded runs it before returning.
    const auto onClick = [this](QPushButton* b, void (TMainWin::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    onClick(ZeroPC, &TMainWin::ZeroPCClick);
    onClick(OpenButton, &TMainWin::OpenFileClick);
    onClick(SaveButton, &TMainWin::SaveFileClick);
    onClick(RunButton, &TMainWin::RunSimulator);
    onClick(StepButton, &TMainWin::StepSimulator);
    onClick(BreakButton, &TMainWin::BreakSimulator);
    onClick(ResetButton, &TMainWin::ClearSimulator);
    onClick(AssemblerButton, &TMainWin::AssemblerButtonClick);
    onClick(ViewAsmButton, &TMainWin::ViewAsmButtonClick);
}

// ---------------------------------------------------------------------------
// Shared state

void TMainWin::ProgramReplaced()
{
    // "Halted" or "Invalid instruction" spoke of the program that is gone.
    if (!session_->Running())
        SetStatus(tr("Ready"), StatusBlack);
}

void TMainWin::ClearOutput()
{
    session_->ClearTerminal();
    OutputBox->TerminalChanged();
}

void TMainWin::ActivateMainWindow()
{
    raise();
    activateWindow();
    setFocus();
}

// The flag is stored before the menus are refreshed, because the Save item's rule asks
// MemoryModified. Setting the value it already has does nothing, so repeated memory writes cost no
// refresh.
void TMainWin::SetMemoryModified(bool flag)
{
    if (flag == memoryModified_)
        return;
    memoryModified_ = flag;
    MainMemoryGrid->SetModified(flag);
    SaveButton->setEnabled(flag);
    menus_.Refresh();
    StatusPanels->SetPanelText(1, flag ? tr("Modified") : QString());
}

void TMainWin::Guarded(const std::function<void()>& command)
{
    // Only std::exception and its subclasses are caught and shown; anything else passes through to
    // the caller.
    try {
        command();
    } catch (const std::exception& e) {
        Dialogs::ShowException(this, e);
    }
}

// ---------------------------------------------------------------------------
// Cell and selection changes

THexGrid* TMainWin::GridOf(TStoreId store) const
{
    return store == TStoreId::Memory      ? MainMemoryGrid
           : store == TStoreId::Registers ? RegistersGrid
                                          : SysRegsGrid;
}

// Shows one write in its grid, then works out what else it affects. Memory counts as modified only
// if the value differs and the writer is not the running program: typing 5 over 5 leaves the flag
// alone, typing 6 sets it. A write to register 15 also tells the output box to look at the
// terminal again.
void TMainWin::CellChanged(TStoreId store, int address, int oldValue, int value,
                           TWriteOrigin origin)
{
    GridOf(store)->CellShown(address, oldValue, value);
    // A typed cell, a file, a program or Clear: no instruction has run since.
    if (origin == TWriteOrigin::User || origin == TWriteOrigin::Load)
        Narration->clear();
    if (store == TStoreId::Registers && address == 15)
        OutputBox->TerminalChanged();
    // A store by the running program leaves memory as the file has it.
    if (store == TStoreId::Memory && value != oldValue && origin != TWriteOrigin::Program)
        SetMemoryModified(true);
}

void TMainWin::SliceShown()
{
    // The grids show the slice's outcome; the list followed it already.
    const TChanges changes = session_->TakeChanges();
    // Visits the cells marked as written but redraws only those whose final value differs from the
    // one on show. A cell showing 3 that went to 5 and back to 3 within the slice is marked, yet
    // skipped.
    const auto show = [this](TStoreId store, const auto& bits) {
        THexGrid* grid = GridOf(store);
        const std::vector<int>& values = session_->Values(store);
        for (std::size_t a = 0; a < bits.size(); ++a)
            if (bits.test(a) && grid->Values()[a] != values[a])
                grid->CellShown(static_cast<int>(a), grid->Values()[a], values[a]);
    };
    show(TStoreId::Memory, changes.memory);
    show(TStoreId::Registers, changes.registers);
    show(TStoreId::SysRegs, changes.sysRegs);
    OutputBox->TerminalChanged();
    if (DebugBarVisible())
        ShowRunCount(false);
}

void TMainWin::DisasmBaseChanged()
{
    // Without breakpoints there are no marks to move to the list's new lines.
    if (session_->BreakpointCount() > 0)
        UpdateBreakpointMarks();
}

void TMainWin::MainMemorySelChanged(int ASelStart, int ASelEnd)
{
    SetStatus(TMemoryEdit::SelectionText(ASelStart, ASelEnd), StatusBlue);
}

// ---------------------------------------------------------------------------
// Run control

void TMainWin::RunSimulator()
{
    // Ignored while the run loop is going backwards. The buttons and status change before Start,
    // and UpdateDebugActions comes after it so that it sees the new state.
    if (runLoop_->RunningBack())
        return;
    if (!Running())
        HideLoopNotice();
    SetStatus(tr("Running..."), StatusGreen);
    RunButton->setEnabled(false);
    BreakButton->setEnabled(true);
    OutputBox->Measure();
    ClearTouched();
    runLoop_->Start();
    UpdateDebugActions();
}

// Reports why the run stopped, then puts the controls back. After an endless loop the notice stays
// up but loses its break button, as there is no run left to break; any other stop hides the whole
// notice.
void TMainWin::RunEnded(const TRunStop& stop)
{
    ReportStop(stop);
    ShowRunCount(true);
    ShowLastRan();
    if (stop.kind == TStopKind::EndlessLoop)
        LoopNoticeBox->findChild<QPushButton*>(QStringLiteral("LoopBreakButton"))->hide();
    else
        HideLoopNotice();
    RunButton->setEnabled(true);
    BreakButton->setEnabled(false);
    ShowSourceLine();
    UpdateDebugActions();
    AnnounceResult(session_->Speed() != 0);
}

// Kinds without a text of their own end as Ready. So does EndlessLoop when FoundLoop() gives
// nothing, which is checked before it is dereferenced.
void TMainWin::ReportStop(const TRunStop& stop)
{
    if (stop.kind == TStopKind::Halted)
        SetStatus(tr("Halted"), StatusRed);
    else if (stop.kind == TStopKind::Invalid)
        SetStatus(tr("Invalid instruction"), StatusRed);
    else if (stop.kind == TStopKind::EndlessLoop && session_->FoundLoop())
        SetStatus(TRunLoop::EndlessLoopText(*session_->FoundLoop()), StatusRed);
    else if (stop.kind == TStopKind::Breakpoint)
        SetStatus(tr("Breakpoint at %1").arg(QString::fromStdString(Hex2(stop.address))),
                  StatusBlue);
    else if (stop.kind == TStopKind::Watchpoint || stop.kind == TStopKind::Cursor)
        SetStatus(StopStatus(stop), StatusBlue);
    else
        SetStatus(tr("Ready"), StatusBlack);
}

void TMainWin::BreakLoopClick()
{
    runLoop_->BreakLoop();
}

void TMainWin::StepSimulator()
{
    if (runLoop_->RunningBack())
        return;
    // Read before the step, as it decides what is reported after it. A good step during a run
    // leaves "Running..." in place; the same step from a standstill reports kind None, which shows
    // Ready. A halt, an invalid instruction or a watchpoint is reported in both cases.
    const bool running = Running();
    if (!running)
        HideLoopNotice();
    SetStatus(tr("Running..."), StatusGreen);
    OutputBox->Measure();
    const TStepResult r = session_->Step();
    session_->TakeChanges(); // the views followed write by write
    // Between two instructions of a run, the run goes on.
    if (r.stop.kind == TStopKind::Watchpoint)
        ReportStop(r.stop);
    else if (!running || r.result != ExecOk)
        ReportStop({r.result == ExecHalted    ? TStopKind::Halted
                    : r.result == ExecInvalid ? TStopKind::Invalid
                                              : TStopKind::None});
    UpdateDebugActions();
    AnnounceResult(true);
}

void TMainWin::BreakSimulator()
{
    RunButton->setEnabled(true);
    BreakButton->setEnabled(false);
    runLoop_->Break();
    // Set after Break, so Ready replaces any status written on the way.
    SetStatus(tr("Ready"), StatusBlack);
}

void TMainWin::ClearSimulator()
{
    // exec() returns only when the dialog closes. Meanwhile event() sees the window blocked and
    // pauses a run in progress.
    const Dialogs::TFocusReturn focus;
    auto* dialog = new TClearDialog(*this, this);
    dialog->exec();
    SetStatus(tr("Ready"), StatusBlack);
}

// ---------------------------------------------------------------------------
// Disassembly list

void TMainWin::DisasmWinDblClick()
{
    const int line = DisasmWin->ItemIndex();
    if (line < 0)
        return;
    // Puts the address of the chosen line in cell 0 of the system registers.
    SysRegsGrid->SetContents(0, session_->AddressOfLine(line));
}

void TMainWin::DisasmWinMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button != Qt::RightButton)
        return;
    DisasmWin->setFocus(Qt::MouseFocusReason);
    const int line = DisasmWin->ItemAtPos(QPoint(x, y));
    if (line < 0)
        return; // below the last line: no instruction to edit
    // Selected before the dialog opens, so the list shows the line being edited.
    DisasmWin->SetItemIndex(line);
    const Dialogs::TFocusReturn focus;
    auto* dialog = new TAssembleDialog(*MainMemoryGrid, this);
    dialog->SetAddress(session_->AddressOfLine(line));
    dialog->exec();
    SetStatus(tr("Ready"), StatusBlack);
}

// ---------------------------------------------------------------------------
// Closing and window events

bool TMainWin::FormCloseQuery()
{
    // Asks the visible editors, last in the list first, and stops at the first refusal, so later
    // questions are not put. Empty entries and hidden editors are skipped; memory is asked about
    // only when every editor agrees.
    for (qsizetype i = editors_.size() - 1; i >= 0; --i) {
        QWidget* w = editors_.at(i);
        if (w && w->isVisible() && !static_cast<TAssemblerEditor*>(w)->FormCloseQuery())
            return false;
    }
    return files_->MayExit();
}

void TMainWin::FormClose()
{
    if (session_->Running())
        BreakSimulator();
}

void TMainWin::closeEvent(QCloseEvent* event)
{
    // Starts false so that an exception during the questions, which Guarded shows and swallows,
    // keeps the window open.
    bool mayClose = false;
    Guarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // The editors have had their question: they close with the main window,
    // so quitting never asks them again.
    for (QWidget* w : editors_)
        if (w && w->isVisible())
            static_cast<TAssemblerEditor*>(w)->CloseWithoutAsking();
    emit Closed();
}

// runLoop_ is tested because Qt can deliver events while the constructor is still at work, before
// CreateComponents has made the run loop. Blocked and unblocked events still go on to the base
// class.
bool TMainWin::event(QEvent* event)
{
    // The menu items' hints are not shown in the status bar: its three
    // panels (address, modified state, status) always stay in place.
    if (event->type() == QEvent::StatusTip)
        return true;
    // A modal window opened during a run (Clear, the instruction dialog, a
    // message box) pauses the run: the window paints normally meanwhile.
    if (runLoop_ && event->type() == QEvent::WindowBlocked)
        runLoop_->WindowBlocked(true);
    else if (runLoop_ && event->type() == QEvent::WindowUnblocked)
        runLoop_->WindowBlocked(false);
    return TZForm<QMainWindow>::event(event);
}
