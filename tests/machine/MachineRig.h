#pragma once
// Three array stores and a machine whose every write reaches an instruction
// recorder and a history, as the window and the CLI wire them.
#include <initializer_list>
#include <utility>

#include "machine/History.h"
#include "machine/Machine.h"
#include "machine/Narration.h"

struct TMachineRig {
    explicit TMachineRig(std::size_t historyBytes = THistory::DefaultBytes) : history(historyBytes)
    {
        auto hook = [this](TStoreId id) {
            return [this, id](TCellStore*, int a, int old, int value) {
                recorder.Write(id, a, old, value);
                if (recording && id != TStoreId::SysRegs)
                    history.Record(id, a, old);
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
        recorder.Begin(sysRegs.GetContents(0));
        history.BeginInstruction(sysRegs.GetContents(0), sysRegs.GetContents(1));
        recording = true;
        const int r = machine.ExecInstruction();
        recording = false;
        recorder.End(r);
        return r;
    }

    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    TInstructionRecorder recorder;
    THistory history;
    bool recording = false;
};
