/*
 * Executes single instructions on a rig of memory and registers and compares the two texts made
 * from the recorded step: the narration and the trace line. A table gives the instruction bytes,
 * the registers to preset and both expected texts, and one loop plays the rows, each on a fresh
 * rig. Two further tests cover an instruction that overwrites its own bytes and the closing line
 * of a trace.
 */
#include <gtest/gtest.h>

#include "MachineRig.h"

namespace {

// The pairs in registers are register number and value, set before the step. The lists do not own
// their elements; the rows stay valid because the table is a namespace-scope constant whose
// backing arrays live as long as it does.
struct TCase {
    const char* name;
    std::initializer_list<int> instruction; // at 04
    std::initializer_list<std::pair<int, int>> registers;
    const char* narration;
    const char* trace;
};

// The signed rows read FF as -1, so R1 = FF counts as less than R0 = 01 and the jump is taken.
const TCase Cases[] = {
    {"load from memory",
     {0x11, 0x20},
     {},
     "R1 := memory[20] = 48",
     "1  04  1120  load R1,[20]  R1 00->48, PC 06"},
    {"load a value into RF",
     {0x2F, 0x41},
     {},
     "RF := 41 ('A' written to the output)",
     "1  04  2F41  load RF,41  RF 00->41, PC 06"},
    {"load a line feed into RF",
     {0x2F, 0x0A},
     {},
     "RF := 0A (character 0A written to the output)",
     "1  04  2F0A  load RF,0A  RF 00->0A, PC 06"},
    {"store",
     {0x32, 0x30},
     {{2, 0x07}},
     "memory[30] := R2 = 07",
     "1  04  3230  store R2,[30]  [30] 00->07, PC 06"},
    {"move",
     {0x40, 0x13},
     {{1, 0x09}},
     "R3 := R1 = 09",
     "1  04  4013  move R3,R1  R3 00->09, PC 06"},
    {"add integers",
     {0x51, 0x23},
     {{2, 0x05}, {3, 0x03}},
     "R1 := R2 + R3 = 05 + 03 = 08",
     "1  04  5123  addi R1,R2,R3  R1 00->08, PC 06"},
    {"add in place",
     {0x51, 0x11},
     {{1, 0x05}},
     "R1 := R1 + R1 = 05 + 05 = 0A",
     "1  04  5111  addi R1,R1,R1  R1 05->0A, PC 06"},
    {"add floats",
     {0x61, 0x23},
     {{2, 0x11}, {3, 0x11}},
     "R1 := R2 + R3 (floating point) = 11 + 11 = 04",
     "1  04  6123  addf R1,R2,R3  R1 00->04, PC 06"},
    {"or",
     {0x71, 0x23},
     {{2, 0x0C}, {3, 0x03}},
     "R1 := R2 or R3 = 0C or 03 = 0F",
     "1  04  7123  or R1,R2,R3  R1 00->0F, PC 06"},
    {"and",
     {0x81, 0x23},
     {{2, 0x0C}, {3, 0x06}},
     "R1 := R2 and R3 = 0C and 06 = 04",
     "1  04  8123  and R1,R2,R3  R1 00->04, PC 06"},
    {"xor",
     {0x91, 0x23},
     {{2, 0x0C}, {3, 0x06}},
     "R1 := R2 xor R3 = 0C xor 06 = 0A",
     "1  04  9123  xor R1,R2,R3  R1 00->0A, PC 06"},
    {"rotate",
     {0xA1, 0x01},
     {{1, 0x01}},
     "R1 := 01 rotated right by 1 = 80",
     "1  04  A101  ror R1,1  R1 01->80, PC 06"},
    {"jump taken",
     {0xB1, 0x0E},
     {{1, 0x05}, {0, 0x05}},
     "jump to 0E (R1 = 05, equal to R0)",
     "1  04  B10E  jmpEQ R1=R0,0E  PC 0E"},
    {"jump not taken",
     {0xB1, 0x0E},
     {{1, 0x05}, {0, 0x03}},
     "no jump to 0E (R1 = 05, R0 = 03)",
     "1  04  B10E  jmpEQ R1=R0,0E  PC 06"},
    {"unconditional jump", {0xB0, 0x10}, {}, "jump to 10", "1  04  B010  jmpEQ R0=R0,10  PC 10"},
    {"halt", {0xC0, 0x00}, {}, "halt", "1  04  C000  halt  PC 06"},
    {"load indirect",
     {0xD0, 0x12},
     {{2, 0x20}},
     "R1 := memory[R2] = memory[20] = 48",
     "1  04  D012  load R1,[R2]  R1 00->48, PC 06"},
    {"store indirect",
     {0xE0, 0x12},
     {{1, 0x66}, {2, 0x30}},
     "memory[R2] = memory[30] := R1 = 66",
     "1  04  E012  store R1,[R2]  [30] 00->66, PC 06"},
    {"jump if less, taken",
     {0xF1, 0x20},
     {{1, 0xFF}, {0, 0x01}},
     "jump to 20 (R1 = FF <= R0 = 01, signed)",
     "1  04  F120  jmpLE R1<=R0,20  PC 20"},
    {"jump if less, not taken",
     {0xF1, 0x20},
     {{1, 0x02}, {0, 0x01}},
     "no jump to 20 (R1 = 02 > R0 = 01, signed)",
     "1  04  F120  jmpLE R1<=R0,20  PC 06"},
    {"invalid", {0x00, 0x00}, {}, "invalid instruction 00,00", "1  04  0000  invalid  PC 06"},
};

TEST(NarrationTest, EachInstructionKindIsToldWithItsValues)
{
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.name);
        TMachineRig rig;
        // Gives the loads from cell 20, direct or through R2, a value to find.
        rig.Poke(0x20, {0x48});
        rig.Poke(0x04, c.instruction);
        for (auto [r, v] : c.registers)
            rig.registers.SetContents(r, v);
        // Register 0 of the system registers is the program counter; the step has to fetch from
        // 04, where the instruction was put.
        rig.sysRegs.SetContents(0, 4);
        rig.Step();
        // Narrate gets the registers as they are after the step but must tell the operands from
        // before it: in the add in place row R1 already holds 0A, while the text says 05 + 05.
        EXPECT_EQ(Narrate(rig.recorder.Last(), rig.registers), c.narration);
        EXPECT_EQ(TraceLine(1, rig.recorder.Last()), c.trace);
    }
}

TEST(NarrationTest, AnInstructionThatOverwritesItselfIsToldAsFetched)
{
    TMachineRig rig;
    rig.registers.SetContents(1, 0x99);
    rig.Poke(0x00, {0x31, 0x01}); // store R1,[01]: its own second byte
    rig.Step();
    // Cell 01 holds 99 by now, so decoding from memory would give 3199. The line has to come from
    // the bytes recorded at the fetch.
    EXPECT_EQ(TraceLine(7, rig.recorder.Last()), "7  00  3101  store R1,[01]  [01] 01->99, PC 02");
}

TEST(NarrationTest, ResultsNameTheEndAndTheSteps)
{
    EXPECT_EQ(TraceResult(ExecHalted, 3), "halted after 3 steps");
    EXPECT_EQ(TraceResult(ExecInvalid, 1), "invalid instruction after 1 step");
    // ExecOk means that the last step ran normally, so only the step count ended the run.
    EXPECT_EQ(TraceResult(ExecOk, 100), "step limit after 100 steps");
}

} // namespace
