#pragma once
#include <string>

#include "machine/CellStore.h"

struct TDisassembly {
    std::string Line; // e.g. "00:  25,8A  load  R5,8A      ;... ($8A=-118)"
    int Word = 0;     // first byte * 256 + second byte
};

TDisassembly Disassemble(TCellStore& memory, int address);
std::string DisassembleLine(TCellStore& memory, int address);
