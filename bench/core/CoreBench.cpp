// The machine core over array stores with cell-changed callbacks, against a
// bare loop over byte arrays that executes the same program.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <streambuf>
#include <vector>

#include "machine/HeadlessRun.h"
#include "machine/LoopDetector.h"
#include "machine/Machine.h"

namespace {

// An endless loop of eight instructions touching every kind of write:
// registers, memory and PC.
const uint8_t Program[] = {
    0x21, 0x01, // 00 load  R1,01
    0x22, 0x00, // 02 load  R2,00
    0x52, 0x21, // 04 addi  R2,R2,R1
    0x63, 0x12, // 06 addf  R3,R1,R2
    0x94, 0x23, // 08 xor   R4,R2,R3
    0xA4, 0x03, // 0A ror   R4,3
    0x34, 0x80, // 0C store R4,[80]
    0xD0, 0x54, // 0E load  R5,[R4]
    0x40, 0x5F, // 10 move  RF,R5
    0xB0, 0x04, // 12 jmpEQ R0=R0,04
};

constexpr int Batch = 1000;

// The same instruction set straight over bytes: no stores, no events.
struct TRawMachine {
    uint8_t mem[256] = {};
    uint8_t reg[16] = {};
    uint8_t pc = 0;
    uint16_t ir = 0;
    long long rfWrites = 0;

    static int Decode(uint8_t b)
    {
        const int v = (b & 15) << ((b >> 4) & 7);
        return b & 0x80 ? -v : v;
    }

    int Step()
    {
        const uint8_t b1 = mem[pc];
        const uint8_t b2 = mem[uint8_t(pc + 1)];
        pc = uint8_t(pc + 2);
        ir = uint16_t(b1 << 8 | b2);
        const int R = b1 & 15, S = b2 >> 4, T = b2 & 15;
        int target = -1;
        switch (b1 >> 4) {
        case 0x1: target = R, reg[R] = mem[b2]; break;
        case 0x2: target = R, reg[R] = b2; break;
        case 0x3: mem[b2] = reg[R]; break;
        case 0x4: target = T, reg[T] = reg[S]; break;
        case 0x5: target = R, reg[R] = uint8_t(reg[S] + reg[T]); break;
        case 0x6: target = R, reg[R] = uint8_t(EncodeFloat(Decode(reg[S]) + Decode(reg[T]))); break;
        case 0x7: target = R, reg[R] = reg[S] | reg[T]; break;
        case 0x8: target = R, reg[R] = reg[S] & reg[T]; break;
        case 0x9: target = R, reg[R] = reg[S] ^ reg[T]; break;
        case 0xA: {
            if (S != 0)
                return ExecInvalid;
            const unsigned v = unsigned(reg[R]) << (8 - T % 8);
            target = R, reg[R] = uint8_t(v | v >> 8);
            break;
        }
        case 0xB:
            if (reg[R] == reg[0])
                pc = b2;
            break;
        case 0xC: return R == 0 && b2 == 0 ? ExecHalted : ExecInvalid;
        case 0xD:
            if (R != 0)
                return ExecInvalid;
            target = S, reg[S] = mem[reg[T]];
            break;
        case 0xE:
            if (R != 0)
                return ExecInvalid;
            mem[reg[T]] = reg[S];
            break;
        case 0xF:
            if (int8_t(reg[R]) <= int8_t(reg[0]))
                pc = b2;
            break;
        default: return ExecInvalid;
        }
        rfWrites += target == 15;
        return ExecOk;
    }
};

// A store the machine does not know: every access goes through the
// cell-store interface, as it does for the GUI's grids.
class TOtherStore : public TArrayStore {
public:
    using TArrayStore::TArrayStore;
};

// Which stores have a cell-changed callback; Nothing shows the cost of the
// callbacks by difference.
enum class TWatch { Nothing, Registers, AllStores };

template <class Store> struct TCoreRig {
    Store memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    long long rfWrites = 0;

    explicit TCoreRig(TWatch watch = TWatch::AllStores)
    {
        for (int a = 0; a < int(sizeof Program); ++a)
            memory.SetContents(a, Program[a]);
        // Keeps what was written to RF, as the CLI does; with AllStores every
        // store reports every write, as the main window's grids do.
        auto keepRF = [this](TCellStore* sender, int a, int, int) {
            if (sender == &registers && a == 15)
                ++rfWrites;
        };
        if (watch != TWatch::Nothing)
            registers.OnCellChanged = keepRF;
        if (watch == TWatch::AllStores)
            memory.OnCellChanged = sysRegs.OnCellChanged = keepRF;
    }
};

TRawMachine MakeRaw()
{
    TRawMachine raw;
    for (int a = 0; a < int(sizeof Program); ++a)
        raw.mem[a] = Program[a];
    return raw;
}

// Both loops must agree, or the comparison means nothing.
void CheckSameResults()
{
    TCoreRig<TArrayStore> core;
    TRawMachine raw = MakeRaw();
    for (int i = 0; i < 100000; ++i) {
        const int a = core.machine.ExecInstruction(), b = raw.Step();
        bool same = a == b && core.sysRegs.GetContents(0) == raw.pc &&
                    core.sysRegs.GetContents(1) == raw.ir;
        for (int r = 0; r < 16; ++r)
            same = same && core.registers.GetContents(r) == raw.reg[r];
        for (int m = 0; m < 256; ++m)
            same = same && core.memory.GetContents(m) == raw.mem[m];
        if (!same) {
            std::fprintf(stderr, "core and raw loop disagree after %d instructions\n", i + 1);
            std::abort();
        }
    }
}

template <class Store> void RunCore(benchmark::State& state, TWatch watch)
{
    TCoreRig<Store> core(watch);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core.machine.RunInstructions(Batch));
    }
    benchmark::DoNotOptimize(core.rfWrites);
    state.SetItemsProcessed(state.iterations() * Batch);
}

void BM_CoreArrayStoresWatchRegisters(benchmark::State& state)
{
    RunCore<TArrayStore>(state, TWatch::Registers);
}
BENCHMARK(BM_CoreArrayStoresWatchRegisters);

void BM_CoreArrayStoresWatchAll(benchmark::State& state)
{
    RunCore<TArrayStore>(state, TWatch::AllStores);
}
BENCHMARK(BM_CoreArrayStoresWatchAll);
void BM_CoreArrayStoresNoCallback(benchmark::State& state)
{
    RunCore<TArrayStore>(state, TWatch::Nothing);
}
BENCHMARK(BM_CoreArrayStoresNoCallback);

void BM_CoreInterfaceStoresWatchAll(benchmark::State& state)
{
    RunCore<TOtherStore>(state, TWatch::AllStores);
}
BENCHMARK(BM_CoreInterfaceStoresWatchAll);

void BM_RawByteArrays(benchmark::State& state)
{
    TRawMachine raw = MakeRaw();
    for (auto _ : state) {
        int result = ExecOk;
        for (int i = 0; i < Batch && result == ExecOk; ++i)
            result = raw.Step();
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(raw.rfWrites);
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_RawByteArrays);

// A 16-bit counter in R3:R2 that halts when it wraps: about 197,000 steps
// with no repeated state, so loop detection only pays its per-step checks.
const uint8_t Counter[] = {
    0x21, 0x01, // 00 load  R1,01
    0x52, 0x21, // 02 addi  R2,R2,R1
    0xB2, 0x08, // 04 jmpEQ R2=R0,08
    0xB0, 0x02, // 06 jmpEQ R0=R0,02
    0x53, 0x31, // 08 addi  R3,R3,R1
    0xB3, 0x0E, // 0A jmpEQ R3=R0,0E
    0xB0, 0x02, // 0C jmpEQ R0=R0,02
    0xC0, 0x00, // 0E halt
};

// The counter on array stores, RF writes counted as the CLI keeps them.
struct TCounterRig {
    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    long long rfWrites = 0;

    TCounterRig()
    {
        for (int a = 0; a < int(sizeof Counter); ++a)
            memory.SetContents(a, Counter[a]);
        registers.OnCellChanged = [this](TCellStore*, int a, int, int) { rfWrites += a == 15; };
    }
};

// One whole run to the halt as the CLI does it, with or without detection.
void RunCounter(benchmark::State& state, bool detect)
{
    uint64_t steps = 0;
    for (auto _ : state) {
        TCounterRig rig;
        std::optional<TLoopDetector> detector;
        if (detect)
            detector.emplace(rig.memory, rig.registers, rig.sysRegs);
        int result = ExecOk;
        steps = 0;
        while (result == ExecOk) {
            result = rig.machine.ExecInstruction();
            ++steps;
            if (result == ExecOk && detector && detector->AfterStep())
                std::abort(); // the counter never repeats a state
        }
        benchmark::DoNotOptimize(rig.rfWrites);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(steps));
}

void BM_RunToHaltPlain(benchmark::State& state)
{
    RunCounter(state, false);
}
BENCHMARK(BM_RunToHaltPlain);

void BM_RunToHaltDetectingLoops(benchmark::State& state)
{
    RunCounter(state, true);
}
BENCHMARK(BM_RunToHaltDetectingLoops);

// The same run through the one headless path: plain (RunToEnd's batches, as
// `vantle-cli run`) and detecting loops (`run --detect-loops`, every check
// case), side by side.
void RunCounterHeadless(benchmark::State& state, bool detect)
{
    uint64_t steps = 0;
    for (auto _ : state) {
        TCounterRig rig;
        THeadlessRun how;
        how.maxSteps = 10000000;
        how.detectLoops = detect;
        const TRunEnd end = RunHeadless(rig.machine, rig.memory, rig.registers, rig.sysRegs, how);
        if (end.result != ExecHalted || end.loop)
            std::abort(); // the counter halts and never repeats a state
        steps = end.steps;
        benchmark::DoNotOptimize(rig.rfWrites);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(steps));
}

void BM_HeadlessRunPlain(benchmark::State& state)
{
    RunCounterHeadless(state, false);
}
BENCHMARK(BM_HeadlessRunPlain);

void BM_HeadlessRunDetectingLoops(benchmark::State& state)
{
    RunCounterHeadless(state, true);
}
BENCHMARK(BM_HeadlessRunDetectingLoops);

// vantle-cli run's own path: the loop program on the CLI's stores and
// register callback (RF bytes gathered, then written to the output stream in
// blocks), run by RunToEnd in the CLI's batches; side by side with
// BM_RawByteArrays and with the former loop of one ExecInstruction per step.
class TNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

template <bool Batched> void RunCliPath(benchmark::State& state)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (int a = 0; a < int(sizeof Program); ++a)
        memory.SetContents(a, Program[a]);
    TNullBuffer sink;
    std::ostream out(&sink);
    std::vector<unsigned char> output;
    registers.OnCellChanged = [&](TCellStore*, int AAdr, int, int Value) {
        if (AAdr != 15)
            return;
        output.push_back(static_cast<unsigned char>(static_cast<unsigned>(Value) & 0xFFu));
        if (output.size() >= 4096) {
            out.write(reinterpret_cast<const char*>(output.data()),
                      static_cast<std::streamsize>(output.size()));
            output.clear();
        }
    };
    TMachine machine(memory, registers, sysRegs);
    const uint64_t perIteration = 1000000;
    for (auto _ : state) {
        if constexpr (Batched) {
            const TRunEnd end = RunToEnd(machine, perIteration);
            if (end.steps != perIteration)
                std::abort();
        } else {
            uint64_t steps = 0;
            while (steps < perIteration) {
                const int result = machine.ExecInstruction();
                ++steps;
                if (result != ExecOk)
                    break;
            }
            benchmark::DoNotOptimize(steps);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(perIteration));
}

void BM_CliRunPath(benchmark::State& state)
{
    RunCliPath<true>(state);
}
BENCHMARK(BM_CliRunPath)->Unit(benchmark::kMillisecond);

void BM_CliStepByStep(benchmark::State& state)
{
    RunCliPath<false>(state);
}
BENCHMARK(BM_CliStepByStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    CheckSameResults();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
