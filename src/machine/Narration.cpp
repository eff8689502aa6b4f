/*
 * Gathers the cell writes of one machine instruction and turns them into an English sentence or a
 * trace line. TInstructionRecorder fills a TExecuted between Begin and End; Describe decodes its
 * word and works out the operand values, and Narrate words the result. Describe needs the
 * registers as they stand right after the instruction, since a register with no recorded write is
 * read from them. TraceLine works from the TExecuted alone and disassembles the recorded word
 * rather than memory.
 */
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
        // Any address but the instruction's own gets the low byte, so the second byte is right
        // even for an instruction at FF, whether the reader asks for 256 or wraps to 00.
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
    // The search starts past the ":  " itself, whose two spaces would otherwise match. If either
    // marker is missing, the line is kept whole.
    const size_t text = bytes == std::string::npos ? bytes : line.find("  ", bytes + 3);
    if (text != std::string::npos)
        line = line.substr(text + 2);
    const size_t comment = line.find(';');
    if (comment != std::string::npos)
        line.resize(comment);
    // One space between mnemonic and operands, none at the end.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    // Column padding shrinks to one space: "load    R1,[05]" becomes "load R1,[05]".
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
    // The earliest write to r holds the value from before the instruction; with no write, r is
    // unchanged and its present content serves.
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

std::string OutputNote(int value)
{
    const unsigned c = U(value) & 255u;
    // Only printable ASCII (20 to 7E) is shown as a character; control codes and bytes from 7F up
    // appear in hex, so they cannot disturb the line.
    if (c >= 32 && c < 127)
        return Format(" ('%c' written to the output)", static_cast<int>(c));
    return Format(" (character %02X written to the output)", c);
}

} // namespace

void TInstructionRecorder::Begin(int pc)
{
    executed_.address = pc;
    executed_.word = 0;
    executed_.result = ExecOk;
    // Without this the previous instruction's writes would be taken for this one's.
    executed_.writes.clear();
    recording_ = true;
}

void TInstructionRecorder::Write(TStoreId store, int address, int oldValue, int value)
{
    if (!recording_)
        return;
    executed_.writes.push_back({store, address, oldValue, value});
    // System register 1 is IR: its latest write is the fetched word, which stays 0 until one
    // arrives.
    if (store == TStoreId::SysRegs && address == 1)
        executed_.word = value;
}

void TInstructionRecorder::End(int result)
{
    // The record stays readable through Last until the next Begin; writes arriving in between are
    // dropped.
    executed_.result = result;
    recording_ = false;
}

bool TNarration::WritesOutput() const
{
    // Only kinds that assign reg count. Store, StoreIndirect and the jumps also set reg, but
    // merely read it, so RF there gives no output note.
    switch (kind) {
    case TNarrationKind::Load:
    case TNarrationKind::LoadImmediate:
    case TNarrationKind::Move:
    case TNarrationKind::Add:
    case TNarrationKind::AddFloat:
    case TNarrationKind::Or:
    case TNarrationKind::And:
    case TNarrationKind::Xor:
    case TNarrationKind::Rotate:
    case TNarrationKind::LoadIndirect: return reg == 15;
    default: return false;
    }
}

TNarration Describe(const TExecuted& e, TCellStore& registers)
{
    using K = TNarrationKind;
    const TDecoded d = DecodeWord(e.word);
    const int op = d.opcode, R = d.R, S = d.S, T = d.T, XY = d.XY;
    TNarration n;
    n.word = e.word;
    // The result is tested before the opcode, so a halted or invalid instruction carries only its
    // kind and word, with no operands.
    if (e.result == ExecHalted) {
        n.kind = K::Halt;
        return n;
    }
    if (e.result == ExecInvalid) {
        n.kind = K::Invalid;
        return n;
    }
    const auto before = [&](int r) { return Before(e, registers, r); };
    // An instruction that writes register r.
    const auto assign = [&](K kind, int r) {
        n.kind = kind;
        n.reg = r;
        n.value = After(e, registers, r);
    };
    switch (op) {
    case opLoadDirect:
        assign(K::Load, R);
        n.address = XY;
        break;
    case opLoadImmediate: assign(K::LoadImmediate, R); break;
    case opStoreDirect:
        n.kind = K::Store;
        n.reg = R;
        n.address = XY;
        n.value = before(R);
        break;
    case opMove:
        assign(K::Move, T);
        n.s = S;
        break;
    case opAddInt:
    case opAddFloat:
    case opOr:
    case opAnd:
    case opXor: {
        // Indexed by distance from opAddInt, so these five opcodes must stay consecutive and in
        // the order of this table.
        static const K kinds[] = {K::Add, K::AddFloat, K::Or, K::And, K::Xor};
        assign(kinds[op - opAddInt], R);
        n.s = S;
        n.t = T;
        n.a = before(S);
        n.b = before(T);
        break;
    }
    case opRotate:
        assign(K::Rotate, R);
        // R is both source and target, so the operand must come from before the write. T is a
        // count here, not a register.
        n.a = before(R);
        n.t = T;
        break;
    case opJumpEqual:
        n.reg = R;
        n.address = XY;
        n.a = before(R);
        n.b = before(0);
        // With R = 0 the register is compared with itself, which always holds, so it is told as a
        // plain jump without a comparison.
        n.kind = R == 0 ? K::Jump : n.a == n.b ? K::JumpEqual : K::NoJumpEqual;
        break;
    case opLoadIndirect:
        assign(K::LoadIndirect, S);
        n.t = T;
        // The pointer is read as it was before the load, which matters when S and T are the same
        // register: if R3 = 20 and memory[20] = 48, loading R3 through itself gives address 20 and
        // value 48.
        n.address = before(T);
        break;
    case opStoreIndirect: {
        n.kind = K::StoreIndirect;
        n.reg = S;
        n.t = T;
        n.value = before(S);
        n.address = before(T);
        // The first recorded memory write names the cell that changed and takes precedence over
        // the pointer's value, which stands when no memory write was recorded.
        for (const TCellWrite& w : e.writes)
            if (w.store == TStoreId::Memory) {
                n.address = w.address;
                break;
            }
        break;
    }
    case opJumpLessEqual: {
        n.reg = R;
        n.address = XY;
        n.a = before(R);
        n.b = before(0);
        // Both low bytes are compared as signed numbers: FF against R0 = 01 is -1 <= 1 and jumps,
        // though unsigned 255 would not.
        const bool taken =
            static_cast<signed char>(U(n.a) & 255u) <= static_cast<signed char>(U(n.b) & 255u);
        n.kind = taken ? K::JumpLessEqual : K::NoJumpLessEqual;
        break;
    }
    default: n.kind = K::Unknown; break;
    }
    return n;
}

std::string Narrate(const TNarration& n)
{
    using K = TNarrationKind;
    const std::string r = RegisterName(n.reg), s = RegisterName(n.s), t = RegisterName(n.t);
    const std::string a = Hex2(n.a), b = Hex2(n.b), v = Hex2(n.value), at = Hex2(n.address);
    const std::string note = n.WritesOutput() ? OutputNote(n.value) : std::string();
    static const char* const logic[] = {"or", "and", "xor"};
    switch (n.kind) {
    case K::Halt: return "halt";
    case K::Invalid:
        return "invalid instruction " +
               Format("%02X,%02X", (U(n.word) >> 8) & 255u, U(n.word) & 255u);
    case K::Unknown: return "invalid instruction";
    case K::Load: return r + " := memory[" + at + "] = " + v + note;
    case K::LoadImmediate: return r + " := " + v + note;
    case K::Store: return "memory[" + at + "] := " + r + " = " + v;
    case K::Move: return r + " := " + s + " = " + v + note;
    case K::Add: return r + " := " + s + " + " + t + " = " + a + " + " + b + " = " + v + note;
    case K::AddFloat:
        return r + " := " + s + " + " + t + " (floating point) = " + a + " + " + b + " = " + v +
               note;
    case K::Or:
    case K::And:
    case K::Xor: {
        // The index is the distance from Or (And gives 1, "and"), so Or, And and Xor must stay
        // adjacent in TNarrationKind, in the order of logic.
        const std::string op = logic[static_cast<int>(n.kind) - static_cast<int>(K::Or)];
        return r + " := " + s + " " + op + " " + t + " = " + a + " " + op + " " + b + " = " + v +
               note;
    }
    case K::Rotate:
        return r + " := " + a + " rotated right by " + std::to_string(n.t) + " = " + v + note;
    case K::Jump: return "jump to " + at;
    case K::JumpEqual: return "jump to " + at + " (" + r + " = " + a + ", equal to R0)";
    case K::NoJumpEqual: return "no jump to " + at + " (" + r + " = " + a + ", R0 = " + b + ")";
    case K::LoadIndirect: return r + " := memory[" + t + "] = memory[" + at + "] = " + v + note;
    case K::StoreIndirect: return "memory[" + t + "] = memory[" + at + "] := " + r + " = " + v;
    case K::JumpLessEqual:
        return "jump to " + at + " (" + r + " = " + a + " <= R0 = " + b + ", signed)";
    case K::NoJumpLessEqual:
        return "no jump to " + at + " (" + r + " = " + a + " > R0 = " + b + ", signed)";
    }
    return "invalid instruction";
}

std::string TraceLine(std::uint64_t step, const TExecuted& e)
{
    std::string line = Format("%llu  %02X  %04X  ", static_cast<unsigned long long>(step),
                              U(e.address), U(e.word));
    line += InstructionText(e);
    bool first = true;
    // -1 means no PC write was seen. The PC is held back to stand last on the line, and if it was
    // written several times the final value is shown.
    int pc = -1;
    for (const TCellWrite& w : e.writes) {
        if (w.store == TStoreId::SysRegs) {
            if (w.address == 0)
                pc = w.value;
            continue;
        }
        // Two spaces set the first change off from the disassembly and commas part the rest; a
        // jump that changes only the PC gets "  PC 0E".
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
    // Any result other than halted or invalid, ExecOk included, means the run ended because its
    // steps ran out.
    const char* what = result == ExecHalted    ? "halted"
                       : result == ExecInvalid ? "invalid instruction"
                                               : "step limit";
    return Format("%s after %llu step%s", what, static_cast<unsigned long long>(steps),
                  steps == 1 ? "" : "s");
}
