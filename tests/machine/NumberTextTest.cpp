// Numbers as the trace, the narration and the check reports write them.
#include <gtest/gtest.h>

#include "machine/NumberText.h"

TEST(NumberTextTest, HexBytesRegisterNamesAndLongTexts)
{
    EXPECT_EQ(Hex2(0x0A), "0A");
    EXPECT_EQ(Hex2(0xFF), "FF");
    // A wide cell value is shown whole, not cut to a byte.
    EXPECT_EQ(Hex2(0x1FF), "1FF");
    EXPECT_EQ(RegisterName(0), "R0");
    EXPECT_EQ(RegisterName(15), "RF");
    const std::string line(500, 'x');
    EXPECT_EQ(Format("%s|%02X", line.c_str(), 7u), line + "|07");
}
