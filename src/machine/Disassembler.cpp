#include "machine/Disassembler.h"

#include "machine/Instructions.h"
#include "machine/NumberText.h"

#include <cstdint>

namespace {

// The mnemonic text of a valid word, or an empty string for an invalid one.
std::string Mnemonic(int b1, int b2)
{
    const TDecoded d = Decode(b1, b2);
    if (!IsValid(d))
        return std::string();
    const TInstructionInfo& info = Instructions[static_cast<size_t>(d.opcode)];
    const std::array<int, 3> o = Operands(d);
    std::string text = Format(info.format, U(o[0]), U(o[1]), U(o[2]));
    if (info.signedNote) {
        const unsigned XY = U(d.XY);
        text += Format(" ($%02X=%i)", XY, static_cast<int>(static_cast<int8_t>(XY & 0xFFu)));
    }
    return text;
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
