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
    if (size_ == capacity_)
        DropOldest(capacity_ - std::max<std::size_t>(capacity_ / 64, 1));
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

void THistory::DropOldest(std::size_t keep)
{
    // Whole instructions, each from its start entry up to the next one's; the
    // walk stops at a start once no more than keep entries are left, and
    // always at the newest instruction's.
    std::size_t head = head_, size = size_, starts = 0;
    std::uint64_t output = 0;
    const auto outputOf = [](Entry e) {
        return static_cast<std::uint64_t>((e & (EContinuation | 0x0FFF0000u)) == OutputTag);
    };
    // Most of it in bulk, without a look at where each instruction starts:
    // up to keep, and never into the newest instruction.
    std::size_t newest = 1;
    for (std::size_t at = tail_; newest < size; ++newest) {
        at = (at == 0 ? capacity_ : at) - 1;
        if (entries_[at] & EStart)
            break;
    }
    std::size_t bulk = size > keep ? std::min(size - keep, size - newest) : 0;
    size -= bulk;
    while (bulk > 0) {
        const std::size_t n = std::min(bulk, capacity_ - head);
        const Entry* e = entries_.data() + head;
        for (std::size_t i = 0; i < n; ++i) {
            starts += e[i] >> 31;
            output += outputOf(e[i]);
        }
        head = head + n == capacity_ ? 0 : head + n;
        bulk -= n;
    }
    // Then entry by entry to the next instruction's start.
    while (size > 0) {
        const Entry e = entries_[head];
        if (e & EStart) {
            if (size <= keep || instructions_ - starts <= 1)
                break;
            ++starts;
        }
        output += outputOf(e);
        if (++head == capacity_)
            head = 0;
        --size;
    }
    head_ = head;
    size_ = size;
    instructions_ -= starts;
    droppedOutput_ += output;
}

template <class F> void THistory::Newest(bool take, F&& each)
{
    Sync();
    std::size_t at = tail_;
    std::size_t left = size_;
    const auto previous = [&] {
        at = (at == 0 ? capacity_ : at) - 1;
        --left;
        return entries_[at];
    };
    while (left > 0) {
        Entry tag = previous();
        std::uint32_t old = tag & 0xFFFFu;
        if ((tag & EContinuation) && left > 0) {
            const std::uint32_t low = old;
            tag = previous();
            old = ((tag & 0xFFFFu) << 16) | low;
        }
        const unsigned kind = (tag >> 26) & 3u;
        const int address = static_cast<int>((tag >> 16) & 0xFFu);
        const int value = static_cast<int>(old);
        if (kind == 3) { // a fetch
            each(TStoreId::SysRegs, 1, value);
            each(TStoreId::SysRegs, 0, address);
        } else {
            each(static_cast<TStoreId>(kind), address, value);
        }
        if (tag & EStart)
            break;
    }
    if (take) {
        tail_ = at;
        size_ = left;
        --instructions_;
        --serial_;
    }
    ResetCursor();
}

std::vector<TCellWrite> THistory::StepBack(TCellStore& memory, TCellStore& registers,
                                           TCellStore& sysRegs)
{
    std::vector<TCellWrite> undone;
    if (instructions_ == 0)
        return undone;
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    Newest(true, [&](TStoreId store, int address, int old) {
        TCellStore& s = *stores[static_cast<int>(store)];
        undone.push_back({store, address, old, s.GetContents(address)});
        s.SetContents(address, old);
    });
    std::reverse(undone.begin(), undone.end());
    return undone;
}

int THistory::Undo(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    if (instructions_ == 0)
        return -1;
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    int output = 0;
    Newest(true, [&](TStoreId store, int address, int old) {
        if (store == TStoreId::Registers && address == 15)
            ++output;
        stores[static_cast<int>(store)]->SetContents(address, old);
    });
    return output;
}

TExecuted THistory::Newest(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    TExecuted e;
    if (instructions_ == 0)
        return e;
    Newest(false, [&](TStoreId store, int address, int old) {
        e.writes.push_back({store, address, old, 0});
    });
    std::reverse(e.writes.begin(), e.writes.end());
    // A cell written twice holds the second write's old value in between.
    TCellStore* stores[] = {&memory, &registers, &sysRegs};
    for (std::size_t i = 0; i < e.writes.size(); ++i) {
        TCellWrite& w = e.writes[i];
        w.value = stores[static_cast<int>(w.store)]->GetContents(w.address);
        for (std::size_t k = i + 1; k < e.writes.size(); ++k)
            if (e.writes[k].store == w.store && e.writes[k].address == w.address) {
                w.value = e.writes[k].oldValue;
                break;
            }
    }
    bool pcSeen = false, irSeen = false;
    for (const TCellWrite& w : e.writes) {
        if (w.store != TStoreId::SysRegs)
            continue;
        if (w.address == 0 && !pcSeen) {
            e.address = w.oldValue;
            pcSeen = true;
        } else if (w.address == 1 && !irSeen) {
            e.word = w.value;
            irSeen = true;
        }
    }
    if (!irSeen)
        e.word = sysRegs.GetContents(1);
    return e;
}
