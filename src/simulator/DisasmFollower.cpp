/*
 * Turns changes of memory and PC into calls on the disassembly list, where each line shows a pair
 * of cells and PC's parity decides where the pairs start. Changes arrive one by one through
 * MemoryChanged and PCChanged, or as notes that Flush settles together. base_ is the parity the
 * lines were built for; when PC's parity differs from it, Flush rebuilds the whole list instead of
 * the noted lines.
 */
#include "simulator/DisasmFollower.h"

#include "controls/HexGrid.h"
#include "machine/DisasmLines.h"
#include "machine/Disassembler.h"
#include "simulator/DisasmList.h"

using namespace DisasmLines;

TDisasmFollower::TDisasmFollower(TDisasmList& list, TCellStore& memory, THexGrid& sysRegs)
    : list_(list), memory_(memory), sysRegs_(sysRegs)
{
}

int TDisasmFollower::PC() const
{
    return sysRegs_.Values()[0];
}

int TDisasmFollower::AddressOfLine(int line) const
{
    return LineAddress(DisasmLines::Base(PC()), line);
}

void TDisasmFollower::MemoryChanged(int address, bool scroll)
{
    const int pc = PC();
    const int pair = WordAddress(pc, address);
    const int line = pair / 2;
    const int top = scroll ? TopLineFor(line) : list_.TopIndex();
    list_.SetItem(line, DisassembleLine(memory_, pair));
    if (pc == pair)
        list_.SetItemIndex(line);
    // Comes last because SetItemIndex may scroll; without scroll this puts the old top line back.
    list_.SetTopIndex(top);
}

void TDisasmFollower::PCChanged(int oldPC, int pc)
{
    if (Rebases(oldPC, pc))
        Rebuild(DisasmLines::Base(pc));
    const int line = LineOfPC(pc);
    // Deselecting first makes the list report the line again even when its index is unchanged, as
    // when PC goes from 4 to 5.
    list_.SetItemIndex(-1);
    list_.SetItemIndex(line);
    list_.SetTopIndex(TopLineFor(line));
}

void TDisasmFollower::NoteMemory(int address)
{
    dirtyMemory_.set(static_cast<size_t>(address & 255));
    dirty_ = true;
}

void TDisasmFollower::NotePC()
{
    dirtyPC_ = dirty_ = true;
}

void TDisasmFollower::Rebuild(int base)
{
    // base_ is set before the call, so the handler already sees the new Base(); the lines are
    // rewritten only afterwards.
    if (base_ != base && BaseChanged) {
        base_ = base;
        BaseChanged();
    }
    base_ = base;
    for (int i = 0; i < LineCount; ++i)
        list_.SetItem(i, DisassembleLine(memory_, LineAddress(base, i)));
}

void TDisasmFollower::Flush()
{
    // What the cell changes would have done one by one, for the slice's
    // final state.
    if (!dirty_)
        return;
    const int pc = PC();
    if (DisasmLines::Base(pc) != base_) {
        Rebuild(DisasmLines::Base(pc));
    } else {
        for (int a = 0; a < 256; ++a)
            if (dirtyMemory_.test(static_cast<size_t>(a))) {
                const int pair = WordAddress(pc, a);
                list_.SetItem(pair / 2, DisassembleLine(memory_, pair));
            }
    }
    if (dirtyPC_) {
        list_.SetItemIndex(-1);
        list_.SetItemIndex(LineOfPC(pc));
        list_.SetTopIndex(TopLineFor(LineOfPC(pc)));
    } else if (dirtyMemory_.test(static_cast<size_t>(pc & 255)) ||
               dirtyMemory_.test(static_cast<size_t>((pc + 1) & 255))) {
        // The instruction at PC was rewritten, so its line is selected again, which also scrolls
        // it into view. The mask makes the cell after 255 cell 0.
        list_.SetItemIndex(LineOfPC(pc));
    }
    dirtyMemory_.reset();
    dirty_ = dirtyPC_ = false;
}
