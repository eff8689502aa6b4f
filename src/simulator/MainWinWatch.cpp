// The main window's watchpoints, Run to Cursor, and what the debug bar adds
// to the narration: the count of the current run's instructions and the
// reading of the cells the last instruction wrote.
#include "simulator/MainWin.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "controls/HelpIds.h"
#include "controls/HexGrid.h"
#include "controls/Theme.h"
#include "machine/Narration.h"
#include "machine/NumberText.h"
#include "simulator/RunLoop.h"
#include "simulator/ValueInspector.h"

namespace {

const QColor StatusBlack = Theme::StatusReady;
const QColor StatusGreen = Theme::StatusRunning;

QString Hex(int value)
{
    return QString::fromStdString(Hex2(value));
}

// The debug bar's counter is redrawn at most this often during a run.
constexpr qint64 CounterIntervalMs = 100;

// Tells which cell a grid's popup menu was opened on: under the mouse, or
// the current cell when the keyboard opened it.
class TPopupCell : public QObject {
public:
    // The grid is the filter's parent and deletes it, so the creator keeps no pointer to it.
    TPopupCell(THexGrid* grid, std::function<void(int)> opened)
        : QObject(grid), grid_(grid), opened_(std::move(opened))
    {
        grid->installEventFilter(this);
    }

protected:
    // Sees the context menu event before the grid does, so the cell is noted by the time a popup
    // opens. Returning false lets the grid handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid_ && event->type() == QEvent::ContextMenu) {
            const auto* menu = static_cast<QContextMenuEvent*>(event);
            int col = grid_->Col();
            int row = grid_->Row();
            // Kept apart from col and row: when the click hits no cell, whatever MouseToCell
            // leaves in c and r is dropped and the current cell stands.
            int c = 0;
            int r = 0;
            if (menu->reason() == QContextMenuEvent::Mouse &&
                grid_->MouseToCell(menu->pos().x(), menu->pos().y(), c, r)) {
                col = c;
                row = r;
            }
            opened_(grid_->coor2adr(col, row));
        }
        return false;
    }

private:
    THexGrid* grid_;
    std::function<void(int)> opened_;
};

} // namespace

void TMainWin::CreateDebugBarExtras()
{
    // A line under the narration: the reading at the left, the counter at
    // the right. The reading takes the room there is and never widens the
    // window.
    auto* figures = new QWidget(Narration->parentWidget());
    // The object names let the widgets be found by name, such as with findChild or in a style
    // sheet.
    figures->setObjectName(QStringLiteral("DebugFigures"));
    auto* row = new QHBoxLayout(figures);
    row->setContentsMargins(0, 0, 0, 0);
    TouchedCells = new QLabel(figures);
    TouchedCells->setObjectName(QStringLiteral("TouchedCells"));
    TouchedCells->setContentsMargins(4, 0, 4, 0);
    // With an ignored width the layout disregards the length of the text, and the stretch of 1
    // below gives the label the width the counter leaves over.
    TouchedCells->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SetHelpContext(TouchedCells, HelpId::ValueInspector);
    row->addWidget(TouchedCells, 1);
    RunCounter = new QLabel(figures);
    RunCounter->setObjectName(QStringLiteral("RunCounter"));
    RunCounter->setContentsMargins(4, 0, 4, 0);
    RunCounter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetHelpContext(RunCounter, HelpId::RunCounter);
    row->addWidget(RunCounter);
    if (auto* lines = qobject_cast<QBoxLayout*>(Narration->parentWidget()->layout()))
        lines->insertWidget(lines->indexOf(Narration) + 1, figures);
    // Both grids report into the one popupCell_, a store with an address, so the last popup opened
    // decides what WatchTarget returns.
    new TPopupCell(MainMemoryGrid, [this](int a) { popupCell_ = {TStoreId::Memory, a}; });
    new TPopupCell(RegistersGrid, [this](int a) { popupCell_ = {TStoreId::Registers, a}; });
    // A popup's item runs right after the popup hides: the cell is
    // forgotten after that.
    for (QMenu* popup : {MainMemoryPopup, RegistersPopup})
        connect(popup, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { popupCell_.second = -1; }); });
    // Forced, so that the label has its text from the start. It reads the session, which must
    // exist by now.
    ShowRunCount(true);
}

QString TMainWin::RunCounterText() const
{
    return RunCounter->text();
}

QString TMainWin::TouchedCellsText() const
{
    return TouchedCells->text();
}

// Redraws the counter at once with now, otherwise only when the interval since the last redraw has
// passed. After a redraw at 0 ms, calls at 40 and 99 ms do nothing and one at 100 ms draws. The
// last count of a run therefore needs now, or the label may stay behind.
void TMainWin::ShowRunCount(bool now)
{
    if (!now && counterShown_.isValid() && counterShown_.elapsed() < CounterIntervalMs)
        return;
    // Restarted by redraws only, not by skipped calls. Otherwise a steady stream of calls would
    // put off the redraw for ever.
    counterShown_.start();
    RunCounter->setText(tr("Instructions run: %1").arg(session_->RunCount()));
}

// Replaces the whole reading, so an instruction that wrote no memory cell or register leaves the
// label and its tool tip empty. Writes to SysRegs are passed over, as they are neither.
void TMainWin::ShowTouched(const TExecuted& executed)
{
    // Each memory cell and register the instruction wrote, read every way.
    QStringList lines;
    QStringList tips;
    for (const TCellWrite& w : executed.writes) {
        if (w.store == TStoreId::SysRegs)
            continue;
        const QString name = QString::fromStdString(WatchCellName(w.store, w.address));
        lines << TValueInspector::Line(name, w.value);
        tips << TValueInspector::Text(name, w.value);
    }
    TouchedCells->setText(lines.join(QStringLiteral("; ")));
    TouchedCells->setToolTip(tips.join(QString()));
}

// The tool tip goes with the text, or hovering would still show the cells of an earlier
// instruction.
void TMainWin::ClearTouched()
{
    TouchedCells->clear();
    TouchedCells->setToolTip(QString());
}

// ---------------------------------------------------------------------------
// Run to Cursor

void TMainWin::RunToCursorClick()
{
    RunToCursor(CommandAddress());
}

// Prepares the window first and starts the run last. The run loop executes its first slice inside
// StartToCursor, so a short run can be over, and the host told, before that call returns. Status
// or buttons set after it would overwrite what the end of the run has shown.
void TMainWin::RunToCursor(int address)
{
    // As Run does, with the address to stop at.
    if (address < 0 || address > 255 || runLoop_->RunningBack())
        return;
    // When a run is already going, a loop notice on display belongs to it and stays.
    if (!Running())
        HideLoopNotice();
    SetStatus(tr("Running to %1...").arg(Hex(address)), StatusGreen);
    RunButton->setEnabled(false);
    BreakButton->setEnabled(true);
    OutputBox->Measure();
    ClearTouched();
    runLoop_->StartToCursor(address);
    // Comes after the start, so that it sees the run as it now is: going on or already ended.
    UpdateDebugActions();
}

// ---------------------------------------------------------------------------
// Watchpoints

std::pair<TStoreId, int> TMainWin::WatchTarget() const
{
    // A popup's cell comes first, as the mouse can open the popup on a cell other than the current
    // one. An address of -1 means that no popup is involved.
    if (popupCell_.second >= 0)
        return popupCell_;
    // The focus may sit on a child widget of the register grid, hence the ancestor test. Focus
    // anywhere else, or none, means the memory grid.
    QWidget* focus = focusWidget();
    if (focus && (focus == RegistersGrid || RegistersGrid->isAncestorOf(focus)))
        return {TStoreId::Registers,
                RegistersGrid->coor2adr(RegistersGrid->Col(), RegistersGrid->Row())};
    return {TStoreId::Memory,
            MainMemoryGrid->coor2adr(MainMemoryGrid->Col(), MainMemoryGrid->Row())};
}

QString TMainWin::WatchName(TStoreId store, int address)
{
    return QString::fromStdString(WatchCellName(store, address));
}

// Choosing the kind a cell already has removes its watchpoint; another kind goes to SetWatchpoint
// in its place. This holds for Equals too: to go from the value 12 to 34, the first command
// removes the watchpoint without asking, and the second asks for the new value.
void TMainWin::ToggleWatch(TWatchWhen when)
{
    // Taken as a copy before anything else. The timer that forgets the popup's cell can fire while
    // the value dialog handles events, and a later call of WatchTarget could then name a different
    // cell.
    const auto [store, address] = WatchTarget();
    const QString name = WatchName(store, address);
    if (const TWatchpoint* old = session_->Watchpoint(store, address); old && old->when == when) {
        session_->RemoveWatchpoint(store, address);
        SetStatus(tr("Watchpoint on %1 removed").arg(name), StatusBlack);
        AnnounceResult(false);
        return;
    }
    // The cell's present content is what the dialog starts from for Equals. The other kinds pass
    // it on as it is.
    int value = session_->Get(store, address);
    if (when == TWatchWhen::Equals &&
        !Dialogs::GetHexByte(
            this, tr("Watchpoint"),
            tr("Break when the program writes this value to %1 (hexadecimal):").arg(name), value))
        return;
    // The session may refuse the watchpoint. Its reason then goes to the status line and nothing
    // is announced.
    const TOutcome done = session_->SetWatchpoint({store, address, when, value});
    if (!done) {
        SetStatus(QString::fromStdString(done.error), StatusBlack);
        return;
    }
    SetStatus(when == TWatchWhen::Write ? tr("Watchpoint on %1: every write").arg(name)
              : when == TWatchWhen::Change
                  ? tr("Watchpoint on %1: a change").arg(name)
                  : tr("Watchpoint on %1: the value %2").arg(name, Hex(value)),
              StatusBlack);
    AnnounceResult(false);
}

void TMainWin::ClearWatchpointsClick()
{
    session_->ClearWatchpoints();
    SetStatus(tr("All watchpoints cleared"), StatusBlack);
    AnnounceResult(false);
}

// Sets the mark of every cell from the session's list instead of following single changes, so
// marks of removed watchpoints go as well.
void TMainWin::UpdateWatchMarks()
{
    for (int a = 0; a < TSession::MemoryCells; ++a)
        MainMemoryGrid->SetCellWatched(a, session_->Watchpoint(TStoreId::Memory, a) != nullptr);
    for (int r = 0; r < TSession::RegisterCells; ++r)
        RegistersGrid->SetCellWatched(r, session_->Watchpoint(TStoreId::Registers, r) != nullptr);
}

// Gives the status text for a stop at a watchpoint or the cursor. A watched cell going from 18 to
// 52 reads "12->34", in hexadecimal. For other kinds of stop the result is empty, which callers
// must allow for.
QString TMainWin::StopStatus(const TRunStop& stop)
{
    if (stop.kind == TStopKind::Watchpoint)
        return tr("Watchpoint: %1 %2->%3")
            .arg(WatchName(stop.store, stop.address), Hex(stop.oldValue), Hex(stop.value));
    if (stop.kind == TStopKind::Cursor)
        return tr("Cursor at %1").arg(Hex(stop.address));
    return {};
}
