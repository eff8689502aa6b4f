#include "simulator/MainWin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "controls/Dialogs.h"
#include "controls/GridAccessible.h"
#include "controls/SharedAccelerators.h"
#include "controls/Theme.h"
#include "editor/AsmEdit.h"
#include "help/About.h"
#include "help/AccessibleNames.h"
#include "help/HelpDia.h"
#include "help/OptDia.h"
#include "help/topics/Examples.h"
#include "machine/Machine.h"
#include "simulator/Assembler.h"
#include "simulator/DisasmAccessible.h"
#include "simulator/StatusAccessible.h"
#include "simulator/DisasmFollower.h"
#include "simulator/RunLoop.h"

namespace {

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
    disasm_->Rebuild(0);
    DisasmWin->SetItemIndex(0);
    memoryModified_ = true;
    SetMemoryModified(false);
    SetStatus(tr("Ready"), StatusBlack);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        const QSize size = sizeHint();
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

TMainWin::~TMainWin()
{
    SetAppHelpHandler(nullptr);
    // The grids go before the machine bound to them; their events must not
    // reach a half-destroyed window.
    MainMemoryGrid->OnCellChanged = nullptr;
    RegistersGrid->OnCellChanged = nullptr;
    SysRegsGrid->OnCellChanged = nullptr;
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
    InstallGridAccessibility();
    InstallDisasmAccessibility();
    InstallStatusAccessibility();
    InstallAccessibleNames();

    SetUpComponents(this);
    CreateMenus();
    CreateDebugBar();
    new TSharedAccelerators(this, centralWidget());

    machine_ = std::make_unique<TMachine>(*MainMemoryGrid, *RegistersGrid, *SysRegsGrid);
    runLoop_ = new TRunLoop(*machine_, *OutputBox, *centralWidget(), this);
    disasm_ = std::make_unique<TDisasmFollower>(*DisasmWin, *MainMemoryGrid, *SysRegsGrid);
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
    runLoop_->KeepRunning = [this] { return BreakButton->isEnabled(); };
    runLoop_->SliceEnded = [this] { disasm_->Flush(); };
    runLoop_->EndlessLoop = [this](const TLoopReport& loop) { return OfferBreakInLoop(loop); };
    disasm_->BaseChanged = [this] {
        if (runLoop_->BreakpointCount() > 0)
            UpdateBreakpointMarks();
    };
    ConnectDebugger();
    connect(HelpButton, &QToolButton::clicked, this, [this] { HelpButtonClick(); });
    MainMemoryGrid->OnCellChanged = [this](TCellStore*, int a, int o, int v) {
        MainMemoryCellChanged(a, o, v);
    };
    MainMemoryGrid->OnSelChanged = [this](THexGrid*, int s, int e) { MainMemorySelChanged(s, e); };
    RegistersGrid->OnCellChanged = [this](TCellStore*, int a, int o, int v) {
        RegistersCellChanged(a, o, v);
    };
    SysRegsGrid->OnCellChanged = [this](TCellStore*, int a, int o, int v) {
        SysRegsCellChanged(a, o, v);
    };
    DisasmWin->OnDblClick = [this] { Guarded([this] { DisasmWinDblClick(); }); };
    DisasmWin->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        Guarded([&] { DisasmWinMouseDown(b, m, x, y); });
    };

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
    if (!BreakButton->isEnabled())
        SetStatus(QStringLiteral("Ready"), StatusBlack);
}

void TMainWin::ActivateMainWindow()
{
    raise();
    activateWindow();
    setFocus();
}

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
    try {
        command();
    } catch (const std::exception& e) {
        Dialogs::ShowException(this, e);
    }
}

// ---------------------------------------------------------------------------
// Cell and selection changes

void TMainWin::RegistersCellChanged(int AAdr, int OldValue, int Value)
{
    if (runLoop_)
        runLoop_->CellWritten(TStoreId::Registers, AAdr, OldValue, Value);
    if (AAdr == 15 && (!runLoop_ || runLoop_->EchoesOutput()))
        OutputBox->Write(static_cast<char>(Value & 0xFF));
}

void TMainWin::MainMemoryCellChanged(int AAdr, int OldValue, int Value)
{
    if (runLoop_)
        runLoop_->CellWritten(TStoreId::Memory, AAdr, OldValue, Value);
    if (Value == OldValue)
        return;
    if (runLoop_ && runLoop_->Deferring()) {
        disasm_->NoteMemory(AAdr); // the list follows when the slice ends
        return;
    }
    if (MachineIdle) {
        if (!runLoop_ || !runLoop_->Undoing())
            EndSourceMapping();
        SetMemoryModified(true);
    }
    disasm_->MemoryChanged(AAdr, MachineIdle);
}

void TMainWin::SysRegsCellChanged(int AAdr, int OldValue, int Value)
{
    if (runLoop_)
        runLoop_->CellWritten(TStoreId::SysRegs, AAdr, OldValue, Value);
    if (Value == OldValue || AAdr != 0)
        return;
    if (runLoop_ && runLoop_->Deferring()) {
        disasm_->NotePC();
        return;
    }
    disasm_->PCChanged(OldValue, Value);
}

void TMainWin::MainMemorySelChanged(int ASelStart, int ASelEnd)
{
    SetStatus(TMemoryEdit::SelectionText(ASelStart, ASelEnd), StatusBlue);
}

// ---------------------------------------------------------------------------
// Run control

void TMainWin::RunSimulator()
{
    SetStatus(tr("Running..."), StatusGreen);
    RunButton->setEnabled(false);
    BreakButton->setEnabled(true);

    // Commands handled in the loop's event processing may close (and a test
    // may delete) the window.
    QPointer<TMainWin> self(this);
    int r = ExecOk;
    try {
        r = runLoop_->Run();
    } catch (...) {
        // Back to idle before the error is shown, so the window does not
        // look as if it still ran.
        if (self) {
            RunButton->setEnabled(true);
            BreakButton->setEnabled(false);
            SetStatus(tr("Ready"), StatusBlack);
        }
        throw;
    }
    if (!self)
        return;
    ReportResult(r);
    RunButton->setEnabled(true);
    BreakButton->setEnabled(false);
    ShowSourceLine();
    UpdateDebugActions();
    AnnounceResult(runLoop_->Speed() != 0);
}

void TMainWin::ReportResult(int result)
{
    if (result == ExecHalted)
        SetStatus(tr("Halted"), StatusRed);
    else if (result == ExecInvalid)
        SetStatus(tr("Invalid instruction"), StatusRed);
    else if (result == RunEndlessLoop && runLoop_->FoundLoop())
        SetStatus(TRunLoop::EndlessLoopText(*runLoop_->FoundLoop()), StatusRed);
    else if (result == RunAtBreakpoint)
        SetStatus(tr("Breakpoint at %1")
                      .arg(QString::number(runLoop_->StoppedAt(), 16)
                               .rightJustified(2, QLatin1Char('0'))
                               .toUpper()),
                  StatusBlue);
    else
        SetStatus(tr("Ready"), StatusBlack);
}

bool TMainWin::OfferBreakInLoop(const TLoopReport& loop)
{
    SetStatus(TRunLoop::EndlessLoopText(loop), StatusRed);
    const int answer = Dialogs::MessageBox(
        this,
        TRunLoop::EndlessLoopText(loop) + tr(".\nThe program will never halt. Break the run?"),
        tr("Endless Loop"), Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    if (answer == Dialogs::IdYes)
        return true;
    SetStatus(tr("Running..."), StatusGreen);
    return false;
}

void TMainWin::StepSimulator()
{
    SetStatus(tr("Running..."), StatusGreen);
    ReportResult(runLoop_->Step());
    UpdateDebugActions();
    AnnounceResult(true);
}

void TMainWin::BreakSimulator()
{
    RunButton->setEnabled(true);
    BreakButton->setEnabled(false);
    SetStatus(tr("Ready"), StatusBlack);
}

void TMainWin::ClearSimulator()
{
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
    SysRegsGrid->SetContents(0, disasm_->AddressOfLine(line));
}

void TMainWin::DisasmWinMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button != Qt::RightButton)
        return;
    DisasmWin->setFocus(Qt::MouseFocusReason);
    const int line = DisasmWin->ItemAtPos(QPoint(x, y));
    if (line < 0)
        return; // below the last line: no instruction to edit
    DisasmWin->SetItemIndex(line);
    const Dialogs::TFocusReturn focus;
    auto* dialog = new TAssembleDialog(*MainMemoryGrid, this);
    dialog->SetAddress(disasm_->AddressOfLine(line));
    dialog->exec();
    SetStatus(tr("Ready"), StatusBlack);
}

// ---------------------------------------------------------------------------
// Closing and window events

bool TMainWin::FormCloseQuery()
{
    for (qsizetype i = editors_.size() - 1; i >= 0; --i) {
        QWidget* w = editors_.at(i);
        if (w && w->isVisible() && !static_cast<TAssemblerEditor*>(w)->FormCloseQuery())
            return false;
    }
    return files_->MayExit();
}

void TMainWin::FormClose()
{
    if (BreakButton->isEnabled())
        BreakSimulator();
}

void TMainWin::closeEvent(QCloseEvent* event)
{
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

// ---------------------------------------------------------------------------
// Other windows and help

void TMainWin::AssemblerButtonClick()
{
    auto* editor = new TAssemblerEditor(this);
    editors_.append(editor);
    assemblerEditor_ = editor;
    editor->show();
}

namespace {
QStringList SampleLines(const std::vector<TSampleLine>& sample)
{
    QStringList lines;
    for (const TSampleLine& line : sample)
        lines << QString::fromUtf8(line.Code) +
                     (line.Comment ? TMainWin::tr(line.Comment) : QString());
    return lines;
}
} // namespace

QStringList TMainWin::HelloWorldExample()
{
    return SampleLines(HelloWorldSample());
}

QStringList TMainWin::OutputtestExample()
{
    return SampleLines(OutputTestSample());
}

void TMainWin::OpenSourceFile(const QString& name)
{
    AssemblerButtonClick();
    if (assemblerEditor_)
        static_cast<TAssemblerEditor*>(assemblerEditor_.data())->LoadSourceFile(name);
}

void TMainWin::OpenExample(const QStringList& lines)
{
    AssemblerButtonClick();
    if (assemblerEditor_)
        static_cast<TAssemblerEditor*>(assemblerEditor_.data())->LoadSourceLines(lines);
}

bool TMainWin::FormHelp(int command, int context)
{
    if (command != HelpContextPopup)
        return false;
    OpenHelpWindow(context);
    return true;
}

void TMainWin::MenuOptionsClick()
{
    const Dialogs::TFocusReturn focus;
    TOptionsDialog dialog(this);
    dialog.exec();
}

void TMainWin::MenuAboutClick()
{
    auto* about = new TAboutForm(this);
    about->show();
}
