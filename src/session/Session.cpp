#include "session/Session.h"

#include <algorithm>

#include "machine/Execute.h"
#include "machine/NumberText.h"

namespace {

// Instructions between two looks at the clock within a slice.
constexpr int ClockEvery = 2048;
// The most list positions kept for Step Back; half go when it is full.
constexpr std::size_t MaxViews = 100'000;

const char* StoreName(TStoreId store)
{
    switch (store) {
    case TStoreId::Memory: return "memory";
    case TStoreId::Registers: return "register";
    case TStoreId::SysRegs: return "system register";
    }
    return "store";
}

std::string CellName(TStoreId store, int address)
{
    if (store == TStoreId::Registers)
        return RegisterName(address);
    if (store == TStoreId::SysRegs)
        return address == 0 ? "PC" : "IR";
    return "memory cell " + Hex2(address);
}

} // namespace

// The stores as the machine's cell-store interface for code that reads and
// writes through it (files, the clipboard, the disassembler): reads are
// direct, writes go through Write as loads.
class TSession::TFace {
public:
    class TOne : public TCellStore {
    public:
        TOne(TSession& s, TStoreId id) : session_(s), id_(id) {}
        int CellCount() const override { return TSession::CellCount(id_); }
        int GetContents(int AAdr) override
        {
            if (AAdr < 0 || AAdr >= CellCount())
                ThrowOutOfBounds("GetContents", AAdr, CellCount());
            return session_.Get(id_, AAdr);
        }
        void SetContents(int AAdr, int Value) override
        {
            if (AAdr < 0 || AAdr >= CellCount())
                ThrowOutOfBounds("SetContents", AAdr, CellCount());
            const TOutcome done = session_.Write(id_, AAdr, Value, TWriteOrigin::Load);
            if (!done)
                throw EInvalidGridOperation(done.error);
        }

    private:
        TSession& session_;
        TStoreId id_;
    };
    TFace(TSession& s)
        : memory(s, TStoreId::Memory), registers(s, TStoreId::Registers), sys(s, TStoreId::SysRegs)
    {
    }
    TOne memory;
    TOne registers;
    TOne sys;
};

// A write in a full-speed slice: the journal, watchpoints, marks and output.
template <TStoreId Id> inline void TSession::SliceWritten(int address, int oldValue, int value)
{
    if (recording_)
        history_.RecordWrite(Id, address, oldValue);
    if (!watchpoints_.empty()) [[unlikely]]
        NoteWatched(Id, address, oldValue, value);
    const auto a = static_cast<std::size_t>(address);
    if constexpr (Id == TStoreId::Memory) {
        changes_.memory[a] = true;
        changes_.lastMemory = address;
        if (value != oldValue)
            dirtyMemory_[a] = true;
    } else {
        changes_.registers[a] = true;
        changes_.lastRegister = address;
        if (address == 15) {
            // The characters go to the terminal in bulk, when the slice ends.
            sliceOutput_[sliceOutputCount_++] = static_cast<char>(value & 0xFF);
            if (sliceOutputCount_ == sliceOutput_.size()) [[unlikely]]
                FlushSliceOutput();
        }
    }
}

void TSession::FlushSliceOutput()
{
    const char* text = sliceOutput_.data();
    std::size_t left = sliceOutputCount_;
    sliceOutputCount_ = 0;
    while (left > 0) {
        // Up to the next snapshot, which shows the terminal before its character.
        std::size_t n = left;
        if (recording_) {
            NoteSnapshotDue();
            n = std::min<std::size_t>(n, CheckpointEvery - writtenTotal_ % CheckpointEvery);
            written_.append(text, n);
            writtenTotal_ += n;
        }
        terminal_.Write(text, n);
        text += n;
        left -= n;
    }
}

// A store as a full-speed slice binds it: its cells in place, each write of
// memory and registers noted as it is made (PC and IR are compared once the
// slice ends). Out of range it throws as the array store does.
template <TStoreId Id> struct TSession::TSliceStore {
    static constexpr int Count = TSession::CellCount(Id);
    TSession& session;
    int* cells;
    int Get(int a) const
    {
        if (static_cast<unsigned>(a) >= static_cast<unsigned>(Count)) [[unlikely]]
            ThrowOutOfBounds("GetContents", a, Count);
        return cells[a];
    }
    void Set(int a, int v) const
    {
        if (static_cast<unsigned>(a) >= static_cast<unsigned>(Count)) [[unlikely]]
            ThrowOutOfBounds("SetContents", a, Count);
        const int old = cells[a];
        cells[a] = v;
        if constexpr (Id != TStoreId::SysRegs)
            session.SliceWritten<Id>(a, old, v);
    }
};

TSession::TSession(TClock clock)
    : clock_(clock ? std::move(clock) : TClock([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
              std::chrono::steady_clock::now().time_since_epoch());
      })),
      faces_(std::make_unique<TFace>(*this)), memoryFace_(faces_->memory),
      registersFace_(faces_->registers), sysFace_(faces_->sys)
{
    const auto hook = [this](TStoreId id) {
        return [this, id](TCellStore*, int a, int old, int value) {
            if (mode_ != TMode::Quiet)
                StoreWritten(id, a, old, value);
        };
    };
    memory_.OnCellChanged = hook(TStoreId::Memory);
    registers_.OnCellChanged = hook(TStoreId::Registers);
    sys_.OnCellChanged = hook(TStoreId::SysRegs);
    writes_.reserve(8);
}

TSession::~TSession() = default;

void TSession::SetDisasmSink(TDisasmSink* sink)
{
    disasm_ = sink;
    if (disasm_)
        RebuildDisasm(disasmBase_);
}

// ---------------------------------------------------------------------------
// Stores

TArrayStore& TSession::StoreOf(TStoreId store)
{
    return store == TStoreId::Memory ? memory_ : store == TStoreId::Registers ? registers_ : sys_;
}

const std::vector<int>& TSession::Values(TStoreId store) const
{
    return const_cast<TSession*>(this)->StoreOf(store).Values();
}

int TSession::MaxValue(TStoreId store, int address)
{
    return store == TStoreId::SysRegs && address == 1 ? 0xFFFF : 0xFF;
}

int TSession::Get(TStoreId store, int address) const
{
    const std::vector<int>& v = Values(store);
    if (address < 0 || static_cast<std::size_t>(address) >= v.size())
        return 0;
    return v[static_cast<std::size_t>(address)];
}

TOutcome TSession::Write(TStoreId store, int address, int value, TWriteOrigin origin)
{
    if (store != TStoreId::Memory && store != TStoreId::Registers && store != TStoreId::SysRegs)
        return TOutcome::Refused("There is no such store (memory, registers, PC and IR only).");
    const int count = CellCount(store);
    if (address < 0 || address >= count)
        return TOutcome::Refused("There is no " + std::string(StoreName(store)) + " " +
                                 std::to_string(address) + " (valid: 0.." +
                                 std::to_string(count - 1) + ").");
    const int max = MaxValue(store, address);
    if (value < 0 || value > max)
        return TOutcome::Refused(CellName(store, address) + " holds 0.." +
                                 Format("%0*X", max > 255 ? 4 : 2, U(max)) + " (hexadecimal); " +
                                 std::to_string(value) + " does not fit.");
    if (origin == TWriteOrigin::Program)
        return TOutcome::Refused("Only the running program writes as the program.");
    TArrayStore& s = StoreOf(store);
    const int old = s.Values()[static_cast<std::size_t>(address)];
    s.SetContents(address, value); // the hook is quiet: what follows is the outside's
    ApplyOutside(store, address, old, value, origin);
    return {};
}

void TSession::ApplyOutside(TStoreId store, int address, int oldValue, int value,
                            TWriteOrigin origin)
{
    if (origin != TWriteOrigin::Undo)
        OutsideChange();
    changes_.Mark(store, address);
    if (store == TStoreId::Memory) {
        if (value != oldValue) {
            if (origin != TWriteOrigin::Undo)
                EndSourceMap();
            FollowMemory(address, true);
        }
    } else if (store == TStoreId::Registers) {
        // Every value written to RF appears on the terminal, typed ones too.
        if (address == 15 && origin != TWriteOrigin::Undo)
            terminal_.Write(static_cast<unsigned char>(value & 0xFF));
    } else if (address == 0 && value != oldValue) {
        FollowPC(oldValue, value);
    }
    if (observer_)
        observer_->CellChanged(store, address, oldValue, value, origin);
}

TOutcome TSession::LoadProgram(const TProgram& program)
{
    if (program.image.size() != static_cast<std::size_t>(MemoryCells))
        return TOutcome::Refused("A program fills all 256 memory cells; this one has " +
                                 std::to_string(program.image.size()) + ".");
    for (std::size_t a = 0; a < program.image.size(); ++a)
        if (program.image[a] < 0 || program.image[a] > 255)
            return TOutcome::Refused("Cell " + Hex2(static_cast<int>(a)) + " holds " +
                                     std::to_string(program.image[a]) +
                                     "; memory holds bytes 00-FF only.");
    if (!program.sourceLines.empty() &&
        program.sourceLines.size() != static_cast<std::size_t>(MemoryCells))
        return TOutcome::Refused("A source map has one line per memory cell.");
    for (int b : program.breakpoints)
        if (b < 0 || b >= MemoryCells)
            return TOutcome::Refused("There is no memory cell " + std::to_string(b) +
                                     " for a breakpoint.");

    // The list is rebuilt once below, not line by line.
    TDisasmSink* sink = disasm_;
    disasm_ = nullptr;
    for (int a = 0; a < MemoryCells; ++a) {
        const int old = memory_.Values()[static_cast<std::size_t>(a)];
        memory_.SetContents(a, program.image[static_cast<std::size_t>(a)]);
        ApplyOutside(TStoreId::Memory, a, old, program.image[static_cast<std::size_t>(a)],
                     TWriteOrigin::Load);
    }
    const int oldPc = PC();
    sys_.SetContents(0, 0);
    ApplyOutside(TStoreId::SysRegs, 0, oldPc, 0, TWriteOrigin::Load);
    disasm_ = sink;
    RebuildDisasm(0);
    if (disasm_) {
        disasm_->SelectLine(-1);
        disasm_->SelectLine(0);
        disasm_->SetTopLine(0);
    }
    for (int b : program.breakpoints)
        SetBreakpoint(b, true);
    runCount_ = 0;
    if (!program.sourceLines.empty())
        sourceMap_.Set(program.sourceLines);
    return {};
}

// The hooks of the three stores while the machine executes or an undo runs.
void TSession::StoreWritten(TStoreId store, int address, int oldValue, int value)
{
    if (mode_ == TMode::Rewind) {
        // Run Back: marks only; the list and the views follow at the end.
        changes_.Mark(store, address);
        if (store == TStoreId::Memory && value != oldValue)
            dirtyMemory_.set(static_cast<std::size_t>(address));
        return;
    }
    if (mode_ == TMode::Watched) {
        recorder_.Write(store, address, oldValue, value);
        if (!watchpoints_.empty())
            NoteWatched(store, address, oldValue, value);
        if (store == TStoreId::Registers && address == 15) {
            NoteOutput(value);
            terminal_.Write(static_cast<unsigned char>(value & 0xFF));
        }
    }
    // Watched and undo: the list and the observer follow write by write.
    changes_.Mark(store, address);
    if (store == TStoreId::Memory) {
        if (value != oldValue)
            FollowMemory(address, mode_ == TMode::Undo);
    } else if (store == TStoreId::SysRegs && address == 0 && value != oldValue) {
        FollowPC(oldValue, value);
    }
    if (observer_)
        observer_->CellChanged(store, address, oldValue, value,
                               mode_ == TMode::Undo ? TWriteOrigin::Undo : TWriteOrigin::Program);
}

TChanges TSession::TakeChanges()
{
    TChanges c = changes_;
    changes_ = {};
    return c;
}

// ---------------------------------------------------------------------------
// Running

const std::vector<int>& TSession::Speeds()
{
    static const std::vector<int> speeds = {0, 1, 2, 5, 10, 50, 100, 1000};
    return speeds;
}

TOutcome TSession::SetSpeed(int perSecond)
{
    const auto& s = Speeds();
    if (std::find(s.begin(), s.end(), perSecond) == s.end())
        return TOutcome::Refused("The speed " + std::to_string(perSecond) +
                                 " is not offered (full speed or 1, 2, 5, 10, 50, 100, 1000 "
                                 "instructions per second).");
    speed_ = perSecond;
    StartLoopWatch();
    paced_ = 0;
    paceStart_ = Now();
    return {};
}

void TSession::StartLoopWatch()
{
    loopWatch_.reset();
    if (!loopOffered_)
        foundLoop_.reset();
}

void TSession::StartRun()
{
    state_ = TRunState::Running;
    lastStop_ = {};
    firstOfRun_ = true;
    cursor_ = -1;
    runCount_ = 0;
    paced_ = 0;
    paceStart_ = Now();
    loopOffered_ = false;
    StartLoopWatch();
    runStart_ = Now();
}

void TSession::StopRun(TRunStop stop)
{
    lastStop_ = stop;
    cursor_ = -1;
    switch (stop.kind) {
    case TStopKind::Halted: state_ = TRunState::Halted; break;
    case TStopKind::Invalid: state_ = TRunState::Invalid; break;
    case TStopKind::Breakpoint:
    case TStopKind::Watchpoint:
    case TStopKind::Cursor: state_ = TRunState::AtBreakpoint; break;
    default: state_ = TRunState::Idle; break;
    }
}

void TSession::RequestBreak()
{
    if (state_ == TRunState::Running)
        StopRun({TStopKind::Break});
}

void TSession::BreakLoop()
{
    if (state_ == TRunState::Running)
        StopRun({TStopKind::EndlessLoop});
}

void TSession::RecordWatched(int pc, int ir)
{
    if (!recording_)
        return;
    writes_.clear();
    for (const TCellWrite& w : recorder_.Last().writes)
        if (w.store != TStoreId::SysRegs)
            writes_.push_back(w);
    history_.Record(pc, ir, writes_.data(), writes_.size());
}

void TSession::RebaseTerminalIfDue()
{
    if (!terminalBaseDue_)
        return;
    terminalBaseDue_ = false;
    checkpoints_.assign(1, {0, terminal_.State()});
    written_.clear();
    writtenSkip_ = 0;
    writtenTotal_ = 0;
}

int TSession::ExecuteWatched(bool& first)
{
    first = false;
    RebaseTerminalIfDue();
    const int view = disasm_ ? disasm_->TopLine() : 0;
    const int pc = PC(), ir = IR();
    recorder_.Begin(pc);
    watchHit_ = false;
    mode_ = TMode::Watched;
    int r = ExecOk;
    try {
        r = machine_.ExecInstruction();
    } catch (...) {
        mode_ = TMode::Quiet;
        recorder_.End(ExecInvalid);
        RecordWatched(pc, ir);
        throw;
    }
    mode_ = TMode::Quiet;
    recorder_.End(r);
    RecordWatched(pc, ir);
    lastRan_ = recorder_.Last();
    lastRanKnown_ = true;
    ++runCount_;
    if (recording_ && disasm_) {
        if (views_.size() >= MaxViews)
            views_.erase(views_.begin(), views_.begin() + MaxViews / 2);
        views_.emplace_back(history_.Serial(), view);
    }
    if (observer_)
        observer_->InstructionWatched(recorder_.Last());
    return r;
}

TStepResult TSession::Step()
{
    bool first = true;
    TStepResult s;
    s.result = ExecuteWatched(first);
    if (state_ != TRunState::Running) {
        state_ = s.result == ExecHalted    ? TRunState::Halted
                 : s.result == ExecInvalid ? TRunState::Invalid
                                           : TRunState::Idle;
        lastStop_ = {s.result == ExecHalted    ? TStopKind::Halted
                     : s.result == ExecInvalid ? TStopKind::Invalid
                                               : TStopKind::None};
        // A step says which watched cell it wrote, as a run would stop there.
        if (watchHit_ && s.result == ExecOk)
            lastStop_ = watchStop_;
        s.stop = lastStop_;
    }
    return s;
}

int TSession::FastSlice(TBudget budget, std::uint64_t& executed, bool& first)
{
    RebaseTerminalIfDue();
    if (!loopWatch_ && !foundLoop_ && !loopOffered_)
        loopWatch_ = std::make_unique<TLoopDetector>(memory_, registers_, sys_);
    const std::vector<int>& sys = sys_.Values();
    const bool timed = budget.time.count() > 0;
    const std::chrono::nanoseconds deadline = timed ? Now() + budget.time : Now();
    if (!timed && budget.instructions == 0)
        budget.instructions = 1;
    // The slice writes the cells in place and notes each write itself; PC
    // and IR are recorded with each fetch, and what they show is compared at
    // the end, when the output goes to the terminal.
    const TSliceStore<TStoreId::Memory> memory{*this, memory_.Cells()};
    const TSliceStore<TStoreId::Registers> registers{*this, registers_.Cells()};
    const TSliceStore<TStoreId::SysRegs> sysRegs{*this, sys_.Cells()};
    struct TPcIr {
        TSession& s;
        int pc, ir;
        ~TPcIr()
        {
            s.FlushSliceOutput();
            if (s.PC() != pc)
                s.changes_.sysRegs.set(0);
            if (s.IR() != ir)
                s.changes_.sysRegs.set(1);
        }
    } pcIr{*this, PC(), IR()};
    watchHit_ = false;
    const bool stopsAtPc = breakpointCount_ > 0 || cursor_ >= 0;
    const bool recording = recording_;
    const std::uint64_t limit = budget.instructions > 0 ? budget.instructions : ~std::uint64_t{0};
    // The loop counts in a local, handed back however the slice ends.
    struct TCount {
        std::uint64_t& out;
        std::uint64_t n;
        ~TCount() { out = n; }
    } count{executed, executed};
    // The first instruction of a run starts even at a breakpoint.
    bool skipStop = first;
    first = false;
    for (;;) {
        for (int i = 0; i < ClockEvery; ++i) {
            if (count.n >= limit)
                return ExecOk;
            const int pc = sys[0];
            if (stopsAtPc && !skipStop &&
                (breakpoints_[static_cast<std::size_t>(pc & 255)] || pc == cursor_))
                return ExecOk + 1; // at a breakpoint or the cursor
            skipStop = false;
            // The journal takes the fetch now and each write as it is made
            // (also those before an exception).
            if (recording)
                history_.RecordFetch(pc, sys[1]);
            const int r = MachineStep::Execute(memory, registers, sysRegs);
            ++count.n;
            if (r != ExecOk)
                return r;
            if (watchHit_)
                return ExecOk + 2;
            // Found or not, the slice runs on: the notice comes between slices.
            if (loopWatch_ && loopWatch_->AfterStep()) {
                foundLoop_ = loopWatch_->Loop();
                loopWatch_.reset();
            }
        }
        if (timed && Now() >= deadline)
            return ExecOk;
    }
}

TSliceResult TSession::RunSlice(TBudget budget)
{
    TSliceResult res;
    if (state_ != TRunState::Running) {
        res.stop = lastStop_;
        if (res.stop.kind == TStopKind::None)
            res.stop.kind = TStopKind::Break;
        return res;
    }
    int r = ExecOk;
    if (speed_ == 0) {
        // The list follows the slice's outcome: PC's line only when PC moved.
        const int pcBefore = PC();
        const auto follow = [&] {
            dirtyPc_ = PC() != pcBefore;
            FlushDisasm();
        };
        try {
            r = FastSlice(budget, res.executed, firstOfRun_);
        } catch (...) {
            runCount_ += res.executed;
            follow();
            StopRun({TStopKind::Invalid});
            throw;
        }
        runCount_ += res.executed;
        follow();
        if (res.executed > 0)
            NoteLastRan(r == ExecOk + 1 ? ExecOk : r);
        if (r == ExecOk + 1) {
            StopRun({PC() == cursor_ ? TStopKind::Cursor : TStopKind::Breakpoint, PC()});
            res.stop = lastStop_;
            return res;
        }
        if (r == ExecOk + 2) {
            StopRun(watchStop_);
            res.stop = lastStop_;
            return res;
        }
    } else {
        const std::chrono::nanoseconds now = Now();
        const auto elapsedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - paceStart_).count();
        // The instructions due by now at the chosen pace; none means a wait.
        const std::int64_t due = elapsedMs * speed_ / 1000 + 1;
        if (paced_ < due) {
            if (AtBreakpoint(firstOfRun_)) {
                res.stop = lastStop_;
                return res;
            }
            ++paced_;
            // Behind by more than a moment (a modal window, a slow machine):
            // the pace starts again rather than catching up in a burst.
            if (due - paced_ > 2) {
                paced_ = 1; // this one is the first of the new pace
                paceStart_ = now;
            }
            if (!loopWatch_ && !foundLoop_ && !loopOffered_)
                loopWatch_ = std::make_unique<TLoopDetector>(memory_, registers_, sys_);
            r = ExecuteWatched(firstOfRun_);
            ++res.executed;
            if (r == ExecOk && watchHit_) {
                StopRun(watchStop_);
                res.stop = lastStop_;
                return res;
            }
            if (r == ExecOk && loopWatch_ && loopWatch_->AfterStep()) {
                foundLoop_ = loopWatch_->Loop();
                loopWatch_.reset();
            }
        }
        // The next instruction is due when elapsed * speed / 1000 + 1 exceeds paced_.
        const std::int64_t nextMs = (paced_ * 1000 + speed_ - 1) / speed_;
        const auto next = paceStart_ + std::chrono::milliseconds(nextMs) - Now();
        res.nextDue = std::max(next, std::chrono::nanoseconds(0));
    }
    if (r == ExecHalted || r == ExecInvalid) {
        StopRun({r == ExecHalted ? TStopKind::Halted : TStopKind::Invalid});
        res.stop = lastStop_;
        return res;
    }
    if (foundLoop_ && !loopOffered_ && Now() - runStart_ >= LoopNoticeDelay) {
        loopOffered_ = true;
        res.loopNoticeDue = true;
    }
    return res;
}
