#include "machine/LoopDetector.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "machine/Machine.h"

namespace {

std::vector<int> CellsOf(TCellStore& store)
{
    std::vector<int> cells(static_cast<size_t>(store.CellCount()));
    for (int a = 0; a < store.CellCount(); ++a)
        cells[static_cast<size_t>(a)] = store.GetContents(a);
    return cells;
}

bool IsArrayStore(TCellStore& store)
{
    return typeid(store) == typeid(TArrayStore);
}

// A run on plain copies, for the replay that finds where the cycle starts.
struct TReplay {
    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    bool wroteOutput = false;

    explicit TReplay(const TMachineState& state)
    {
        for (size_t a = 0; a < state.memory.size() && a < 256; ++a)
            memory.SetContents(static_cast<int>(a), state.memory[a]);
        for (size_t r = 0; r < state.registers.size() && r < 16; ++r)
            registers.SetContents(static_cast<int>(r), state.registers[r]);
        sysRegs.SetContents(0, state.pc);
        registers.OnCellChanged = [this](TCellStore*, int AAdr, int, int) {
            wroteOutput = wroteOutput || AAdr == 15;
        };
    }
    bool operator==(const TReplay& other) const
    {
        return !stopped && !other.stopped && sysRegs.Values()[0] == other.sysRegs.Values()[0] &&
               registers.Values() == other.registers.Values() &&
               memory.Values() == other.memory.Values();
    }
    // A replayed run may stop or fail; a halted replay is no repeat.
    void Step()
    {
        try {
            if (!stopped)
                stopped = machine.ExecInstruction() != ExecOk;
        } catch (const std::exception&) {
            stopped = true;
        }
    }
    bool stopped = false;
};

} // namespace

TMachineState CaptureState(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    return TMachineState{CellsOf(memory), CellsOf(registers), sysRegs.GetContents(0)};
}

std::string LoopMessage(const TLoopReport& loop)
{
    std::string text = "endless loop: the state at step " + std::to_string(loop.start) +
                       " repeats every " + std::to_string(loop.length) +
                       (loop.length == 1 ? " step" : " steps");
    if (loop.writesOutput)
        text += " (it writes to RF on every round, so its output grows without end)";
    return text;
}

TLoopDetector::TLoopDetector(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
    : memory_(memory), registers_(registers), sysRegs_(sysRegs)
{
    if (IsArrayStore(memory) && IsArrayStore(registers) && IsArrayStore(sysRegs)) {
        memoryCells_ = static_cast<TArrayStore&>(memory).Values().data();
        registerCells_ = static_cast<TArrayStore&>(registers).Values().data();
        sysCells_ = static_cast<TArrayStore&>(sysRegs).Values().data();
    }
    Restart();
}

void TLoopDetector::Restart()
{
    first_ = CaptureState(memory_, registers_, sysRegs_);
    saved_ = first_;
    steps_ = 0;
    savedStep_ = 0;
    power_ = 1;
    lambda_ = 0;
    loop_.reset();
}

void TLoopDetector::Save()
{
    if (sysCells_) {
        saved_.pc = sysCells_[0];
        std::copy_n(registerCells_, saved_.registers.size(), saved_.registers.begin());
        std::copy_n(memoryCells_, saved_.memory.size(), saved_.memory.begin());
    } else {
        saved_ = CaptureState(memory_, registers_, sysRegs_);
    }
}

bool TLoopDetector::SameAsSaved()
{
    if (sysCells_) {
        return sysCells_[0] == saved_.pc &&
               std::equal(saved_.registers.begin(), saved_.registers.end(), registerCells_) &&
               std::equal(saved_.memory.begin(), saved_.memory.end(), memoryCells_);
    }
    if (sysRegs_.GetContents(0) != saved_.pc)
        return false;
    for (int r = 0; r < static_cast<int>(saved_.registers.size()); ++r)
        if (registers_.GetContents(r) != saved_.registers[static_cast<size_t>(r)])
            return false;
    for (int a = 0; a < static_cast<int>(saved_.memory.size()); ++a)
        if (memory_.GetContents(a) != saved_.memory[static_cast<size_t>(a)])
            return false;
    return true;
}

bool TLoopDetector::AfterStep()
{
    if (loop_)
        return true;
    ++steps_;
    ++lambda_;
    if (SameAsSaved() && Confirmed())
        return true;
    if (lambda_ == power_) {
        Save();
        savedStep_ = steps_;
        power_ *= 2;
        lambda_ = 0;
    }
    return false;
}

bool TLoopDetector::Confirmed()
{
    // The saved state must come back by itself after lambda_ steps: then the
    // run repeats from here on, whatever changed the stores from outside
    // before (a user's edit during a run in the window).
    TReplay check(saved_);
    for (uint64_t i = 0; i < lambda_; ++i)
        check.Step();
    if (!(check == TReplay(saved_))) {
        Restart();
        return false;
    }
    check.wroteOutput = false;
    for (uint64_t i = 0; i < lambda_; ++i)
        check.Step();

    // Where the cycle starts: two runs from the first state, one lambda_
    // steps ahead, meet there. Without outside changes they meet by the
    // saved state's step; otherwise that step is the one known to repeat.
    TReplay behind(first_), ahead(first_);
    for (uint64_t i = 0; i < lambda_; ++i)
        ahead.Step();
    uint64_t start = 0;
    while (start < savedStep_ && !(behind == ahead)) {
        behind.Step();
        ahead.Step();
        ++start;
    }
    loop_ = TLoopReport{start, lambda_, check.wroteOutput};
    return true;
}
