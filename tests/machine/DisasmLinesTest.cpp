#include <gtest/gtest.h>

#include "machine/DisasmLines.h"

namespace {

using namespace DisasmLines;

TEST(DisasmLinesTest, AnEvenPCShowsWordsFromEvenAddresses)
{
    const struct {
        int address, word, line;
    } cases[] = {{0x00, 0x00, 0},  {0x01, 0x00, 0},   {0x02, 0x02, 1},
                 {0x7F, 0x7E, 63}, {0xFE, 0xFE, 127}, {0xFF, 0xFE, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WordAddress(0x10, c.address), c.word);
        EXPECT_EQ(LineOf(0x10, c.address), c.line);
    }
    EXPECT_EQ(LineAddress(Base(0x10), 5), 0x0A);
}

// With an odd PC the words start at odd addresses; cell 00 is the second
// byte of the word at FF, which wraps round.
TEST(DisasmLinesTest, AnOddPCShowsWordsFromOddAddresses)
{
    const struct {
        int address, word, line;
    } cases[] = {{0x01, 0x01, 0},   {0x02, 0x01, 0},   {0x03, 0x03, 1},
                 {0x00, 0xFF, 127}, {0xFF, 0xFF, 127}, {0xFE, 0xFD, 126}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WordAddress(0x11, c.address), c.word);
        EXPECT_EQ(LineOf(0x11, c.address), c.line);
    }
    EXPECT_EQ(LineAddress(Base(0x11), 5), 0x0B);
}

TEST(DisasmLinesTest, PCStartsItsOwnLineAndOnlyAParityChangeRebases)
{
    // Going from the PC to its line and back must return the PC. For 0x11 the base is 1 and the
    // line (17 - 1) / 2 = 8, which leads back to 1 + 2 * 8 = 17.
    for (int pc = 0; pc < 256; ++pc) {
        SCOPED_TRACE(pc);
        EXPECT_EQ(LineAddress(Base(pc), LineOf(pc, pc)), pc);
        EXPECT_EQ(LineOfPC(pc), LineOf(pc, pc));
    }
    EXPECT_FALSE(Rebases(0x10, 0x20));
    EXPECT_TRUE(Rebases(0x10, 0x21));
    EXPECT_TRUE(Rebases(0x21, 0x10));
    // Three lines stay visible above the wanted one.
    EXPECT_EQ(TopLineFor(10), 7);
}

} // namespace
