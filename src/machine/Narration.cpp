#include "machine/Narration.h"

#include "machine/Disassembler.h"
#include "machine/Instructions.h"
#include "machine/Machine.h"
#include "machine/NumberText.h"

namespace {

// Answers the disassembler with one word at one address, whatever memory
// holds now (the instruction may have overwritten itself).
class TWordStore : public TCellStore {
public:
    TWordStore(int address, int word) : address_(address & 255), word_(word) {}
    int CellCount() const override { return 256; }
    int GetContents(int AAdr) override
    {
        return AAdr == address_ ? static_cast<int>(U(word_) >> 8)
                                : static_cast<int>(U(word_) & 255u);
    }
    void SetContents(int, int) override {}

private:
    int address_;
    int word_;
};

// The mnemonic and operands without the address, the bytes and the comment.
std::string InstructionText(const TExecuted& e)
{
    TWordStore store(e.address, e.word);
    std::string line = DisassembleLine(store, e.address & 255);
    // "AA:  B1,B2  text": the text follows the second double space.
    const size_t bytes = line.find(":  ");
    const size_t text = bytes == std::string::npos ? bytes : line.find("  ", bytes + 3);
    if (text != std::string::npos)
        line = line.substr(text + 2);
    const size_t comment = line.find(';');
    if (comment != std::string::npos)
        line.resize(comment);
    // One space between mnemonic and operands, none at the end.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    const size_t gap = line.find(' ');
    if (gap != std::string::npos) {
        const size_t operands = line.find_first_not_of(' ', gap);
        if (operands != std::string::npos)
            line = line.substr(0, gap) + ' ' + line.substr(operands);
    }
    return line;
}

// A register's value before the instruction.
int Before(const TExecuted& e, TCellStore& registers, int r)
{
    for (const TCellWrite& w : e.writes)
        if (w.store == TStoreId::Registers && w.address == r)
            return w.oldValue;
    return registers.GetContents(r);
}

// The value the instruction left in register r (its last write).
int After(const TExecuted& e, TCellStore& registers, int r)
{
    for (auto it = e.writes.rbegin(); it != e.writes.rend(); ++it)
        if (it->store == TStoreId::Registers && it->address == r)
            return it->value;
    return registers.GetContents(r);
}

std::string OutputNote(int r, int value)
{
    if (r != 15)
        return {};
    const unsigned c = U(value) & 255u;
    if (c >= 32 && c < 127)
        return Format(" ('%c' written to the output)", static_cast<int>(c));
    return Format(" (character %02X written to the output)", c);
}

std::string Assign(const TExecuted& e, TCellStore& registers, int r, const std::string& how)
{
    const int value = After(e, registers, r);
    return RegisterName(r) + " := " + how + Hex2(value) + OutputNote(r, value);
}

} // namespace

void TInstructionRecorder::Begin(int pc)
{
    executed_.address = pc;
    executed_.word = 0;
    executed_.result = ExecOk;
    executed_.writes.clear();
    recording_ = true;
}

void TInstructionRecorder::Write(TStoreId store, int address, int oldValue, int value)
{
    if (!recording_)
        return;
    executed_.writes.push_back({store, address, oldValue, value});
    if (store == TStoreId::SysRegs && address == 1)
        executed_.word = value;
}

void TInstructionRecorder::End(int result)
{
    executed_.result = result;
    recording_ = false;
}

std::string Narrate(const TExecuted& e, TCellStore& registers)
{
    const unsigned b1 = (U(e.word) >> 8) & 255u, b2 = U(e.word) & 255u;
    const TDecoded d = DecodeWord(e.word);
    const int op = d.opcode, R = d.R, S = d.S, T = d.T, XY = d.XY;
    if (e.result == ExecHalted)
        return "halt";
    if (e.result == ExecInvalid)
        return "invalid instruction " + Format("%02X,%02X", b1, b2);
    auto reg = [&](int r) { return RegisterName(r) + " = " + Hex2(Before(e, registers, r)); };
    auto memoryWrite = [&]() -> const TCellWrite* {
        for (const TCellWrite& w : e.writes)
            if (w.store == TStoreId::Memory)
                return &w;
        return nullptr;
    };
    static const char* const logic[] = {"or", "and", "xor"};
    switch (op) {
    case opLoadDirect: return Assign(e, registers, R, "memory[" + Hex2(XY) + "] = ");
    case opLoadImmediate: return Assign(e, registers, R, "");
    case opStoreDirect: return "memory[" + Hex2(XY) + "] := " + reg(R);
    case opMove: return Assign(e, registers, T, RegisterName(S) + " = ");
    case opAddInt:
    case opAddFloat:
        return Assign(e, registers, R,
                      RegisterName(S) + " + " + RegisterName(T) +
                          (op == opAddFloat ? " (floating point)" : "") + " = " +
                          Hex2(Before(e, registers, S)) + " + " + Hex2(Before(e, registers, T)) +
                          " = ");
    case opOr:
    case opAnd:
    case opXor:
        return Assign(e, registers, R,
                      RegisterName(S) + " " + logic[op - opOr] + " " + RegisterName(T) + " = " +
                          Hex2(Before(e, registers, S)) + " " + logic[op - opOr] + " " +
                          Hex2(Before(e, registers, T)) + " = ");
    case opRotate:
        return Assign(e, registers, R,
                      Hex2(Before(e, registers, R)) + " rotated right by " + std::to_string(T) +
                          " = ");
    case opJumpEqual: {
        const bool taken = Before(e, registers, R) == Before(e, registers, 0);
        if (R == 0)
            return "jump to " + Hex2(XY);
        return (taken ? "jump to " : "no jump to ") + Hex2(XY) + " (" + reg(R) +
               (taken ? ", equal to R0)" : ", " + reg(0) + ")");
    }
    case opLoadIndirect: {
        const int address = Before(e, registers, T);
        return Assign(e, registers, S,
                      "memory[" + RegisterName(T) + "] = memory[" + Hex2(address) + "] = ");
    }
    case opStoreIndirect: {
        const TCellWrite* w = memoryWrite();
        const int address = w ? w->address : Before(e, registers, T);
        return "memory[" + RegisterName(T) + "] = memory[" + Hex2(address) + "] := " + reg(S);
    }
    case opJumpLessEqual: {
        const int r = Before(e, registers, R), r0 = Before(e, registers, 0);
        const bool taken =
            static_cast<signed char>(U(r) & 255u) <= static_cast<signed char>(U(r0) & 255u);
        return (taken ? "jump to " : "no jump to ") + Hex2(XY) + " (" + reg(R) +
               (taken ? " <= " : " > ") + reg(0) + ", signed)";
    }
    default: return "invalid instruction";
    }
}

std::string TraceLine(std::uint64_t step, const TExecuted& e)
{
    std::string line = Format("%llu  %02X  %04X  ", static_cast<unsigned long long>(step),
                              U(e.address), U(e.word));
    line += InstructionText(e);
    bool first = true;
    int pc = -1;
    for (const TCellWrite& w : e.writes) {
        if (w.store == TStoreId::SysRegs) {
            if (w.address == 0)
                pc = w.value;
            continue;
        }
        line += first ? "  " : ", ";
        first = false;
        if (w.store == TStoreId::Registers)
            line += RegisterName(w.address) + " " + Hex2(w.oldValue) + "->" + Hex2(w.value);
        else
            line += "[" + Hex2(w.address) + "] " + Hex2(w.oldValue) + "->" + Hex2(w.value);
    }
    if (pc >= 0) {
        line += first ? "  " : ", ";
        line += "PC " + Hex2(pc);
    }
    return line;
}

std::string TraceResult(int result, std::uint64_t steps)
{
    const char* what = result == ExecHalted    ? "halted"
                       : result == ExecInvalid ? "invalid instruction"
                                               : "step limit";
    return Format("%s after %llu step%s", what, static_cast<unsigned long long>(steps),
                  steps == 1 ? "" : "s");
}
