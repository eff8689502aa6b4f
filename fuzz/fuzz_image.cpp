// Arbitrary bytes as a memory image: either the image loads, every cell
// holding its record, or EFileError leaves memory as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "machine/CellStore.h"
#include "machine/ProgramFiles.h"

// Loads the input over a store filled with a known pattern, then aborts unless a loaded image
// matches its records and writes back to the same bytes, or a refused one left the pattern whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TArrayStore memory(256);
    // 37 is odd, so all 256 cells start out different (cell 7 holds 259 & 0xFF = 3).
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, (a * 37) & 0xFF);
    bool loaded = false;
    try {
        LoadMemoryImage(memory, data, size);
        loaded = true;
    } catch (const EFileError&) {
    }
    if (loaded) {
        if (size < MemoryImageSize)
            std::abort();
        for (int a = 0; a < 256; ++a) {
            const int v = memory.GetContents(a);
            // Four bytes, lowest first: 05 00 00 00 is 5, FF FF FF FF is -1, which no accepted
            // cell equals.
            const int record = data[a * 4] | data[a * 4 + 1] << 8 | data[a * 4 + 2] << 16 |
                               static_cast<int>(static_cast<unsigned>(data[a * 4 + 3]) << 24);
            if (v < 0 || v > 255 || v != record)
                std::abort();
        }
        // Bytes past MemoryImageSize are left out of the comparison.
        if (MemoryImageBytes(memory) !=
            std::string(reinterpret_cast<const char*>(data), MemoryImageSize))
            std::abort();
    } else {
        for (int a = 0; a < 256; ++a)
            if (memory.GetContents(a) != ((a * 37) & 0xFF))
                std::abort();
    }
    return 0;
}
