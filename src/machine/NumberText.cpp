/*
 * Formats numbers and printf-style text into strings, with Hex2 and RegisterName both built on
 * Format.
 */
#include "machine/NumberText.h"

#include <cstdarg>
#include <cstdio>

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass for text of 160 characters or more needs
    // its own copy.
    va_list again;
    va_copy(again, args);
    char buffer[160];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (n >= 0 && static_cast<size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<size_t>(n));
    } else if (n > 0) {
        text.resize(static_cast<size_t>(n));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string Hex2(int value)
{
    return Format("%02X", U(value));
}

std::string RegisterName(int number)
{
    return Format("R%X", U(number) & 15u);
}
