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

// What one instruction did, as data; each front end words it (Narrate in
// English, the window through its translations). registers is the state
// after the instruction; values before it are taken from the writes.
enum class TNarrationKind : std::uint8_t {
    Halt,
    Invalid,       // bytes b1, b2 (word)
    Unknown,       // no instruction of this machine
    Load,          // reg := memory[address] = value
    LoadImmediate, // reg := value
    Store,         // memory[address] := reg = value
    Move,          // reg := s = value
    Add,           // reg := s + t = a + b = value
    AddFloat,      // reg := s + t (floating point) = a + b = value
    Or,            // reg := s or t = a or b = value
    And,
    Xor,
    Rotate,        // reg := a rotated right by t = value
    Jump,          // jump to address
    JumpEqual,     // jump to address (reg = a, equal to R0)
    NoJumpEqual,   // no jump to address (reg = a, R0 = b)
    LoadIndirect,  // reg := memory[t] = memory[address] = value
    StoreIndirect, // memory[t] = memory[address] := reg = value
    JumpLessEqual, // jump to address (reg = a <= R0 = b, signed)
    NoJumpLessEqual,
};

struct TNarration {
    TNarrationKind kind = TNarrationKind::Unknown;
    int reg = 0;     // the register written, or stored, or compared
    int s = 0;       // the source registers
    int t = 0;       // (the rotation count for Rotate)
    int address = 0; // a memory address or a jump target
    int a = 0;       // operand values before the instruction
    int b = 0;
    int value = 0; // the value written
    int word = 0;  // the instruction's two bytes
    // A register written: RF's value went to the output.
    bool WritesOutput() const;
};

TNarration Describe(const TExecuted& executed, TCellStore& registers);

// In English, e.g. "R1 := memory[05] = 48", "jump to 0E (R1 = 05, equal to R0)",
// "RF := 41 ('A' written to the output)", "halt".
std::string Narrate(const TNarration& narration);
inline std::string Narrate(const TExecuted& executed, TCellStore& registers)
{
    return Narrate(Describe(executed, registers));
}

// "12  04  1105  load  R1,[05]  R1 00->48, PC 06": step number, address,
// word, disassembly, then every write (IR aside) and the new PC.
std::string TraceLine(std::uint64_t step, const TExecuted& executed);

// "halted after 12 steps", "invalid instruction after 3 steps",
// "step limit after 100 steps".
std::string TraceResult(int result, std::uint64_t steps);
