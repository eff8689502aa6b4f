// Where a run stops besides the program's end: breakpoints, watchpoints and
// Run to Cursor.
#include "session/Session.h"

#include <algorithm>

#include "machine/NumberText.h"

std::string WatchCellName(TStoreId store, int address)
{
    // Only registers go by name; a cell of either other store gets the bracketed hex form, so
    // memory address 128 reads "[80]".
    if (store == TStoreId::Registers)
        return RegisterName(address);
    return "[" + Hex2(address) + "]";
}

std::string StopText(const TRunStop& stop)
{
    switch (stop.kind) {
    case TStopKind::Breakpoint: return "Breakpoint at " + Hex2(stop.address);
    case TStopKind::Cursor: return "Cursor at " + Hex2(stop.address);
    case TStopKind::Watchpoint:
        return "Watchpoint: " + WatchCellName(stop.store, stop.address) + " " +
               Hex2(stop.oldValue) + "->" + Hex2(stop.value);
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// Breakpoints

TOutcome TSession::SetBreakpoint(int address, bool on)
{
    if (address < 0 || address >= MemoryCells)
        return TOutcome::Refused("There is no memory cell " + std::to_string(address) +
                                 " for a breakpoint (valid: 00-FF).");
    bool& b = breakpoints_[static_cast<std::size_t>(address)];
    // Setting a breakpoint to the state it already has succeeds without a notification. It also
    // keeps the count exact, since only a real change reaches the increment or decrement below.
    if (b == on)
        return {};
    b = on;
    breakpointCount_ += on ? 1 : -1;
    if (observer_)
        observer_->BreakpointsChanged();
    return {};
}

void TSession::ClearBreakpoints()
{
    // The count equals the number of set flags, so zero means there is nothing to clear and
    // nothing to tell the observer.
    if (breakpointCount_ == 0)
        return;
    breakpoints_.fill(false);
    breakpointCount_ = 0;
    if (observer_)
        observer_->BreakpointsChanged();
}

// At a chosen speed, before each instruction.
bool TSession::AtBreakpoint(bool first)
{
    // The first instruction of a run is exempt. Without that, a run continued from a breakpoint
    // would stop again on the same address before executing anything.
    if ((breakpointCount_ == 0 && cursor_ < 0) || first)
        return false;
    const int pc = PC();
    // The cursor is compared before the breakpoints, so an address that is both is reported as a
    // Cursor stop. With no cursor set, cursor_ is -1 and matches no PC.
    if (pc == cursor_) {
        StopRun({TStopKind::Cursor, pc});
        return true;
    }
    if (!Breakpoint(pc))
        return false;
    StopRun({TStopKind::Breakpoint, pc});
    return true;
}

// ---------------------------------------------------------------------------
// Run to Cursor

TOutcome TSession::RunToCursor(int address)
{
    if (address < 0 || address >= MemoryCells)
        return TOutcome::Refused("There is no memory cell " + std::to_string(address) +
                                 " to run to (valid: 00-FF).");
    // The address is checked before the run starts, so a refused request leaves the run state and
    // any earlier cursor untouched.
    StartRun();
    cursor_ = address;
    return {};
}

// ---------------------------------------------------------------------------
// Watchpoints

TOutcome TSession::SetWatchpoint(const TWatchpoint& watch)
{
    if (watch.store == TStoreId::SysRegs)
        return TOutcome::Refused("PC and IR change with every instruction; watch a memory cell "
                                 "or a register.");
    const int count = CellCount(watch.store);
    if (watch.address < 0 || watch.address >= count)
        return TOutcome::Refused(
            "There is no " +
            std::string(watch.store == TStoreId::Memory ? "memory cell" : "register") + " " +
            std::to_string(watch.address) + " to watch (valid: 0.." + std::to_string(count - 1) +
            ").");
    // The value matters to Equals alone, so the other kinds are accepted with any number here.
    if (watch.when == TWatchWhen::Equals && (watch.value < 0 || watch.value > 0xFF))
        return TOutcome::Refused("A cell holds 00-FF; " + std::to_string(watch.value) +
                                 " does not fit.");
    // An unused value is set to 0 so that the comparison below sees equal watchpoints as equal. A
    // Write watch given value 5 and then again with value 9 is stored as 0 both times, and the
    // second call changes nothing and notifies nobody.
    TWatchpoint w = watch;
    if (w.when != TWatchWhen::Equals)
        w.value = 0;
    const auto same = [&](const TWatchpoint& o) {
        return o.store == w.store && o.address == w.address;
    };
    auto it = std::find_if(watchpoints_.begin(), watchpoints_.end(), same);
    if (it != watchpoints_.end()) {
        if (*it == w)
            return {};
        *it = w;
    } else {
        watchpoints_.push_back(w);
    }
    IndexWatchpoints();
    if (observer_)
        observer_->WatchpointsChanged();
    return {};
}

bool TSession::RemoveWatchpoint(TStoreId store, int address)
{
    const auto it = std::find_if(watchpoints_.begin(), watchpoints_.end(), [&](const auto& o) {
        return o.store == store && o.address == address;
    });
    if (it == watchpoints_.end())
        return false;
    // Erasing moves the later entries down by one, so the index must be rebuilt before the next
    // lookup. With three watchpoints, removing the first turns the stored positions 2 and 3 into 1
    // and 2.
    watchpoints_.erase(it);
    IndexWatchpoints();
    if (observer_)
        observer_->WatchpointsChanged();
    return true;
}

void TSession::ClearWatchpoints()
{
    if (watchpoints_.empty())
        return;
    watchpoints_.clear();
    IndexWatchpoints();
    if (observer_)
        observer_->WatchpointsChanged();
}

// The pointer refers to an element of watchpoints_, so it must not be kept across a call that
// adds, removes or clears watchpoints.
const TWatchpoint* TSession::Watchpoint(TStoreId store, int address) const
{
    // The range check comes before the array access below, so a bad address gives null like an
    // unwatched cell.
    if (address < 0 || address >= CellCount(store) || store == TStoreId::SysRegs)
        return nullptr;
    const std::uint16_t i = store == TStoreId::Memory
                                ? memoryWatch_[static_cast<std::size_t>(address)]
                                : registerWatch_[static_cast<std::size_t>(address)];
    return i == 0 ? nullptr : &watchpoints_[i - 1u];
}

void TSession::IndexWatchpoints()
{
    memoryWatch_.fill(0);
    registerWatch_.fill(0);
    // Positions are stored from 1 because 0 marks an unwatched cell. With one watchpoint per cell
    // there are at most 256 + 16 = 272, which fits the 16-bit entries.
    for (std::size_t i = 0; i < watchpoints_.size(); ++i) {
        const TWatchpoint& w = watchpoints_[i];
        auto& index = w.store == TStoreId::Memory
                          ? memoryWatch_[static_cast<std::size_t>(w.address)]
                          : registerWatch_[static_cast<std::size_t>(w.address)];
        index = static_cast<std::uint16_t>(i + 1);
    }
}

// A write by the program: the first watched write of an instruction stops
// the run after it.
void TSession::NoteWatched(TStoreId store, int address, int oldValue, int value)
{
    // Once an instruction has hit a watchpoint, its later writes are ignored, so the reported stop
    // keeps the cell and values of the first hit.
    if (watchHit_)
        return;
    const TWatchpoint* w = Watchpoint(store, address);
    if (!w)
        return;
    // Writing 41 over 41 hits a Write watch and an Equals watch for 41, but not a Change watch.
    const bool hit = w->when == TWatchWhen::Write    ? true
                     : w->when == TWatchWhen::Change ? value != oldValue
                                                     : value == w->value;
    if (!hit)
        return;
    watchHit_ = true;
    watchStop_ = {TStopKind::Watchpoint, address, store, oldValue, value};
}
