#include "machine/Disassembler.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace {

std::string Format(const char* format, ...)
{
    char buffer[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

inline unsigned U(int v)
{
    return static_cast<unsigned>(v);
}

// The mnemonic text of a valid word, or an empty string for an invalid one.
std::string Mnemonic(int b1, int b2)
{
    const int op = b1 >> 4;
    const unsigned R = U(b1) & 15u;
    const unsigned S = U(b2 >> 4);
    const unsigned T = U(b2) & 15u;
    const unsigned XY = U(b2);
    switch (op) {
    case 0x1: return Format("load  R%X,[%02X]    ;...", R, XY);
    case 0x2: {
        const int value = static_cast<int8_t>(static_cast<uint8_t>(XY & 0xFFu));
        return Format("load  R%X,%02X      ;... ($%02X=%i)", R, XY, XY, value);
    }
    case 0x3: return Format("store R%X,[%02X]    ;...", R, XY);
    case 0x4: return Format("move  R%X,R%X      ;...", T, S);
    case 0x5: return Format("addi  R%X,R%X,R%X   ;...", R, S, T);
    case 0x6: return Format("addf  R%X,R%X,R%X   ;...", R, S, T);
    case 0x7: return Format("or    R%X,R%X,R%X   ;...", R, S, T);
    case 0x8: return Format("and   R%X,R%X,R%X   ;...", R, S, T);
    case 0x9: return Format("xor   R%X,R%X,R%X   ;...", R, S, T);
    case 0xA: return S == 0 ? Format("ror   R%X,%X       ;...", R, T) : std::string();
    case 0xB: return Format("jmpEQ R%X=R0,%02X   ;...", R, XY);
    case 0xC: return R == 0 && b2 == 0 ? std::string("halt             ;...") : std::string();
    case 0xD: return R == 0 ? Format("load  R%X,[R%X]    ;...", S, T) : std::string();
    case 0xE: return R == 0 ? Format("store R%X,[R%X]    ;...", S, T) : std::string();
    case 0xF: return Format("jmpLE R%X<=R0,%02X  ;...", R, XY);
    default: return std::string(); // 0, and first bytes outside 00..FF
    }
}

} // namespace

TDisassembly Disassemble(TCellStore& memory, int address)
{
    const int b1 = memory.GetContents(address);
    const int b2 = memory.GetContents((address + 1) % 256);
    // For byte values this prefix is always 12 characters; wider cell values
    // keep all their digits rather than being cut off.
    std::string line = Format("%02X:  %02X,%02X  ", U(address), U(b1), U(b2));
    const std::string text = Mnemonic(b1, b2);
    line += text.empty() ? "invalid" : text;
    return {line, static_cast<int>(U(b1) * 256u + U(b2))};
}

std::string DisassembleLine(TCellStore& memory, int address)
{
    return Disassemble(memory, address).Line;
}
