#pragma once
// Shared helpers of the assembler suites: assemble a text, collect reports.
#include <ostream>
#include <string>
#include <vector>

#include "assembler/Asmparse.h"

struct TReport {
    int Line;
    int Column;
    std::string Message;
    bool operator==(const TReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TReport& r)
{
    return os << "(" << r.Line << ", " << r.Column << ", \"" << r.Message << "\")";
}

struct TAssembly {
    std::vector<TReport> Reports;
    std::vector<int> Image;         // 256 bytes
    std::vector<int> UsedAddresses; // cells written by this assembly, ascending
};

inline TAssembly AssembleText(const std::string& text)
{
    TStringLineSource source(text);
    TAsmParser parser(source);
    TAssembly result;
    parser.Assemble([&](int line, int column, const std::string& message) {
        result.Reports.push_back({line, column, message});
    });
    for (int a = 0; a < 256; ++a) {
        result.Image.push_back(parser.GetByte(a));
        if (parser.CodeImage[a].Used)
            result.UsedAddresses.push_back(a);
    }
    return result;
}

// The bytes emitted from address 0 upwards, when they form one block.
inline std::vector<int> EmittedFromZero(const TAssembly& a)
{
    std::vector<int> bytes;
    for (std::size_t i = 0; i < a.UsedAddresses.size(); ++i) {
        if (a.UsedAddresses[i] != static_cast<int>(i))
            return {-1}; // not contiguous from 0
        bytes.push_back(a.Image[i]);
    }
    return bytes;
}
