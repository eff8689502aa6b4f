#pragma once
// The plain run of vantle-cli run (no trace, no loop detection).
#include <cstdint>

#include "machine/Machine.h"

struct TRunEnd {
    int result = ExecOk; // ExecOk when the step limit ended the run
    uint64_t steps = 0;  // instructions executed, the last one included
};

// Executes from PC until a halt, an invalid instruction or maxSteps
// instructions (0: no limit), in batches of RunInstructions; never more than
// maxSteps.
TRunEnd RunToEnd(TMachine& machine, uint64_t maxSteps);
