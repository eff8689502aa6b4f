/*
 * Checks that RunToEnd, which executes in batches, ends in the same state as a plain loop over
 * ExecInstruction. Each case runs on two fresh rigs, one for each way, and then compares result,
 * step count, memory and both register stores. The limits lie around the halt and around the batch
 * size, where a miscount by one would show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/CellStore.h"
#include "machine/HeadlessRun.h"

namespace {

// R1 counts to 256 and wraps to 0, then the program halts: 769 steps.
const std::vector<int> Counter = {0x22, 0x01, 0x51, 0x12, 0xB1, 0x08, 0xB0, 0x02, 0xC0, 0x00};
// Jumps to its own address, so only a step limit ends it.
const std::vector<int> Endless = {0xB0, 0x00};
// The load is step 1 and the invalid instruction step 2: the failing step is counted too.
const std::vector<int> Invalid = {0x22, 0x01, 0x00, 0x00};

struct TRig {
    TArrayStore memory{256}, registers{16}, sysRegs{2};
    // Built from the three stores above it, so they must stay declared first.
    TMachine machine{memory, registers, sysRegs};
    int rfWrites = 0;
    explicit TRig(const std::vector<int>& program)
    {
        for (size_t a = 0; a < program.size(); ++a)
            memory.SetContents(static_cast<int>(a), program[a]);
        // The handler captures this, so a rig must stay at the address where it was built.
        registers.OnCellChanged = [this](TCellStore*, int a, int, int) { rfWrites += a == 15; };
    }
};

// The one-instruction-at-a-time loop the batches must agree with.
TRunEnd StepByStep(TMachine& machine, uint64_t maxSteps)
{
    TRunEnd end;
    while (maxSteps == 0 || end.steps < maxSteps) {
        end.result = machine.ExecInstruction();
        ++end.steps;
        if (end.result != ExecOk)
            break;
    }
    return end;
}

TEST(RunToEnd, StopsExactlyWhereTheStepLoopStops)
{
    // Counter takes 1 step to load, 255 rounds of 3, then 2 for the round that wraps and 1 to
    // halt: 769. The last case is 15 full batches of 65536 and 16963 steps more.
    struct {
        const char* name;
        const std::vector<int>& program;
        uint64_t maxSteps;
        int result;
        uint64_t steps;
    } cases[] = {
        {"halts, no limit", Counter, 0, ExecHalted, 769},
        {"halts at the limit", Counter, 769, ExecHalted, 769},
        {"limit one before the halt", Counter, 768, ExecOk, 768},
        {"one step", Counter, 1, ExecOk, 1},
        {"invalid", Invalid, 0, ExecInvalid, 2},
        {"endless, one batch less one", Endless, 65535, ExecOk, 65535},
        {"endless, one batch", Endless, 65536, ExecOk, 65536},
        {"endless, one batch and one", Endless, 65537, ExecOk, 65537},
        {"endless, several batches", Endless, 1000003, ExecOk, 1000003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRig batched(c.program), stepped(c.program);
        const TRunEnd a = RunToEnd(batched.machine, c.maxSteps);
        const TRunEnd b = StepByStep(stepped.machine, c.maxSteps);
        EXPECT_EQ(a.result, c.result);
        EXPECT_EQ(a.steps, c.steps);
        EXPECT_EQ(b.result, a.result);
        EXPECT_EQ(b.steps, a.steps);
        EXPECT_EQ(batched.memory.Values(), stepped.memory.Values());
        EXPECT_EQ(batched.registers.Values(), stepped.registers.Values());
        EXPECT_EQ(batched.sysRegs.Values(), stepped.sysRegs.Values());
    }
}

} // namespace
