#include "machine/History.h"

#include <algorithm>

THistory::THistory(std::size_t maxBytes)
    : capacity_(std::max<std::size_t>(maxBytes / sizeof(Entry), 8))
{
}

void THistory::Clear()
{
    entries_.clear();
    entries_.shrink_to_fit();
    head_ = size_ = instructions_ = 0;
    opening_ = false;
}

void THistory::DropOldest()
{
    // The oldest instruction's writes, up to the next instruction's first.
    do {
        head_ = (head_ + 1) % capacity_;
        --size_;
    } while (size_ > 0 && !(entries_[head_].where & StartBit));
    --instructions_;
}

std::vector<TCellWrite> THistory::StepBack(TCellStore& memory, TCellStore& registers,
                                           TCellStore& sysRegs)
{
    std::vector<TCellWrite> undone;
    if (instructions_ == 0)
        return undone;
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    opening_ = false;
    while (size_ > 0) {
        const Entry e = entries_[(head_ + size_ - 1) % capacity_];
        --size_;
        const auto store = static_cast<TStoreId>((e.where >> 8) & 3u);
        const int address = e.where & 0xFF;
        TCellStore& s = *stores[static_cast<int>(store)];
        undone.push_back({store, address, e.old, s.GetContents(address)});
        s.SetContents(address, e.old);
        if (e.where & StartBit)
            break;
    }
    --instructions_;
    std::reverse(undone.begin(), undone.end());
    return undone;
}
