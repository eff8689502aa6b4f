/*
 * Checks copying a range of memory cells into a clipboard, pasting it at one address and choosing
 * the range that a clear covers. The clipboard data is a count followed by that many cell values,
 * and a paste reports its outcome as a TPaste value. A range given as -1, -1 stands for no
 * selection.
 */
#include <gtest/gtest.h>

#include "machine/MemoryClipboard.h"

namespace {

// Each cell holds its own address, so a pasted value tells which source cell it came from.
TArrayStore Counting()
{
    TArrayStore memory(256);
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, a);
    return memory;
}

TEST(MemoryClipboardTest, CopyKeepsTheCountAndTheCellsOfTheRange)
{
    TArrayStore memory = Counting();
    TMemoryClipboard clip;
    EXPECT_TRUE(clip.Empty());
    clip.Copy(memory, 0x10, 0x13);
    EXPECT_EQ(clip.Data(), (std::vector<int>{4, 0x10, 0x11, 0x12, 0x13}));
    clip.Copy(memory, -1, -1); // no selection: the clipboard stays
    EXPECT_EQ(clip.Data().size(), 5u);
}

TEST(MemoryClipboardTest, PasteNeedsContentAndOneDestinationCell)
{
    TArrayStore memory(256);
    TMemoryClipboard clip;
    EXPECT_EQ(clip.Paste(memory, 5, 5), TMemoryClipboard::TPaste::Empty);
    TArrayStore source = Counting();
    clip.Copy(source, 1, 2);
    // The three pastes share one memory, so the 0 expected in cell 3 after the loop shows that the
    // refused paste at 3 to 4 wrote nothing.
    const struct {
        int lo, hi;
        TMemoryClipboard::TPaste result;
    } cases[] = {
        {-1, -1, TMemoryClipboard::TPaste::NoDestination},
        {3, 4, TMemoryClipboard::TPaste::NoDestination},
        {7, 7, TMemoryClipboard::TPaste::Pasted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        EXPECT_EQ(clip.Paste(memory, c.lo, c.hi), c.result);
    }
    EXPECT_EQ(memory.GetContents(7), 1);
    EXPECT_EQ(memory.GetContents(8), 2);
    EXPECT_EQ(memory.GetContents(3), 0);
}

// From FF on only FF is written; nothing wraps round to 00.
TEST(MemoryClipboardTest, PasteStopsAtTheEndOfMemory)
{
    TArrayStore source = Counting();
    for (int destination : {0xFF, 0xF0}) {
        SCOPED_TRACE(destination);
        TArrayStore memory(256);
        TMemoryClipboard clip;
        clip.Copy(source, 0x40, 0x5F); // 32 cells
        EXPECT_EQ(clip.Paste(memory, destination, destination), TMemoryClipboard::TPaste::Pasted);
        for (int a = 0; a < 256; ++a) {
            // For destination F0, cell F0 expects 40 and cell FF expects 4F: 16 of the 32 copied
            // cells are dropped.
            const int expected = a >= destination ? 0x40 + a - destination : 0;
            EXPECT_EQ(memory.GetContents(a), expected) << a;
        }
    }
}

TEST(MemoryClipboardTest, ClearActsOnTheSelectionOrAllMemory)
{
    EXPECT_EQ(TMemoryClipboard::ClearRange(-1, -1, 256), std::make_pair(0, 255));
    EXPECT_EQ(TMemoryClipboard::ClearRange(4, 9, 256), std::make_pair(4, 9));
    EXPECT_FALSE(TMemoryClipboard::HasRange(-1, 3));
    EXPECT_TRUE(TMemoryClipboard::HasRange(0, 0));
}

} // namespace
