// The session for the page: the plain C++ session with its stores, run
// state machine, history, breakpoints, terminal and disassembly list, bound
// to JavaScript. The page draws what it reads here and sends every edit and
// command here; it keeps no machine state of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <bitset>
#include <chrono>
#include <string>

#include "machine/LoopDetector.h"
#include "machine/Narration.h"
#include "session/Session.h"

using emscripten::val;

namespace {

// The disassembly list as the session keeps it in step: 128 lines, the
// selected one and the top line, with a version the page compares to redraw.
class TWebDisasm : public TDisasmSink {
public:
    // Equal text is ignored, so rewriting the whole list marks only the lines that differ and
    // causes no needless redraw. Line numbers outside the list are dropped.
    void SetLine(int line, const std::string& text) override
    {
        if (line >= 0 && line < TSession::DisasmLines &&
            lines_[static_cast<size_t>(line)] != text) {
            lines_[static_cast<size_t>(line)] = text;
            changed_.set(static_cast<size_t>(line));
            ++version_;
        }
    }
    // A new selection raises the version but marks no line as changed, so the page has to read the
    // selected line separately from the changed texts.
    void SelectLine(int line) override
    {
        if (line != selected_) {
            selected_ = line;
            ++version_;
        }
    }
    void SetTopLine(int line) override
    {
        // A negative line leaves the view where it is.
        if (line < 0)
            return;
        const int top = std::min(line, TSession::DisasmLines - rows_);
        const int clamped = std::max(0, top);
        if (clamped != top_) {
            top_ = clamped;
            ++version_;
        }
    }
    int TopLine() const override { return top_; }

    // At least one row and at most the whole list, which keeps the subtraction in SetTopLine from
    // going below zero. The top line is not moved here; the new height counts from the next
    // SetTopLine.
    void SetRows(int rows) { rows_ = std::max(1, std::min(rows, TSession::DisasmLines)); }
    // There is no range check here; DisasmLine checks the number before it calls.
    const std::string& Line(int line) const { return lines_[static_cast<size_t>(line)]; }
    // The lines changed since the last call, as [line, text, line, text, ...].
    val TakeChanged()
    {
        val list = val::array();
        int n = 0;
        for (size_t line = 0; line < lines_.size(); ++line)
            if (changed_.test(line)) {
                list.set(n++, static_cast<int>(line));
                list.set(n++, lines_[line]);
            }
        changed_.reset();
        return list;
    }
    int Selected() const { return selected_; }
    unsigned Version() const { return version_; }

private:
    std::array<std::string, TSession::DisasmLines> lines_;
    std::bitset<TSession::DisasmLines> changed_;
    int selected_ = -1;
    int top_ = 0;
    int rows_ = 8;
    // Starts at 1, so a reader that begins with 0 sees a difference at once. It should be compared
    // for inequality, as an unsigned count wraps around.
    unsigned version_ = 1;
};

// What the page learns between two frames: narration of watched
// instructions and that the history or the source map ended.
class TWebObserver : public TSessionObserver {
public:
    // Events are counted, not flagged, so nothing has to be reset: the page keeps the last number
    // it saw and compares. Several events between two frames show as one larger step.
    void InstructionWatched(const TExecuted&) override { ++watched; }
    void HistoryReset() override { ++historyResets; }
    void BreakpointsChanged() override { ++breakpointChanges; }
    void WatchpointsChanged() override { ++watchpointChanges; }
    void SourceMapEnded() override { ++sourceMapEnds; }
    unsigned watched = 0;
    unsigned historyResets = 0;
    unsigned breakpointChanges = 0;
    unsigned watchpointChanges = 0;
    unsigned sourceMapEnds = 0;
};

// 0 is memory and 1 the registers; every other number, not just 2, means the system registers.
TStoreId StoreOf(int store)
{
    return store == 0 ? TStoreId::Memory : store == 1 ? TStoreId::Registers : TStoreId::SysRegs;
}

} // namespace

// Wraps one session for JavaScript: arguments are converted to the session's types, results become
// plain objects, arrays, numbers or strings. The session is given the addresses of two members, so
// an object must stay where it was built and not be copied.
class TWebSession {
public:
    TWebSession()
    {
        session_.SetObserver(&observer_);
        session_.SetDisasmSink(&disasm_);
    }

    // The stores as views of the session's own arrays; the page fetches
    // them anew each frame, since memory growth moves them.
    val Store(int store) const
    {
        // The view shares the session's memory and copies nothing. Writing into it from JavaScript
        // would change a cell without passing through session_.Write, so edits belong in Write or
        // Load.
        const std::vector<int>& values = session_.Values(StoreOf(store));
        return val(emscripten::typed_memory_view(values.size(), values.data()));
    }

    std::string Write(int store, int address, int value)
    {
        // The returned string is the error text of the session's result, as in the other commands
        // here that return text from .error.
        return session_.Write(StoreOf(store), address, value, TWriteOrigin::User).error;
    }
    // Open and Clear: a change from outside the program, as loading.
    std::string Load(int store, int address, int value)
    {
        return session_.Write(StoreOf(store), address, value, TWriteOrigin::Load).error;
    }
    std::string LoadProgram(const val& image, const val& sourceLines, const val& breakpoints)
    {
        // The JavaScript arrays are copied into vectors first, so later changes to them in the
        // page do not reach the session.
        TSession::TProgram program;
        program.image = emscripten::vecFromJSArray<int>(image);
        program.sourceLines = emscripten::vecFromJSArray<int>(sourceLines);
        program.breakpoints = emscripten::vecFromJSArray<int>(breakpoints);
        return session_.LoadProgram(program).error;
    }

    // The page receives the enum's bare number, so reordering the states changes what it reads.
    // The same holds for the stop kinds below.
    int State() const { return static_cast<int>(session_.State()); }
    void StartRun() { session_.StartRun(); }
    // One slice of a run: at most instructions (0: no limit) and ms.
    val RunSlice(double instructions, double ms)
    {
        // A call into WebAssembly blocks its JavaScript thread until it returns. A RequestBreak
        // from that thread can therefore arrive only between two slices, and the time budget
        // bounds how long it waits.
        TBudget budget;
        // JavaScript numbers arrive as double. The cast drops any fraction, and the value must not
        // be negative, as an unsigned type cannot hold it.
        budget.instructions = static_cast<std::uint64_t>(instructions);
        // Milliseconds become whole nanoseconds: 0.5 ms gives 500000.
        budget.time = std::chrono::nanoseconds(static_cast<std::int64_t>(ms * 1e6));
        const TSliceResult r = session_.RunSlice(budget);
        val result = val::object();
        result.set("stop", static_cast<int>(r.stop.kind));
        result.set("address", r.stop.address);
        result.set("text", StopText(r.stop));
        // Sent as a double, which is exact for counts up to 2 to the power 53.
        result.set("executed", static_cast<double>(r.executed));
        result.set("loopNoticeDue", r.loopNoticeDue);
        // The way back from the budget's conversion: a count of 2500000 nanoseconds gives 2.5 ms.
        result.set("nextDueMs", static_cast<double>(r.nextDue.count()) / 1e6);
        return result;
    }
    void RequestBreak() { session_.RequestBreak(); }
    void BreakLoop() { session_.BreakLoop(); }
    val Step()
    {
        const TStepResult r = session_.Step();
        // The stop, address and text fields have the same names and conversions as in RunSlice, so
        // the page can handle both kinds of stop alike.
        val result = val::object();
        result.set("result", r.result);
        result.set("stop", static_cast<int>(r.stop.kind));
        result.set("address", r.stop.address);
        result.set("text", StopText(r.stop));
        return result;
    }
    std::string RunToCursor(int address) { return session_.RunToCursor(address).error; }
    double RunCount() const { return static_cast<double>(session_.RunCount()); }
    bool StepBack() { return session_.StepBack(); }
    val RunBack(double most)
    {
        // As with RunSlice, the limit must not be negative. The number of undone steps goes back
        // with the finished flag, so the page can undo a long run in several calls.
        const TRunBackResult r = session_.RunBack(static_cast<std::uint64_t>(most));
        val result = val::object();
        result.set("undone", static_cast<double>(r.undone));
        result.set("finished", r.finished);
        return result;
    }
    bool CanStepBack() const { return session_.CanStepBack(); }
    void SetRecording(bool on) { session_.SetRecording(on); }

    std::string SetSpeed(int perSecond) { return session_.SetSpeed(perSecond).error; }
    int Speed() const { return session_.Speed(); }
    val Speeds() const
    {
        // The choices are copied from TSession, so the page needs no table of its own to keep in
        // step.
        val list = val::array();
        int n = 0;
        for (int s : TSession::Speeds())
            list.set(n++, s);
        return list;
    }

    bool Breakpoint(int address) const { return session_.Breakpoint(address); }
    std::string SetBreakpoint(int address, bool on)
    {
        return session_.SetBreakpoint(address, on).error;
    }
    void ClearBreakpoints() { session_.ClearBreakpoints(); }
    val Breakpoints() const
    {
        // Every memory cell is asked in turn, so the addresses come out ascending, whatever order
        // they were set in: breakpoints at 16 and then 5 give [5, 16].
        val list = val::array();
        int n = 0;
        for (int a = 0; a < TSession::MemoryCells; ++a)
            if (session_.Breakpoint(a))
                list.set(n++, a);
        return list;
    }

    // when: 0 on every write, 1 when the value changes, 2 when it equals value.
    std::string SetWatchpoint(int store, int address, int when, int value)
    {
        TWatchpoint w;
        w.store = StoreOf(store);
        w.address = address;
        // Any number other than 1 or 2 is taken as a watch on every write. The value is handed
        // over in all three cases, though only the comparison for equality is described as needing
        // it.
        w.when = when == 1   ? TWatchWhen::Change
                 : when == 2 ? TWatchWhen::Equals
                             : TWatchWhen::Write;
        w.value = value;
        return session_.SetWatchpoint(w).error;
    }
    bool RemoveWatchpoint(int store, int address)
    {
        return session_.RemoveWatchpoint(StoreOf(store), address);
    }
    void ClearWatchpoints() { session_.ClearWatchpoints(); }
    val Watchpoints() const
    {
        val list = val::array();
        int n = 0;
        for (const TWatchpoint& w : session_.Watchpoints()) {
            val item = val::object();
            item.set("store", w.store == TStoreId::Registers ? 1 : 0);
            item.set("address", w.address);
            // This is the enum's own number, while SetWatchpoint takes 0, 1 and 2. The two agree
            // only as long as Write, Change and Equals have those values.
            item.set("when", static_cast<int>(w.when));
            item.set("value", w.value);
            item.set("name", WatchCellName(w.store, w.address));
            list.set(n++, item);
        }
        return list;
    }

    // The last watched instruction in words, as the debug bar shows it.
    std::string Narration()
    {
        // The last instruction is paired with the register store as it stands at the time of the
        // call, so the page should ask before the session moves on.
        const TExecuted& executed = session_.LastExecuted();
        return Narrate(executed, session_.RegisterStore());
    }
    // The endless loop found, in the status bar's words; empty for none.
    std::string LoopText() const
    {
        const auto& loop = session_.FoundLoop();
        if (!loop)
            return {};
        // A length of 1 gets its own wording, to avoid "every 1 steps". With start 40 and length
        // 12 the text ends in "the state at step 40 repeats every 12 steps".
        std::string text = loop->length == 1
                               ? "Endless loop: the state at step " + std::to_string(loop->start) +
                                     " repeats at every step"
                               : "Endless loop: the state at step " + std::to_string(loop->start) +
                                     " repeats every " + std::to_string(loop->length) + " steps";
        if (loop->writesOutput)
            text += " (its output to RF grows without end)";
        return text;
    }

    void ResizeTerminal(int columns, int rows) { session_.ResizeTerminal(columns, rows); }
    void ClearTerminal() { session_.ClearTerminal(); }
    double TerminalVersion() const { return static_cast<double>(session_.Terminal().Version()); }
    // Each call builds the whole list again, so comparing TerminalVersion first saves copying
    // unchanged text.
    val TerminalLines() const
    {
        val list = val::array();
        int n = 0;
        for (const std::string& line : session_.Terminal().Lines())
            list.set(n++, line);
        return list;
    }

    void SetDisasmRows(int rows) { disasm_.SetRows(rows); }
    unsigned DisasmVersion() const { return disasm_.Version(); }
    std::string DisasmLine(int line) const
    {
        // The range check protects the array access in Line; a number outside the list gives an
        // empty string.
        return line >= 0 && line < TSession::DisasmLines ? disasm_.Line(line) : std::string();
    }
    // This call uses up the changes, so the page should make it when DisasmVersion differs and
    // keep the texts it gets.
    val DisasmChanged() { return disasm_.TakeChanged(); }
    int DisasmSelected() const { return disasm_.Selected(); }
    int DisasmTop() const { return disasm_.TopLine(); }
    // Scrolling by the page and by the session share one top line and one clamp. DisasmTop can
    // therefore differ from the line asked for and should be read back.
    void SetDisasmTop(int line) { disasm_.SetTopLine(line); }
    int AddressOfLine(int line) const { return session_.AddressOfLine(line); }

    bool SourceMapped() const { return session_.SourceMapped(); }
    int SourceLineAt(int address) const { return session_.SourceLineAt(address); }
    int AddressOfSourceLine(int line) const { return session_.AddressOfSourceLine(line); }
    void EndSourceMap() { session_.EndSourceMap(); }

    // These are running totals since the object was built; reading does not reset them.
    unsigned Watched() const { return observer_.watched; }
    unsigned HistoryResets() const { return observer_.historyResets; }
    unsigned BreakpointChanges() const { return observer_.breakpointChanges; }
    unsigned WatchpointChanges() const { return observer_.watchpointChanges; }

private:
    // The observer and the list are declared before the session, so they are built first and
    // destroyed last. The pointers the session holds stay valid for its whole life.
    TWebObserver observer_;
    TWebDisasm disasm_;
    TSession session_;
};

EMSCRIPTEN_BINDINGS(quorbel_session)
{
    // The quoted names are what the page calls, so renaming one breaks its callers only at run
    // time. Objects made from JavaScript live in the WebAssembly heap and have to be freed with
    // delete().
    emscripten::class_<TWebSession>("Session")
        .constructor<>()
        .function("store", &TWebSession::Store)
        .function("write", &TWebSession::Write)
        .function("load", &TWebSession::Load)
        .function("loadProgram", &TWebSession::LoadProgram)
        .function("state", &TWebSession::State)
        .function("startRun", &TWebSession::StartRun)
        .function("runSlice", &TWebSession::RunSlice)
        .function("requestBreak", &TWebSession::RequestBreak)
        .function("breakLoop", &TWebSession::BreakLoop)
        .function("step", &TWebSession::Step)
        .function("stepBack", &TWebSession::StepBack)
        .function("runBack", &TWebSession::RunBack)
        .function("canStepBack", &TWebSession::CanStepBack)
        .function("setRecording", &TWebSession::SetRecording)
        .function("setSpeed", &TWebSession::SetSpeed)
        .function("speed", &TWebSession::Speed)
        .function("speeds", &TWebSession::Speeds)
        .function("breakpoint", &TWebSession::Breakpoint)
        .function("setBreakpoint", &TWebSession::SetBreakpoint)
        .function("clearBreakpoints", &TWebSession::ClearBreakpoints)
        .function("breakpoints", &TWebSession::Breakpoints)
        .function("narration", &TWebSession::Narration)
        .function("loopText", &TWebSession::LoopText)
        .function("resizeTerminal", &TWebSession::ResizeTerminal)
        .function("clearTerminal", &TWebSession::ClearTerminal)
        .function("terminalVersion", &TWebSession::TerminalVersion)
        .function("terminalLines", &TWebSession::TerminalLines)
        .function("setDisasmRows", &TWebSession::SetDisasmRows)
        .function("disasmVersion", &TWebSession::DisasmVersion)
        .function("disasmLine", &TWebSession::DisasmLine)
        .function("disasmChanged", &TWebSession::DisasmChanged)
        .function("disasmSelected", &TWebSession::DisasmSelected)
        .function("disasmTop", &TWebSession::DisasmTop)
        .function("setDisasmTop", &TWebSession::SetDisasmTop)
        .function("addressOfLine", &TWebSession::AddressOfLine)
        .function("sourceMapped", &TWebSession::SourceMapped)
        .function("sourceLineAt", &TWebSession::SourceLineAt)
        .function("addressOfSourceLine", &TWebSession::AddressOfSourceLine)
        .function("endSourceMap", &TWebSession::EndSourceMap)
        .function("watched", &TWebSession::Watched)
        .function("historyResets", &TWebSession::HistoryResets)
        .function("breakpointChanges", &TWebSession::BreakpointChanges)
        .function("runToCursor", &TWebSession::RunToCursor)
        .function("runCount", &TWebSession::RunCount)
        .function("setWatchpoint", &TWebSession::SetWatchpoint)
        .function("removeWatchpoint", &TWebSession::RemoveWatchpoint)
        .function("clearWatchpoints", &TWebSession::ClearWatchpoints)
        .function("watchpoints", &TWebSession::Watchpoints)
        .function("watchpointChanges", &TWebSession::WatchpointChanges);
}
