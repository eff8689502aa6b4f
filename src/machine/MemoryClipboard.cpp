/*
 * Copy stores a cell count followed by the values, and Paste replays that buffer until it or
 * memory ends.
 */
#include "machine/MemoryClipboard.h"

std::pair<int, int> TMemoryClipboard::ClearRange(int lo, int hi, int cellCount)
{
    if (lo < 0 && hi < 0)
        return {0, cellCount - 1};
    return {lo, hi};
}

void TMemoryClipboard::Copy(TCellStore& memory, int lo, int hi)
{
    if (!HasRange(lo, hi))
        return;
    std::vector<int> data;
    // One slot more than the cells, for the count: 4..6 reserves 4.
    data.reserve(static_cast<size_t>(hi - lo + 2));
    data.push_back(hi - lo + 1);
    for (int a = lo; a <= hi; ++a)
        data.push_back(memory.GetContents(a));
    data_ = std::move(data);
}

TMemoryClipboard::TPaste TMemoryClipboard::Paste(TCellStore& memory, int lo, int hi) const
{
    if (data_.empty())
        return TPaste::Empty;
    if (!(lo == hi && lo >= 0))
        return TPaste::NoDestination;
    const int n = data_[0];
    // Values start at index 1, after the count; three pasted at 254 of 256 cells write two.
    for (int j = 1; j <= n && lo + j - 1 < memory.CellCount(); ++j)
        memory.SetContents(lo + j - 1, data_[static_cast<size_t>(j)]);
    return TPaste::Pasted;
}
