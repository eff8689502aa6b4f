/*
 * Runs a machine without a window, by a plain batched loop, by batches that pause for loop
 * detection and cancelling, or one instruction at a time when a trace hook is set. The last two
 * share one step count; if a loop was found, the stores and that count are set back before the
 * final settled call. RunHeadless turns a std::exception into the result's error text, while
 * RunToEnd lets it through.
 */
#include "machine/HeadlessRun.h"

#include <algorithm>
#include <exception>

TRunEnd RunToEnd(TMachine& machine, uint64_t maxSteps)
{
    constexpr uint64_t Batch = 1 << 16;
    TRunEnd end;
    while (maxSteps == 0 || end.steps < maxSteps) {
        // The last batch is cut to what remains: a limit of 70000 gives batches of 65536 and 4464.
        // The batch size also keeps the cast to int below in range.
        const uint64_t left = maxSteps == 0 ? Batch : std::min(Batch, maxSteps - end.steps);
        int done = 0;
        end.result = machine.RunInstructions(static_cast<int>(left), &done);
        end.steps += static_cast<uint64_t>(done);
        if (end.result != ExecOk)
            break;
    }
    return end;
}

namespace {

// Puts a state into a store without raising its cell-changed event.
void SetQuietly(TArrayStore& store, const std::vector<int>& values)
{
    TCellChangedEvent event = std::move(store.OnCellChanged);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
    // SetContents might still raise the event.
    store.OnCellChanged = nullptr;
    for (size_t a = 0; a < values.size() && a < static_cast<size_t>(store.CellCount()); ++a)
        store.SetContents(static_cast<int>(a), values[a]);
    store.OnCellChanged = std::move(event);
}

} // namespace

TRunEnd RunHeadless(TMachine& machine, TArrayStore& memory, TArrayStore& registers,
                    TArrayStore& sysRegs, const THeadlessRun& how)
{
    const bool traced = how.beforeStep || how.afterStep;
    if (!traced && !how.detectLoops && !how.cancel) {
        try {
            return RunToEnd(machine, how.maxSteps);
        } catch (const std::exception& e) {
            TRunEnd end;
            end.error = e.what();
            return end;
        }
    }

    TRunEnd end;
    std::optional<TLoopDetector> detector;
    if (how.detectLoops)
        detector.emplace(memory, registers, sysRegs);
    // Starting at 0 means a cancel already requested ends the run before its first instruction.
    uint64_t nextCancelLook = 0;
    uint64_t nextSettle = 0x10000;
    // Steps that a loop found later can no longer take back: 1000 steps with a lag of 300 give
    // 700. The min keeps the unsigned subtraction from wrapping when the lag exceeds the steps.
    const auto Settled = [&](uint64_t steps) {
        return detector ? steps - std::min(steps, detector->Lag()) : steps;
    };
    try {
        while (how.maxSteps == 0 || end.steps < how.maxSteps) {
            if (how.cancel && end.steps >= nextCancelLook) {
                if (how.cancel->load(std::memory_order_relaxed)) {
                    end.cancelled = true;
                    break;
                }
                nextCancelLook = end.steps + 0x1000;
            }
            if (!traced) {
                // Batches up to where the detector looks next.
                uint64_t n = detector ? detector->StepsToLook() : 0x1000;
                if (how.maxSteps != 0)
                    n = std::min(n, how.maxSteps - end.steps);
                int done = 0;
                end.result = machine.RunInstructions(static_cast<int>(n), &done);
                end.steps += static_cast<uint64_t>(done);
                if (end.result != ExecOk)
                    break;
                if (detector && detector->AfterSteps(n))
                    break;
                if (how.settled && end.steps >= nextSettle) {
                    how.settled(Settled(end.steps), end.steps);
                    nextSettle = end.steps + 0x10000;
                }
                continue;
            }
            // Counted before execution, so the first step is 1 and an instruction that throws is
            // included.
            ++end.steps;
            if (how.beforeStep)
                how.beforeStep(end.steps);
            end.result = machine.ExecInstruction();
            // Called before the result is tested, so the halting or invalid instruction is
            // reported too.
            if (how.afterStep)
                how.afterStep(end.steps, end.result);
            if (how.settled && (end.steps & 0xFF) == 0)
                how.settled(Settled(end.steps), end.steps);
            if (end.result != ExecOk)
                break;
            if (detector && detector->AfterStep())
                break;
        }
    } catch (const std::exception& e) {
        end.error = e.what();
    }
    // Only a run that used up its whole limit without a loop, halt, cancel or error gets this last
    // search; the Loop() test below picks up what it finds.
    if (detector && !detector->Loop() && end.result == ExecOk && !end.cancelled &&
        end.error.empty() && how.maxSteps != 0 && end.steps == how.maxSteps)
        detector->RepeatedWithin();
    const uint64_t ran = end.steps; // a loop's end may lie before it
    if (detector && detector->Loop()) {
        const TLoopEnd& at = *detector->End();
        end.loop = detector->Loop();
        end.steps = at.steps;
        end.outputWrites = at.outputWrites;
        end.result = ExecOk;
        SetQuietly(memory, at.state.memory);
        SetQuietly(registers, at.state.registers);
        // Cell 0 is PC and cell 1 is IR, the order Execute uses.
        SetQuietly(sysRegs, {at.state.pc, at.ir});
    }
    if (how.settled)
        how.settled(end.steps, ran);
    return end;
}
