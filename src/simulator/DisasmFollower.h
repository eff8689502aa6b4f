#pragma once
// Keeps the disassembly list in step with memory and PC (the rules are
// machine/DisasmLines): a changed cell rewrites its line, a changed PC
// selects its line and re-bases the list on a change of parity. During a
// full-speed slice the changes are only noted, and the list follows them
// once when the slice ends.
#include <bitset>
#include <functional>

class TCellStore;
class THexGrid;
class TDisasmList;

class TDisasmFollower {
public:
    TDisasmFollower(TDisasmList& list, TCellStore& memory, THexGrid& sysRegs);

    // A memory cell changed; scroll: the list scrolls to its line (a change
    // by the user, not by a running program).
    void MemoryChanged(int address, bool scroll);
    void PCChanged(int oldPC, int pc);
    // Notes of a full-speed slice, followed by Flush.
    void NoteMemory(int address);
    void NotePC();
    void Flush();

    // Every line anew from base (0 or 1).
    void Rebuild(int base);
    // The parity of the addresses the list shows.
    int Base() const { return base_; }
    // The address of a line as PC's parity places it.
    int AddressOfLine(int line) const;

    // The base changed (marks on the lines move with it).
    std::function<void()> BaseChanged;

private:
    int PC() const;

    TDisasmList& list_;
    TCellStore& memory_;
    THexGrid& sysRegs_;
    int base_ = 0;
    std::bitset<256> dirtyMemory_;
    bool dirty_ = false;
    bool dirtyPC_ = false;
};
