/*
 * Checks the one-byte float format in both directions. The top bit is the sign, the next three are
 * the exponent and the low four the mantissa, so 0x23 is 3 * 4 = 12.
 */
#include <gtest/gtest.h>

#include <climits>

#include "machine/Machine.h"

namespace {

TEST(FloatTest, DecodeFloat)
{
    struct {
        int byte, value;
    } cases[] = {
        {0x00, 0},    {0x80, 0},     {0xF0, 0},  {0x01, 1},   {0x0F, 15},
        {0x23, 12},   {0x11, 2},     {0x18, 16}, {0x1F, 30},  {0x9F, -30},
        {0x7F, 1920}, {0xFF, -1920}, {0x81, -1}, {0x123, 12}, {-1, -1920},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(DecodeFloat(c.byte), c.value);
    }
}

TEST(FloatTest, EncodeFloatTruncatesAndWrapsTheExponent)
{
    // Values above 15 are halved until they fit four bits: 17 becomes 8 with exponent 1, or 0x18.
    // For 2048 the exponent reaches 8 and wraps to 0, which gives 0x08.
    struct {
        int value, byte;
    } cases[] = {
        {0, 0x00},    {1, 0x01},     {15, 0x0F},    {14, 0x0E},      {16, 0x18},      {17, 0x18},
        {-17, 0x98},  {31, 0x1F},    {-1, 0x81},    {1920, 0x7F},    {2047, 0x7F},    {2048, 0x08},
        {3840, 0x0F}, {-3840, 0x8F}, {-2048, 0x88}, {INT_MIN, 0xC8}, {INT_MAX, 0x3F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EncodeFloat(c.value), c.byte);
    }
}

TEST(FloatTest, EncodingADecodedByteKeepsItsValue)
{
    // Values are compared, not bytes, since several bytes share a value: 0x80 decodes to 0, which
    // encodes as 0x00.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const int encoded = EncodeFloat(DecodeFloat(b));
        EXPECT_EQ(DecodeFloat(encoded), DecodeFloat(b));
        EXPECT_GE(encoded, 0);
        EXPECT_LE(encoded, 255);
    }
}

} // namespace
