// A byte read every way: the float column is the machine's own decoding.
#include <gtest/gtest.h>

#include "machine/Machine.h"
#include "machine/ValueInspect.h"

// Takes each byte through two routes, ReadByte and a one-instruction addf program, and requires
// them to agree on the value. The sign, mantissa and exponent that ReadByte reports must also
// rebuild that value.
TEST(ValueInspect, TheFloatIsWhatAddfReadsForEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const TByteReading r = ReadByte(b);
        EXPECT_EQ(r.floatValue, DecodeFloat(b));
        const int magnitude = r.floatMantissa << r.floatExponent;
        EXPECT_EQ(r.floatNegative ? -magnitude : magnitude, r.floatValue);

        // addf R3,R1,R2 with R2 = 0 (the float zero) leaves R3 the encoding of R1's value.
        TArrayStore memory{256}, registers{16}, sysRegs{2};
        memory.SetContents(0, 0x63);
        memory.SetContents(1, 0x12);
        registers.SetContents(1, b);
        TMachine machine{memory, registers, sysRegs};
        ASSERT_EQ(machine.ExecInstruction(), ExecOk);
        // The expected byte is EncodeFloat of the value, not b: addf encodes its sum afresh, so
        // where two bytes stand for one value, as 2 << 0 equals 1 << 1, the result may differ from
        // b.
        EXPECT_EQ(registers.GetContents(3), EncodeFloat(r.floatValue));
        EXPECT_EQ(DecodeFloat(registers.GetContents(3)), r.floatValue)
            << "a value addf can hold exactly";
    }
}

// Signed values are two's complement: 0xC6 is 198 - 256 = -58. A row has either a character or a
// control name; the other is 0 or null.
TEST(ValueInspect, ReadsEachByteEveryOtherWay)
{
    struct TCase {
        int value;
        const char* hex;
        int unsignedValue, signedValue;
        const char* binary;
        char32_t character;
        const char* controlName;
    };
    const TCase cases[] = {
        {0x00, "00", 0, 0, "0000 0000", 0, "NUL"},
        {0x0A, "0A", 10, 10, "0000 1010", 0, "LF"},
        {0x41, "41", 65, 65, "0100 0001", U'A', nullptr},
        {0x7F, "7F", 127, 127, "0111 1111", 0, "DEL"},
        {0x80, "80", 128, -128, "1000 0000", 0, "C1"},
        {0xC6, "C6", 198, -58, "1100 0110", U'\u00C6', nullptr},
        {0xFF, "FF", 255, -1, "1111 1111", U'\u00FF', nullptr},
        {0x1FF, "FF", 255, -1, "1111 1111", U'\u00FF', nullptr}, // low 8 bits only
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.value);
        const TByteReading r = ReadByte(c.value);
        EXPECT_EQ(r.hex, c.hex);
        EXPECT_EQ(r.unsignedValue, c.unsignedValue);
        EXPECT_EQ(r.signedValue, c.signedValue);
        EXPECT_EQ(r.binary, c.binary);
        EXPECT_EQ(r.character, c.character);
        // Null becomes an empty string on both sides, because EXPECT_STREQ treats a null pointer
        // and an empty string as different.
        EXPECT_STREQ(r.controlName ? r.controlName : "", c.controlName ? c.controlName : "");
    }
}
