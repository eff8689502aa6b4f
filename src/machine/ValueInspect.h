#pragma once
// One byte read every way a student may mean it: hexadecimal, unsigned,
// signed, binary, the 8-bit float as addf reads it, and the character the
// output window shows for it. Every front end formats these fields itself.
#include <string>

struct TByteReading {
    int byte = 0;                      // 00..FF
    int unsignedValue = 0;             // 0..255
    int signedValue = 0;               // -128..127 (two's complement, as jmpLE compares)
    std::string hex;                   // "C6"
    std::string binary;                // "1100 0110"
    int floatValue = 0;                // DecodeFloat(byte)
    bool floatNegative = false;        // bit 7
    int floatExponent = 0;             // bits 6..4
    int floatMantissa = 0;             // bits 3..0
    char32_t character = 0;            // the code point the output window shows; 0: none
    const char* controlName = nullptr; // "LF", "DEL", ... for control characters
};

// Only the low 8 bits of value are read.
TByteReading ReadByte(int value);
