#pragma once
// The session: one Quorbel and everything a debugger front end needs around
// it, in plain C++ (no threads, no blocking calls, no toolkit). The desktop
// window and the browser edition are both views of it: they read the stores,
// the terminal and the disassembly lines, draw them, and send edits and
// commands here. Everything a view sends is validated; a refused request
// changes nothing and says why (TOutcome).
//
// A run is driven from outside in slices: StartRun, then RunSlice(budget) from
// the front end's timer or frame callback until it reports a stop; Break is a
// request honoured at once. At a chosen speed a slice runs only the
// instructions due by the clock and tells when the next one is due.
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machine/CellStore.h"
#include "machine/History.h"
#include "machine/LoopDetector.h"
#include "machine/Machine.h"
#include "machine/Narration.h"
#include "session/SourceMap.h"
#include "session/Terminal.h"

// Who wrote a cell. Program: the running program; User: an edit in a view;
// Undo: Step Back putting an old value back; Load: a file, a program from the
// assembler, Clear.
enum class TWriteOrigin : std::uint8_t { Program, User, Undo, Load };

// The answer to a request: ok, or refused with a message for the user.
struct TOutcome {
    bool ok = true;
    std::string error;
    static TOutcome Refused(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

enum class TRunState : std::uint8_t {
    Idle,         // nothing ran yet, or Break, or an outside change after a stop
    Running,      // between StartRun and a stop
    AtBreakpoint, // stopped at a breakpoint, a watchpoint or the cursor; Run continues from it
    Halted,
    Invalid, // an invalid instruction stopped it
};

// Why a run ended (None: it goes on). Watchpoint: after the instruction that
// wrote a watched cell; Cursor: before the instruction Run to Cursor aimed at.
enum class TStopKind : std::uint8_t {
    None,
    Halted,
    Invalid,
    Breakpoint,
    Break,
    EndlessLoop,
    Watchpoint,
    Cursor,
};

struct TRunStop {
    TStopKind kind = TStopKind::None;
    int address = -1; // the breakpoint's or cursor's address, the watched cell's
    // A watchpoint's cell and its write.
    TStoreId store = TStoreId::Memory;
    int oldValue = -1;
    int value = -1;
};

// A watchpoint stops a run after the program writes its cell (a memory cell
// or a register): on every write, only when the value changes, or only when
// the value written equals `value`.
enum class TWatchWhen : std::uint8_t { Write, Change, Equals };

struct TWatchpoint {
    TStoreId store = TStoreId::Memory;
    int address = 0;
    TWatchWhen when = TWatchWhen::Write;
    int value = 0; // for Equals
    bool operator==(const TWatchpoint&) const = default;
};

// A stop as the status bar of a plain front end says it ("Breakpoint at 08",
// "Watchpoint: [80] 00->41", "Watchpoint: R2 00->41", "Cursor at 0C");
// empty for the kinds it does not describe.
std::string StopText(const TRunStop& stop);
// A watchable cell as the window writes it: "[80]", "R2".
std::string WatchCellName(TStoreId store, int address);

// How much one slice may do: at most this many instructions and this long
// (zero: no limit of that kind; with both zero, one instruction).
struct TBudget {
    std::uint64_t instructions = 0;
    std::chrono::nanoseconds time{0};
};

struct TSliceResult {
    TRunStop stop;
    std::uint64_t executed = 0;
    // The run has been in an endless loop for LoopNoticeDelay: the front end
    // offers to break it (BreakLoop); asked once per run.
    bool loopNoticeDue = false;
    // At a chosen speed: how long until the next instruction is due.
    std::chrono::nanoseconds nextDue{0};
};

struct TStepResult {
    int result = ExecOk; // ExecOk, ExecHalted or ExecInvalid
    TRunStop stop;
};

struct TRunBackResult {
    std::uint64_t undone = 0;
    bool finished = true; // false: the budget ran out first; call again
};

// The disassembly list's lines go to a sink the front end provides.
class TDisasmSink {
public:
    virtual ~TDisasmSink() = default;
    virtual void SetLine(int line, const std::string& text) = 0;
    // -1 clears the selection.
    virtual void SelectLine(int line) = 0;
    // The list scrolls as far as it can toward this top line; a negative
    // line leaves it.
    virtual void SetTopLine(int line) = 0;
    virtual int TopLine() const = 0;
};

// What the front end hears. Writes by a full-speed slice are not reported one
// by one: the slice's changes are read with TakeChanges afterwards.
class TSessionObserver {
public:
    virtual ~TSessionObserver() = default;
    // A cell changed outside a slice (also to an unchanged value).
    virtual void CellChanged(TStoreId store, int address, int oldValue, int value,
                             TWriteOrigin origin)
    {
        (void)store, (void)address, (void)oldValue, (void)value, (void)origin;
    }
    // An instruction ran by Step or at a chosen speed: its narration belongs on screen.
    virtual void InstructionWatched(const TExecuted& executed) { (void)executed; }
    // A change from outside the program started a new (empty) history.
    virtual void HistoryReset() {}
    virtual void BreakpointsChanged() {}
    virtual void WatchpointsChanged() {}
    // The source map no longer holds (memory changed from outside).
    virtual void SourceMapEnded() {}
    // The list's base changed (its line marks move).
    virtual void DisasmBaseChanged() {}
};

// The changes a slice (or anything since the last call) made, for drawing.
struct TChanges {
    std::bitset<256> memory;
    std::bitset<16> registers;
    std::bitset<2> sysRegs;
    // The address of the last write to each store, -1 for none.
    int lastMemory = -1;
    int lastRegister = -1;
    int lastSysReg = -1;
    bool Any() const { return memory.any() || registers.any() || sysRegs.any(); }
    // Notes a write to one cell of a store.
    void Mark(TStoreId store, int address)
    {
        const auto a = static_cast<std::size_t>(address);
        if (store == TStoreId::Memory) {
            memory.set(a);
            lastMemory = address;
        } else if (store == TStoreId::Registers) {
            registers.set(a);
            lastRegister = address;
        } else {
            sysRegs.set(a);
            lastSysReg = address;
        }
    }
};

class TSession {
public:
    static constexpr int MemoryCells = 256;
    static constexpr int RegisterCells = 16;
    static constexpr int SysRegCells = 2;
    static constexpr int DisasmLines = 128;
    using TClock = std::function<std::chrono::nanoseconds()>;

    // clock: a monotonic time; the default is std::chrono::steady_clock.
    explicit TSession(TClock clock = {});
    ~TSession();
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    void SetObserver(TSessionObserver* observer) { observer_ = observer; }
    // The list follows memory and PC from now on (null: no list).
    void SetDisasmSink(TDisasmSink* sink);

    // ---- Stores: the machine's state -------------------------------------
    int Get(TStoreId store, int address) const;
    int Memory(int address) const { return Get(TStoreId::Memory, address); }
    int Register(int r) const { return Get(TStoreId::Registers, r); }
    int PC() const { return sys_.Values()[0]; }
    int IR() const { return sys_.Values()[1]; }
    const std::vector<int>& Values(TStoreId store) const;
    static constexpr int CellCount(TStoreId store)
    {
        return store == TStoreId::Memory      ? MemoryCells
               : store == TStoreId::Registers ? RegisterCells
                                              : SysRegCells;
    }
    // The largest value a cell of the store holds (FF; FFFF for IR).
    static int MaxValue(TStoreId store, int address);
    // The stores as the machine's cell-store interface (for the disassembler,
    // the file formats and the clipboard; writes through them count as Load).
    TCellStore& MemoryStore() { return memoryFace_; }
    TCellStore& RegisterStore() { return registersFace_; }
    TCellStore& SysRegStore() { return sysFace_; }

    // One cell; an address or value out of range is refused. Not by Program.
    TOutcome Write(TStoreId store, int address, int value,
                   TWriteOrigin origin = TWriteOrigin::User);
    // A whole program: memory image, PC 0, the source map (lines[address]
    // produced the byte, -1 none) and breakpoints; the history starts anew.
    struct TProgram {
        std::vector<int> image;       // 256 bytes
        std::vector<int> sourceLines; // empty, or 256 line numbers
        std::vector<int> breakpoints;
    };
    TOutcome LoadProgram(const TProgram& program);

    // ---- Running ------------------------------------------------------------
    TRunState State() const { return state_; }
    bool Running() const { return state_ == TRunState::Running; }
    const TRunStop& LastStop() const { return lastStop_; }
    void StartRun();
    // A run that also stops before the instruction at address (a breakpoint on
    // the way stops it first); the address is forgotten at any stop.
    TOutcome RunToCursor(int address);
    int CursorTarget() const { return cursor_; }
    TSliceResult RunSlice(TBudget budget);
    // Stops a run between two instructions (at once: nothing runs meanwhile).
    void RequestBreak();
    // The answer to a loop notice: the run ends as an endless loop.
    void BreakLoop();
    TStepResult Step();
    // Undoes the newest instruction; false with no history.
    bool StepBack();
    // Undoes until the instruction at a breakpoint is undone or the history is
    // used up, at most maxInstructions per call (0: no limit).
    TRunBackResult RunBack(std::uint64_t maxInstructions = 0);
    bool CanStepBack() const { return !history_.Empty(); }
    const THistory& History() const { return history_; }
    // For the benchmark: the history can be switched off.
    void SetRecording(bool on);
    // Empties the history (the next instruction starts a new one).
    void ResetHistory();
    // Instructions the current run has executed: from its start, with the steps
    // after it and less the ones stepped back (a new program starts at 0).
    std::uint64_t RunCount() const { return runCount_; }
    // The last instruction run by Step or at a chosen speed.
    const TExecuted& LastExecuted() const { return recorder_.Last(); }
    // The last instruction that ran, however it was run; null when that is
    // not known (nothing ran since a load, an edit or a step back, or the
    // history is off).
    const TExecuted* LastRan() const { return lastRanKnown_ ? &lastRan_ : nullptr; }

    // ---- Speed -----------------------------------------------------------------
    // Instructions per second, 0 for full speed; refused unless one of Speeds().
    TOutcome SetSpeed(int perSecond);
    int Speed() const { return speed_; }
    static const std::vector<int>& Speeds();

    // ---- Breakpoints -------------------------------------------------------------
    bool Breakpoint(int address) const
    {
        return address >= 0 && address < MemoryCells &&
               breakpoints_[static_cast<std::size_t>(address)];
    }
    TOutcome SetBreakpoint(int address, bool on);
    TOutcome ToggleBreakpoint(int address) { return SetBreakpoint(address, !Breakpoint(address)); }
    void ClearBreakpoints();
    int BreakpointCount() const { return breakpointCount_; }

    // ---- Watchpoints ---------------------------------------------------------------
    // One per cell: a second on the same cell replaces the first. Memory cells
    // and registers only (PC and IR change with every instruction).
    TOutcome SetWatchpoint(const TWatchpoint& watch);
    // False when the cell had none.
    bool RemoveWatchpoint(TStoreId store, int address);
    const TWatchpoint* Watchpoint(TStoreId store, int address) const;
    const std::vector<TWatchpoint>& Watchpoints() const { return watchpoints_; }
    void ClearWatchpoints();

    // ---- Endless loops -------------------------------------------------------------
    const std::optional<TLoopReport>& FoundLoop() const { return foundLoop_; }
    // How long a run is in an endless loop before the notice (from its start).
    std::chrono::nanoseconds LoopNoticeDelay = std::chrono::seconds(1);

    // ---- Output terminal ------------------------------------------------------------
    const TTerminal& Terminal() const { return terminal_; }
    // For the view that measures it (ResizeTerminal); writes belong to the machine.
    TTerminal& Terminal() { return terminal_; }
    // The view's size in characters.
    void ResizeTerminal(int columns, int rows) { terminal_.Resize(columns, rows); }
    void ClearTerminal();

    // ---- Disassembly list --------------------------------------------------------
    // Every line anew from base (0 or 1).
    void RebuildDisasm(int base);
    int DisasmBase() const { return disasmBase_; }
    // The address a list line shows, -1 for a line the list does not have.
    int AddressOfLine(int line) const;

    // ---- Source map ---------------------------------------------------------------
    bool SourceMapped() const { return sourceMap_.Mapped(); }
    // The source line whose code is at address, -1 for none (or no map).
    int SourceLineAt(int address) const { return sourceMap_.LineAt(address); }
    // The first address a line produced, -1 for none.
    int AddressOfSourceLine(int line) const { return sourceMap_.AddressOf(line); }
    // The source was edited: the map is void.
    void EndSourceMap();

    // ---- Changes for drawing -------------------------------------------------------
    // What changed since the last call; the changes are cleared.
    TChanges TakeChanges();

private:
    class TFace;
    void StoreWritten(TStoreId store, int address, int oldValue, int value);
    template <TStoreId Id> void SliceWritten(int address, int oldValue, int value);
    void FlushSliceOutput();
    void ApplyOutside(TStoreId store, int address, int oldValue, int value, TWriteOrigin origin);
    void OutsideChange();
    // After a history reset, the terminal is photographed when the next
    // instruction starts.
    void RebaseTerminalIfDue();
    int ExecuteWatched(bool& first);
    void RecordWatched(int pc, int ir);
    int FastSlice(TBudget budget, std::uint64_t& executed, bool& first);
    template <TStoreId Id> struct TSliceStore;
    bool AtBreakpoint(bool first);
    void NoteWatched(TStoreId store, int address, int oldValue, int value);
    void IndexWatchpoints();
    void StopRun(TRunStop stop);
    void StartLoopWatch();
    std::chrono::nanoseconds Now() const { return clock_(); }
    void NoteOutput(int value)
    {
        if (!recording_)
            return;
        NoteSnapshotDue();
        written_.push_back(static_cast<char>(value & 0xFF));
        ++writtenTotal_;
    }
    // The snapshot due at a multiple of CheckpointEvery shows the terminal
    // before that character.
    void NoteSnapshotDue()
    {
        if (writtenTotal_ % CheckpointEvery == 0 && !checkpoints_.empty() &&
            writtenTotal_ > checkpoints_.back().characters)
            TakeCheckpoint();
    }
    void TakeCheckpoint();
    void AfterUndo(std::uint64_t characters);
    void Uncount(std::uint64_t undone);
    void NoteLastRan(int result);
    void RestoreTerminal(std::uint64_t characters);
    void FollowMemory(int address, bool scroll);
    void FollowPC(int oldPc, int pc);
    void FlushDisasm();
    TArrayStore& StoreOf(TStoreId store);

    TClock clock_;
    TSessionObserver* observer_ = nullptr;
    TDisasmSink* disasm_ = nullptr;
    TArrayStore memory_{MemoryCells};
    TArrayStore registers_{RegisterCells};
    TArrayStore sys_{SysRegCells};
    std::unique_ptr<TFace> faces_;
    TCellStore& memoryFace_;
    TCellStore& registersFace_;
    TCellStore& sysFace_;
    TMachine machine_{memory_, registers_, sys_};

    // What the writes of the store hooks mean now.
    enum class TMode : std::uint8_t { Quiet, Watched, Undo, Rewind };
    TMode mode_ = TMode::Quiet;
    TRunState state_ = TRunState::Idle;
    TRunStop lastStop_;
    bool firstOfRun_ = true;

    THistory history_;
    // The writes of the instruction being executed, for the history.
    std::vector<TCellWrite> writes_;
    TInstructionRecorder recorder_;
    TExecuted lastRan_;
    bool lastRanKnown_ = false;
    bool recording_ = true;

    int speed_ = 0;
    std::chrono::nanoseconds paceStart_{0};
    std::int64_t paced_ = 0;

    std::array<bool, MemoryCells> breakpoints_{};
    int breakpointCount_ = 0;
    int cursor_ = -1; // Run to Cursor's address, -1 none

    std::vector<TWatchpoint> watchpoints_;
    // Per cell: 1 + its index in watchpoints_, 0 none.
    std::array<std::uint16_t, MemoryCells> memoryWatch_{};
    std::array<std::uint16_t, RegisterCells> registerWatch_{};
    bool watchHit_ = false; // the instruction running wrote a watched cell
    TRunStop watchStop_;

    std::uint64_t runCount_ = 0;

    std::unique_ptr<TLoopDetector> loopWatch_;
    std::optional<TLoopReport> foundLoop_;
    bool loopOffered_ = false;
    std::chrono::nanoseconds runStart_{0};

    TTerminal terminal_;
    // The terminal's past: its state when the history started and every
    // character the recorded instructions wrote since, with a snapshot every
    // so many characters so a step back replays only a few.
    struct TCheckpoint {
        std::uint64_t characters;
        TTerminal::TState state;
    };
    std::vector<TCheckpoint> checkpoints_;
    // The terminal is photographed every so many characters of a run.
    static constexpr std::uint64_t CheckpointEvery = 1024;
    // The characters from checkpoints_.front() on, after writtenSkip_ older
    // ones that are cut off in bulk.
    std::string written_;
    std::size_t writtenSkip_ = 0;
    std::uint64_t writtenTotal_ = 0;
    // What a full-speed slice wrote to RF and the terminal does not show yet.
    std::array<char, 256> sliceOutput_{};
    std::size_t sliceOutputCount_ = 0;
    bool terminalBaseDue_ = true;
    // The list's top line before each watched instruction, by serial number.
    std::vector<std::pair<std::uint64_t, int>> views_;

    int disasmBase_ = 0;
    std::bitset<256> dirtyMemory_;
    bool dirtyPc_ = false;
    TChanges changes_;

    TSourceMap sourceMap_;
};
