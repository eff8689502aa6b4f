/*
 * Turns a byte string into a quoted JSON string, escaping quotes, backslashes and control
 * characters.
 */
#pragma once
// Just enough JSON writing for the page's build-time data.
#include <cstdio>
#include <string>

inline std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes are negative and would pass the test below 0x20;
        // unsigned, they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}
