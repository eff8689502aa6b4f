/*
 * Checks that undoing instructions on a rig brings memory, registers and system registers back to
 * their exact earlier contents. The tests share one pattern: poke a program, snapshot the stores
 * with State, step forward, then call StepBack and compare with the snapshots. Some runs use a
 * 512-byte journal so that old instructions are dropped, and those tests first ask the history how
 * many it still holds. A fresh rig is built for each run, so no history carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MachineRig.h"

namespace {

struct TState {
    std::vector<int> memory, registers, sysRegs;
    bool operator==(const TState&) const = default;
};

TState State(TMachineRig& rig)
{
    return {rig.memory.Values(), rig.registers.Values(), rig.sysRegs.Values()};
}

// Step back after each of the sixteen instructions returns the exact prior state.
TEST(HistoryTest, StepBackUndoesEveryInstructionExactly)
{
    // One word per opcode 0 to F, run at address 06. The invalid 0000 and the halting C000 belong
    // here too: both still fetch, so PC moves from 06 to 08 and IR changes from 1234, which gives
    // StepBack something to undo.
    const std::initializer_list<int> instructions[] = {
        {0x00, 0x00}, {0x11, 0x20}, {0x2F, 0x41}, {0x32, 0x30}, {0x40, 0x13}, {0x51, 0x23},
        {0x61, 0x23}, {0x71, 0x23}, {0x81, 0x23}, {0x91, 0x23}, {0xA1, 0x03}, {0xB1, 0x0E},
        {0xC0, 0x00}, {0xD0, 0x12}, {0xE0, 0x12}, {0xF1, 0x20}};
    for (const auto& instruction : instructions) {
        SCOPED_TRACE(*instruction.begin());
        TMachineRig rig;
        rig.Poke(0x20, {0x48});
        rig.Poke(0x06, instruction);
        for (int r = 0; r < 16; ++r)
            rig.registers.SetContents(r, 0x11 * r);
        // R2 is the address for D012 and E012. Cell 30 holds 0 and R1 holds 11, so either
        // instruction changes a cell.
        rig.registers.SetContents(2, 0x30);
        rig.sysRegs.SetContents(0, 6);
        rig.sysRegs.SetContents(1, 0x1234);
        const TState before = State(rig);
        rig.Step();
        ASSERT_EQ(rig.history.Instructions(), 1u);
        EXPECT_NE(State(rig), before);
        EXPECT_FALSE(rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs).empty());
        EXPECT_EQ(State(rig), before);
        EXPECT_TRUE(rig.history.Empty());
        EXPECT_TRUE(rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs).empty());
        EXPECT_EQ(State(rig), before);
    }
}

TEST(HistoryTest, RepeatedStepsBackReturnToTheStart)
{
    TMachineRig rig;
    // 00: load R1,1   02: addi R2,R2,R1   04: store R2,[40]   06: jmp 02
    rig.Poke(0, {0x21, 0x01, 0x52, 0x21, 0x32, 0x40, 0xB0, 0x02});
    // states[i] is the state after i steps, with the starting state at index 0.
    std::vector<TState> states{State(rig)};
    for (int i = 0; i < 50; ++i) {
        rig.Step();
        states.push_back(State(rig));
    }
    for (int i = 49; i >= 0; --i) {
        rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs);
        ASSERT_EQ(State(rig), states[size_t(i)]) << i;
    }
    EXPECT_TRUE(rig.history.Empty());
}

TEST(HistoryTest, TheUndoneWritesAreReportedInOrder)
{
    TMachineRig rig;
    rig.Poke(0, {0x2F, 0x41});
    rig.Step();
    // The rig hands the history no SysRegs writes, so StepBack itself supplies the fetch's entries
    // ahead of the register write. An entry keeps the instruction's own direction: value is the 41
    // it wrote, oldValue the 0 that was there before.
    const auto undone = rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs);
    ASSERT_EQ(undone.size(), 3u);
    EXPECT_EQ(undone[0].store, TStoreId::SysRegs);
    EXPECT_EQ(undone[2].store, TStoreId::Registers);
    EXPECT_EQ(undone[2].address, 15);
    EXPECT_EQ(undone[2].value, 0x41);
    EXPECT_EQ(undone[2].oldValue, 0);
}

TEST(HistoryTest, AFullHistoryDropsTheOldestInstructionsFirst)
{
    // Room for 128 entries: an addi takes two (its fetch, its register), a
    // jmp one (its fetch restores PC): at most 86 instructions.
    TMachineRig rig(64 * 8);
    rig.Poke(0, {0x52, 0x21, 0xB0, 0x00}); // addi R2,R2,R1 ; jmp 00
    rig.registers.SetContents(1, 1);
    std::vector<TState> states{State(rig)};
    for (int i = 0; i < 100; ++i) {
        rig.Step();
        states.push_back(State(rig));
    }
    // Read before the loop, since each StepBack lowers the count. If 80 of the 100 remain, undoing
    // them must land on states[20].
    const size_t kept = rig.history.Instructions();
    EXPECT_GT(kept, 15u);
    EXPECT_LE(kept, 86u);
    EXPECT_LE(rig.history.Bytes(), 64u * 8);
    for (size_t i = 0; i < kept; ++i)
        rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs);
    EXPECT_EQ(State(rig), states[100 - kept]);
    EXPECT_TRUE(rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs).empty());
}

TEST(HistoryTest, AMillionInstructionsFitInSixtyFourMegabytes)
{
    TMachineRig rig;
    rig.Poke(0, {0x52, 0x21, 0x32, 0x80, 0xB0, 0x00}); // addi, store, jmp
    rig.registers.SetContents(1, 1);
    for (int i = 0; i < 1'000'000; ++i)
        rig.Step();
    // The exact count shows that nothing was dropped; the 64 MiB limit then leaves about 67 bytes
    // per instruction.
    EXPECT_EQ(rig.history.Instructions(), 1'000'000u);
    EXPECT_LE(rig.history.Bytes(), std::size_t{64} << 20);
}

TEST(HistoryTest, ValuesBeyondSixteenBitsAreUndoneExactly)
{
    // A big journal keeps all 40 instructions, a small one wraps and drops.
    for (size_t bytes : {THistory::DefaultBytes, size_t{64 * 8}}) {
        SCOPED_TRACE(bytes);
        TMachineRig rig(bytes);
        rig.Poke(0, {0x52, 0x11, 0x33, 0x10, 0xB0, 0x00}); // addi R2,R1,R1 ; store R3,[10] ; jmp 00
        rig.registers.SetContents(1, 70000);
        // The first step overwrites this value and the 7FFFFFFF in IR, so undoing that step must
        // bring both back in full.
        rig.registers.SetContents(2, -99999);
        rig.registers.SetContents(3, -123456);
        rig.sysRegs.SetContents(1, 0x7FFFFFFF);
        std::vector<TState> states{State(rig)};
        for (int i = 0; i < 40; ++i) {
            rig.Step();
            states.push_back(State(rig));
        }
        const size_t kept = rig.history.Instructions();
        ASSERT_GT(kept, 5u);
        for (size_t i = 1; i <= kept; ++i) {
            rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs);
            ASSERT_EQ(State(rig), states[40 - i]) << i;
        }
    }
}

TEST(HistoryTest, ALongRunIsUndoneExactlyAlsoAfterWrappingAndRecordsOnAfterwards)
{
    for (size_t bytes : {THistory::DefaultBytes, size_t{64 * 8}}) {
        SCOPED_TRACE(bytes);
        TMachineRig rig(bytes);
        // addi R2,R2,R1 ; store R2,[80] ; move RF,R2 ; jmp 00
        rig.Poke(0, {0x52, 0x21, 0x32, 0x80, 0x40, 0x2F, 0xB0, 0x00});
        rig.registers.SetContents(1, 1);
        rig.registers.SetContents(3, 70000);
        rig.sysRegs.SetContents(1, 0x12345);
        std::vector<TState> states{State(rig)};
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(rig.Step(), ExecOk);
            states.push_back(State(rig));
        }
        const size_t kept = rig.history.Instructions();
        ASSERT_GT(kept, 15u);
        for (size_t i = 1; i <= kept; ++i) {
            ASSERT_FALSE(rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs).empty());
            ASSERT_EQ(State(rig), states[200 - i]) << i;
        }
        EXPECT_TRUE(rig.history.Empty());
        // Recording must work again on an emptied journal, also on one that has wrapped. This step
        // and its undo end at the oldest state that could still be reached, states[200 - kept].
        rig.Step();
        rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs);
        EXPECT_EQ(State(rig), states[200 - kept]);
    }
}

TEST(HistoryTest, ClearStartsANewHistory)
{
    TMachineRig rig;
    rig.Poke(0, {0x21, 0x05});
    rig.Step();
    // Clear forgets the instructions without undoing them, so R1 keeps the loaded 5.
    rig.history.Clear();
    EXPECT_TRUE(rig.history.Empty());
    EXPECT_TRUE(rig.history.StepBack(rig.memory, rig.registers, rig.sysRegs).empty());
    EXPECT_EQ(rig.registers.GetContents(1), 5);
}

} // namespace
