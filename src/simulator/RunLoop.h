#pragma once
// The run loop of the main window: Run, Step, Step Back and Run Back over the
// machine, at full speed or at a chosen pace, with breakpoints and a history.
//
// At full speed instructions run in slices of about a millisecond between
// two passes of event processing, so Break and every other command still act
// between two instructions. While a slice runs, the window's cell handlers
// only mark what changed (Deferring()); SliceEnded brings the display models
// back in step, and the paint area is painted once per frame.
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/ShowText.h"
#include "machine/CellStore.h"
#include "machine/History.h"
#include "machine/LoopDetector.h"
#include "machine/Narration.h"

class QWidget;
class TMachine;

// Run's results beyond the machine's: stopped before a breakpoint; broken off
// at the offer made when the run entered an endless loop.
constexpr int RunAtBreakpoint = 1;
constexpr int RunEndlessLoop = 2;

class TRunLoop : public QObject {
    Q_OBJECT

public:
    TRunLoop(TMachine& machine, TShowText& output, QWidget& paintArea, QObject* parent = nullptr);
    ~TRunLoop() override;

    // ---- Wiring ------------------------------------------------------------
    // The run goes on while this answers true (the Break button is enabled).
    std::function<bool()> KeepRunning;
    // The display models follow the machine again (end of a deferred slice).
    std::function<void()> SliceEnded;
    // An instruction ran at a watched pace, or by Step: its narration and the
    // source line of the new PC belong on screen.
    std::function<void(const TExecuted&)> Watched;
    // What the window shows beyond the machine's state (the list's top line),
    // taken before each watched instruction and given back when it is undone.
    std::function<int()> ViewState;
    std::function<void(int)> RestoreViewState;
    // A change from outside the program started a new (empty) history.
    std::function<void()> HistoryReset;
    // Breakpoints were added or removed.
    std::function<void()> BreakpointsChanged;
    // The run has been in an endless loop for a while (LoopNoticeDelayMs from
    // its start); asked once per run: true breaks it off.
    std::function<bool(const TLoopReport&)> EndlessLoop;

    // Every cell-changed event of the three stores, before anything else.
    void CellWritten(TStoreId store, int address, int oldValue, int value)
    {
        if (syncing_)
            return; // a slice's writes reaching the grids: recorded already
        if (executing_) {
            if (recording_)
                history_.Record(store, address, oldValue);
            if (watching_)
                recorder_.Write(store, address, oldValue, value);
            if (store == TStoreId::Registers && address == 15)
                OutputWritten(value);
        } else if (!undoing_) {
            OutsideChange();
        }
    }
    // A full-speed slice is executing: cell handlers only mark.
    bool Deferring() const { return deferring_; }
    // A step back is putting old values back: the terminal must not echo them.
    bool Undoing() const { return undoing_; }
    // Whether a write to RF echoes on the terminal now (not for the old
    // values of a step back, nor for a slice's writes reaching the grids,
    // which echoed as they were made).
    bool EchoesOutput() const { return !undoing_ && !syncing_; }

    // ---- Commands ----------------------------------------------------------
    // Runs until a halt, an invalid instruction, a breakpoint (never before the
    // first instruction) or until KeepRunning says no. Returns ExecHalted,
    // ExecInvalid, RunAtBreakpoint or ExecOk (broken off).
    int Run();
    int Step();
    // Undoes the newest instruction; false with no history.
    bool StepBack();
    // Undoes instructions until the one at a breakpoint is undone or the
    // history is used up; returns how many were undone.
    int RunBack();
    bool CanStepBack() const { return !history_.Empty(); }
    const THistory& History() const { return history_; }
    // A change from outside the program: a new history starts.
    void ResetHistory();
    // For the benchmark: the history can be switched off.
    void SetRecording(bool on);

    // ---- Speed ---------------------------------------------------------------
    // Instructions per second; 0 is full speed.
    int Speed() const { return speed_; }
    void SetSpeed(int perSecond);
    static const std::vector<int>& Speeds();
    // A stored speed; anything that is not one of Speeds() is full speed.
    static int SpeedFromSetting(const QVariant& value);

    // ---- Breakpoints ---------------------------------------------------------
    bool Breakpoint(int address) const { return breakpoints_[address & 255]; }
    void SetBreakpoint(int address, bool on);
    void ToggleBreakpoint(int address) { SetBreakpoint(address, !Breakpoint(address)); }
    void ClearBreakpoints();
    int BreakpointCount() const { return breakpointCount_; }
    // The address of the breakpoint the last Run stopped before.
    int StoppedAt() const { return stoppedAt_; }

    // A modal window opened during a run pauses it: the window then paints
    // normally until the modal window closes.
    void WindowBlocked(bool blocked);

    const TExecuted& LastExecuted() const { return recorder_.Last(); }

    // ---- Endless loops -------------------------------------------------------
    // The loop the current or last Run was found in.
    const std::optional<TLoopReport>& FoundLoop() const { return foundLoop_; }
    // "Endless loop: the state at step N repeats every L steps", translated.
    static QString EndlessLoopText(const TLoopReport& loop);
    // A run broken off at once needs no notice: the offer waits this long
    // from the run's start.
    int LoopNoticeDelayMs = 1000;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int ExecuteOne();
    int FullSlice(bool& first);
    int ShadowSlice(bool& first);
    void LoadShadow();
    void SyncShadow();
    int WatchedSlice(bool& first, bool& waited);
    bool AtBreakpoint(bool first);
    void OutputWritten(int value);
    void OutsideChange();
    void StartTerminalHistory();
    void TakeCheckpoint();
    void RestoreTerminal(std::uint64_t characters);

    bool LoopFound(TLoopDetector* watch);
    void StartLoopWatch();

    void BeginRunPainting();
    bool FrameDue();
    void EndFrame();
    void EndRunPainting();

    TMachine& machine_;
    // A full-speed slice runs on plain copies of the three stores, whose
    // events feed the history and the terminal; the grids receive the
    // slice's outcome at its end.
    TArrayStore shadowMemory_;
    TArrayStore shadowRegisters_;
    TArrayStore shadowSysRegs_;
    std::unique_ptr<TMachine> shadowMachine_;
    bool shadowLive_ = false;
    bool syncing_ = false;
    TShowText& output_;
    QPointer<QWidget> paintArea_;
    THistory history_;
    TInstructionRecorder recorder_;
    bool executing_ = false;
    bool recording_ = true;
    bool watching_ = false;
    bool undoing_ = false;
    bool deferring_ = false;
    int speed_ = 0;
    std::array<bool, 256> breakpoints_{};
    int breakpointCount_ = 0;
    int stoppedAt_ = -1;

    // The terminal's past: its state when the history started and every
    // character the recorded instructions wrote since, with a snapshot every
    // CheckpointEvery characters so a step back replays only a few.
    struct TCheckpoint {
        std::uint64_t characters;
        TShowText::TState state;
    };
    std::vector<TCheckpoint> checkpoints_;
    std::string written_; // characters from checkpoints_.front()
    std::uint64_t writtenTotal_ = 0;
    bool checkpointDue_ = false;
    // View states by the serial number of the instruction they preceded.
    std::vector<std::pair<std::uint64_t, int>> views_;
    bool terminalBaseDue_ = true;

    int runDepth_ = 0;
    QElapsedTimer frameTimer_;
    QBasicTimer paceTimer_;
    // A watched run: instructions executed since it started (or the speed changed).
    QElapsedTimer paceClock_;
    std::int64_t paced_ = 0;

    // Endless-loop detection over the shadow stores (full speed) or the
    // grids (a watched pace); started anew when the run starts, its speed
    // changes or a cell is changed from outside.
    std::unique_ptr<TLoopDetector> shadowWatch_;
    std::unique_ptr<TLoopDetector> gridWatch_;
    std::optional<TLoopReport> foundLoop_;
    bool loopOffered_ = false;
    QElapsedTimer runClock_;
};
