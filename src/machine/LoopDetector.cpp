#include "machine/LoopDetector.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "machine/Machine.h"

namespace {

// Checkpoints kept before the stride doubles (32 bursts): a loop is seen at
// most about steps / 16 steps after its first repeat.
constexpr size_t MaxCheckpoints = 32 * TLoopDetector::Burst;
// Strides double from Burst, so each is a power of two.
static_assert((TLoopDetector::Burst & (TLoopDetector::Burst - 1)) == 0);
constexpr int SlotBits = 11;
constexpr size_t SlotCount = size_t{1} << SlotBits; // four slots a checkpoint

std::vector<int> CellsOf(TCellStore& store)
{
    std::vector<int> cells(static_cast<size_t>(store.CellCount()));
    for (int a = 0; a < store.CellCount(); ++a)
        cells[static_cast<size_t>(a)] = store.GetContents(a);
    return cells;
}

bool IsArrayStore(TCellStore& store)
{
    return typeid(store) == typeid(TArrayStore);
}

// Odd multipliers for the memory hash, one pair per cell.
struct TMemoryKeys {
    std::array<uint32_t, 256> a{}, b{};
    TMemoryKeys()
    {
        uint64_t x = 0x243F6A8885A308D3ull;
        for (size_t i = 0; i < 256; ++i) {
            x += 0x9E3779B97F4A7C15ull; // splitmix64
            uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            a[i] = static_cast<uint32_t>(z) | 1u;
            b[i] = static_cast<uint32_t>(z >> 32) | 1u;
        }
    }
};

const TMemoryKeys& MemoryKeys()
{
    static const TMemoryKeys keys;
    return keys;
}

uint64_t MemoryHash(const int* memory)
{
    const TMemoryKeys& k = MemoryKeys();
    uint32_t a = 0, b = 0;
    for (size_t i = 0; i < 256; ++i) {
        const auto v = static_cast<uint32_t>(memory[i]);
        a += v * k.a[i];
        b += v * k.b[i];
    }
    return (static_cast<uint64_t>(b) << 32) | a;
}

// A run on plain copies, for the replays that confirm a repeat and find
// where the cycle starts.
struct TReplay {
    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    uint64_t outputWrites = 0;
    bool stopped = false;

    explicit TReplay(const TMachineState& state, int ir = 0)
    {
        Load(state.memory.data(), state.registers.data(), state.pc, ir);
    }
    TReplay(const TReplay& other)
    {
        Load(other.memory.Values().data(), other.registers.Values().data(), other.Pc(),
             other.sysRegs.Values()[1]);
        outputWrites = other.outputWrites;
        stopped = other.stopped;
    }
    TReplay& operator=(const TReplay&) = delete;

    void Load(const int* cells, const int* regs, int pc, int ir)
    {
        for (int a = 0; a < 256; ++a)
            memory.SetContents(a, cells[a]);
        for (int r = 0; r < 16; ++r)
            registers.SetContents(r, regs[r]);
        sysRegs.SetContents(0, pc);
        sysRegs.SetContents(1, ir);
        registers.OnCellChanged = [this](TCellStore*, int AAdr, int, int) {
            outputWrites += AAdr == 15;
        };
    }
    int Pc() const { return sysRegs.Values()[0]; }
    bool Same(const TReplay& other) const
    {
        return !stopped && !other.stopped && Pc() == other.Pc() &&
               registers.Values() == other.registers.Values() &&
               memory.Values() == other.memory.Values();
    }
    // A replayed run may stop or fail; a stopped replay repeats nothing.
    void Run(uint64_t steps)
    {
        try {
            while (steps > 0 && !stopped) {
                const int batch = static_cast<int>(std::min<uint64_t>(steps, 1u << 20));
                int done = 0;
                stopped = machine.RunInstructions(batch, &done) != ExecOk;
                steps -= static_cast<uint64_t>(done);
            }
        } catch (const std::exception&) {
            stopped = true;
        }
    }
    TMachineState State() const { return TMachineState{memory.Values(), registers.Values(), Pc()}; }
};

} // namespace

struct TLoopDetector::TView {
    const int* memory;
    const int* registers;
    int pc;
};

struct TLoopDetector::TCheckpoint {
    // PC and a hash of the registers: looked up after every step.
    struct TKey {
        uint64_t registers = 0;
        int pc = -1;
        bool operator==(const TKey&) const = default;
    };
    TKey key;
    uint64_t memoryHash = 0;
    uint64_t step = 0;
    bool live = true; // false once a replay showed it equal only by hash

    static TKey KeyOf(const TView& v)
    {
        // Eight independent products over the sixteen registers, two a word.
        static constexpr uint64_t K[8] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                                          0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull,
                                          0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull,
                                          0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull};
        uint64_t words[8];
        std::memcpy(words, v.registers, sizeof words);
        uint64_t h = 0;
        for (int i = 0; i < 8; ++i)
            h += (words[i] ^ (words[i] >> 29)) * K[i];
        return {h, v.pc};
    }
    static size_t Slot(const TKey& k)
    {
        const uint64_t h = k.registers ^ static_cast<uint64_t>(static_cast<uint32_t>(k.pc)) *
                                             0xD6E8FEB86659FD93ull;
        return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
    }
};

TMachineState CaptureState(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    return TMachineState{CellsOf(memory), CellsOf(registers), sysRegs.GetContents(0)};
}

std::string LoopMessage(const TLoopReport& loop)
{
    std::string text = "endless loop: the state at step " + std::to_string(loop.start) +
                       " repeats every " + std::to_string(loop.length) +
                       (loop.length == 1 ? " step" : " steps");
    if (loop.writesOutput)
        text += " (it writes to RF on every round, so its output grows without end)";
    return text;
}

TLoopDetector::TLoopDetector(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
    : memory_(memory), registers_(registers), sysRegs_(sysRegs)
{
    if (IsArrayStore(memory) && IsArrayStore(registers) && IsArrayStore(sysRegs) &&
        memory.CellCount() == 256 && registers.CellCount() == 16 && sysRegs.CellCount() >= 1) {
        memoryCells_ = static_cast<TArrayStore&>(memory).Values().data();
        registerCells_ = static_cast<TArrayStore&>(registers).Values().data();
        sysCells_ = static_cast<TArrayStore&>(sysRegs).Values().data();
    }
    checkpoints_.reserve(MaxCheckpoints + 1);
    Restart();
}

TLoopDetector::~TLoopDetector() = default;

TLoopDetector::TView TLoopDetector::Live()
{
    if (sysCells_)
        return {memoryCells_, registerCells_, sysCells_[0]};
    scratch_.resize(256 + 16);
    std::fill(scratch_.begin(), scratch_.end(), 0);
    for (int a = 0; a < 256 && a < memory_.CellCount(); ++a)
        scratch_[static_cast<size_t>(a)] = memory_.GetContents(a);
    for (int r = 0; r < 16 && r < registers_.CellCount(); ++r)
        scratch_[static_cast<size_t>(256 + r)] = registers_.GetContents(r);
    return {scratch_.data(), scratch_.data() + 256, sysRegs_.GetContents(0)};
}

void TLoopDetector::Restart()
{
    first_ = CaptureState(memory_, registers_, sysRegs_);
    first_.memory.resize(256);
    first_.registers.resize(16);
    steps_ = 0;
    stride_ = Burst;
    loop_.reset();
    end_.reset();
    checkpoints_.clear();
    slots_.assign(SlotCount, -1);
    const TView start{first_.memory.data(), first_.registers.data(), first_.pc};
    Save(start, MemoryHash(start.memory));
    Schedule();
}

void TLoopDetector::Schedule()
{
    // Every step of a burst (bursts start at multiples of the stride, itself
    // a multiple of Burst), and every Burst steps between them.
    const uint64_t next = steps_ + 1;
    nextLook_ = InBurst(next) ? next : (next + Burst - 1) / Burst * Burst;
}

void TLoopDetector::Save(const TView& now, uint64_t memoryHash)
{
    TCheckpoint c;
    c.key = TCheckpoint::KeyOf(now);
    c.memoryHash = memoryHash;
    c.step = steps_;
    checkpoints_.push_back(c);
    size_t slot = TCheckpoint::Slot(c.key);
    while (slots_[slot] >= 0)
        slot = (slot + 1) & (SlotCount - 1);
    slots_[slot] = static_cast<int32_t>(checkpoints_.size() - 1);
}

void TLoopDetector::Thin()
{
    // Every other burst goes: the rest stay at multiples of the stride.
    while (checkpoints_.size() >= MaxCheckpoints) {
        stride_ *= 2;
        std::erase_if(checkpoints_, [this](const TCheckpoint& c) { return !InBurst(c.step); });
    }
    Rebuild();
}

void TLoopDetector::Rebuild()
{
    slots_.assign(SlotCount, -1);
    for (size_t i = 0; i < checkpoints_.size(); ++i) {
        size_t slot = TCheckpoint::Slot(checkpoints_[i].key);
        while (slots_[slot] >= 0)
            slot = (slot + 1) & (SlotCount - 1);
        slots_[slot] = static_cast<int32_t>(i);
    }
}

bool TLoopDetector::Look()
{
    return LookAt(Live());
}

bool TLoopDetector::LookAt(const TView& now)
{
    const TCheckpoint::TKey key = TCheckpoint::KeyOf(now);
    std::optional<uint64_t> memoryHash;
    const uint64_t restarts = steps_;
    for (size_t slot = TCheckpoint::Slot(key); slots_[slot] >= 0;
         slot = (slot + 1) & (SlotCount - 1)) {
        const auto index = static_cast<size_t>(slots_[slot]);
        const TCheckpoint& c = checkpoints_[index];
        if (!(c.key == key) || !c.live)
            continue;
        if (!memoryHash)
            memoryHash = MemoryHash(now.memory);
        if (*memoryHash != c.memoryHash)
            continue;
        if (Confirm(index, now))
            return true;
        if (steps_ != restarts) // started over: the live state is the new first one
            return false;
    }
    if (InBurst(steps_)) {
        Save(now, memoryHash ? *memoryHash : MemoryHash(now.memory));
        if (checkpoints_.size() >= MaxCheckpoints && !holding_)
            Thin();
    }
    Schedule();
    return false;
}

bool TLoopDetector::Confirm(size_t index, const TView& now)
{
    const uint64_t saved = checkpoints_[index].step;
    const uint64_t distance = steps_ - saved; // a multiple of the cycle's length
    // A burst that ended before saved - Burst lay before the cycle: the cycle
    // would have been seen through it before now otherwise.
    uint64_t low = 0;
    for (const TCheckpoint& c : checkpoints_)
        if (c.live && c.step % stride_ == 0 && c.step + Burst <= saved)
            low = std::max(low, c.step + 1);

    TReplay run(first_);
    run.Run(low);
    const TReplay behind(run);
    run.Run(saved - low);
    TReplay round(run);
    round.Run(distance);
    const bool meetsLive =
        !round.stopped && round.Pc() == now.pc &&
        std::equal(round.registers.Values().begin(), round.registers.Values().end(),
                   now.registers) &&
        std::equal(round.memory.Values().begin(), round.memory.Values().end(), now.memory);
    if (!meetsLive) {
        // The stores were changed from outside the run: what is there now
        // is where a new run starts.
        Restart();
        return false;
    }
    if (!run.Same(round)) {
        checkpoints_[index].live = false; // equal only by hash
        return false;
    }
    // N: the first step whose state comes back distance steps later.
    TReplay start(behind);
    TReplay ahead(behind);
    ahead.Run(distance);
    uint64_t first = low;
    while (!start.Same(ahead) && first < saved) {
        start.Run(1);
        ahead.Run(1);
        ++first;
    }
    // L: the least divisor of distance after which the state at N is back.
    uint64_t length = distance;
    TReplay probe(start);
    for (uint64_t d = 1, done = 0; d <= distance / 2; ++d) {
        if (distance % d != 0)
            continue;
        probe.Run(d - done);
        done = d;
        if (probe.Same(start)) {
            length = d;
            break;
        }
    }
    TReplay back(start);
    back.Run(length);
    loop_ = TLoopReport{first, length, back.outputWrites > start.outputWrites};
    end_ = TLoopEnd{back.State(), back.sysRegs.Values()[1], first + length, back.outputWrites};
    return true;
}

bool TLoopDetector::RepeatedWithin()
{
    if (loop_)
        return true;
    // A repeat by now is seen within Lag() steps: look on a copy, saving
    // bursts as the run would, without thinning them (a thinned burst could
    // be the one that would show it).
    const uint64_t limit = steps_;
    const TView live = Live();
    TMachineState state{std::vector<int>(live.memory, live.memory + 256),
                        std::vector<int>(live.registers, live.registers + 16), live.pc};
    TReplay copy(state);
    bool found = false;
    holding_ = true;
    for (uint64_t extra = Lag(); extra > 0 && !found; --extra) {
        copy.Run(1);
        if (copy.stopped)
            break;
        if (++steps_ != nextLook_)
            continue;
        found = LookAt({copy.memory.Values().data(), copy.registers.Values().data(), copy.Pc()});
        if (steps_ < limit) // started over: nothing repeated within the limit
            break;
    }
    holding_ = false;
    if (found && end_->steps > limit) {
        loop_.reset();
        end_.reset();
        found = false;
    }
    steps_ = limit;
    Schedule();
    return found;
}
