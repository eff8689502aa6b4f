#pragma once
// Exact endless-loop detection. The machine is deterministic and its whole
// state (memory, registers, PC) is small, so a run that meets a state twice
// repeats it forever. IR is left out (no instruction reads it), and so is the
// output: a program that writes to RF in a loop is still endless.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "machine/CellStore.h"

struct TMachineState {
    std::vector<int> memory;
    std::vector<int> registers;
    int pc = 0;
    bool operator==(const TMachineState&) const = default;
};

TMachineState CaptureState(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);

struct TLoopReport {
    uint64_t start = 0;        // the state after this many steps repeats ...
    uint64_t length = 0;       // ... every this many steps
    bool writesOutput = false; // the cycle writes to RF
};

// "endless loop: the state at step N repeats every L steps", with a note when
// the loop writes to RF.
std::string LoopMessage(const TLoopReport& loop);

// Brent's cycle detection over the full state, one step at a time: the run
// executes an instruction, then calls AfterStep. The saved state is compared
// first by PC, then registers, then memory, so a step costs a compare or two
// until the state really repeats. Works over any stores; array stores are
// read directly.
class TLoopDetector {
public:
    TLoopDetector(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);

    // After every instruction that executed normally. True once the state
    // has repeated; Loop() then tells where the cycle starts and its length
    // (found by replaying on plain copies: the saved state must come back by
    // itself, so a change from outside the run is never taken for a loop).
    bool AfterStep();
    const std::optional<TLoopReport>& Loop() const { return loop_; }
    uint64_t Steps() const { return steps_; }

    // Starts over from the current state, after a change from outside the run.
    void Restart();

private:
    bool SameAsSaved();
    void Save();
    bool Confirmed();

    TCellStore& memory_;
    TCellStore& registers_;
    TCellStore& sysRegs_;
    // Set when all three are array stores: their cells, read in place.
    const int* memoryCells_ = nullptr;
    const int* registerCells_ = nullptr;
    const int* sysCells_ = nullptr;

    TMachineState first_;
    TMachineState saved_;
    uint64_t steps_ = 0;
    uint64_t savedStep_ = 0;
    uint64_t power_ = 1;
    uint64_t lambda_ = 0;
    std::optional<TLoopReport> loop_;
};
