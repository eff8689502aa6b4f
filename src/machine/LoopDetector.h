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

// Where a run with a loop stops: the first time a state comes back, after
// start + length steps.
struct TLoopEnd {
    TMachineState state;
    int ir = 0;
    uint64_t steps = 0;        // start + length
    uint64_t outputWrites = 0; // writes to RF in those steps
};

// "endless loop: the state at step N repeats every L steps", with a note when
// the loop writes to RF.
std::string LoopMessage(const TLoopReport& loop);

// Finds the first repeated state of a run: the run executes an instruction,
// then calls AfterStep (or runs up to StepsToLook() instructions and calls
// AfterSteps). The detector keeps a bounded number of checkpoints, in bursts
// of Burst consecutive states every stride steps (the stride doubles when
// they fill up), as a key of PC and registers and a hash of memory. It looks
// the state up among them during each burst and every Burst steps between
// them, so a loop is seen within a stride and a burst of its first repeat.
// It then replays the run from its first state on plain copies to find
// exactly where the cycle starts (N), its length (L) and the state at step
// N + L (End()). The replay must meet the live state: a change from outside
// the run is never taken for a loop. Works over any stores; array stores are
// read in place.
class TLoopDetector {
public:
    static constexpr uint64_t Burst = 16;

    TLoopDetector(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);
    ~TLoopDetector();
    TLoopDetector(const TLoopDetector&) = delete;
    TLoopDetector& operator=(const TLoopDetector&) = delete;

    // After every instruction that executed normally. True once the state
    // has repeated; Loop() then tells where the cycle starts and its length,
    // End() the state at the first repeat (which may be up to Lag() steps
    // before this one).
    bool AfterStep()
    {
        if (loop_)
            return true;
        if (++steps_ != nextLook_)
            return false;
        return Look();
    }
    // The instructions a run may execute before the detector looks again.
    uint64_t StepsToLook() const { return loop_ ? 0 : nextLook_ - steps_; }
    // After n instructions (1 <= n <= StepsToLook()) that executed normally.
    bool AfterSteps(uint64_t n)
    {
        steps_ += n - 1;
        return AfterStep();
    }
    // The run stops here at its step limit: whether a state repeated within
    // the steps run all the same, looked for on a copy for up to Lag() steps
    // further. Sets Loop() and End() like AfterStep.
    bool RepeatedWithin();
    const std::optional<TLoopReport>& Loop() const { return loop_; }
    const std::optional<TLoopEnd>& End() const { return end_; }
    uint64_t Steps() const { return steps_; }
    // A loop is seen at most this many steps after its first repeat (a run
    // that traces holds its lines back this far).
    uint64_t Lag() const { return stride_ + Burst; }

    // Starts over from the current state, after a change from outside the run.
    void Restart();

private:
    struct TView;
    struct TCheckpoint;
    bool Look();
    bool LookAt(const TView& now);
    bool Confirm(size_t checkpoint, const TView& now);
    void Save(const TView& now, uint64_t memoryHash);
    void Thin();
    void Rebuild();
    void Schedule();
    TView Live();
    // Whether a step falls in a burst: the stride is a power of two.
    bool InBurst(uint64_t step) const { return (step & (stride_ - 1)) < Burst; }

    TCellStore& memory_;
    TCellStore& registers_;
    TCellStore& sysRegs_;
    // Set when all three are array stores: their cells, read in place.
    const int* memoryCells_ = nullptr;
    const int* registerCells_ = nullptr;
    const int* sysCells_ = nullptr;
    std::vector<int> scratch_; // other stores: the state copied per look

    TMachineState first_;
    std::vector<TCheckpoint> checkpoints_;
    std::vector<int32_t> slots_; // open addressing over checkpoints_
    uint64_t steps_ = 0;
    uint64_t stride_ = Burst;
    uint64_t nextLook_ = 1;
    bool holding_ = false; // no thinning while RepeatedWithin looks ahead
    std::optional<TLoopReport> loop_;
    std::optional<TLoopEnd> end_;
};
