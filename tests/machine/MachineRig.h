/*
 * Runs one instruction at a time and turns its cell writes into one history entry that can be
 * stepped back. Step brackets the execution with the recorder's Begin and End, then hands the
 * collected writes to the history. The hooks capture this, so a rig must stay where it was built.
 */
#pragma once
// Three array stores and a machine whose every write reaches an instruction
// recorder and a history, as the window and the CLI wire them.
#include <initializer_list>
#include <utility>
#include <vector>

#include "machine/History.h"
#include "machine/Machine.h"
#include "machine/Narration.h"

struct TMachineRig {
    explicit TMachineRig(std::size_t historyBytes = THistory::DefaultBytes) : history(historyBytes)
    {
        auto hook = [this](TStoreId id) {
            return [this, id](TCellStore*, int a, int old, int value) {
                recorder.Write(id, a, old, value);
            };
        };
        memory.OnCellChanged = hook(TStoreId::Memory);
        registers.OnCellChanged = hook(TStoreId::Registers);
        sysRegs.OnCellChanged = hook(TStoreId::SysRegs);
    }

    void Poke(int address, std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            memory.SetContents(address++ & 255, b);
    }

    // One instruction, recorded.
    int Step()
    {
        // Read before the fetch overwrites both, because the history needs the old values.
        const int pc = sysRegs.GetContents(0), ir = sysRegs.GetContents(1);
        recorder.Begin(pc);
        const int r = machine.ExecInstruction();
        recorder.End(r);
        std::vector<TCellWrite> writes;
        // SysRegs writes are left out: pc and ir already carry what an undo must restore, even
        // after a taken jump.
        for (const TCellWrite& w : recorder.Last().writes)
            if (w.store != TStoreId::SysRegs)
                writes.push_back(w);
        history.Record(pc, ir, writes.data(), writes.size());
        return r;
    }

    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    TInstructionRecorder recorder;
    THistory history;
};
