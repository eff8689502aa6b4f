#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "machine/LoopDetector.h"
#include "machine/Machine.h"

namespace {

using TBytes = std::vector<int>;

// A store type the detector does not know: read through the interface.
class TOtherStore : public TArrayStore {
public:
    using TArrayStore::TArrayStore;
};

struct TOutcome {
    int result = ExecOk;
    uint64_t steps = 0;
    std::optional<TLoopReport> loop;
};

template <class Store> TOutcome RunDetecting(const TBytes& program, uint64_t maxSteps = 100000)
{
    Store memory(256), registers(16), sysRegs(2);
    for (size_t a = 0; a < program.size(); ++a)
        memory.SetContents(static_cast<int>(a), program[a]);
    TMachine machine(memory, registers, sysRegs);
    TLoopDetector detector(memory, registers, sysRegs);
    TOutcome outcome;
    while (outcome.steps < maxSteps) {
        outcome.result = machine.ExecInstruction();
        ++outcome.steps;
        if (outcome.result != ExecOk || detector.AfterStep())
            break;
    }
    outcome.loop = detector.Loop();
    return outcome;
}

struct TLoopCase {
    const char* name;
    TBytes program;
    int result;
    std::optional<TLoopReport> loop;
};

const TLoopCase LoopCases[] = {
    {"jump to itself", {0xB0, 0x00}, ExecOk, TLoopReport{0, 1, false}},
    {"halts", {0x20, 0x41, 0xC0, 0x00}, ExecHalted, std::nullopt},
    {"invalid instruction", {0x20, 0x41, 0x00, 0x00}, ExecInvalid, std::nullopt},
    // R2 counts up from 0 and the run halts when it wraps back to 0.
    {"counter that halts",
     {0x21, 0x01, 0x52, 0x21, 0xB2, 0x0A, 0xB0, 0x02, 0x00, 0x00, 0xC0, 0x00},
     ExecHalted,
     std::nullopt},
    // The same counter without the exit: 256 rounds of two instructions.
    {"counter that wraps forever",
     {0x21, 0x01, 0x52, 0x21, 0xB0, 0x02},
     ExecOk,
     TLoopReport{1, 512, false}},
    // Output grows on every round, but the state repeats.
    {"RF writer", {0x21, 0x41, 0x40, 0x1F, 0xB0, 0x02}, ExecOk, TLoopReport{2, 2, true}},
    // A memory cell counts; the registers look the same at the top of the loop.
    {"memory counter",
     {0x22, 0x01, 0x11, 0x80, 0x51, 0x12, 0x31, 0x80, 0x21, 0x00, 0xB0, 0x02},
     ExecOk,
     TLoopReport{1, 256 * 5, false}},
};

class LoopDetectorTest : public testing::TestWithParam<TLoopCase> {};

template <class Store> void ExpectCase(const TLoopCase& c)
{
    const TOutcome outcome = RunDetecting<Store>(c.program);
    EXPECT_EQ(outcome.result, c.result);
    ASSERT_EQ(outcome.loop.has_value(), c.loop.has_value());
    if (!c.loop)
        return;
    EXPECT_EQ(outcome.loop->start, c.loop->start);
    EXPECT_EQ(outcome.loop->length, c.loop->length);
    EXPECT_EQ(outcome.loop->writesOutput, c.loop->writesOutput);
    // Brent saves a state at each power of two: it stops before twice the
    // larger of start and length, plus one length.
    EXPECT_LE(outcome.steps, 2 * std::max(c.loop->start, c.loop->length) + c.loop->length);
}

TEST_P(LoopDetectorTest, FindsTheCycleStartAndLengthExactly)
{
    ExpectCase<TArrayStore>(GetParam());
}

TEST_P(LoopDetectorTest, SameThroughTheStoreInterface)
{
    ExpectCase<TOtherStore>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, LoopDetectorTest, testing::ValuesIn(LoopCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(LoopDetector, OutputIsNotPartOfTheState)
{
    // Writes a growing count to RF: RF itself changes, so no early repeat,
    // but the whole cycle is found and said to write output.
    const TOutcome outcome = RunDetecting<TArrayStore>({0x21, 0x01, 0x5F, 0xF1, 0xB0, 0x02});
    ASSERT_TRUE(outcome.loop);
    EXPECT_EQ(outcome.loop->length, 512u);
    EXPECT_TRUE(outcome.loop->writesOutput);
}

TEST(LoopDetector, MessageNamesStepAndLengthAndOutput)
{
    EXPECT_EQ(LoopMessage({7, 1, false}), "endless loop: the state at step 7 repeats every 1 step");
    EXPECT_EQ(LoopMessage({2, 12, true}),
              "endless loop: the state at step 2 repeats every 12 steps (it writes to RF on every "
              "round, so its output grows without end)");
}

TEST(LoopDetector, RestartForgetsTheStatesBefore)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    memory.SetContents(0, 0xB0); // jump to itself
    TMachine machine(memory, registers, sysRegs);
    TLoopDetector detector(memory, registers, sysRegs);
    machine.ExecInstruction();
    registers.SetContents(3, 9); // an edit from outside the run
    detector.Restart();
    EXPECT_EQ(detector.Steps(), 0u);
    machine.ExecInstruction();
    ASSERT_TRUE(detector.AfterStep());
    EXPECT_EQ(detector.Loop()->start, 0u);
    EXPECT_EQ(detector.Steps(), 1u);
}

} // namespace

namespace {

TEST(LoopDetector, AChangeFromOutsideIsNoLoop)
{
    // A counter that halts when R2 wraps. Setting R2 back by hand makes the
    // state equal a saved one, but the program would not come back by itself.
    TArrayStore memory(256), registers(16), sysRegs(2);
    const int counter[] = {0x52, 0x21, 0xB2, 0x06, 0xB0, 0x00, 0xC0, 0x00};
    for (int a = 0; a < 8; ++a)
        memory.SetContents(a, counter[a]);
    registers.SetContents(1, 1);
    TMachine machine(memory, registers, sysRegs);
    TLoopDetector detector(memory, registers, sysRegs);
    machine.ExecInstruction(); // R2 = 1, PC = 02
    registers.SetContents(2, 0);
    sysRegs.SetContents(0, 0); // back to the first state, by hand
    EXPECT_FALSE(detector.AfterStep());
    int result = ExecOk;
    for (int i = 0; i < 2000 && result == ExecOk; ++i) {
        result = machine.ExecInstruction();
        if (result == ExecOk) {
            EXPECT_FALSE(detector.AfterStep());
        }
    }
    EXPECT_EQ(result, ExecHalted);
}

} // namespace
