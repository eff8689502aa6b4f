#pragma once
// The Quorbel: fetch, decode and execute over three cell stores.
#include "machine/CellStore.h"

constexpr int ExecOk = 0;
constexpr int ExecInvalid = -1;
constexpr int ExecHalted = -2;

int DecodeFloat(int byte);
int EncodeFloat(int value);

class TMachine {
public:
    // memory: 256 cells; registers: 16 cells (R0..RF); sysRegs: 0 = PC, 1 = IR.
    TMachine(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
        : Memory(memory), Registers(registers), SysRegs(sysRegs),
          plainArrays_(AllPlainArrays(memory, registers, sysRegs))
    {
    }

    int ExecInstruction();
    // Executes while fewer than n ran and the last result was ExecOk;
    // executed, when given, receives how many ran (the last one included).
    int RunInstructions(int n, int* executed = nullptr);

    TCellStore& Memory;
    TCellStore& Registers;
    TCellStore& SysRegs;

private:
    // True when all three are exactly TArrayStore: the same steps then bind
    // its inline access functions instead of calling through the interface.
    static bool AllPlainArrays(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);
    bool plainArrays_;
};
