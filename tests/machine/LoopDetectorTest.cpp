#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <unordered_map>
#include <optional>
#include <random>
#include <vector>

#include "machine/HeadlessRun.h"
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
    std::optional<TLoopEnd> end;
    uint64_t lag = 0;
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
    outcome.end = detector.End();
    outcome.lag = detector.Lag();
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
    // The run is seen to repeat within the lag the detector states, and the
    // state there is the one it stops with.
    ASSERT_TRUE(outcome.end);
    EXPECT_EQ(outcome.end->steps, c.loop->start + c.loop->length);
    EXPECT_LE(outcome.steps, outcome.end->steps + outcome.lag);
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

namespace {

// The reference: every state of the run kept, the first one met twice.
struct TReference {
    std::optional<TLoopReport> loop;
    TMachineState atRepeat;
    uint64_t outputWrites = 0; // up to the first repeat, or the whole run
    int result = ExecOk;
};

TReference BruteForce(const TBytes& program, uint64_t limit)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (size_t a = 0; a < program.size(); ++a)
        memory.SetContents(static_cast<int>(a), program[a]);
    TReference ref;
    registers.OnCellChanged = [&](TCellStore*, int AAdr, int, int) {
        ref.outputWrites += AAdr == 15;
    };
    TMachine machine(memory, registers, sysRegs);
    std::unordered_map<std::string, uint64_t> seen;
    auto state = [&] {
        std::string all;
        // Every cell holds a byte: one character each.
        all.reserve(256 + 16 + 1);
        for (int v : memory.Values())
            all.push_back(static_cast<char>(v));
        for (int v : registers.Values())
            all.push_back(static_cast<char>(v));
        all.push_back(static_cast<char>(sysRegs.Values()[0]));
        return all;
    };
    seen.emplace(state(), 0);
    for (uint64_t step = 1; step <= limit; ++step) {
        ref.result = machine.ExecInstruction();
        if (ref.result != ExecOk)
            return ref;
        const auto [it, fresh] = seen.emplace(state(), step);
        if (!fresh) {
            ref.loop = TLoopReport{it->second, step - it->second, false};
            ref.atRepeat = CaptureState(memory, registers, sysRegs);
            return ref;
        }
    }
    return ref;
}

// Loops of every shape: a few instructions of each kind with random
// operands, jumps within the program, the rest of memory invalid.
TBytes RandomProgram(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(2, 24), nibble(0, 15), byte(0, 255);
    const int count = length(random);
    const int kinds[] = {0x2, 0x2, 0x5, 0x5, 0x5, 0x9, 0xA, 0x4, 0xB, 0xB, 0xF, 0x1, 0x3, 0x8};
    std::uniform_int_distribution<size_t> kind(0, std::size(kinds) - 1);
    TBytes program;
    for (int i = 0; i < count; ++i) {
        const int op = kinds[kind(random)];
        int low = byte(random);
        if (op == 0xB || op == 0xF)
            low = 2 * std::uniform_int_distribution<int>(0, count - 1)(random);
        else if (op == 0x1 || op == 0x3)
            low = 0x80 + nibble(random); // data away from the code
        program.push_back(op << 4 | nibble(random));
        program.push_back(low);
    }
    return program;
}

// Counters that wrap, one inside the other (R1 by an odd step, R2 by one
// that wraps soon), around a random body: first repeats from a few hundred
// to tens of thousands of steps.
TBytes RandomCounter(std::mt19937& random)
{
    std::uniform_int_distribution<int> byte(0, 255), nibble(3, 14), coin(0, 1);
    const int outer[] = {0x00, 0x40, 0x80, 0xC0, 0x20};
    TBytes program = {0x25, byte(random) | 1, 0x26,
                      outer[std::uniform_int_distribution<int>(0, std::size(outer) - 1)(random)]};
    const int top = static_cast<int>(program.size());
    const TBytes body = RandomProgram(random);
    program.insert(program.end(), {0x51, 0x15}); // addi R1,R1,R5
    const size_t carryJump = program.size();
    program.insert(program.end(), {0xB1, 0}); // jmpEQ R1=R0,carry
    for (size_t i = 0; i + 1 < body.size() && i < 8; i += 2) {
        const int op = body[i] >> 4;
        if (op == 0xB || op == 0xF || op == 0x3 || op == 0x4)
            continue; // the body only computes, into registers it names first
        int target = body[i] & 0xF;
        if (target == 1 || target == 2 || target == 5 || target == 6 || target == 0)
            target = nibble(random) == 15 ? 15 : 7;
        program.push_back((op << 4) | target);
        program.push_back(body[i + 1]);
    }
    program.insert(program.end(), {0xB0, top});
    program[carryJump + 1] = static_cast<int>(program.size());
    program.insert(program.end(), {0x52, 0x26}); // addi R2,R2,R6
    if (coin(random))
        program.insert(program.end(), {0xB2, static_cast<int>(program.size() + 4), 0xB0, top, 0xC0,
                                       0x00}); // halt when R2 wraps
    else
        program.insert(program.end(), {0xB0, top});
    return program;
}

struct TDetected {
    std::optional<TLoopReport> loop;
    std::optional<TLoopEnd> end;
    uint64_t steps = 0;
};

TDetected Detect(const TBytes& program, uint64_t limit)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (size_t a = 0; a < program.size(); ++a)
        memory.SetContents(static_cast<int>(a), program[a]);
    TMachine machine(memory, registers, sysRegs);
    TLoopDetector detector(memory, registers, sysRegs);
    TDetected d;
    int result = ExecOk;
    while (d.steps < limit) {
        result = machine.ExecInstruction();
        ++d.steps;
        if (result != ExecOk || detector.AfterStep())
            break;
    }
    if (result == ExecOk && d.steps == limit)
        detector.RepeatedWithin();
    d.loop = detector.Loop();
    d.end = detector.End();
    return d;
}

// The reference of a longer run holds that of every shorter one: a loop
// is in it when it first repeats within the limit.
void ExpectSame(const TBytes& program, uint64_t limit, const TReference& ref)
{
    const bool loops = ref.loop && ref.loop->start + ref.loop->length <= limit;
    const TDetected got = Detect(program, limit);
    ASSERT_EQ(got.loop.has_value(), loops) << "limit " << limit;
    if (!loops)
        return;
    EXPECT_EQ(got.loop->start, ref.loop->start);
    EXPECT_EQ(got.loop->length, ref.loop->length);
    ASSERT_TRUE(got.end);
    EXPECT_EQ(got.end->steps, ref.loop->start + ref.loop->length);
    EXPECT_EQ(got.end->state, ref.atRepeat);
    EXPECT_EQ(got.end->outputWrites, ref.outputWrites);

    // The headless run, in batches between looks, stops with that state.
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (size_t a = 0; a < program.size(); ++a)
        memory.SetContents(static_cast<int>(a), program[a]);
    TMachine machine(memory, registers, sysRegs);
    THeadlessRun how;
    how.maxSteps = limit;
    how.detectLoops = true;
    const TRunEnd end = RunHeadless(machine, memory, registers, sysRegs, how);
    ASSERT_TRUE(end.loop);
    EXPECT_EQ(end.loop->start, ref.loop->start);
    EXPECT_EQ(end.steps, ref.loop->start + ref.loop->length);
    EXPECT_EQ(end.outputWrites, ref.outputWrites);
    EXPECT_EQ(CaptureState(memory, registers, sysRegs), ref.atRepeat);
}

TEST(LoopDetector, AgreesWithEveryStateKeptOnGeneratedPrograms)
{
    std::mt19937 random(20261231);
    int loops = 0, nearLimit = 0;
    for (int n = 0; n < 400; ++n) {
        const TBytes program = RandomProgram(random);
        SCOPED_TRACE(testing::PrintToString(program));
        constexpr uint64_t Limit = 3000;
        const TReference ref = BruteForce(program, Limit);
        ExpectSame(program, Limit, ref);
        if (!ref.loop)
            continue;
        ++loops;
        // A first repeat just within the limit is found; one step after it is not.
        const uint64_t repeat = ref.loop->start + ref.loop->length;
        ExpectSame(program, repeat, ref);
        ExpectSame(program, repeat - 1, ref);
        nearLimit += repeat > 300;
    }
    EXPECT_GT(loops, 100); // the generator makes loops of many shapes
    // Long ones thin the checkpoints: the first repeat is found all the same.
    for (int n = 0; n < 80; ++n) {
        const TBytes program = RandomCounter(random);
        SCOPED_TRACE(testing::PrintToString(program));
        constexpr uint64_t Limit = 20000;
        const TReference ref = BruteForce(program, Limit);
        ExpectSame(program, Limit, ref);
        if (!ref.loop)
            continue;
        const uint64_t repeat = ref.loop->start + ref.loop->length;
        ExpectSame(program, repeat, ref);
        ExpectSame(program, repeat - 1, ref);
        nearLimit += repeat > 2000;
    }
    EXPECT_GE(nearLimit, 15);
}

} // namespace
