#pragma once
// The main window's memory clipboard: Copy keeps a range of cells, Paste
// writes them from one destination cell on, as far as memory goes. Selections
// come as the grid gives them: low and high address, -1 for none.
#include <utility>
#include <vector>

#include "machine/CellStore.h"

class TMemoryClipboard {
public:
    enum class TPaste { Pasted, Empty, NoDestination };

    static bool HasRange(int lo, int hi) { return lo >= 0 && hi >= 0; }
    // The cells Clear sets to 0: the selection, or all memory without one.
    static std::pair<int, int> ClearRange(int lo, int hi, int cellCount);

    // Keeps the cells lo..hi; nothing happens without a range.
    void Copy(TCellStore& memory, int lo, int hi);
    // Pastes at lo when exactly one cell (lo == hi) is selected; cells past
    // the end of memory are left out.
    TPaste Paste(TCellStore& memory, int lo, int hi) const;

    bool Empty() const { return data_.empty(); }
    // The count of cells, then their values.
    const std::vector<int>& Data() const { return data_; }

private:
    std::vector<int> data_;
};
