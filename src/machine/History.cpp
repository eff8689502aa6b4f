#include "machine/History.h"

#include <algorithm>

THistory::THistory(std::size_t maxBytes)
    : capacity_(std::max<std::size_t>(maxBytes / sizeof(Entry), 8))
{
}

void THistory::Clear()
{
    // The memory stays: the next run would grow into it again at once.
    head_ = tail_ = size_ = instructions_ = 0;
    droppedOutput_ = serial_ = 0;
    pendingPc_ = -1;
    opening_ = false;
}

void THistory::PushSlow(const Entry& e)
{
    // Full: the oldest instructions make room (never the current one, the
    // newest), a sixty-fourth of the journal at a time so that the writes in
    // between take the short way.
    if (size_ == capacity_) {
        const std::size_t keep = capacity_ - std::max<std::size_t>(capacity_ / 64, 1);
        while (size_ > keep && instructions_ > 1)
            DropOldest();
    }
    if (tail_ == capacity_)
        tail_ = 0;
    if (tail_ == entries_.size() && entries_.size() < capacity_)
        // Grown in steps rather than all at once: most runs are short.
        entries_.resize(std::min(capacity_, std::max<std::size_t>(entries_.size() * 2, 1 << 16)));
    entries_[tail_] = e;
    if (++tail_ == capacity_)
        tail_ = 0;
    ++size_;
}

void THistory::FlushPendingPc()
{
    const int pc = pendingPc_;
    pendingPc_ = -1;
    Push(StartBit | PcCell, pc);
}

void THistory::DropOldest()
{
    // The oldest instruction's writes, up to the next instruction's first.
    do {
        if ((entries_[head_].where & ~StartBit) == OutputCell)
            ++droppedOutput_;
        if (++head_ == capacity_)
            head_ = 0;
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
    if (pendingPc_ >= 0)
        FlushPendingPc();
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    const auto undo = [&](TStoreId store, int address, int old) {
        TCellStore& s = *stores[static_cast<int>(store)];
        undone.push_back({store, address, old, s.GetContents(address)});
        s.SetContents(address, old);
    };
    opening_ = false;
    while (size_ > 0) {
        tail_ = (tail_ == 0 ? capacity_ : tail_) - 1;
        const Entry e = entries_[tail_];
        --size_;
        if ((e.where & ~StartBit & ~0xFFu) == FetchCell) {
            undo(TStoreId::SysRegs, 1, e.old);
            undo(TStoreId::SysRegs, 0, e.where & 0xFF);
        } else {
            undo(static_cast<TStoreId>((e.where >> 8) & 3u), e.where & 0xFF, e.old);
        }
        if (e.where & StartBit)
            break;
    }
    --instructions_;
    --serial_;
    std::reverse(undone.begin(), undone.end());
    return undone;
}
