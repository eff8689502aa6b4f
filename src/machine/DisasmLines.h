#pragma once
// How the disassembly list keeps in step with memory and PC: its 128 lines
// show the words from the base address on (0 or 1, the lowest bit of PC) in
// steps of two, so PC's instruction always starts a line. A changed cell
// rewrites the line whose word holds it; a PC of the other parity re-bases
// every line; the list scrolls to show three lines above the one in view.
namespace DisasmLines {

constexpr int LineCount = 128;

constexpr int Base(int pc)
{
    return pc & 1;
}
// Whether PC going from oldPc to newPc changes the base (every line anew).
constexpr bool Rebases(int oldPc, int newPc)
{
    return ((oldPc ^ newPc) & 1) != 0;
}
// The address of the word holding the cell `address` while PC is pc.
constexpr int WordAddress(int pc, int address)
{
    return Base(pc) ? (((address - 1) & 0xFF) | 1) : (address & 0xFE);
}
// The line showing the cell `address`.
constexpr int LineOf(int pc, int address)
{
    return WordAddress(pc, address) / 2;
}
// The line of PC's own instruction.
constexpr int LineOfPC(int pc)
{
    return pc / 2;
}
// The first address of a line.
constexpr int LineAddress(int base, int line)
{
    return line * 2 + base;
}
// The top line that shows `line` with three lines above it.
constexpr int TopLineFor(int line)
{
    return line - 3;
}

} // namespace DisasmLines
