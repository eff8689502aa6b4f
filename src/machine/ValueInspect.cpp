#include "machine/ValueInspect.h"

#include "machine/Machine.h"
#include "machine/NumberText.h"

namespace {

const char* const ControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                      "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                      "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                      "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

} // namespace

TByteReading ReadByte(int value)
{
    TByteReading r;
    const unsigned b = static_cast<unsigned>(value) & 0xFFu;
    r.byte = static_cast<int>(b);
    r.unsignedValue = r.byte;
    r.signedValue = b >= 0x80u ? r.byte - 256 : r.byte;
    r.hex = Hex2(r.byte);
    for (int bit = 7; bit >= 0; --bit) {
        r.binary += (b >> bit) & 1u ? '1' : '0';
        if (bit == 4)
            r.binary += ' ';
    }
    // The machine's own decoding; the fields below only explain it.
    r.floatValue = DecodeFloat(r.byte);
    r.floatNegative = (b & 0x80u) != 0;
    r.floatExponent = static_cast<int>((b >> 4) & 0x7u);
    r.floatMantissa = static_cast<int>(b & 0xFu);
    // The output window shows a byte as the Latin-1 character of that code.
    if (b < 32) {
        r.controlName = ControlNames[b];
    } else if (b == 127) {
        r.controlName = "DEL";
    } else if (b >= 0x80u && b < 0xA0u) {
        r.controlName = "C1";
    } else {
        r.character = static_cast<char32_t>(b);
    }
    return r;
}
