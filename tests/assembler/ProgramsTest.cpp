/*
 * Assembles two small programs, compares the emitted bytes with fixed lists, then runs the same
 * sources on the machine core. AssembleText yields a TAssembly, and RunImage copies its Image into
 * memory before stepping the machine. Writes to register 15 are gathered as characters, so what a
 * program prints can be compared as a string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsmTestSupport.h"
#include "machine/CellStore.h"
#include "machine/Machine.h"

namespace {

// Lines end in CR LF here and in a bare LF in OutputTest, so both endings go through the
// assembler.
const char* const HelloWorld =
    "         load    R1,Text     ;the start of the string\r\n"
    "         load    R2,1        ;increase step\r\n"
    "         load    R0,0        ;string-terminator\r\n"
    "NextChar:load    RF,[R1]     ;get character and print it on screen\r\n"
    "         addi    R1,R1,R2    ;increase address\r\n"
    "         jmpEQ   RF=R0,Ready ;when string-terminator, then ready\r\n"
    "         jmp     NextChar    ;next character\r\n"
    "Ready:   halt\r\n"
    "\r\n"
    "Text:    db      10\r\n"
    "         db      \"Hello world !!\",10\r\n"
    "         db      \"    from the\",10\r\n"
    "         db      \"  Quorbel\",10\r\n"
    "         db      0           ;string-terminator\r\n";

const char* const OutputTest =
    "         load    RF,0        ;initialize to 0\n"
    "         load    R7,1        ;increase step\n"
    "NextChar:addi    RF,RF,R7    ;increase (is written to RF(=screen))\n"
    "         jmp     NextChar    ;repeat\n";

const std::string HelloText = "\nHello world !!\n    from the\n  Quorbel\n";

std::vector<int> Bytes(const std::string& s)
{
    return std::vector<int>(s.begin(), s.end());
}

TEST(Programs, HelloWorldAssemblesToItsBytes)
{
    // Eight two-byte statements put Text at 0x10, the operand of the first load. Ready is 0x0E, as
    // in BF 0E, and the plain jmp becomes B0 06, which compares R0 with itself.
    std::vector<int> expected = {0x21, 0x10, 0x22, 0x01, 0x20, 0x00, 0xD0, 0xF1,
                                 0x51, 0x12, 0xBF, 0x0E, 0xB0, 0x06, 0xC0, 0x00};
    for (int b : Bytes(HelloText))
        expected.push_back(b);
    expected.push_back(0);
    const TAssembly a = AssembleText(HelloWorld);
    EXPECT_TRUE(a.Reports.empty());
    EXPECT_EQ(EmittedFromZero(a), expected);
    // 16 code bytes, 39 text characters and the terminator.
    EXPECT_EQ(expected.size(), 56u);
}

TEST(Programs, OutputTestAssemblesToItsBytes)
{
    const TAssembly a = AssembleText(OutputTest);
    EXPECT_TRUE(a.Reports.empty());
    EXPECT_EQ(EmittedFromZero(a),
              (std::vector<int>{0x2F, 0x00, 0x27, 0x01, 0x5F, 0xF7, 0xB0, 0x04}));
}

// Runs an assembled image on the machine core and collects every RF write.
struct TRun {
    int Result = ExecOk;
    std::string Output;
};

TRun RunImage(const TAssembly& a, int maxInstructions)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (int i = 0; i < 256; ++i)
        memory.SetContents(i, a.Image[static_cast<std::size_t>(i)]);
    TRun run;
    // The handler holds run by reference, so run must stay alive while the machine steps.
    registers.OnCellChanged = [&](TCellStore*, int adr, int, int value) {
        if (adr == 15)
            run.Output += static_cast<char>(value & 0xFF);
    };
    TMachine machine(memory, registers, sysRegs);
    // The limit stops a program that never halts; Result is then still ExecOk.
    for (int i = 0; i < maxInstructions && run.Result == ExecOk; ++i)
        run.Result = machine.ExecInstruction();
    return run;
}

TEST(Programs, HelloWorldPrintsItsText)
{
    const TRun run = RunImage(AssembleText(HelloWorld), 10000);
    EXPECT_EQ(run.Result, ExecHalted);
    // The terminator is loaded into RF too, which ends the loop.
    EXPECT_EQ(run.Output, HelloText + std::string(1, '\0'));
}

TEST(Programs, OutputTestCountsUp)
{
    // Two loads, then 300 rounds of addi and jmp: 301 writes to RF counting the initial 0, enough
    // to see the count wrap to 0 at index 256.
    const TRun run = RunImage(AssembleText(OutputTest), 1 + 1 + 2 * 300);
    EXPECT_EQ(run.Result, ExecOk);
    ASSERT_GE(run.Output.size(), 258u);
    // Where char is signed, values from 128 up would compare as negative without the cast.
    for (std::size_t i = 0; i < 258; ++i)
        ASSERT_EQ(static_cast<unsigned char>(run.Output[i]), i % 256) << i;
}

} // namespace
