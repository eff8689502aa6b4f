// The session as a front end drives it: runs in slices, steps and steps back,
// breakpoints, the loop notice and the pace, all on an injected clock.
#include "session/Session.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct TFakeClock {
    // Time as the session sees it. It starts at zero and stands still until a test assigns it, so
    // whole slices can run without a nanosecond passing.
    std::chrono::nanoseconds now{0};
    // The returned function keeps a pointer to this object and reads the time anew at each call.
    // The clock must therefore stay in place and outlive the session that was given it.
    TSession::TClock Clock()
    {
        return [this] { return now; };
    }
};

// Bytes from address 0 on, everything else 00.
TSession::TProgram Program(std::initializer_list<int> bytes)
{
    // The values go into the 256 int cells unchecked: 0x100 arrives in the image as it stands,
    // which the refusal test relies on. The list must not be longer than 256 values. Breakpoints
    // and source lines stay as a new program has them.
    TSession::TProgram p;
    p.image.assign(256, 0);
    int a = 0;
    for (int b : bytes)
        p.image[static_cast<size_t>(a++)] = b;
    return p;
}

// Every cell of the three stores.
struct TSnapshot {
    // Compared cell by cell through the defaulted operator. The terminal is not part of the
    // snapshot, so tests that care about the screen compare its state separately.
    std::vector<int> memory, registers, sys;
    bool operator==(const TSnapshot&) const = default;
};
TSnapshot Snap(const TSession& s)
{
    return {s.Values(TStoreId::Memory), s.Values(TStoreId::Registers), s.Values(TStoreId::SysRegs)};
}

// Stands in for a front end's observer: it notes what the session reports and changes nothing, so
// tests can check both that a callback came and how often.
struct TRecorder : TSessionObserver {
    std::vector<TWriteOrigin> origins;
    int historyResets = 0;
    int watched = 0;
    int mapEnded = 0;
    void CellChanged(TStoreId, int, int, int, TWriteOrigin origin) override
    {
        // Kept in order of arrival, so a test can clear the list and then take the first or last
        // entry as the effect of its own action.
        origins.push_back(origin);
    }
    void HistoryReset() override { ++historyResets; }
    void InstructionWatched(const TExecuted&) override { ++watched; }
    void SourceMapEnded() override { ++mapEnded; }
};

// A list sink that holds what a list view would show.
struct TFakeList : TDisasmSink {
    // The list shows two bytes a line, so the 256 memory cells need 128 lines.
    std::vector<std::string> lines = std::vector<std::string>(128);
    int selected = -1;
    int top = 0;
    void SetLine(int line, const std::string& text) override
    {
        lines[static_cast<size_t>(line)] = text;
    }
    void SelectLine(int line) override { selected = line; }
    void SetTopLine(int line) override
    {
        // A negative line leaves the top where it was, so a test reads the last real scroll
        // position.
        if (line >= 0)
            top = line;
    }
    int TopLine() const override { return top; }
};

// Each test gets its own clock, observer and session. Tests drive the session through slices and
// steps, then read its stores, its stop and what the observer noted.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(clock.Clock()) { session.SetObserver(&observer); }

    void Load(std::initializer_list<int> bytes)
    {
        // A failed ASSERT leaves this function but not the test that called it; the test is marked
        // as failed and runs on with whatever the session holds.
        ASSERT_TRUE(session.LoadProgram(Program(bytes)));
    }
    // Runs slices of `per` instructions until the run stops (at most `slices`).
    TSliceResult RunToStop(std::uint64_t per = 1000, int slices = 1000)
    {
        // StartRun comes once, before the slices. A breakpoint at the address where a run starts
        // is passed, so a second call of this helper moves on from the breakpoint that ended the
        // first.
        session.StartRun();
        TSliceResult r;
        for (int i = 0; i < slices; ++i) {
            r = session.RunSlice({per, 0ns});
            // A slice that merely used up its budget reports None and the loop goes on. If the
            // limit on slices is reached, None is also what the caller gets, so a program that
            // does not stop fails the caller's check instead of hanging the test.
            if (r.stop.kind != TStopKind::None)
                break;
        }
        return r;
    }

    // Declared before the session, and so built before it and destroyed after it. The session's
    // constructor already takes the clock's function, and the fixture then hands it the observer's
    // address.
    TFakeClock clock;
    TRecorder observer;
    TSession session;
};

// Runs one small loop under different breakpoints, one instruction a slice, so that the run and
// its breakpoint checks have to carry over from slice to slice. A run to the halt takes ten
// instructions: the load, two full rounds of three, then add, jump and halt.
TEST_F(SessionTest, RunStopsWhereTheProgramOrABreakpointSays)
{
    // 00 load R1,01   02 addi R2,R2,R1   04 jmpEQ R2=R0,08   06 jmp 02 (R0 = 0 = R0)
    // 08 halt. R0 = 03: the loop runs until R2 reaches 3.
    const std::initializer_list<int> loop = {0x21, 0x01, 0x52, 0x21, 0xB2,
                                             0x08, 0xB0, 0x02, 0xC0, 0x00};
    // The halt at 08 leaves PC at 0A, just past it, while a breakpoint leaves PC on the
    // instruction that has not run yet. That is why a breakpoint at the halt gives 08 and
    // AtBreakpoint, not 0A and Halted.
    struct Case {
        const char* name;
        std::vector<int> breakpoints;
        TStopKind stop;
        int pc;
        TRunState state;
    } cases[] = {
        {"halts", {}, TStopKind::Halted, 0x0A, TRunState::Halted},
        {"stops before a breakpoint", {0x04}, TStopKind::Breakpoint, 0x04, TRunState::AtBreakpoint},
        {"a breakpoint at the start is passed", {0x00}, TStopKind::Halted, 0x0A, TRunState::Halted},
        {"at the halt", {0x08}, TStopKind::Breakpoint, 0x08, TRunState::AtBreakpoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSession s;
        TSession::TProgram p = Program(loop);
        p.breakpoints = c.breakpoints;
        ASSERT_TRUE(s.LoadProgram(p));
        // Written after the load and before the run: R0 is the value that the jump at 04 compares
        // with, and the program itself does not set it.
        ASSERT_TRUE(s.Write(TStoreId::Registers, 0, 3));
        s.StartRun();
        TSliceResult r;
        for (int i = 0; i < 100 && r.stop.kind == TStopKind::None; ++i)
            r = s.RunSlice({1, 0ns});
        EXPECT_EQ(r.stop.kind, c.stop);
        EXPECT_EQ(s.PC(), c.pc);
        EXPECT_EQ(s.State(), c.state);
        // The stop's address is compared just for breakpoints, where it must equal PC.
        if (c.stop == TStopKind::Breakpoint) {
            EXPECT_EQ(r.stop.address, c.pc);
        }
    }
}

// The breakpoint sits inside the loop, after the add. Round 1 stops with R2 = 1; the next run
// passes 04, jumps back to 02, adds and stops again with R2 = 2. After round 3 R2 equals R0, so
// the fourth run takes the jump at 04 to the halt and does not meet the breakpoint again.
TEST_F(SessionTest, RunContinuesFromTheBreakpointItStoppedBefore)
{
    TSession::TProgram p = Program({0x21, 0x01, 0x52, 0x21, 0xB2, 0x08, 0xB0, 0x02, 0xC0, 0x00});
    p.breakpoints = {0x04};
    ASSERT_TRUE(session.LoadProgram(p));
    ASSERT_TRUE(session.Write(TStoreId::Registers, 0, 3));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(RunToStop().stop.kind, TStopKind::Breakpoint);
        EXPECT_EQ(session.Register(2), round);
    }
    EXPECT_EQ(RunToStop().stop.kind, TStopKind::Halted);
}

// Runs one instruction on a fresh session, undoes it and compares the stores and the terminal with
// what they were before. The last case stores R1 at address 00, over its own first byte, so the
// undo cannot depend on reading the instruction from memory again.
TEST_F(SessionTest, StepBackUndoesEachKindOfInstructionExactly)
{
    struct Case {
        const char* name;
        int b1, b2;
    } cases[] = {
        {"load direct", 0x11, 0x80},
        {"load immediate", 0x2F, 0x41},
        {"store", 0x31, 0x90},
        {"move", 0x40, 0x1F},
        {"add", 0x5F, 0x12},
        {"add float", 0x63, 0x12},
        {"or", 0x73, 0x12},
        {"and", 0x83, 0x12},
        {"xor", 0x93, 0x12},
        {"rotate", 0xA1, 0x03},
        {"jump taken", 0xB0, 0x40},
        {"jump not taken", 0xB1, 0x40},
        {"halt", 0xC0, 0x00},
        {"load indirect", 0xD0, 0x31},
        {"store indirect", 0xE0, 0x21},
        {"jump less or equal", 0xF2, 0x40},
        {"invalid", 0x00, 0x00},
        {"itself overwritten", 0x31, 0x00},
    };
    // Each one by Step and by a full-speed slice of one instruction.
    for (const Case& c : cases)
        for (const bool slice : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (slice ? " (slice)" : " (step)"));
            TSession s;
            s.ResizeTerminal(20, 3);
            TSession::TProgram p = Program({c.b1, c.b2});
            // The direct load reads this cell. 48 differs from the 18 that R1 holds by then, so
            // the load makes a change that the undo has to take back.
            p.image[0x80] = 0x48;
            ASSERT_TRUE(s.LoadProgram(p));
            // Gives the sixteen registers different values: R0 = 07, R1 = 18, R2 = 29, up to RF,
            // where FF + 7 = 106 is cut to 06. An undo that restored the wrong register or value
            // would show.
            for (int r = 0; r < 16; ++r)
                ASSERT_TRUE(s.Write(TStoreId::Registers, r, (r * 0x11 + 7) & 0xFF));
            // Taken after the register writes, because those are changes from outside: they start
            // a new history, and the one to RF also reaches the terminal.
            const TSnapshot before = Snap(s);
            const TTerminal::TState terminal = s.Terminal().State();
            if (slice) {
                s.StartRun();
                s.RunSlice({1, 0ns});
                s.RequestBreak();
            } else {
                s.Step();
            }
            ASSERT_TRUE(s.CanStepBack());
            ASSERT_TRUE(s.StepBack());
            EXPECT_TRUE(Snap(s) == before);
            EXPECT_EQ(s.Terminal().State(), terminal);
            // One instruction ran, so one step back must use up the history.
            EXPECT_FALSE(s.CanStepBack());
        }
}

// The state is noted before each instruction, so seen[i] is what must return once instruction i is
// undone. Of the 7000 instructions 3500 write to RF, which passes through all 256 byte values more
// than 13 times, control codes included.
TEST_F(SessionTest, StepBackRestoresTheTerminalAcrossItsSnapshots)
{
    // 00 load R1,01  02 addi RF,RF,R1  04 jmp 02: writes 1, 2, 3 ... to RF.
    session.ResizeTerminal(16, 3);
    Load({0x21, 0x01, 0x5F, 0xF1, 0xB0, 0x02});
    std::vector<TTerminal::TState> seen;
    session.StartRun();
    for (int i = 0; i < 7000; ++i) {
        seen.push_back(session.Terminal().State());
        session.RunSlice({1, 0ns});
    }
    for (int i = 6999; i >= 0; --i) {
        ASSERT_TRUE(session.StepBack());
        // An ASSERT, so the first wrong state ends the test instead of thousands of later ones
        // being reported as well.
        ASSERT_EQ(session.Terminal().State(), seen[static_cast<size_t>(i)]) << "after " << i;
    }
}

// A step back keeps the rest of the history, while a write from outside drops it, whichever store
// it goes to and whether its origin is User or Load.
TEST_F(SessionTest, AChangeFromOutsideStartsANewHistory)
{
    Load({0x21, 0x05, 0x22, 0x06, 0xC0, 0x00});
    session.Step();
    session.Step();
    // Forgets the changes made by the two steps, so that the first origin seen next belongs to the
    // undo.
    observer.origins.clear();
    ASSERT_TRUE(session.StepBack());
    EXPECT_EQ(observer.origins.front(), TWriteOrigin::Undo);
    EXPECT_EQ(observer.historyResets, 0);
    EXPECT_TRUE(session.CanStepBack()); // undoing is no outside change

    struct Case {
        const char* name;
        TStoreId store;
        int address, value;
        TWriteOrigin origin;
    } cases[] = {
        {"a typed register", TStoreId::Registers, 3, 9, TWriteOrigin::User},
        {"a loaded memory cell", TStoreId::Memory, 0x40, 1, TWriteOrigin::Load},
        {"PC set by hand", TStoreId::SysRegs, 0, 0, TWriteOrigin::User},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a history to lose, so it steps first. The three steps run the load at
        // 02, the halt at 04 and the 00 00 at 06; the last two leave something to undo as well.
        session.Step();
        ASSERT_TRUE(session.CanStepBack());
        // Counted relative to the value before the write, since the resets add up over the cases.
        const int resets = observer.historyResets;
        ASSERT_TRUE(session.Write(c.store, c.address, c.value, c.origin));
        EXPECT_FALSE(session.CanStepBack());
        EXPECT_EQ(observer.historyResets, resets + 1);
        EXPECT_EQ(observer.origins.back(), c.origin);
    }
}

// A refused request must give an error text and leave stores, history, speed and breakpoints as
// they were. The one step at the start matters: without it CanStepBack could not show that the
// history survived.
TEST_F(SessionTest, InvalidRequestsAreRefusedAndChangeNothing)
{
    Load({0x21, 0x05});
    session.Step();
    const TSnapshot before = Snap(session);
    struct Case {
        const char* name;
        std::function<TOutcome()> request;
    } cases[] = {
        {"memory address 256", [&] { return session.Write(TStoreId::Memory, 256, 1); }},
        {"negative address", [&] { return session.Write(TStoreId::Memory, -1, 1); }},
        {"register 16", [&] { return session.Write(TStoreId::Registers, 16, 1); }},
        {"a store that does not exist",
         [&] { return session.Write(static_cast<TStoreId>(3), 0, 1); }},
        {"PC set from a list line that does not exist",
         [&] { return session.Write(TStoreId::SysRegs, 0, session.AddressOfLine(128)); }},
        {"a byte over FF", [&] { return session.Write(TStoreId::Memory, 3, 0x100); }},
        {"a negative value (a half-typed cell)",
         [&] { return session.Write(TStoreId::Memory, 3, -1); }},
        {"PC over FF", [&] { return session.Write(TStoreId::SysRegs, 0, 0x100); }},
        {"IR over FFFF", [&] { return session.Write(TStoreId::SysRegs, 1, 0x10000); }},
        {"a write posing as the program",
         [&] { return session.Write(TStoreId::Memory, 3, 1, TWriteOrigin::Program); }},
        {"a speed not offered", [&] { return session.SetSpeed(3); }},
        {"a breakpoint at 256", [&] { return session.SetBreakpoint(256, true); }},
        {"a short image",
         [&] {
             TSession::TProgram p;
             // One byte short of the 256 that an image must have.
             p.image.assign(255, 0);
             return session.LoadProgram(p);
         }},
        {"an image byte over FF",
         [&] {
             TSession::TProgram p = Program({0x100});
             return session.LoadProgram(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOutcome o = c.request();
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.error.empty());
        EXPECT_TRUE(Snap(session) == before);
        EXPECT_TRUE(session.CanStepBack());
        EXPECT_EQ(session.Speed(), 0);
        EXPECT_EQ(session.BreakpointCount(), 0);
    }
    // IR takes four digits.
    EXPECT_TRUE(session.Write(TStoreId::SysRegs, 1, 0xFFFF));
    // The store interface for files and the clipboard raises the refusal.
    EXPECT_THROW(session.MemoryStore().SetContents(0, 300), EInvalidGridOperation);
    EXPECT_THROW(session.MemoryStore().SetContents(256, 0), EInvalidGridOperation);
}

// The jump to itself repeats the machine's state after one instruction, hence length 1. With the
// clock at 0 the loop is found but not told; at 999 ms it is still quiet, at 1000 ms the notice is
// due, and the slice after that is quiet again.
TEST_F(SessionTest, TheLoopNoticeComesOnceAfterItsDelay)
{
    Load({0xB0, 0x00}); // jmp 00
    session.StartRun();
    TSliceResult r = session.RunSlice({100, 0ns});
    EXPECT_TRUE(session.FoundLoop().has_value());
    EXPECT_FALSE(r.loopNoticeDue); // found at once, but told only after the delay
    clock.now += 999ms;
    EXPECT_FALSE(session.RunSlice({100, 0ns}).loopNoticeDue);
    clock.now += 1ms;
    EXPECT_TRUE(session.RunSlice({100, 0ns}).loopNoticeDue);
    EXPECT_FALSE(session.RunSlice({100, 0ns}).loopNoticeDue); // asked once per run
    EXPECT_EQ(session.FoundLoop()->length, 1u);
    // Ends the run from the front end's side, with a stop kind of its own so that it can be told
    // from an ordinary break.
    session.BreakLoop();
    EXPECT_EQ(session.LastStop().kind, TStopKind::EndlessLoop);
    EXPECT_EQ(session.State(), TRunState::Idle);
    // A new run asks again.
    session.StartRun();
    session.RunSlice({100, 0ns});
    // The clock stood still from StartRun to the slice that found the loop, so this second counts
    // in full from either moment.
    clock.now += 1s;
    EXPECT_TRUE(session.RunSlice({100, 0ns}).loopNoticeDue);
}

// While memory[40] is 0 the two instructions at 00 and 02 repeat. The write takes back the finding
// but not the run: the next slice, without a new StartRun, loads 1, does not jump and halts.
TEST_F(SessionTest, AChangeFromOutsideIsNeverTakenForALoop)
{
    // 00 load R1,[40]  02 jmpEQ R1=R0,00  04 halt: loops while memory[40] is 0.
    Load({0x11, 0x40, 0xB1, 0x00, 0xC0, 0x00});
    session.StartRun();
    session.RunSlice({10, 0ns});
    ASSERT_TRUE(session.FoundLoop().has_value());
    ASSERT_TRUE(session.Write(TStoreId::Memory, 0x40, 1));
    EXPECT_FALSE(session.FoundLoop().has_value());
    EXPECT_EQ(session.RunSlice({10, 0ns}).stop.kind, TStopKind::Halted);
}

// Ten a second puts the instructions at 0, 100, 200 and 300 ms. The slice at 250 ms runs the one
// due at 200, and the next is due 50 ms later, not 100: a small delay does not shift the schedule.
TEST_F(SessionTest, AChosenSpeedRunsEachInstructionWhenItIsDue)
{
    Load({0xB0, 0x00});
    ASSERT_TRUE(session.SetSpeed(10)); // one every 100 ms
    session.StartRun();
    struct Case {
        std::chrono::milliseconds at;
        std::uint64_t executed;
        std::chrono::milliseconds nextDue;
    } cases[] = {
        {0ms, 1, 100ms}, {50ms, 0, 50ms}, {99ms, 0, 1ms}, {100ms, 1, 100ms}, {250ms, 1, 50ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.count());
        clock.now = c.at;
        // The budget of 1000 is far above what is due, so it is the pace that limits the slice.
        const TSliceResult r = session.RunSlice({1000, 0ns});
        EXPECT_EQ(r.executed, c.executed);
        EXPECT_EQ(r.nextDue, c.nextDue);
    }
    EXPECT_EQ(observer.watched, 3); // each paced instruction is watched
    // Far behind (a modal window): the pace starts over instead of a burst.
    clock.now = 10s;
    EXPECT_EQ(session.RunSlice({1000, 0ns}).executed, 1u);
    EXPECT_EQ(session.RunSlice({1000, 0ns}).executed, 0u);
}

TEST_F(SessionTest, ATimedSliceEndsByTheClock)
{
    Load({0xB0, 0x00});
    session.StartRun();
    // The clock moves 1 ms at each look: a 5 ms slice looks a few times.
    int looks = 0;
    // Counts its own calls through the reference, so looks must be declared before the session
    // that uses it. No test code moves this clock; it advances because the session reads it.
    TSession timed([&] { return std::chrono::nanoseconds(std::chrono::milliseconds(looks++)); });
    ASSERT_TRUE(timed.LoadProgram(Program({0xB0, 0x00})));
    timed.StartRun();
    // Zero instructions means no limit by count, as zero time elsewhere means no limit by the
    // clock; just the 5 ms can end this slice.
    const TSliceResult r = timed.RunSlice({0, 5ms});
    EXPECT_EQ(r.stop.kind, TStopKind::None);
    EXPECT_GT(r.executed, 0u);
    // Covers the looks made by loading and starting too, with some room beyond the five or so that
    // the slice itself needs.
    EXPECT_LE(looks, 12);
}

// The break takes effect in RequestBreak itself: the state is Idle before another slice is asked
// for. That next slice runs nothing and reports Break as the reason.
TEST_F(SessionTest, BreakStopsARunAtOnce)
{
    Load({0xB0, 0x00});
    session.StartRun();
    EXPECT_EQ(session.RunSlice({50, 0ns}).stop.kind, TStopKind::None);
    session.RequestBreak();
    EXPECT_EQ(session.State(), TRunState::Idle);
    const TSliceResult r = session.RunSlice({50, 0ns});
    EXPECT_EQ(r.stop.kind, TStopKind::Break);
    EXPECT_EQ(r.executed, 0u);
}

// The 101 instructions are the load and 50 rounds of two, which leaves R2 at 50. With a budget of
// 40 the calls undo 40, 40 and 21.
TEST_F(SessionTest, RunBackStopsAtABreakpointAndKeepsWithinItsBudget)
{
    // 00 load R1,01  02 addi R2,R2,R1  04 jmp 02.
    Load({0x21, 0x01, 0x52, 0x21, 0xB0, 0x02});
    session.StartRun();
    session.RunSlice({101, 0ns});
    session.RequestBreak();
    ASSERT_EQ(session.History().Instructions(), 101u);
    // Set after the run. Setting a breakpoint is no change to the machine, so the 101 instructions
    // stay undoable.
    ASSERT_TRUE(session.SetBreakpoint(0x00, true));
    // Budgeted: the front end calls again until it is finished.
    TRunBackResult r = session.RunBack(40);
    EXPECT_EQ(r.undone, 40u);
    EXPECT_FALSE(r.finished);
    std::uint64_t total = r.undone;
    // A call that used up its budget is not finished; the total is summed here because each result
    // counts its own call alone.
    while (!r.finished) {
        r = session.RunBack(40);
        total += r.undone;
    }
    EXPECT_EQ(total, 101u);
    EXPECT_EQ(session.PC(), 0x00);
    EXPECT_EQ(session.Register(2), 0);
}

TEST_F(SessionTest, TheListFollowsPCAndMemory)
{
    TFakeList list;
    session.SetDisasmSink(&list);
    Load({0x21, 0x01, 0xB0, 0x31}); // load R1,01  jmp 31 (odd: the list re-bases)
    EXPECT_EQ(list.selected, 0);
    // The first eleven characters hold the address and the two bytes; the instruction's text after
    // them is left out of the comparison.
    EXPECT_EQ(list.lines[0].substr(0, 11), "00:  21,01 ");
    session.Step();
    EXPECT_EQ(list.selected, 1);
    session.Step();
    EXPECT_EQ(session.DisasmBase(), 1);
    EXPECT_EQ(list.selected, 0x31 / 2);
    EXPECT_EQ(list.lines[0].substr(0, 3), "01:");
    // The list scrolls so that three lines stay visible above the one concerned; the typed cell
    // below gives 40 - 3 in the same way.
    EXPECT_EQ(list.top, 0x31 / 2 - 3);
    ASSERT_TRUE(session.StepBack());
    EXPECT_EQ(session.DisasmBase(), 0);
    EXPECT_EQ(list.selected, 1);
    // A typed cell rewrites its line and scrolls to it.
    ASSERT_TRUE(session.Write(TStoreId::Memory, 0x80, 0xC0));
    EXPECT_EQ(list.lines[0x40].substr(0, 11), "80:  C0,00 ");
    EXPECT_EQ(list.top, 0x40 - 3);
}

// The map gives a source line for each address, -1 for none. Both bytes of an instruction carry
// the line, and the search the other way returns the first of them. A register write keeps the
// map; a memory write ends it as a whole, even at 90, far from the mapped code.
TEST_F(SessionTest, TheSourceMapHoldsUntilMemoryChangesFromOutside)
{
    TSession::TProgram p = Program({0x21, 0x01, 0xC0, 0x00});
    p.sourceLines.assign(256, -1);
    p.sourceLines[0] = p.sourceLines[1] = 3;
    p.sourceLines[2] = p.sourceLines[3] = 5;
    ASSERT_TRUE(session.LoadProgram(p));
    EXPECT_EQ(session.SourceLineAt(2), 5);
    EXPECT_EQ(session.AddressOfSourceLine(3), 0);
    EXPECT_EQ(session.AddressOfSourceLine(4), -1);
    session.Step();
    ASSERT_TRUE(session.StepBack());
    ASSERT_TRUE(session.Write(TStoreId::Registers, 1, 7)); // registers leave the map
    EXPECT_TRUE(session.SourceMapped());
    ASSERT_TRUE(session.Write(TStoreId::Memory, 0x90, 1));
    EXPECT_FALSE(session.SourceMapped());
    EXPECT_EQ(session.SourceLineAt(2), -1);
    EXPECT_EQ(observer.mapEnded, 1);
}

// The program's loads and a typed value take the same way to the terminal, and the typed character
// continues the line after the halt.
TEST_F(SessionTest, OutputReachesTheTerminalWhoeverWritesRF)
{
    session.ResizeTerminal(10, 2);
    Load({0x2F, 0x48, 0x2F, 0x69, 0xC0, 0x00}); // load RF,48  load RF,69  halt
    EXPECT_EQ(RunToStop().stop.kind, TStopKind::Halted);
    EXPECT_EQ(session.Terminal().Lines(), std::vector<std::string>{"Hi"});
    ASSERT_TRUE(session.Write(TStoreId::Registers, 15, '!'));
    EXPECT_EQ(session.Terminal().Lines(), std::vector<std::string>{"Hi!"});
}

} // namespace

namespace {

// R2 goes through 256 values before R3 moves on by one, and RF gets their sum, so the output
// repeats after 256 * 256 = 65536 writes. The last 3000 instructions are then undone one by one
// against the states noted before them.
TEST_F(SessionTest, StepBackRestoresTheTerminalAfterTheOldestHistoryFellOff)
{
    // Run long enough at full speed for the journal to drop its oldest
    // instructions, and with them the terminal's oldest snapshots.
    // 00 load R1,01  02 addi R2,R2,R1  04 jmpEQ R2=R0,0A  06 addi RF,R2,R3
    // 08 jmp 02  0A addi R3,R3,R1  0C jmp 06: RF repeats every 65536 writes.
    session.ResizeTerminal(16, 3);
    Load({0x21, 0x01, 0x52, 0x21, 0xB2, 0x0A, 0x5F, 0x23, 0xB0, 0x02, 0x53, 0x31, 0xB0, 0x06});
    session.StartRun();
    // A slice may execute fewer than asked, so the rest is asked for again until the sum is exact.
    for (std::uint64_t done = 0; done < 14'000'000u;)
        done += session.RunSlice({14'000'000u - done, 0ns}).executed;
    // Without this the test could pass with a complete history and say nothing about dropped
    // instructions.
    ASSERT_LT(session.History().Instructions(), 14'000'000u);
    std::vector<TTerminal::TState> seen;
    for (int i = 0; i < 3000; ++i) {
        seen.push_back(session.Terminal().State());
        session.RunSlice({1, 0ns});
    }
    session.RequestBreak();
    for (int i = 2999; i >= 0; --i) {
        ASSERT_TRUE(session.StepBack());
        ASSERT_EQ(session.Terminal().State(), seen[static_cast<size_t>(i)]) << "after " << i;
    }
}

// The same program runs twice: one instruction a slice, noting the terminal each time, and 9000 in
// a single slice. Those 9000 hold 3000 writes to RF. Both the final screen and each state on the
// way back must agree.
TEST_F(SessionTest, OutputOfOneLongSliceStepsBackAsIfRunAStepAtATime)
{
    // 00 load R1,01  02 addi R2,R2,R1  04 move RF,R2  06 jmp 02: every
    // byte, control codes too, over several terminal snapshots in one slice.
    const std::initializer_list<int> program = {0x21, 0x01, 0x52, 0x21, 0x40, 0x2F, 0xB0, 0x02};
    constexpr int Steps = 9000;
    // Uses its own default clock. The slices are limited by count alone, so the different clocks
    // have no influence on the result.
    TSession single;
    single.ResizeTerminal(7, 3);
    ASSERT_TRUE(single.LoadProgram(Program(program)));
    single.StartRun();
    std::vector<TTerminal::TState> seen;
    for (int i = 0; i < Steps; ++i) {
        seen.push_back(single.Terminal().State());
        single.RunSlice({1, 0ns});
    }
    session.ResizeTerminal(7, 3);
    Load(program);
    session.StartRun();
    ASSERT_EQ(session.RunSlice({Steps, 0ns}).executed, static_cast<std::uint64_t>(Steps));
    session.RequestBreak();
    EXPECT_EQ(session.Terminal().State(), single.Terminal().State());
    for (int i = Steps - 1; i >= 0; --i) {
        ASSERT_TRUE(session.StepBack());
        ASSERT_EQ(session.Terminal().State(), seen[static_cast<size_t>(i)]) << "after " << i;
    }
}

// The run is one load and 250,000 rounds of four. R2 and cell 40 end at 250,000 mod 256 = 90 hex,
// so stores, list and terminal all have something to give back.
TEST_F(SessionTest, RunBackOverAMillionInstructionsGivesBackTheStartExactly)
{
    // 00 load R1,01  02 addi R2,R2,R1  04 store R2,[40]  06 load RF,R2  08 jmp 02.
    Load({0x21, 0x01, 0x52, 0x21, 0x32, 0x40, 0x40, 0x2F, 0xB0, 0x02});
    TFakeList list;
    session.SetDisasmSink(&list);
    const TSnapshot start = Snap(session);
    const std::vector<std::string> lines = list.lines;
    const TTerminal::TState screen = session.Terminal().State();
    session.StartRun();
    for (std::uint64_t done = 0; done < 1'000'001u;)
        done += session.RunSlice({1'000'001u - done, 0ns}).executed;
    session.RequestBreak();
    // The journal must still hold the whole run; if its oldest part had been dropped, the start
    // could not be reached.
    ASSERT_EQ(session.History().Instructions(), 1'000'001u);
    // One call without a budget, as a front end without slices makes it.
    const TRunBackResult r = session.RunBack();
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.undone, 1'000'001u);
    EXPECT_TRUE(Snap(session) == start);
    EXPECT_EQ(list.lines, lines);
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(session.Terminal().State() == screen);
    EXPECT_FALSE(session.CanStepBack());
}

// The cases run in order on one session and build on each other. Running or stepping makes an
// instruction known; stepping back, a typed value and a load make it unknown again.
TEST_F(SessionTest, TheLastInstructionThatRanIsKnownUntilSomethingElseChangesTheMachine)
{
    // 00 load R1,01  02 addi R2,R2,R1  04 jmp 02  06 halt.
    Load({0x21, 0x01, 0x52, 0x21, 0xB0, 0x02, 0xC0, 0x00});
    EXPECT_EQ(session.LastRan(), nullptr);
    ASSERT_TRUE(session.SetBreakpoint(0x04, true));
    // Turns the null that stands for none known into -1, so that the table can hold plain
    // addresses.
    const auto ranAt = [&]() -> int {
        const TExecuted* last = session.LastRan();
        return last ? last->address : -1;
    };
    struct TCase {
        const char* what;
        std::function<void()> act;
        int address; // of the last instruction that ran, -1 for none known
    };
    const std::vector<TCase> cases = {
        {"full-speed run to a breakpoint", [&] { RunToStop(); }, 0x02},
        {"again", [&] { RunToStop(); }, 0x02},
        {"a step", [&] { session.Step(); }, 0x04},
        {"a step back", [&] { session.StepBack(); }, -1},
        {"a slow step", [&] { session.Step(); }, 0x04},
        {"a typed register", [&] { session.Write(TStoreId::Registers, 3, 7); }, -1},
        {"a run broken off",
         [&] {
             // The run starts at 02 with the breakpoint at 04 still set, so one of the three
             // instructions allowed runs: the add at 02.
             session.StartRun();
             session.RunSlice({3, 0ns});
             session.RequestBreak();
         },
         0x02},
        {"a load",
         [&] {
             Load({0xC0, 0x00});
         },
         -1},
        {"a halt at full speed", [&] { RunToStop(); }, 0x00},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(ranAt(), c.address);
    }
    EXPECT_EQ(session.LastRan()->result, ExecHalted);
    // What it did, told from the history of a full-speed run as from a step.
    // 00 load R1,41  02 addi R2,R2,R1  04 store R2,[40]  06 load RF,R2  08 jmp 00.
    const std::initializer_list<int> program = {0x21, 0x41, 0x52, 0x21, 0x32,
                                                0x40, 0x40, 0x2F, 0xB0, 0x00};
    session.ClearBreakpoints();
    // Both ways must begin from the same registers, since the narration is made with the register
    // store at hand.
    const auto fresh = [&] {
        Load(program);
        for (int r : {1, 2, 15})
            session.Write(TStoreId::Registers, r, 0);
    };
    // With n from 1 to 5 the last instruction is in turn the load, the add, the store, the move
    // and the jump, so each kind in the program is told once from a step and once from a slice.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        fresh();
        for (int i = 0; i < n; ++i)
            session.Step();
        const std::string stepped = Narrate(*session.LastRan(), session.RegisterStore());
        fresh();
        session.StartRun();
        session.RunSlice({static_cast<std::uint64_t>(n), 0ns});
        session.RequestBreak();
        ASSERT_NE(session.LastRan(), nullptr);
        EXPECT_EQ(Narrate(*session.LastRan(), session.RegisterStore()), stepped);
    }
}

} // namespace
