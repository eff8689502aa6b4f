#pragma once
// The Quorbel's instruction set: one table of the sixteen opcodes with their
// operand layout, names and disassembly format, and the encoding and decoding
// of a two-byte word. The only place an opcode number is written.
//
// A word is first byte * 256 + second byte; its nibbles are, from the top,
// the opcode, R, S and T, and XY is the whole second byte. Cells may hold
// values beyond a byte: the fields are taken without masking the second byte,
// so S and XY keep a wide value's extra bits, as the machine reads them.
#include <array>
#include <cstdint>

enum TOpcode : int {
    opInvalid = 0x0,
    opLoadDirect = 0x1,    // load  R,[XY]
    opLoadImmediate = 0x2, // load  R,XY
    opStoreDirect = 0x3,   // store R,[XY]
    opMove = 0x4,          // move  T,S (R ignored)
    opAddInt = 0x5,        // addi  R,S,T
    opAddFloat = 0x6,      // addf  R,S,T
    opOr = 0x7,            // or    R,S,T
    opAnd = 0x8,           // and   R,S,T
    opXor = 0x9,           // xor   R,S,T
    opRotate = 0xA,        // ror   R,T (S = 0)
    opJumpEqual = 0xB,     // jmpEQ R=R0,XY
    opHalt = 0xC,          // halt (R = 0, XY = 0)
    opLoadIndirect = 0xD,  // load  S,[T] (R = 0)
    opStoreIndirect = 0xE, // store S,[T] (R = 0)
    opJumpLessEqual = 0xF, // jmpLE R<=R0,XY
};
constexpr int OpcodeCount = 16;

// Where an operand sits in the word.
enum class TField : std::uint8_t { None, R, S, T, XY };
// What an operand is, as the instruction dialog offers it.
enum class TOperandKind : std::uint8_t { None, Register, IndirectRegister, Byte, Address, Nibble };

struct TOperandSlot {
    TField field = TField::None;
    TOperandKind kind = TOperandKind::None;
};

struct TInstructionInfo {
    TOpcode opcode;
    const char* name;     // as the instruction dialog lists it, e.g. "direct load"
    const char* mnemonic; // the assembler's word, e.g. "load"
    // Operands in the order they are written; unused slots have TField::None.
    std::array<TOperandSlot, 3> operands;
    // printf format of the disassembly text, fed the operands in order (as
    // unsigned); nullptr for an opcode that is never valid.
    const char* format;
    // The immediate load also shows its byte as a signed number.
    bool signedNote;
};

namespace InstructionTable {
constexpr TOperandSlot Reg(TField f)
{
    return {f, TOperandKind::Register};
}
constexpr TOperandSlot IndirectReg(TField f)
{
    return {f, TOperandKind::IndirectRegister};
}
constexpr TOperandSlot Byte{TField::XY, TOperandKind::Byte};
constexpr TOperandSlot Address{TField::XY, TOperandKind::Address};
constexpr TOperandSlot Nibble{TField::T, TOperandKind::Nibble};
constexpr TOperandSlot None{};
} // namespace InstructionTable

// Indexed by opcode.
inline constexpr std::array<TInstructionInfo, OpcodeCount> Instructions = [] {
    using namespace InstructionTable;
    constexpr TField R = TField::R, S = TField::S, T = TField::T;
    return std::array<TInstructionInfo, OpcodeCount>{{
        {opInvalid, "invalid", "", {None, None, None}, nullptr, false},
        {opLoadDirect,
         "direct load",
         "load",
         {Reg(R), Address, None},
         "load  R%X,[%02X]    ;...",
         false},
        {opLoadImmediate,
         "immediate load",
         "load",
         {Reg(R), Byte, None},
         "load  R%X,%02X      ;...",
         true},
        {opStoreDirect,
         "direct store",
         "store",
         {Reg(R), Address, None},
         "store R%X,[%02X]    ;...",
         false},
        {opMove, "move", "move", {Reg(T), Reg(S), None}, "move  R%X,R%X      ;...", false},
        {opAddInt, "addi", "addi", {Reg(R), Reg(S), Reg(T)}, "addi  R%X,R%X,R%X   ;...", false},
        {opAddFloat, "addf", "addf", {Reg(R), Reg(S), Reg(T)}, "addf  R%X,R%X,R%X   ;...", false},
        {opOr, "or", "or", {Reg(R), Reg(S), Reg(T)}, "or    R%X,R%X,R%X   ;...", false},
        {opAnd, "and", "and", {Reg(R), Reg(S), Reg(T)}, "and   R%X,R%X,R%X   ;...", false},
        {opXor, "xor", "xor", {Reg(R), Reg(S), Reg(T)}, "xor   R%X,R%X,R%X   ;...", false},
        {opRotate, "ror", "ror", {Reg(R), Nibble, None}, "ror   R%X,%X       ;...", false},
        {opJumpEqual, "jmpEQ", "jmpEQ", {Reg(R), Byte, None}, "jmpEQ R%X=R0,%02X   ;...", false},
        {opHalt, "halt", "halt", {None, None, None}, "halt             ;...", false},
        {opLoadIndirect,
         "indirect load",
         "load",
         {Reg(S), IndirectReg(T), None},
         "load  R%X,[R%X]    ;...",
         false},
        {opStoreIndirect,
         "indirect store",
         "store",
         {Reg(S), IndirectReg(T), None},
         "store R%X,[R%X]    ;...",
         false},
        {opJumpLessEqual,
         "jmpLE",
         "jmpLE",
         {Reg(R), Byte, None},
         "jmpLE R%X<=R0,%02X  ;...",
         false},
    }};
}();

// The fields of the word b1 * 256 + b2, without masking b2.
struct TDecoded {
    int opcode, R, S, T, XY;
};
constexpr TDecoded Decode(int b1, int b2)
{
    return {b1 >> 4, b1 & 15, b2 >> 4, b2 & 15, b2};
}
constexpr TDecoded DecodeWord(int word)
{
    return Decode((word >> 8) & 255, word & 255);
}

// Whether the machine executes the word (an opcode outside 0..15, opcode 0 and
// nonzero bits where the layout wants zeros are invalid).
constexpr bool IsValid(const TDecoded& d)
{
    switch (d.opcode) {
    case opInvalid: return false;
    case opRotate: return d.S == 0;
    case opHalt: return d.R == 0 && d.XY == 0;
    case opLoadIndirect:
    case opStoreIndirect: return d.R == 0;
    default: return d.opcode > 0 && d.opcode < OpcodeCount;
    }
}

// The value of one field of a decoded word.
constexpr int FieldValue(const TDecoded& d, TField field)
{
    switch (field) {
    case TField::R: return d.R;
    case TField::S: return d.S;
    case TField::T: return d.T;
    case TField::XY: return d.XY;
    case TField::None: break;
    }
    return 0;
}

// The operand values of a decoded word in written order (0 for unused slots).
constexpr std::array<int, 3> Operands(const TDecoded& d)
{
    std::array<int, 3> values{};
    if (d.opcode < 0 || d.opcode >= OpcodeCount)
        return values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = FieldValue(d, Instructions[static_cast<size_t>(d.opcode)].operands[i].field);
    return values;
}

// The word of an opcode (0..15) with its operands in written order: every
// field the layout does not use is zero. Operand values are taken as they
// are (registers and nibbles 0..15, bytes 0..255).
constexpr int Encode(int opcode, const std::array<int, 3>& operands)
{
    int word = (opcode & 15) << 12;
    for (size_t i = 0; i < operands.size(); ++i) {
        switch (Instructions[static_cast<size_t>(opcode & 15)].operands[i].field) {
        case TField::R: word |= operands[i] << 8; break;
        case TField::S: word |= operands[i] << 4; break;
        case TField::T:
        case TField::XY: word |= operands[i]; break;
        case TField::None: break;
        }
    }
    return word;
}

// The two bytes as the assembler emits them, one at a time.
constexpr int FirstByte(int opcode, int r = 0)
{
    return opcode * 16 + r;
}
constexpr int SecondByte(int s, int t)
{
    return s * 16 + t;
}
