#pragma once
// Step-back history: a journal of the cell writes of every executed
// instruction, so the newest instructions can be undone exactly. Its memory
// is bounded; when it is full the oldest instructions fall off first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/CellStore.h"
#include "machine/Inline.h"
#include "machine/Narration.h"

class THistory {
public:
    static constexpr std::size_t DefaultBytes = std::size_t{64} << 20;

    explicit THistory(std::size_t maxBytes = DefaultBytes);

    // One executed instruction: PC and IR as they were before it, and the
    // other cells it wrote with their old values, in the order written.
    // Writes to PC and IR are left out: undoing the instruction restores both.
    void Record(int pc, int ir, const TCellWrite* writes, std::size_t count)
    {
        RecordFetch(pc, ir);
        for (std::size_t i = 0; i < count; ++i)
            RecordWrite(writes[i].store, writes[i].address, writes[i].oldValue);
    }
    // The same in parts, as the instruction runs: its fetch first, then each
    // write as it is made.
    QUORBEL_INLINE void RecordFetch(int pc, int ir)
    {
        ++instructions_;
        ++serial_;
        const auto p = static_cast<unsigned>(pc);
        if (p <= 0xFFu && static_cast<unsigned>(ir) <= 0xFFFFu) [[likely]] {
            // The common case: the fetch in one entry.
            Put(Tag(StartBit | FetchCell | p) | static_cast<unsigned>(ir));
        } else {
            Push(StartBit | PcCell, pc);
            Push(IrCell, ir);
        }
    }
    QUORBEL_INLINE void RecordWrite(TStoreId store, int address, int oldValue)
    {
        Push((static_cast<unsigned>(store) << 8) | (static_cast<unsigned>(address) & 0xFFu),
             oldValue);
    }

    std::size_t Instructions() const { return instructions_; }
    // Numbers the newest instruction: counts up with each one recorded and
    // down with each one undone (dropped ones keep their numbers).
    std::uint64_t Serial() const { return serial_; }
    // Writes to RF among the instructions that fell off (the output they made
    // can no longer be taken back).
    std::uint64_t DroppedOutput() const { return droppedOutput_; }
    bool Empty() const { return instructions_ == 0; }
    void Clear();
    // Bytes held by the journal now, and at most.
    std::size_t Bytes() const { return entries_.capacity() * sizeof(Entry); }
    std::size_t MaxBytes() const { return capacity_ * sizeof(Entry); }

    // Undoes the newest instruction through the stores, newest write first,
    // and returns its writes in the order they were made (value = the value
    // undone). Empty when there is no history.
    std::vector<TCellWrite> StepBack(TCellStore& memory, TCellStore& registers,
                                     TCellStore& sysRegs);
    // The same without the list of writes, for undoing many in a row: how
    // many of them wrote RF (-1 with no history).
    int Undo(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);
    // The newest instruction as it ran (its address, word and writes, the
    // values written read from the stores), without undoing it; result ExecOk.
    TExecuted Newest(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs);

private:
    static constexpr unsigned StartBit = 0x8000u;
    static constexpr unsigned PcCell = static_cast<unsigned>(TStoreId::SysRegs) << 8;
    static constexpr unsigned IrCell = PcCell | 1u;
    // A fetch: old PC in the address bits, old IR as the value.
    static constexpr unsigned FetchCell = 3u << 8;
    static constexpr unsigned OutputCell = (static_cast<unsigned>(TStoreId::Registers) << 8) | 15u;
    static constexpr std::uint32_t OutputTag =
        (static_cast<std::uint32_t>(TStoreId::Registers) << 26) | (15u << 16);
    // An entry is 32 bits: start, continuation and wide flags, the store
    // (3 for a fetch), the address (the old PC of a fetch) and 16 bits of the
    // old value (the old IR of a fetch). A value beyond 16 bits takes a
    // second entry: the tag holds its high half, the continuation the low.
    using Entry = std::uint32_t;
    static constexpr Entry EStart = 1u << 31;
    static constexpr Entry EContinuation = 1u << 30;
    static constexpr Entry EWide = 1u << 29;
    static Entry Tag(unsigned where)
    {
        return ((where & StartBit) ? EStart : 0u) | (((where >> 8) & 3u) << 26) |
               ((where & 0xFFu) << 16);
    }
    QUORBEL_INLINE void Push(unsigned where, int old)
    {
        const auto v = static_cast<std::uint32_t>(old);
        if (v <= 0xFFFFu) [[likely]] {
            Put(Tag(where) | v);
        } else {
            Put(Tag(where) | EWide | (v >> 16));
            Put(EContinuation | (v & 0xFFFFu));
        }
    }
    QUORBEL_INLINE void Put(Entry e)
    {
        // The common case is one comparison and one store; growing, wrapping
        // and dropping are out of line.
        if (put_ != putEnd_) [[likely]]
            *put_++ = e;
        else
            PushSlow(e);
    }
    void PushSlow(Entry e);
    // Counts the entries put since the last call into tail_ and size_.
    // Afterwards every Put takes the slow way until ResetCursor, so tail_
    // may move meanwhile (also when an exception cuts that short).
    void Sync()
    {
        const auto put = static_cast<std::size_t>(put_ - putFrom_);
        tail_ += put;
        size_ += put;
        putFrom_ = putEnd_ = put_;
    }
    // Aims the cursor at the free stretch after tail_ (tail_ and size_ synced).
    void ResetCursor()
    {
        putFrom_ = put_ = entries_.data() + tail_;
        putEnd_ = entries_.data() + std::min(entries_.size(), tail_ + (capacity_ - size_));
    }
    // Drops the oldest instructions until at most keep entries are left.
    void DropOldest(std::size_t keep);
    // Walks the newest instruction's entries, newest first: each write as
    // (store, address, old value); a fetch as PC then IR. Takes them off the
    // journal when take is set.
    template <class F> void Newest(bool take, F&& each);

    std::vector<Entry> entries_; // a ring of up to capacity_ entries, head_ to tail_
    std::size_t capacity_;
    std::size_t head_ = 0;
    std::size_t tail_ = 0;
    std::size_t size_ = 0;
    // Put writes at put_ until putEnd_; tail_ and size_ lag behind it until Sync.
    Entry* putFrom_ = nullptr;
    Entry* put_ = nullptr;
    Entry* putEnd_ = nullptr;
    std::size_t instructions_ = 0;
    std::uint64_t droppedOutput_ = 0;
    std::uint64_t serial_ = 0;
};
