/*
 * Checks the text made for a two-byte instruction, first against exact reference lines and then
 * against the machine itself. Disassemble reads the byte at an address and the one after it, and
 * returns the line together with the word. The last test runs each possible word on TMachine, so
 * the disassembler and the machine cannot come to disagree on which words are valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/Disassembler.h"
#include "machine/Machine.h"

namespace {

// An instruction's address, its two bytes and the exact line expected for them, spaces included.
struct TLineCase {
    int address, b1, b2;
    const char* line;
};

// Reference lines and the edge cases around them.
const TLineCase LineCases[] = {
    {0x00, 0x25, 0x8A, "00:  25,8A  load  R5,8A      ;... ($8A=-118)"},
    {0x02, 0x40, 0x25, "02:  40,25  move  R5,R2      ;..."},
    {0x04, 0xD0, 0x52, "04:  D0,52  load  R5,[R2]    ;..."},
    {0x06, 0xC0, 0x00, "06:  C0,00  halt             ;..."},
    {0x08, 0x00, 0x00, "08:  00,00  invalid"},
    {0x0A, 0xA5, 0x12, "0A:  A5,12  invalid"},
    {0x0C, 0xA5, 0x03, "0C:  A5,03  ror   R5,3       ;..."},
    {0x0E, 0xB0, 0x1C, "0E:  B0,1C  jmpEQ R0=R0,1C   ;..."},
    {0x10, 0xF1, 0x20, "10:  F1,20  jmpLE R1<=R0,20  ;..."},
    {0x12, 0x56, 0x7F, "12:  56,7F  addi  R6,R7,RF   ;..."},
    {0x16, 0xE0, 0x31, "16:  E0,31  store R3,[R1]    ;..."},
    {0x1A, 0xC0, 0x01, "1A:  C0,01  invalid"},
    {0x20, 0x1A, 0x3C, "20:  1A,3C  load  RA,[3C]    ;..."},
    {0x22, 0x3B, 0xFE, "22:  3B,FE  store RB,[FE]    ;..."},
    {0x24, 0x41, 0x25, "24:  41,25  move  R5,R2      ;..."},
    {0x26, 0x61, 0x23, "26:  61,23  addf  R1,R2,R3   ;..."},
    {0x28, 0x7A, 0xBC, "28:  7A,BC  or    RA,RB,RC   ;..."},
    {0x2A, 0x84, 0x56, "2A:  84,56  and   R4,R5,R6   ;..."},
    {0x2C, 0x9D, 0xEF, "2C:  9D,EF  xor   RD,RE,RF   ;..."},
    {0x2E, 0xA5, 0x08, "2E:  A5,08  ror   R5,8       ;..."},
    {0x30, 0xA5, 0x0F, "30:  A5,0F  ror   R5,F       ;..."},
    {0x32, 0xB3, 0x44, "32:  B3,44  jmpEQ R3=R0,44   ;..."},
    {0x34, 0x21, 0x80, "34:  21,80  load  R1,80      ;... ($80=-128)"},
    {0x36, 0x21, 0x7F, "36:  21,7F  load  R1,7F      ;... ($7F=127)"},
    {0x38, 0x21, 0x00, "38:  21,00  load  R1,00      ;... ($00=0)"},
    {0x3A, 0xD1, 0x52, "3A:  D1,52  invalid"},
    {0x3C, 0xE1, 0x52, "3C:  E1,52  invalid"},
    {0x3E, 0x0F, 0xFF, "3E:  0F,FF  invalid"},
    {0x40, 0xC1, 0x00, "40:  C1,00  invalid"},
    {0x42, 0xC0, 0x10, "42:  C0,10  invalid"},
    {0x45, 0xE0, 0xF0, "45:  E0,F0  store RF,[R0]    ;..."},
};

TEST(DisassemblerTest, LinesCharacterForCharacter)
{
    for (const TLineCase& c : LineCases) {
        SCOPED_TRACE(c.line);
        TArrayStore memory(256);
        memory.SetContents(c.address, c.b1);
        memory.SetContents((c.address + 1) % 256, c.b2);
        const TDisassembly d = Disassemble(memory, c.address);
        EXPECT_EQ(d.Line, c.line);
        // The first byte is the high one: 25 and 8A give 0x258A.
        EXPECT_EQ(d.Word, c.b1 * 256 + c.b2);
        EXPECT_EQ(DisassembleLine(memory, c.address), c.line);
    }
}

// The address of the second byte wraps at 256, so the last cell pairs with the first and 2F, 41
// reads as one load instruction.
TEST(DisassemblerTest, AddressFFTakesItsSecondByteFromAddress00)
{
    TArrayStore memory(256);
    memory.SetContents(0xFF, 0x2F);
    memory.SetContents(0x00, 0x41);
    const TDisassembly d = Disassemble(memory, 0xFF);
    EXPECT_EQ(d.Line, "FF:  2F,41  load  RF,41      ;... ($41=65)");
    EXPECT_EQ(d.Word, 0x2F41);
}

// Even a write of an unchanged value raises OnCellChanged, so a count of 0 over all addresses
// rules out writes altogether.
TEST(DisassemblerTest, ReadsMemoryOnly)
{
    TArrayStore memory(256);
    int writes = 0;
    memory.OnCellChanged = [&](TCellStore*, int, int, int) { ++writes; };
    for (int a = 0; a < 256; ++a)
        Disassemble(memory, a);
    EXPECT_EQ(writes, 0);
}

// Every one of the 65536 words: "invalid" exactly when the machine refuses
// it, and the comment marker of every valid line in column 29.
TEST(DisassemblerTest, AgreesWithTheMachineOnEveryWord)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    TMachine machine(memory, registers, sysRegs);
    int mismatches = 0;
    // Stops after five mismatches, so that one broken instruction does not flood the output with
    // thousands of failures.
    for (int word = 0; word < 0x10000 && mismatches < 5; ++word) {
        memory.SetContents(0x80, word >> 8);
        memory.SetContents(0x81, word & 0xFF);
        // Taken before the word is run, because a store instruction can overwrite the very cells
        // that hold it. For the same reason both bytes are written anew for each word.
        const std::string line = DisassembleLine(memory, 0x80);
        // Cell 0 of the system registers is the PC. Running an instruction changes it, so it is
        // pointed back at the word every time.
        sysRegs.SetContents(0, 0x80);
        const bool invalid = machine.ExecInstruction() == ExecInvalid;
        // Address, bytes and spacing, as in "08:  00,00  ", fill columns 0 to 11, so the
        // instruction text starts at column 12.
        const bool shownInvalid = line.substr(12) == "invalid";
        bool ok = invalid == shownInvalid && line.size() >= 12;
        if (!shownInvalid)
            ok = ok && line.compare(29, 4, ";...") == 0;
        if (!ok) {
            ++mismatches;
            ADD_FAILURE() << std::hex << "word " << word << ": " << line;
        }
    }
}

} // namespace
