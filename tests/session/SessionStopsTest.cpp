// Where a run stops besides the program's end: watchpoints, Run to Cursor,
// and the count of instructions a run executed, at full speed and paced.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "session/Session.h"

namespace {

using namespace std::chrono_literals;

// 00 load R1,01      02 addi R2,R2,R1   04 store R3,[80] (00 again and again)
// 06 store R2,[81]   08 jmpEQ R2=R0,0C  0A jmp 02         0C halt
// With R0 = 03 the loop runs three times: 16 instructions in all.
const std::initializer_list<int> Loop = {0x21, 0x01, 0x52, 0x21, 0x33, 0x80, 0x32,
                                         0x81, 0xB2, 0x0C, 0xB0, 0x02, 0xC0, 0x00};
// One load, two full rounds of five, a last round of four because jmpEQ skips the jmp, and the
// halt: 1 + 5 + 5 + 4 + 1 = 16.
constexpr std::uint64_t LoopInstructions = 16;

// The loop loaded, at a speed (0: full speed).
struct TRig {
    // Declared before session so that it is initialised before the session can call the clock that
    // reads it.
    std::chrono::nanoseconds now{0};
    // The clock captures this, so a rig must stay where it was built; a copy's session would go on
    // reading the source's now.
    TSession session{[this] { return now; }};

    // The checks here are EXPECT because ASSERT returns from the function, which a constructor
    // does not allow.
    explicit TRig(int speed)
    {
        TSession::TProgram p;
        p.image.assign(256, 0);
        std::copy(Loop.begin(), Loop.end(), p.image.begin());
        EXPECT_TRUE(session.LoadProgram(p));
        EXPECT_TRUE(session.Write(TStoreId::Registers, 0, 3));
        EXPECT_TRUE(session.SetSpeed(speed));
    }
    // Slices until the run stops; paced, the clock moves a second per slice.
    TSliceResult Continue()
    {
        TSliceResult r;
        // The cap of 200 slices makes a run that never stops come back as None and fail the
        // caller's check instead of hanging.
        for (int i = 0; i < 200 && r.stop.kind == TStopKind::None; ++i) {
            now += 1s;
            r = session.RunSlice({1000, 0ns});
        }
        return r;
    }
    // Starts a plain run from the current PC. After RunToCursor the tests call Continue instead,
    // since that request has already started the run.
    TSliceResult Run()
    {
        session.StartRun();
        return Continue();
    }
};

// The parameter is the speed, so each TEST_P below must hold at full speed and paced alike.
// session refers into rig and therefore has to follow it.
struct TStopsTest : ::testing::TestWithParam<int> {
    TRig rig{GetParam()};
    TSession& session = rig.session;
    TSliceResult Continue() { return rig.Continue(); }
    TSliceResult Run() { return rig.Run(); }
};

TEST_P(TStopsTest, AWatchpointStopsAfterTheWriteItWaitsFor)
{
    struct TCase {
        const char* name;
        TWatchpoint watch;
        TStopKind stop;
        // A stop comes after the writing instruction has finished, so PC is already at the next
        // one: the store at 06 stops with PC 08. The halt at 0C likewise leaves 0E.
        int pc; // after the stop
        int r2; // the loop's counter then
        // Both are -1 in rows that end in a halt, where they are not compared.
        int oldValue, value;
        const char* text;
    } cases[] = {
        {"any write, same value",
         {TStoreId::Memory, 0x80},
         TStopKind::Watchpoint,
         0x06,
         1,
         0,
         0,
         "Watchpoint: [80] 00->00"},
        {"a change that never comes",
         {TStoreId::Memory, 0x80, TWatchWhen::Change},
         TStopKind::Halted,
         0x0E,
         3,
         -1,
         -1,
         ""},
        {"a change",
         {TStoreId::Memory, 0x81, TWatchWhen::Change},
         TStopKind::Watchpoint,
         0x08,
         1,
         0,
         1,
         "Watchpoint: [81] 00->01"},
        {"a value",
         {TStoreId::Memory, 0x81, TWatchWhen::Equals, 2},
         TStopKind::Watchpoint,
         0x08,
         2,
         1,
         2,
         "Watchpoint: [81] 01->02"},
        {"a value never written",
         {TStoreId::Memory, 0x81, TWatchWhen::Equals, 7},
         TStopKind::Halted,
         0x0E,
         3,
         -1,
         -1,
         ""},
        {"a register written",
         {TStoreId::Registers, 2},
         TStopKind::Watchpoint,
         0x04,
         1,
         0,
         1,
         "Watchpoint: R2 00->01"},
        {"a register's value",
         {TStoreId::Registers, 2, TWatchWhen::Equals, 3},
         TStopKind::Watchpoint,
         0x04,
         3,
         2,
         3,
         "Watchpoint: R2 02->03"},
        {"the first instruction",
         {TStoreId::Registers, 1, TWatchWhen::Change},
         TStopKind::Watchpoint,
         0x02,
         0,
         0,
         1,
         "Watchpoint: R1 00->01"},
        {"a cell nobody writes", {TStoreId::Memory, 0x82}, TStopKind::Halted, 0x0E, 3, -1, -1, ""},
    };
    // R3 stays 0, so the store to 80 rewrites 00 with 00: a plain watchpoint stops there, one
    // waiting for a change never does. The store to 81 writes 1, 2 and 3 in turn, so waiting for 2
    // stops in the second round with old value 1, and waiting for 7 runs to the halt.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRig fresh(GetParam());
        TSession& s = fresh.session;
        ASSERT_TRUE(s.SetWatchpoint(c.watch));
        const TSliceResult r = fresh.Run();
        EXPECT_EQ(r.stop.kind, c.stop);
        EXPECT_EQ(s.PC(), c.pc);
        EXPECT_EQ(s.Register(2), c.r2);
        EXPECT_EQ(StopText(r.stop), c.text);
        if (c.stop == TStopKind::Watchpoint) {
            EXPECT_EQ(r.stop.store, c.watch.store);
            EXPECT_EQ(r.stop.address, c.watch.address);
            EXPECT_EQ(r.stop.oldValue, c.oldValue);
            EXPECT_EQ(r.stop.value, c.value);
            // A watchpoint stop shares the AtBreakpoint state with breakpoints and the cursor;
            // only the stop kind tells them apart.
            EXPECT_EQ(s.State(), TRunState::AtBreakpoint);
            EXPECT_EQ(s.LastStop().kind, TStopKind::Watchpoint);
        }
    }
}

// Each Run resumes at 08, just past the store that stopped it, so the same write is not reported
// twice. After the third hit R2 equals R0, jmpEQ goes to 0C and the fourth run halts.
TEST_P(TStopsTest, RunContinuesFromAWatchpointToItsNextHit)
{
    ASSERT_TRUE(session.SetWatchpoint({TStoreId::Memory, 0x81, TWatchWhen::Change}));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const TSliceResult r = Run();
        EXPECT_EQ(r.stop.kind, TStopKind::Watchpoint);
        EXPECT_EQ(r.stop.value, round);
        EXPECT_EQ(session.Memory(0x81), round);
    }
    EXPECT_EQ(Run().stop.kind, TStopKind::Halted);
}

TEST_P(TStopsTest, WritesFromOutsideAndRemovedWatchpointsStopNothing)
{
    ASSERT_TRUE(session.SetWatchpoint({TStoreId::Memory, 0x80}));
    ASSERT_TRUE(session.SetWatchpoint({TStoreId::Registers, 2}));
    session.StartRun();
    ASSERT_TRUE(session.Write(TStoreId::Memory, 0x80, 0x41));
    EXPECT_TRUE(session.RemoveWatchpoint(TStoreId::Memory, 0x80));
    // Removing a watchpoint that is no longer there reports false.
    EXPECT_FALSE(session.RemoveWatchpoint(TStoreId::Memory, 0x80));
    session.ClearWatchpoints();
    EXPECT_TRUE(session.Watchpoints().empty());
    // Had either watchpoint survived, this run would stop in its first round, at the addi into R2
    // or the store to 80.
    EXPECT_EQ(Run().stop.kind, TStopKind::Halted);
}

TEST_P(TStopsTest, RunToCursorStopsExactlyThere)
{
    struct TCase {
        const char* name;
        int cursor;
        int breakpoint; // -1 none
        TStopKind stop;
        int pc;
        // Instructions finished before the stop; the one at the cursor or breakpoint has not run
        // yet. Reaching 08 takes 00, 02, 04 and 06, hence 4, and reaching the halt takes all but
        // the halt itself, hence 15.
        std::uint64_t executed;
    } cases[] = {
        {"ahead", 0x08, -1, TStopKind::Cursor, 0x08, 4},
        {"the next instruction", 0x02, -1, TStopKind::Cursor, 0x02, 1},
        {"the halt", 0x0C, -1, TStopKind::Cursor, 0x0C, 15},
        {"a breakpoint on the way first", 0x08, 0x04, TStopKind::Breakpoint, 0x04, 2},
        {"a breakpoint there too", 0x08, 0x08, TStopKind::Cursor, 0x08, 4},
        {"never reached", 0x40, -1, TStopKind::Halted, 0x0E, LoopInstructions},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRig fresh(GetParam());
        TSession& s = fresh.session;
        if (c.breakpoint >= 0) {
            ASSERT_TRUE(s.SetBreakpoint(c.breakpoint, true));
        }
        // Continue follows rather than Run, because a plain run would drop the cursor target.
        ASSERT_TRUE(s.RunToCursor(c.cursor));
        EXPECT_EQ(s.CursorTarget(), c.cursor);
        const TSliceResult r = fresh.Continue();
        EXPECT_EQ(r.stop.kind, c.stop);
        EXPECT_EQ(s.PC(), c.pc);
        EXPECT_EQ(s.RunCount(), c.executed);
        EXPECT_EQ(s.CursorTarget(), -1) << "forgotten at the stop";
        // With a breakpoint on the same address the stop is reported as Cursor, not Breakpoint.
        if (c.stop == TStopKind::Cursor) {
            EXPECT_EQ(r.stop.address, c.cursor);
            EXPECT_EQ(s.State(), TRunState::AtBreakpoint);
        }
    }
}

TEST_P(TStopsTest, RunToCursorAtPCGoesRoundOnceAndPlainRunForgetsIt)
{
    ASSERT_TRUE(session.RunToCursor(0x02));
    ASSERT_EQ(Continue().stop.kind, TStopKind::Cursor);
    ASSERT_TRUE(session.RunToCursor(0x02)); // where PC is: once round the loop
    EXPECT_EQ(Continue().stop.kind, TStopKind::Cursor);
    // One round from 02 executes 02, 04, 06, 08 and 0A, which gives five instructions and a single
    // addition to R2.
    EXPECT_EQ(session.Register(2), 1);
    EXPECT_EQ(session.RunCount(), 5u);
    // The loop jumps back to 02 once more on the way, so a target still remembered would stop this
    // run there before the halt.
    EXPECT_EQ(Run().stop.kind, TStopKind::Halted);
    EXPECT_FALSE(session.RunToCursor(256));
    EXPECT_FALSE(session.RunToCursor(-1));
}

TEST_P(TStopsTest, TheCounterCountsTheCurrentRunWithItsStepsAndStepsBack)
{
    EXPECT_EQ(session.RunCount(), 0u);
    ASSERT_TRUE(session.SetBreakpoint(0x08, true));
    ASSERT_EQ(Run().stop.kind, TStopKind::Breakpoint);
    EXPECT_EQ(session.RunCount(), 4u);
    // The two steps execute 08 and 0A and add to the count of the run that stopped, 4 + 2 = 6. The
    // step back undoes 0A and takes one off.
    session.Step();
    session.Step();
    EXPECT_EQ(session.RunCount(), 6u);
    ASSERT_TRUE(session.StepBack());
    EXPECT_EQ(session.RunCount(), 5u);
    // From 0A the way back to the breakpoint is 0A, 02, 04 and 06: four again, but counted afresh
    // rather than added to the 5.
    ASSERT_EQ(Run().stop.kind, TStopKind::Breakpoint); // a new run counts from 0
    EXPECT_EQ(session.RunCount(), 4u);
    ASSERT_TRUE(session.SetBreakpoint(0x08, false));
    // R2 is 2 here, so one more round brings it to 3 and the jmpEQ at 08 leaves the loop.
    Run();
    EXPECT_EQ(session.RunCount(), 7u) << "08, 0A, a round of four and the halt";
    TSession::TProgram p;
    p.image.assign(256, 0);
    ASSERT_TRUE(session.LoadProgram(p));
    EXPECT_EQ(session.RunCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TStopsTest, ::testing::Values(0, 1000),
                         [](const ::testing::TestParamInfo<int>& speed) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names and needs them unique, so the speeds become FullSpeed and
                             // Paced1000.
                             return speed.param == 0 ? std::string("FullSpeed")
                                                     : "Paced" + std::to_string(speed.param);
                         });

// Not parameterised: requests and texts.
TEST(SessionStops, AStepSaysWhichWatchedCellItWrote)
{
    TRig rig(0);
    TSession& s = rig.session;
    ASSERT_TRUE(s.SetWatchpoint({TStoreId::Registers, 1}));
    const TStepResult first = s.Step();
    EXPECT_EQ(first.stop.kind, TStopKind::Watchpoint);
    EXPECT_EQ(StopText(first.stop), "Watchpoint: R1 00->01");
    // The second step is the addi, which reads R1 but writes R2, so the watchpoint on R1 stays
    // quiet.
    EXPECT_EQ(s.Step().stop.kind, TStopKind::None);
}

TEST(SessionStops, WatchpointRequestsAreCheckedAndOnePerCell)
{
    // Counts the notifications. It is declared before the session, so it is destroyed after it and
    // the pointer given to SetObserver stays valid throughout.
    struct TObserver : TSessionObserver {
        int changed = 0;
        void WatchpointsChanged() override { ++changed; }
    } observer;
    TSession s;
    s.SetObserver(&observer);
    // The limits these rows probe: system registers cannot be watched, memory addresses end at
    // 255, registers at 15, and a value to wait for must fit in a byte. A refusal carries an error
    // text and does not notify the observer.
    const TWatchpoint refused[] = {
        {TStoreId::SysRegs, 0},
        {TStoreId::Memory, 256},
        {TStoreId::Memory, -1},
        {TStoreId::Registers, 16},
        {TStoreId::Memory, 0x80, TWatchWhen::Equals, 256},
        {TStoreId::Memory, 0x80, TWatchWhen::Equals, -1},
    };
    for (const TWatchpoint& w : refused) {
        SCOPED_TRACE(w.address);
        const TOutcome o = s.SetWatchpoint(w);
        EXPECT_FALSE(o);
        EXPECT_FALSE(o.error.empty());
    }
    EXPECT_TRUE(s.Watchpoints().empty());
    EXPECT_EQ(observer.changed, 0);

    ASSERT_TRUE(s.SetWatchpoint({TStoreId::Memory, 0x80}));
    ASSERT_TRUE(s.SetWatchpoint({TStoreId::Memory, 0x80, TWatchWhen::Equals, 0x41}));
    ASSERT_TRUE(s.SetWatchpoint({TStoreId::Memory, 0x80, TWatchWhen::Equals, 0x41}));
    ASSERT_TRUE(s.SetWatchpoint({TStoreId::Registers, 0x0F}));
    // Four requests succeed but three notify: the first adds a watchpoint, the second replaces it
    // on the same cell, the third repeats it, the fourth adds one for RF. That leaves two entries.
    EXPECT_EQ(observer.changed, 3) << "setting the same again changes nothing";
    ASSERT_EQ(s.Watchpoints().size(), 2u);
    ASSERT_NE(s.Watchpoint(TStoreId::Memory, 0x80), nullptr);
    EXPECT_EQ(s.Watchpoint(TStoreId::Memory, 0x80)->value, 0x41);
    // 0x80 & 15 is register 0: the watchpoint on memory 80 must not show up under a register whose
    // number matches its low bits.
    EXPECT_EQ(s.Watchpoint(TStoreId::Registers, 0x80 & 15), nullptr);
    EXPECT_NE(s.Watchpoint(TStoreId::Registers, 15), nullptr);
    EXPECT_EQ(s.Watchpoint(TStoreId::SysRegs, 0), nullptr);
    EXPECT_TRUE(s.RemoveWatchpoint(TStoreId::Memory, 0x80));
    // Taking out the earlier entry must leave the later one reachable by its own store and
    // address.
    EXPECT_NE(s.Watchpoint(TStoreId::Registers, 15), nullptr) << "the index follows";
}

TEST(SessionStops, StopTexts)
{
    // Addresses and values print as two hex digits and a register as one, so 0F gives RF. A halt
    // has no text.
    struct TCase {
        TRunStop stop;
        const char* text;
    } cases[] = {
        {{TStopKind::Breakpoint, 0x08}, "Breakpoint at 08"},
        {{TStopKind::Cursor, 0x0C}, "Cursor at 0C"},
        {{TStopKind::Watchpoint, 0x80, TStoreId::Memory, 0x00, 0x41}, "Watchpoint: [80] 00->41"},
        {{TStopKind::Watchpoint, 0x0F, TStoreId::Registers, 0xFF, 0x0A}, "Watchpoint: RF FF->0A"},
        {{TStopKind::Halted}, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(StopText(c.stop), c.text);
}

} // namespace
