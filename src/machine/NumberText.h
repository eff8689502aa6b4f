#pragma once
// How the machine's rooms write numbers: hex bytes, register names, printf
// into a string.
#include <string>

// A cell value as unsigned, as printf's %X and the bit operations take it.
constexpr unsigned U(int v)
{
    return static_cast<unsigned>(v);
}

// printf into a string of any length.
std::string Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// "0A": at least two hex digits; a wide cell value keeps all of its own.
std::string Hex2(int value);

// "R0" to "RF".
std::string RegisterName(int number);
