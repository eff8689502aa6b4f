// The main window's debugger: Step Back, Run Back, breakpoints, run speed and
// the debug bar, all in the Run menu after its specified items.
#include "simulator/MainWin.h"

#include "controls/HelpIds.h"
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "controls/HexGrid.h"
#include "controls/Theme.h"
#include "editor/AsmEdit.h"
#include "editor/SourceDebug.h"
#include "machine/Narration.h"
#include "machine/NumberText.h"
#include "simulator/NarrationText.h"
#include "simulator/DisasmList.h"
#include "simulator/RunLoop.h"
#include "simulator/StatusAccessible.h"
#include "simulator/Startup.h"

namespace {

const QColor StatusBlack(0, 0, 0);

// Zero stands for full speed and 1 needs the singular wording; another value goes into the plural
// text, so 5 gives "5 instructions per second".
QString SpeedCaption(int speed)
{
    if (speed == 0)
        return TMainWin::tr("&Full Speed");
    if (speed == 1)
        return TMainWin::tr("1 instruction per second");
    return TMainWin::tr("%1 instructions per second").arg(speed);
}

} // namespace

// Fills the speed menu from TRunLoop::Speeds(). The speed is kept as the action's data, which
// ConnectDebugger and SetRunSpeed read back to decide which item is ticked. The object name is
// built from it too: 0 gives MenuSpeedFull, 5 gives MenuSpeed5.
void TMainWin::FillSpeedMenu(QMenu* speed)
{
    auto* group = new QActionGroup(speed);
    for (int s : TRunLoop::Speeds()) {
        QAction* a = speed->addAction(SpeedCaption(s));
        a->setObjectName(QStringLiteral("MenuSpeed%1")
                             .arg(s == 0 ? QStringLiteral("Full") : QString::number(s)));
        a->setCheckable(true);
        a->setData(s);
        SetHelpContext(a, HelpId::RunSpeed);
        group->addAction(a);
        // The speed is captured by value because the loop variable is gone by the time of a click.
        // Ticking an item with setChecked does not emit triggered, so SetRunSpeed can update the
        // ticks without being called again.
        connect(a, &QAction::triggered, this, [this, s] { SetRunSpeed(s); });
        if (s == 0)
            speed->addSeparator();
    }
}

// Builds the bar as one column: the narration line above the endless-loop notice. Both the notice
// and the bar start hidden. UpdateDebugActions reads the Narration label without a null test, so
// this must run before it.
void TMainWin::CreateDebugBar()
{
    // Below the specified window, shown only on request.
    DebugBar = new QToolBar(tr("Debug Bar"), this);
    DebugBar->setObjectName(QStringLiteral("DebugBar"));
    DebugBar->setMovable(false);
    DebugBar->setFloatable(false);
    // A main window offers its toolbars in a context menu of its own. Showing the bar from there
    // would bypass SetDebugBarVisible and leave the menu's check mark and the window's size out of
    // step, so both ways in are closed.
    DebugBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* column = new QWidget(DebugBar);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    Narration = new QLabel(column);
    Narration->setObjectName(QStringLiteral("Narration"));
    // The bar takes the window's width; it never widens the window.
    Narration->setContentsMargins(4, 0, 4, 0);
    SetHelpContext(Narration, HelpId::DebugBar);
    SetHelpContext(DebugBar, HelpId::DebugBar);
    lines->addWidget(Narration);
    // The endless-loop notice: its whole text, wrapped, and a Break button.
    LoopNoticeBox = new QWidget(column);
    LoopNoticeBox->setObjectName(QStringLiteral("LoopNotice"));
    auto* row = new QHBoxLayout(LoopNoticeBox);
    row->setContentsMargins(4, 0, 4, 0);
    LoopNoticeText = new QLabel(LoopNoticeBox);
    LoopNoticeText->setObjectName(QStringLiteral("LoopNoticeText"));
    LoopNoticeText->setWordWrap(true);
    // The fixed width lets LoopNotice work out the height of the wrapped text without waiting for
    // a layout.
    LoopNoticeText->setFixedWidth(330);
    LoopNoticeText->setForegroundRole(QPalette::WindowText);
    Theme::SetColor(LoopNoticeText, QPalette::WindowText, QColor(192, 0, 0), Theme::TUse::Fore);
    row->addWidget(LoopNoticeText);
    auto* breakLoop = new QPushButton(tr("Break the run"), LoopNoticeBox);
    breakLoop->setObjectName(QStringLiteral("LoopBreakButton"));
    SetHelpContext(breakLoop, HelpId::DebugBar);
    connect(breakLoop, &QPushButton::clicked, this,
            [this] { Guarded([this] { BreakLoopClick(); }); });
    row->addWidget(breakLoop, 0, Qt::AlignTop);
    row->addStretch();
    lines->addWidget(LoopNoticeBox);
    LoopNoticeBox->hide();
    // The column is the first widget added, so its action is number 0; FitToDebugBar finds it by
    // that position.
    DebugBar->addWidget(column);
    addToolBar(Qt::BottomToolBarArea, DebugBar);
    DebugBar->hide();
}

void TMainWin::ConnectDebugger()
{
    // A remembered speed that the session refuses is replaced by full speed.
    if (!session_->SetSpeed(AppSettings.RunSpeed))
        session_->SetSpeed(0);
    // The separator after Full Speed is also in the menu's action list; the isCheckable test
    // passes over it.
    for (QAction* a : findChild<QMenu*>(QStringLiteral("SpeedMenu"))->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == session_->Speed());
    CreateDebugBarExtras();
    UpdateDebugActions();
}

// Brings the menus' enabled states, the touched cells and the run count up to date. Callers set
// the narration first, because an empty narration also clears the touched cells.
void TMainWin::UpdateDebugActions()
{
    menus_.Refresh();
    // The reading belongs to the narration's instruction.
    if (Narration->text().isEmpty())
        ClearTouched();
    ShowRunCount(true);
}

QString TMainWin::NarrationText() const
{
    return Narration->text();
}

// The null tests let the menus ask before the session or the run loop exists. A run back in
// progress makes it false, so no single step can be undone in the middle of one. A forward run is
// not tested here, which is why RunBackSimulator also checks Running().
bool TMainWin::CanStepBack() const
{
    return session_ && session_->CanStepBack() && !(runLoop_ && runLoop_->RunningBack());
}

void TMainWin::DebugBarClick()
{
    // The item has flipped its own check mark when this arrives.
    SetDebugBarVisible(menus_.Action(QStringLiteral("MenuDebugBar"))->isChecked());
}

bool TMainWin::DebugBarVisible() const
{
    // isHidden gives the bar's own state. isVisible would also be false while the main window
    // itself is not shown.
    return !DebugBar->isHidden();
}

void TMainWin::SetDebugBarVisible(bool visible)
{
    // The check mark is set before the early return, so it agrees with the bar whether the call
    // came from the menu item or from a command that opens the bar.
    menus_.Action(QStringLiteral("MenuDebugBar"))->setChecked(visible);
    if (visible == DebugBarVisible())
        return;
    DebugBar->setVisible(visible);
    FitToDebugBar();
}

void TMainWin::LoopNotice(const TLoopReport& loop)
{
    // The run goes on; the notice says why it never ends and offers Break.
    LoopNoticeText->setText(TRunLoop::EndlessLoopText(loop) + tr(". The program will never halt."));
    // Must follow setText: the height is that of the new text wrapped at the label's fixed width.
    LoopNoticeText->setFixedHeight(LoopNoticeText->heightForWidth(LoopNoticeText->width()));
    LoopNoticeBox->findChild<QPushButton*>(QStringLiteral("LoopBreakButton"))->setVisible(true);
    LoopNoticeBox->setVisible(true);
    SetDebugBarVisible(true);
    // SetDebugBarVisible returns early when the bar is already open, so the space for the notice
    // has to be made here.
    FitToDebugBar();
    AnnounceStatus(StatusPanels, LoopNoticeText->text());
}

void TMainWin::HideLoopNotice()
{
    if (LoopNoticeBox->isHidden())
        return;
    LoopNoticeBox->hide();
    FitToDebugBar();
}

void TMainWin::FitToDebugBar()
{
    // The window is of fixed size: it grows by the bar and shrinks back, and
    // the bar is as wide as the window without it (a long line in it is cut,
    // its tip shows it whole).
    DebugBar->setMaximumWidth(centralWidget()->width());
    // Sized from the inside out: the column first, then the bar around it, then the window's
    // layout. An empty action list gives a null action and no widget, and the step is skipped.
    if (auto* column = DebugBar->widgetForAction(DebugBar->actions().value(0)))
        column->adjustSize();
    DebugBar->adjustSize();
    if (layout())
        layout()->activate();
}

// Rebuilds the narration from the session's record of the last instruction, and empties it
// together with the touched cells when there is none. ShowWatched does the same for an instruction
// handed to it, and also updates the run count and the source line.
void TMainWin::ShowLastRan()
{
    const TExecuted* last = session_->LastRan();
    Narration->setText(last ? TNarrationText::Text(Describe(*last, session_->RegisterStore()))
                            : QString());
    if (last)
        ShowTouched(*last);
    else
        ClearTouched();
}

void TMainWin::ShowWatched(const TExecuted& executed)
{
    Narration->setText(TNarrationText::Text(Describe(executed, session_->RegisterStore())));
    ShowTouched(executed);
    ShowRunCount(true);
    ShowSourceLine();
}

// Reads the texts from the labels, so a command must set its narration and status before calling
// this. The two are joined by a full stop; an empty narration is left out.
void TMainWin::AnnounceResult(bool narration)
{
    QStringList parts;
    if (narration && !Narration->text().isEmpty())
        parts << Narration->text();
    parts << StatusText();
    AnnounceStatus(StatusPanels, parts.join(QStringLiteral(". ")));
}

void TMainWin::ShowSourceLine()
{
    // The pointer becomes null by itself when the editor is destroyed, so a closed editor is
    // simply skipped.
    if (sourceEditor_)
        sourceEditor_->SourceDebug().ShowAddress(PC());
}

void TMainWin::EndSourceMapping()
{
    if (sourceEditor_)
        sourceEditor_->SourceDebug().EndMapping();
}

void TMainWin::ProgramAssembled(QWidget* editor, const std::vector<int>& breakpoints)
{
    // Null when the widget is not an assembler editor; the source line is then not shown. The
    // breakpoints below are added to those the session already has.
    sourceEditor_ = qobject_cast<TAssemblerEditor*>(editor);
    for (int a : breakpoints)
        session_->SetBreakpoint(a, true);
    ShowSourceLine();
}

void TMainWin::LoadProgram(QWidget* editor, const std::vector<int>& image,
                           const std::array<int, 256>& sourceLines,
                           const std::vector<int>& breakpoints)
{
    // The editor has mapped its text already; another editor's map ends.
    auto* source = qobject_cast<TAssemblerEditor*>(editor);
    if (sourceEditor_ && sourceEditor_ != source)
        EndSourceMapping();
    // Cleared during the load so that session events, which reach the editor through this pointer,
    // cannot end the map the editor has just made. If the load fails, the exception leaves it
    // null.
    sourceEditor_ = nullptr;
    const TOutcome loaded = session_->LoadProgram(
        {image, std::vector<int>(sourceLines.begin(), sourceLines.end()), breakpoints});
    if (!loaded)
        throw EInvalidGridOperation(loaded.error);
    session_->TakeChanges();
    sourceEditor_ = source;
    // Breakpoint events during the load found no editor to update, so the session's breakpoints
    // are copied to it now.
    ShowBreakpointsInSource();
    ShowSourceLine();
}

// Needs 256 memory values and 16 register values; the indexes are not checked.
void TMainWin::LoadSetUp(const std::vector<int>& memory, const std::vector<int>& registers, int pc)
{
    // Loaded as a program, so the list shows PC; the map holds while every
    // byte a source line produced is unchanged (a case sets data cells).
    std::array<int, 256> lines;
    lines.fill(-1);
    bool mapped = session_->SourceMapped();
    for (int a = 0; a < 256 && mapped; ++a) {
        lines[static_cast<size_t>(a)] = session_->SourceLineAt(a);
        mapped = lines[static_cast<size_t>(a)] < 0 ||
                 memory[static_cast<size_t>(a)] == session_->Memory(a);
    }
    if (!mapped)
        lines.fill(-1);
    // The current breakpoints are collected before the load and passed along with the new memory,
    // so a set-up keeps them.
    std::vector<int> breakpoints;
    for (int a = 0; a < 256; ++a)
        if (session_->Breakpoint(a))
            breakpoints.push_back(a);
    // Passing the same editor keeps its map alive; passing null makes LoadProgram end it.
    LoadProgram(mapped ? sourceEditor_.data() : nullptr, memory, lines, breakpoints);
    if (!mapped)
        session_->EndSourceMap();
    for (int r = 0; r < 16; ++r)
        RegistersGrid->SetContents(r, registers[static_cast<size_t>(r)]);
    SysRegsGrid->SetContents(0, pc);
    // LoadProgram showed the line for the PC of that moment; PC has been set since.
    ShowSourceLine();
}

void TMainWin::SetBreakpoint(int address, bool on)
{
    session_->SetBreakpoint(address, on);
}

// ---------------------------------------------------------------------------
// Commands

void TMainWin::StepBackSimulator()
{
    if (!CanStepBack())
        return;
    HideLoopNotice();
    // Putting old values back is no change by the user.
    const bool modified = MemoryModified();
    session_->StepBack();
    session_->TakeChanges();
    OutputBox->TerminalChanged();
    SetMemoryModified(modified);
    SetDebugBarVisible(true);
    // Set before UpdateDebugActions and AnnounceResult, which both read the narration.
    Narration->setText(tr("Stepped back to %1").arg(QString::fromStdString(Hex2(PC()))));
    ClearTouched();
    SetStatus(tr("Ready"), StatusBlack);
    ShowSourceLine();
    UpdateDebugActions();
    AnnounceResult(true);
}

// Only starts the run back; RunBackEnded completes it. The modified flag is therefore kept in a
// member, and the buttons set here are switched back there.
void TMainWin::RunBackSimulator()
{
    if (!CanStepBack() || Running())
        return;
    HideLoopNotice();
    runBackModified_ = MemoryModified();
    SetDebugBarVisible(true);
    SetStatus(tr("Running..."), Theme::StatusRunning);
    RunButton->setEnabled(false);
    BreakButton->setEnabled(true);
    UpdateDebugActions();
    runLoop_->StartRunBack();
}

void TMainWin::RunBackEnded(std::uint64_t undone)
{
    OutputBox->TerminalChanged();
    SetMemoryModified(runBackModified_);
    RunButton->setEnabled(true);
    BreakButton->setEnabled(false);
    // arg fills the lowest numbered place left. For 5 undone instructions the first call puts 5 in
    // %1 and the last puts the address in %2; for exactly 1 the count is in the text, and the
    // address takes %1.
    Narration->setText((undone == 1 ? tr("Stepped back 1 instruction to %1")
                                    : tr("Stepped back %1 instructions to %2").arg(undone))
                           .arg(QString::fromStdString(Hex2(PC()))));
    ClearTouched();
    SetStatus(tr("Ready"), StatusBlack);
    ShowSourceLine();
    UpdateDebugActions();
    AnnounceResult(true);
}

int TMainWin::CommandAddress()
{
    QWidget* focus = focusWidget();
    if (focus && (focus == MainMemoryGrid || MainMemoryGrid->isAncestorOf(focus)))
        return MainMemoryGrid->coor2adr(MainMemoryGrid->Col(), MainMemoryGrid->Row());
    const int line = DisasmWin->ItemIndex() >= 0 ? DisasmWin->ItemIndex() : PC() / 2;
    return (line * 2 + session_->DisasmBase()) & 255;
}

void TMainWin::ToggleBreakpointClick()
{
    const int address = CommandAddress();
    session_->ToggleBreakpoint(address);
    SetDebugBarVisible(true);
    // The session is asked after the toggle, so the message tells the state that now holds.
    SetStatus(session_->Breakpoint(address)
                  ? tr("Breakpoint at %1").arg(QString::fromStdString(Hex2(address)))
                  : tr("No breakpoint at %1").arg(QString::fromStdString(Hex2(address))),
              StatusBlack);
    AnnounceResult(false);
}

void TMainWin::ClearBreakpointsClick()
{
    session_->ClearBreakpoints();
    // Editors whose source is not mapped keep breakpoints of their own, which the session's events
    // do not reach. Editors closed since have become null and fail the cast.
    for (const QPointer<QWidget>& e : editors_)
        if (auto* editor = qobject_cast<TAssemblerEditor*>(e.data()))
            editor->SourceDebug().ClearBreakpoints();
    SetStatus(tr("All breakpoints cleared"), StatusBlack);
    AnnounceResult(false);
}

void TMainWin::SetRunSpeed(int perSecond)
{
    if (!session_->SetSpeed(perSecond))
        session_->SetSpeed(0);
    // Read back from the session, so the saved setting and the tick show the speed in force even
    // when the requested one was refused.
    AppSettings.RunSpeed = session_->Speed();
    const auto key = Startup::OpenSettingsKey();
    key->setValue(QStringLiteral("RunSpeed"), AppSettings.RunSpeed);
    for (QAction* a : findChild<QMenu*>(QStringLiteral("SpeedMenu"))->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == AppSettings.RunSpeed);
    if (AppSettings.RunSpeed != 0)
        SetDebugBarVisible(true);
}

void TMainWin::ShowBreakpointsInSource()
{
    // While the source is mapped its lines' breakpoints are the session's.
    if (!sourceEditor_ || !sourceEditor_->SourceDebug().Mapped())
        return;
    TSourceDebug& debug = sourceEditor_->SourceDebug();
    const int lines = sourceEditor_->Editor()->document()->blockCount();
    for (int line = 0; line < lines; ++line) {
        const int address = debug.AddressOfLine(line);
        // The debug object is changed by toggling, so only lines that differ are touched and a
        // second pass changes nothing. A negative address marks a line that has none.
        if (address >= 0 && debug.Breakpoint(line) != session_->Breakpoint(address))
            debug.ToggleBreakpoint(line);
    }
}

void TMainWin::UpdateBreakpointMarks()
{
    ShowBreakpointsInSource();
    for (int a = 0; a < 256; ++a)
        MainMemoryGrid->SetCellMarked(a, session_->Breakpoint(a));
    for (int line = 0; line < TDisasmList::LineCount; ++line)
        DisasmWin->SetMarked(line, session_->Breakpoint(line * 2 + session_->DisasmBase()));
}
