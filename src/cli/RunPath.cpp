/*
 * Runs a machine in batches until it stops or the step limit is reached.
 */
#include "cli/RunPath.h"

#include <algorithm>

TRunEnd RunToEnd(TMachine& machine, uint64_t maxSteps)
{
    constexpr uint64_t Batch = 1 << 16;
    TRunEnd end;
    while (maxSteps == 0 || end.steps < maxSteps) {
        // A limit of 100000 gives batches of 65536 and 34464.
        const uint64_t left = maxSteps == 0 ? Batch : std::min(Batch, maxSteps - end.steps);
        int done = 0;
        end.result = machine.RunInstructions(static_cast<int>(left), &done);
        end.steps += static_cast<uint64_t>(done);
        if (end.result != ExecOk)
            break;
    }
    return end;
}
