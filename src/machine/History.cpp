#include "machine/History.h"

#include <algorithm>

THistory::THistory(std::size_t maxBytes)
    : capacity_(std::max<std::size_t>(maxBytes / sizeof(Entry), 8))
{
}

void THistory::Clear()
{
    // The memory stays: the next run would grow into it again at once.
    Sync();
    head_ = tail_ = size_ = instructions_ = 0;
    ResetCursor();
    droppedOutput_ = serial_ = 0;
}

void THistory::PushSlow(Entry e)
{
    // Full: the oldest instructions make room (never the current one, the
    // newest), a sixty-fourth of the journal at a time so that the writes in
    // between take the short way.
    Sync();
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
    ResetCursor();
}

void THistory::DropOldest()
{
    // The oldest instruction's writes, up to the next instruction's first.
    do {
        const Entry e = entries_[head_];
        if (!(e & EContinuation) && (e & 0x0FFF0000u) == OutputTag)
            ++droppedOutput_;
        if (++head_ == capacity_)
            head_ = 0;
        --size_;
    } while (size_ > 0 && !(entries_[head_] & EStart));
    --instructions_;
}

std::vector<TCellWrite> THistory::StepBack(TCellStore& memory, TCellStore& registers,
                                           TCellStore& sysRegs)
{
    std::vector<TCellWrite> undone;
    if (instructions_ == 0)
        return undone;
    Sync();
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    const auto undo = [&](TStoreId store, int address, int old) {
        TCellStore& s = *stores[static_cast<int>(store)];
        undone.push_back({store, address, old, s.GetContents(address)});
        s.SetContents(address, old);
    };
    const auto previous = [this] {
        tail_ = (tail_ == 0 ? capacity_ : tail_) - 1;
        --size_;
        return entries_[tail_];
    };
    while (size_ > 0) {
        Entry tag = previous();
        std::uint32_t old = tag & 0xFFFFu;
        if ((tag & EContinuation) && size_ > 0) {
            const std::uint32_t low = old;
            tag = previous();
            old = ((tag & 0xFFFFu) << 16) | low;
        }
        const unsigned kind = (tag >> 26) & 3u;
        const int address = static_cast<int>((tag >> 16) & 0xFFu);
        const int value = static_cast<int>(old);
        if (kind == 3) { // a fetch
            undo(TStoreId::SysRegs, 1, value);
            undo(TStoreId::SysRegs, 0, address);
        } else {
            undo(static_cast<TStoreId>(kind), address, value);
        }
        if (tag & EStart)
            break;
    }
    ResetCursor();
    --instructions_;
    --serial_;
    std::reverse(undone.begin(), undone.end());
    return undone;
}
