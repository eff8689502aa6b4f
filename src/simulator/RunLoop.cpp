#include "simulator/RunLoop.h"

#include <QCoreApplication>
#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "machine/Machine.h"

namespace {

// A slice at full speed, and how many instructions run between two looks at
// the clock within it.
constexpr qint64 SliceNs = 1'000'000;
constexpr int ClockEvery = 256;
// A run paints at about this interval rather than after every instruction.
constexpr qint64 FrameIntervalMs = 16;
// The terminal is photographed every so many characters of a run.
constexpr std::uint64_t CheckpointEvery = 1024;

} // namespace

TRunLoop::TRunLoop(TMachine& machine, TShowText& output, QWidget& paintArea, QObject* parent)
    : QObject(parent), machine_(machine), shadowMemory_(machine.Memory.CellCount()),
      shadowRegisters_(machine.Registers.CellCount()), shadowSysRegs_(machine.SysRegs.CellCount()),
      output_(output), paintArea_(&paintArea)
{
    shadowMachine_ = std::make_unique<TMachine>(shadowMemory_, shadowRegisters_, shadowSysRegs_);
    const auto record = [this](TStoreId id) {
        return [this, id](TCellStore*, int a, int old, int) {
            if (shadowLive_ && recording_)
                history_.RecordNext(id, a, old);
        };
    };
    shadowMemory_.OnCellChanged = record(TStoreId::Memory);
    // PC and IR need no event: the slice records each fetch itself.
    shadowRegisters_.OnCellChanged = [this](TCellStore*, int a, int old, int value) {
        if (!shadowLive_)
            return;
        if (recording_)
            history_.RecordNext(TStoreId::Registers, a, old);
        if (a == 15) {
            OutputWritten(value);
            output_.Write(static_cast<char>(value & 0xFF));
        }
    };
}

TRunLoop::~TRunLoop() = default;

const std::vector<int>& TRunLoop::Speeds()
{
    static const std::vector<int> speeds = {0, 1, 2, 5, 10, 50, 100, 1000};
    return speeds;
}

int TRunLoop::SpeedFromSetting(const QVariant& value)
{
    bool ok = false;
    const int speed = value.toString().trimmed().toInt(&ok);
    const auto& s = Speeds();
    return ok && std::find(s.begin(), s.end(), speed) != s.end() ? speed : 0;
}

void TRunLoop::SetSpeed(int perSecond)
{
    const auto& s = Speeds();
    speed_ = std::find(s.begin(), s.end(), perSecond) != s.end() ? perSecond : 0;
    StartLoopWatch();
    paced_ = 0;
    paceClock_.restart();
}

// ---------------------------------------------------------------------------
// Breakpoints

void TRunLoop::SetBreakpoint(int address, bool on)
{
    bool& b = breakpoints_[address & 255];
    if (b == on)
        return;
    b = on;
    breakpointCount_ += on ? 1 : -1;
    if (BreakpointsChanged)
        BreakpointsChanged();
}

void TRunLoop::ClearBreakpoints()
{
    if (breakpointCount_ == 0)
        return;
    breakpoints_.fill(false);
    breakpointCount_ = 0;
    if (BreakpointsChanged)
        BreakpointsChanged();
}

bool TRunLoop::AtBreakpoint(bool first)
{
    if (breakpointCount_ == 0 || first)
        return false;
    const int pc = machine_.SysRegs.GetContents(0);
    if (!breakpoints_[pc & 255] || pc < 0 || pc > 255)
        return false;
    stoppedAt_ = pc;
    return true;
}

// ---------------------------------------------------------------------------
// Executing

int TRunLoop::ExecuteOne()
{
    struct TExecuting {
        bool& flag;
        explicit TExecuting(bool& f) : flag(f) { flag = true; }
        ~TExecuting() { flag = false; }
    } executing(executing_);
    if (terminalBaseDue_)
        StartTerminalHistory();
    history_.BeginInstruction();
    return machine_.ExecInstruction();
}

int TRunLoop::Step()
{
    watching_ = true;
    const int view = ViewState ? ViewState() : 0;
    recorder_.Begin(machine_.SysRegs.GetContents(0));
    int r = ExecOk;
    try {
        r = ExecuteOne();
    } catch (...) {
        watching_ = false;
        throw;
    }
    watching_ = false;
    recorder_.End(r);
    if (ViewState && recording_) {
        if (views_.size() >= 100'000)
            views_.erase(views_.begin(), views_.begin() + 50'000);
        views_.emplace_back(history_.Serial(), view);
    }
    if (Watched)
        Watched(recorder_.Last());
    return r;
}

void TRunLoop::LoadShadow()
{
    shadowLive_ = false;
    const std::pair<TCellStore*, TArrayStore*> pairs[] = {{&machine_.Memory, &shadowMemory_},
                                                          {&machine_.Registers, &shadowRegisters_},
                                                          {&machine_.SysRegs, &shadowSysRegs_}};
    for (auto [grid, shadow] : pairs)
        for (int a = 0; a < shadow->CellCount(); ++a)
            shadow->SetContents(a, grid->GetContents(a));
}

void TRunLoop::SyncShadow()
{
    struct TSyncing {
        bool& flag;
        explicit TSyncing(bool& f) : flag(f) { flag = true; }
        ~TSyncing() { flag = false; }
    } syncing(syncing_);
    shadowLive_ = false;
    const std::pair<TCellStore*, TArrayStore*> pairs[] = {{&machine_.Memory, &shadowMemory_},
                                                          {&machine_.Registers, &shadowRegisters_},
                                                          {&machine_.SysRegs, &shadowSysRegs_}};
    for (auto [grid, shadow] : pairs) {
        const std::vector<int>& values = shadow->Values();
        for (int a = 0; a < shadow->CellCount(); ++a)
            if (grid->GetContents(a) != values[static_cast<size_t>(a)])
                grid->SetContents(a, values[static_cast<size_t>(a)]);
    }
}

int TRunLoop::ShadowSlice(bool& first)
{
    const std::vector<int>& sys = shadowSysRegs_.Values();
    QElapsedTimer clock;
    clock.start();
    shadowLive_ = true;
    do {
        for (int i = 0; i < ClockEvery; ++i) {
            if (breakpointCount_ > 0 && !first && breakpoints_[static_cast<size_t>(sys[0] & 255)]) {
                stoppedAt_ = sys[0] & 255;
                return RunAtBreakpoint;
            }
            first = false;
            if (recording_)
                history_.RecordFetch(sys[0], sys[1]);
            const int r = shadowMachine_->ExecInstruction();
            if (r != ExecOk)
                return r;
            // Found or not, the slice runs on: the offer comes between slices.
            if (shadowWatch_)
                LoopFound(shadowWatch_.get());
        }
    } while (clock.nsecsElapsed() < SliceNs);
    return ExecOk;
}

int TRunLoop::FullSlice(bool& first)
{
    struct TDeferring {
        bool& flag;
        explicit TDeferring(bool& f) : flag(f) { flag = true; }
        ~TDeferring() { flag = false; }
    } deferring(deferring_);
    if (terminalBaseDue_)
        StartTerminalHistory();
    LoadShadow();
    if (!shadowWatch_ && !foundLoop_ && !loopOffered_) {
        gridWatch_.reset();
        shadowWatch_ =
            std::make_unique<TLoopDetector>(shadowMemory_, shadowRegisters_, shadowSysRegs_);
    }
    int r = ExecOk;
    try {
        r = ShadowSlice(first);
    } catch (...) {
        // An address out of bounds: the grids get what the instruction did
        // before it failed, as if it had run on them.
        SyncShadow();
        throw;
    }
    SyncShadow();
    return r;
}

int TRunLoop::WatchedSlice(bool& first, bool& waited)
{
    // The instructions due by now at the chosen pace; none means a wait.
    const std::int64_t due = paceClock_.elapsed() * speed_ / 1000 + 1;
    waited = paced_ >= due;
    if (waited)
        return ExecOk;
    if (AtBreakpoint(first))
        return RunAtBreakpoint;
    first = false;
    ++paced_;
    // Behind by more than a moment (a modal window, a slow machine): the
    // pace starts again rather than catching up in a burst.
    if (due - paced_ > 2) {
        paced_ = 0;
        paceClock_.restart();
    }
    if (!gridWatch_ && !foundLoop_ && !loopOffered_) {
        shadowWatch_.reset();
        gridWatch_ =
            std::make_unique<TLoopDetector>(machine_.Memory, machine_.Registers, machine_.SysRegs);
    }
    const int r = Step();
    if (r == ExecOk && gridWatch_)
        LoopFound(gridWatch_.get());
    return r;
}

bool TRunLoop::LoopFound(TLoopDetector* watch)
{
    if (!watch->AfterStep())
        return false;
    foundLoop_ = watch->Loop();
    shadowWatch_.reset();
    gridWatch_.reset();
    return true;
}

void TRunLoop::StartLoopWatch()
{
    shadowWatch_.reset();
    gridWatch_.reset();
    if (!loopOffered_)
        foundLoop_.reset();
}

QString TRunLoop::EndlessLoopText(const TLoopReport& loop)
{
    QString text =
        loop.length == 1
            ? tr("Endless loop: the state at step %1 repeats at every step").arg(loop.start)
            : tr("Endless loop: the state at step %1 repeats every %2 steps")
                  .arg(loop.start)
                  .arg(loop.length);
    if (loop.writesOutput)
        text += tr(" (its output to RF grows without end)");
    return text;
}

int TRunLoop::Run()
{
    QPointer<TRunLoop> self(this);
    BeginRunPainting();
    stoppedAt_ = -1;
    paced_ = 0;
    paceClock_.start();
    loopOffered_ = false;
    StartLoopWatch();
    runClock_.start();
    int r = ExecOk;
    bool first = true;
    try {
        while (r == ExecOk && (!KeepRunning || KeepRunning())) {
            bool waited = false;
            if (speed_ == 0) {
                r = FullSlice(first);
                if (SliceEnded)
                    SliceEnded();
            } else {
                if (!paceTimer_.isActive())
                    paceTimer_.start(std::max(1, 1000 / speed_), Qt::PreciseTimer, this);
                r = WatchedSlice(first, waited);
            }
            if (r != ExecOk)
                break;
            if (foundLoop_ && !loopOffered_ && runClock_.elapsed() >= LoopNoticeDelayMs) {
                loopOffered_ = true;
                if (EndlessLoop && EndlessLoop(*foundLoop_)) {
                    r = RunEndlessLoop;
                    break;
                }
                if (!self)
                    return r;
            }
            const bool frame = FrameDue();
            // A wait blocks until the pace timer or the user's next event.
            QCoreApplication::processEvents(waited ? QEventLoop::WaitForMoreEvents
                                                   : QEventLoop::AllEvents);
            if (!self)
                return r;
            if (frame)
                EndFrame();
        }
    } catch (...) {
        if (self) {
            paceTimer_.stop();
            if (SliceEnded)
                SliceEnded();
            EndRunPainting();
        }
        throw;
    }
    paceTimer_.stop();
    EndRunPainting();
    return r;
}

void TRunLoop::timerEvent(QTimerEvent* event)
{
    // The pace timer only wakes a waiting run.
    if (event->timerId() != paceTimer_.timerId())
        QObject::timerEvent(event);
}

// ---------------------------------------------------------------------------
// Painting during a run

void TRunLoop::BeginRunPainting()
{
    if (runDepth_++ == 0 && paintArea_) {
        paintArea_->setUpdatesEnabled(false);
        frameTimer_.start();
    }
}

bool TRunLoop::FrameDue()
{
    if (frameTimer_.elapsed() < FrameIntervalMs || !paintArea_)
        return false;
    // Enabling updates schedules one repaint of the whole area, which the
    // coming pass of event processing paints.
    paintArea_->setUpdatesEnabled(true);
    frameTimer_.restart();
    return true;
}

void TRunLoop::EndFrame()
{
    if (runDepth_ > 0 && paintArea_)
        paintArea_->setUpdatesEnabled(false);
}

void TRunLoop::WindowBlocked(bool blocked)
{
    if (runDepth_ > 0 && paintArea_)
        paintArea_->setUpdatesEnabled(blocked);
}

void TRunLoop::EndRunPainting()
{
    if (--runDepth_ == 0 && paintArea_)
        paintArea_->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------
// History

void TRunLoop::SetRecording(bool on)
{
    recording_ = on;
    ResetHistory();
}

void TRunLoop::OutsideChange()
{
    StartLoopWatch();
    if (!terminalBaseDue_ || !history_.Empty()) {
        const bool had = !history_.Empty();
        ResetHistory();
        if (had && HistoryReset)
            HistoryReset();
    }
}

void TRunLoop::ResetHistory()
{
    history_.Clear();
    views_.clear();
    checkpoints_.clear();
    written_.clear();
    writtenTotal_ = 0;
    checkpointDue_ = false;
    // The terminal may be about to echo the change: it is photographed when
    // the next instruction starts.
    terminalBaseDue_ = true;
}

void TRunLoop::StartTerminalHistory()
{
    terminalBaseDue_ = false;
    checkpoints_.clear();
    written_.clear();
    writtenTotal_ = 0;
    checkpoints_.push_back({0, output_.State()});
}

void TRunLoop::OutputWritten(int value)
{
    if (!recording_)
        return;
    // The window echoes a character after this event: the snapshot due at
    // the last one is taken now, when the terminal shows exactly it.
    if (checkpointDue_) {
        checkpointDue_ = false;
        TakeCheckpoint();
    }
    written_.push_back(static_cast<char>(value & 0xFF));
    ++writtenTotal_;
    checkpointDue_ = writtenTotal_ % CheckpointEvery == 0;
}

void TRunLoop::TakeCheckpoint()
{
    // The characters written before the history's oldest instruction are
    // never replayed: drop the snapshots before the one that covers it.
    const std::uint64_t oldestNeeded = history_.DroppedOutput();
    std::size_t keepFrom = 0;
    while (keepFrom + 1 < checkpoints_.size() &&
           checkpoints_[keepFrom + 1].characters <= oldestNeeded)
        ++keepFrom;
    if (keepFrom > 0) {
        written_.erase(0, checkpoints_[keepFrom].characters - checkpoints_.front().characters);
        checkpoints_.erase(checkpoints_.begin(),
                           checkpoints_.begin() + static_cast<std::ptrdiff_t>(keepFrom));
    }
    checkpoints_.push_back({writtenTotal_, output_.State()});
}

void TRunLoop::RestoreTerminal(std::uint64_t characters)
{
    // The newest snapshot at or before the point, then the characters after it.
    std::size_t i = checkpoints_.size() - 1;
    while (i > 0 && checkpoints_[i].characters > characters)
        --i;
    checkpoints_.resize(i + 1);
    const TCheckpoint& c = checkpoints_.back();
    const std::uint64_t base = checkpoints_.front().characters;
    characters = std::max(characters, base);
    written_.resize(static_cast<std::size_t>(characters - base));
    writtenTotal_ = characters;
    checkpointDue_ = false;
    output_.SetState(c.state);
    for (std::size_t k = static_cast<std::size_t>(c.characters - base); k < written_.size(); ++k)
        output_.Write(written_[k]);
}

bool TRunLoop::StepBack()
{
    if (history_.Empty())
        return false;
    undoing_ = true;
    const std::uint64_t serial = history_.Serial();
    std::vector<TCellWrite> undone;
    try {
        undone = history_.StepBack(machine_.Memory, machine_.Registers, machine_.SysRegs);
    } catch (...) {
        undoing_ = false;
        throw;
    }
    undoing_ = false;
    if (!views_.empty() && views_.back().first == serial && RestoreViewState)
        RestoreViewState(views_.back().second);
    while (!views_.empty() && views_.back().first >= serial)
        views_.pop_back();
    std::uint64_t characters = 0;
    for (const TCellWrite& w : undone)
        if (w.store == TStoreId::Registers && w.address == 15)
            ++characters;
    // The undone writes to RF echoed on the terminal; it shows what it showed before them.
    if (characters > 0)
        RestoreTerminal(writtenTotal_ >= characters ? writtenTotal_ - characters : 0);
    return true;
}

int TRunLoop::RunBack()
{
    int undone = 0;
    while (StepBack()) {
        ++undone;
        if (Breakpoint(machine_.SysRegs.GetContents(0)))
            break;
    }
    return undone;
}
