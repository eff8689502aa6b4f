#pragma once
// What one executed instruction did, in words (the window's status line) and
// as a trace line (vantle-cli run --trace): both from the writes the
// instruction made, observed through the stores' cell-changed events.
#include <cstdint>
#include <string>
#include <vector>

#include "machine/CellStore.h"

enum class TStoreId : std::uint8_t { Memory, Registers, SysRegs };

struct TCellWrite {
    TStoreId store;
    int address;
    int oldValue;
    int value;
};

struct TExecuted {
    int address = 0; // PC before the instruction
    int word = 0;    // first byte * 256 + second byte, as fetched into IR
    int result = 0;  // ExecOk, ExecHalted or ExecInvalid
    std::vector<TCellWrite> writes;
};

// Collects the writes of one instruction. Feed it every cell-changed event of
// the three stores between Begin and End.
class TInstructionRecorder {
public:
    void Begin(int pc);
    void Write(TStoreId store, int address, int oldValue, int value);
    void End(int result);
    bool Recording() const { return recording_; }
    const TExecuted& Last() const { return executed_; }

private:
    TExecuted executed_;
    bool recording_ = false;
};

// One line in plain words, e.g. "R1 := memory[05] = 48", "jump to 0E (R1 = R0 = 05)",
// "RF := 41 ('A' written to the output)", "halt". registers is the state after
// the instruction; values before it are taken from the writes.
std::string Narrate(const TExecuted& executed, TCellStore& registers);

// "12  04  1105  load  R1,[05]  R1 00->48, PC 06": step number, address,
// word, disassembly, then every write (IR aside) and the new PC.
std::string TraceLine(std::uint64_t step, const TExecuted& executed);

// "halted after 12 steps", "invalid instruction after 3 steps",
// "step limit after 100 steps".
std::string TraceResult(int result, std::uint64_t steps);
