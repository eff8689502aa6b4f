#pragma once
// The one headless run path of `vantle-cli run`, the check runner and
// whoever else runs a program without a window: guards, step limit, loop
// detection (stopping at the first repeated state) and cancelling.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "machine/LoopDetector.h"
#include "machine/Machine.h"

struct TRunEnd {
    int result = ExecOk; // ExecOk when the step limit (or a loop, or cancel) ended the run
    uint64_t steps = 0;  // instructions executed, the last one included
    std::optional<TLoopReport> loop;
    // With a loop: the writes to RF up to its first repeat (the run's output
    // is that long; a caller gathering bytes keeps that many).
    uint64_t outputWrites = 0;
    bool cancelled = false;
    std::string error; // what a store refused (the run stopped there)
};

struct THeadlessRun {
    uint64_t maxSteps = 0; // 0: no limit
    bool detectLoops = false;
    const std::atomic<bool>* cancel = nullptr; // looked at every few thousand steps
    // Around each instruction, for a trace; step counts from 1.
    std::function<void(uint64_t step)> beforeStep;
    std::function<void(uint64_t step, int result)> afterStep;
    // Every step up to upTo belongs to the run (now: the steps run so far):
    // a loop found later goes back no further. Called as the run goes on and
    // once at its end (upTo: its final step count; now: the steps the machine
    // ran, more when a loop set it back); a trace and the output hold back
    // what comes after upTo until then.
    std::function<void(uint64_t upTo, uint64_t now)> settled;
};

// Runs the machine from its stores' state. With loop detection the run stops
// at the first repeated state: steps, stores and outputWrites are those at
// step N + L (the stores are set back without cell-changed events).
TRunEnd RunHeadless(TMachine& machine, TArrayStore& memory, TArrayStore& registers,
                    TArrayStore& sysRegs, const THeadlessRun& how);

// Executes from PC until a halt, an invalid instruction or maxSteps
// instructions (0: no limit), in batches of RunInstructions; never more than
// maxSteps. The plain run, without detection.
TRunEnd RunToEnd(TMachine& machine, uint64_t maxSteps);
