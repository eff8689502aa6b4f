/*
 * Pins down what the machine does for each instruction: its result code, the values it writes and
 * the order of its accesses. The fixture's stores append their accesses to one shared journal, so
 * a table of cases can compare whole sequences across memory, registers and system registers.
 * Further tests cover repeated equal writes and where RunInstructions stops. The last part runs
 * two rigs side by side, one on plain array stores and one on a derived type, and requires the
 * same events and contents from both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "machine/Machine.h"

namespace {

using TCells = std::vector<std::pair<int, int>>; // address, value
using TJournal = std::vector<std::string>;

// A format may use one or both numbers, since printf ignores a surplus argument.
std::string Hex(const char* format, int a, int b = 0)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A store that tells a shared journal about every write and, when asked,
// every read, so tests see the exact order of an instruction's accesses.
class TJournalStore : public TArrayStore {
public:
    TJournalStore(int cells, char kind, TJournal& journal)
        : TArrayStore(cells), kind_(kind), journal_(journal)
    {
        // The journal occupies the store's OnCellChanged slot, so a test that assigns its own
        // handler ends the logging of writes for that store.
        OnCellChanged = [this](TCellStore*, int a, int, int v) {
            if (Logging)
                journal_.push_back(Name(a) + "=" + Value(a, v));
        };
    }
    int GetContents(int AAdr) override
    {
        // The entry is made before the value is fetched, and only with both flags on. Reads by the
        // test itself, such as checking PC, are logged as well while they are on.
        if (Logging && LogReads)
            journal_.push_back(Name(AAdr) + "?");
        return TArrayStore::GetContents(AAdr);
    }
    bool Logging = false;
    bool LogReads = false;

private:
    std::string Name(int a) const
    {
        switch (kind_) {
        case 'M': return Hex("M[%02X]", a);
        case 'R': return Hex("R%X", a);
        default: return a == 0 ? "PC" : "IR";
        }
    }
    std::string Value(int a, int v) const
    {
        // Only IR is padded to four digits. The width is a minimum, so a first byte of 100 shows
        // up as IR=10000 rather than being cut.
        return Hex(kind_ == 'S' && a == 1 ? "%04X" : "%02X", v);
    }
    char kind_;
    TJournal& journal_;
};

class MachineTest : public testing::Test {
protected:
    // Sets only the listed cells and leaves the others as they were. Logging is switched on last,
    // so on a silent fixture the setup leaves no trace in the journal.
    void Prepare(int pc, const TCells& memoryCells, const TCells& registerCells)
    {
        for (const auto& [a, v] : memoryCells)
            Memory.SetContents(a, v);
        for (const auto& [r, v] : registerCells)
            Registers.SetContents(r, v);
        SysRegs.SetContents(0, pc);
        Log(true);
    }
    // Reads go back to unlogged unless asked for, so a test that wants them must call this after
    // Prepare.
    void Log(bool on, bool reads = false)
    {
        for (TJournalStore* s : {&Memory, &Registers, &SysRegs}) {
            s->Logging = on;
            s->LogReads = reads;
        }
    }

    // Declaration order matters: the stores hold a reference to the journal and the machine is
    // built on the stores, so each must follow what it uses.
    TJournal Journal;
    TJournalStore Memory{256, 'M', Journal};
    TJournalStore Registers{16, 'R', Journal};
    TJournalStore SysRegs{2, 'S', Journal};
    TMachine Machine{Memory, Registers, SysRegs};
};

struct TExecCase {
    const char* name;
    int pc;
    // Memory cells and registers that a case does not list are 0 when it runs.
    TCells memory;
    TCells registers;
    int result;
    TJournal writes; // in the order they must happen
};

// Invalid and halting words still write PC and IR, so their rows list exactly those two. The addf
// rows fit a byte of sign, three exponent bits and four fraction bits: 0F+01 is 15/16 + 1/16 = 1,
// kept as 8/16 * 2^1, hence 18, while 7F+7F needs exponent 8, which wraps to 0 and gives 0F.
// Rotating 96 (1001 0110) right by 3 moves the low bits 110 to the top: 1101 0010, or D2. In the
// jmpLE rows R0 is the right-hand side, and both sides count as signed bytes.
const TExecCase ExecCases[] = {
    {"load immediate", 0x00, {{0, 0x25}, {1, 0x8A}}, {}, ExecOk, {"PC=02", "IR=258A", "R5=8A"}},
    {"fetch at FF takes second byte from 00",
     0xFF,
     {{0xFF, 0x20}, {0x00, 0x41}},
     {},
     ExecOk,
     {"PC=01", "IR=2041", "R0=41"}},
    {"fetch at FE wraps PC to 00",
     0xFE,
     {{0xFE, 0x25}, {0xFF, 0x8A}},
     {},
     ExecOk,
     {"PC=00", "IR=258A", "R5=8A"}},
    {"0000 is invalid", 0x00, {}, {}, ExecInvalid, {"PC=02", "IR=0000"}},
    {"0xxx is invalid", 0x10, {{0x10, 0x0F}, {0x11, 0xFF}}, {}, ExecInvalid, {"PC=12", "IR=0FFF"}},
    {"C000 halts", 0x00, {{0, 0xC0}}, {}, ExecHalted, {"PC=02", "IR=C000"}},
    {"C001 is invalid", 0x00, {{0, 0xC0}, {1, 0x01}}, {}, ExecInvalid, {"PC=02", "IR=C001"}},
    {"C100 is invalid", 0x00, {{0, 0xC1}}, {}, ExecInvalid, {"PC=02", "IR=C100"}},
    {"C010 is invalid", 0x00, {{0, 0xC0}, {1, 0x10}}, {}, ExecInvalid, {"PC=02", "IR=C010"}},
    {"load direct",
     0x00,
     {{0, 0x13}, {1, 0x40}, {0x40, 0x99}},
     {},
     ExecOk,
     {"PC=02", "IR=1340", "R3=99"}},
    {"store direct",
     0x00,
     {{0, 0x33}, {1, 0x40}},
     {{3, 0x77}},
     ExecOk,
     {"PC=02", "IR=3340", "M[40]=77"}},
    {"move 4025", 0x00, {{0, 0x40}, {1, 0x25}}, {{2, 0x5A}}, ExecOk, {"PC=02", "IR=4025", "R5=5A"}},
    {"move ignores the nibble after the opcode",
     0x00,
     {{0, 0x41}, {1, 0x25}},
     {{2, 0x5A}},
     ExecOk,
     {"PC=02", "IR=4125", "R5=5A"}},
    {"addi FF+02 wraps to 01",
     0x00,
     {{0, 0x53}, {1, 0x12}},
     {{1, 0xFF}, {2, 0x02}},
     ExecOk,
     {"PC=02", "IR=5312", "R3=01"}},
    {"addf 23+11",
     0,
     {{0, 0x63}, {1, 0x12}},
     {{1, 0x23}, {2, 0x11}},
     ExecOk,
     {"PC=02", "IR=6312", "R3=0E"}},
    {"addf 0F+01",
     0,
     {{0, 0x63}, {1, 0x12}},
     {{1, 0x0F}, {2, 0x01}},
     ExecOk,
     {"PC=02", "IR=6312", "R3=18"}},
    {"addf 9F+1F",
     0,
     {{0, 0x63}, {1, 0x12}},
     {{1, 0x9F}, {2, 0x1F}},
     ExecOk,
     {"PC=02", "IR=6312", "R3=00"}},
    {"addf 7F+7F wraps the exponent",
     0,
     {{0, 0x63}, {1, 0x12}},
     {{1, 0x7F}, {2, 0x7F}},
     ExecOk,
     {"PC=02", "IR=6312", "R3=0F"}},
    {"addf 80+00",
     0,
     {{0, 0x63}, {1, 0x12}},
     {{1, 0x80}, {2, 0x00}},
     ExecOk,
     {"PC=02", "IR=6312", "R3=00"}},
    {"or",
     0,
     {{0, 0x73}, {1, 0x12}},
     {{1, 0xC3}, {2, 0x0F}},
     ExecOk,
     {"PC=02", "IR=7312", "R3=CF"}},
    {"and",
     0,
     {{0, 0x83}, {1, 0x12}},
     {{1, 0xC3}, {2, 0x0F}},
     ExecOk,
     {"PC=02", "IR=8312", "R3=03"}},
    {"xor",
     0,
     {{0, 0x93}, {1, 0x12}},
     {{1, 0xC3}, {2, 0x0F}},
     ExecOk,
     {"PC=02", "IR=9312", "R3=CC"}},
    {"ror by 3", 0, {{0, 0xA5}, {1, 0x03}}, {{5, 0x96}}, ExecOk, {"PC=02", "IR=A503", "R5=D2"}},
    {"ror by 8 rewrites unchanged",
     0,
     {{0, 0xA5}, {1, 0x08}},
     {{5, 0x96}},
     ExecOk,
     {"PC=02", "IR=A508", "R5=96"}},
    {"ror by 0 rewrites unchanged",
     0,
     {{0, 0xA5}, {1, 0x00}},
     {{5, 0x96}},
     ExecOk,
     {"PC=02", "IR=A500", "R5=96"}},
    {"ror by 9 rotates by 1",
     0,
     {{0, 0xA5}, {1, 0x09}},
     {{5, 0x96}},
     ExecOk,
     {"PC=02", "IR=A509", "R5=4B"}},
    {"ror by F rotates by 7",
     0,
     {{0, 0xA5}, {1, 0x0F}},
     {{5, 0x96}},
     ExecOk,
     {"PC=02", "IR=A50F", "R5=2D"}},
    {"ror with third nibble set is invalid",
     0,
     {{0, 0xA5}, {1, 0x12}},
     {{5, 0x96}},
     ExecInvalid,
     {"PC=02", "IR=A512"}},
    {"jmpEQ R0 always jumps",
     0,
     {{0, 0xB0}, {1, 0x1C}},
     {{0, 0x33}},
     ExecOk,
     {"PC=02", "IR=B01C", "PC=1C"}},
    {"jmpEQ jumps on equal",
     0,
     {{0, 0xB1}, {1, 0x20}},
     {{0, 5}, {1, 5}},
     ExecOk,
     {"PC=02", "IR=B120", "PC=20"}},
    {"jmpEQ falls through on different",
     0,
     {{0, 0xB1}, {1, 0x20}},
     {{0, 6}, {1, 5}},
     ExecOk,
     {"PC=02", "IR=B120"}},
    {"jmpEQ compares whole cell values",
     0,
     {{0, 0xB1}, {1, 0x20}},
     {{0, 0x05}, {1, 0x105}},
     ExecOk,
     {"PC=02", "IR=B120"}},
    {"jmpLE -128 <= 127 jumps",
     0,
     {{0, 0xF1}, {1, 0x20}},
     {{0, 0x7F}, {1, 0x80}},
     ExecOk,
     {"PC=02", "IR=F120", "PC=20"}},
    {"jmpLE 127 <= -128 falls through",
     0,
     {{0, 0xF1}, {1, 0x20}},
     {{0, 0x80}, {1, 0x7F}},
     ExecOk,
     {"PC=02", "IR=F120"}},
    {"jmpLE equal jumps",
     0,
     {{0, 0xF1}, {1, 0x20}},
     {{0, 0xF0}, {1, 0xF0}},
     ExecOk,
     {"PC=02", "IR=F120", "PC=20"}},
    {"jmpLE reads the low 8 bits",
     0,
     {{0, 0xF1}, {1, 0x20}},
     {{0, 0x7F}, {1, 0x180}},
     ExecOk,
     {"PC=02", "IR=F120", "PC=20"}},
    {"load indirect",
     0,
     {{0, 0xD0}, {1, 0x52}, {0x40, 0xAB}},
     {{2, 0x40}},
     ExecOk,
     {"PC=02", "IR=D052", "R5=AB"}},
    {"load indirect with second nibble set is invalid",
     0,
     {{0, 0xD1}, {1, 0x52}},
     {{2, 0x40}},
     ExecInvalid,
     {"PC=02", "IR=D152"}},
    {"store indirect",
     0,
     {{0, 0xE0}, {1, 0x31}},
     {{3, 0x66}, {1, 0x50}},
     ExecOk,
     {"PC=02", "IR=E031", "M[50]=66"}},
    {"store indirect with second nibble set is invalid",
     0,
     {{0, 0xE1}, {1, 0x52}},
     {{5, 1}},
     ExecInvalid,
     {"PC=02", "IR=E152"}},
    {"a first byte above FF is invalid",
     0,
     {{0, 0x100}, {1, 0x00}},
     {},
     ExecInvalid,
     {"PC=02", "IR=10000"}},
};

TEST_F(MachineTest, ExecutesEachInstructionWithItsWritesInOrder)
{
    for (const TExecCase& c : ExecCases) {
        SCOPED_TRACE(c.name);
        // Silences the stores while they are reset. The reset is needed because the fixture is
        // shared by the whole table, and a cell left by an earlier case could change an operand or
        // the next word fetched.
        Log(false);
        for (int a = 0; a < 256; ++a)
            Memory.SetContents(a, 0);
        for (int r = 0; r < 16; ++r)
            Registers.SetContents(r, 0);
        Journal.clear();
        Prepare(c.pc, c.memory, c.registers);
        Journal.clear();
        EXPECT_EQ(Machine.ExecInstruction(), c.result);
        // Whole journals are compared, so an extra write fails the case just as a missing or
        // misplaced one does.
        EXPECT_EQ(Journal, c.writes);
    }
}

TEST_F(MachineTest, StoreIndirectReadsSourceBeforeAddress)
{
    Prepare(0, {{0, 0xE0}, {1, 0x31}}, {{3, 0x66}, {1, 0x50}});
    Log(true, true);
    Journal.clear();
    Machine.ExecInstruction();
    // Both instruction bytes are read before PC moves, PC is written before IR, and the operands
    // are read only after that. The source register R3 comes before the address register R1.
    const TJournal expected = {"PC?",     "M[00]?", "M[01]?", "PC=02",
                               "IR=E031", "R3?",    "R1?",    "M[50]=66"};
    EXPECT_EQ(Journal, expected);
}

TEST_F(MachineTest, EqualValueWriteToRFStillRaisesTheEvent)
{
    Prepare(0, {{0, 0x2F}, {1, 0x41}, {2, 0x2F}, {3, 0x41}, {4, 0xC0}}, {});
    std::vector<std::pair<int, int>> rf; // old, new
    // Replaces the journal's handler on this store and keeps old and new values for R15 only. The
    // second load writes 41 over 41, and a store that skipped unchanged values would lose that
    // event.
    Registers.OnCellChanged = [&](TCellStore*, int a, int o, int v) {
        if (a == 15)
            rf.emplace_back(o, v);
    };
    EXPECT_EQ(Machine.RunInstructions(10), ExecHalted);
    const std::vector<std::pair<int, int>> expected = {{0x00, 0x41}, {0x41, 0x41}};
    EXPECT_EQ(rf, expected);
}

TEST_F(MachineTest, RunInstructionsStopsAtCountOrFirstNonZeroResult)
{
    // A count of zero or less executes nothing and returns ExecOk. The halting instruction counts
    // as executed and leaves PC behind itself, at 06, whether the limit was 3 or 10.
    struct {
        int n, result, pc, executed;
    } cases[] = {
        {0, ExecOk, 0x00, 0}, {-3, ExecOk, 0x00, 0},    {1, ExecOk, 0x02, 1},
        {2, ExecOk, 0x04, 2}, {3, ExecHalted, 0x06, 3}, {10, ExecHalted, 0x06, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Log(false);
        Prepare(0, {{0, 0x20}, {1, 0x01}, {2, 0x21}, {3, 0x02}, {4, 0xC0}, {5, 0x00}}, {});
        Journal.clear();
        EXPECT_EQ(Machine.RunInstructions(c.n), c.result);
        EXPECT_EQ(SysRegs.GetContents(0), c.pc);
        int irWrites = 0;
        // Each fetch writes IR once, so the number of IR entries is the number of instructions
        // executed.
        for (const std::string& entry : Journal)
            irWrites += entry.rfind("IR=", 0) == 0;
        EXPECT_EQ(irWrites, c.executed);
    }
}

TEST_F(MachineTest, RunInstructionsReturnsInvalidAtOnce)
{
    Prepare(0, {}, {});
    // PC has already moved past the invalid word when the run stops, which is why the second call
    // starts at 02 and needs no reset.
    EXPECT_EQ(Machine.RunInstructions(5), ExecInvalid);
    EXPECT_EQ(SysRegs.GetContents(0), 2);
    // A following run continues after the invalid word.
    Memory.SetContents(2, 0xC0);
    EXPECT_EQ(Machine.RunInstructions(5), ExecHalted);
    EXPECT_EQ(SysRegs.GetContents(0), 4);
}

} // namespace

namespace {

// A store the machine cannot recognise as a plain array, so every access
// goes through the cell-store interface.
class TOtherStore : public TArrayStore {
public:
    using TArrayStore::TArrayStore;
};

// Records each write as text with store, cell, old and new value, for example R15:0>5. The old
// value matters: two paths that end with equal contents but passed different old values still
// differ.
template <class Store> struct TRig {
    Store memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};
    TJournal events;

    TRig()
    {
        for (Store* s : {&memory, &registers, &sysRegs})
            s->OnCellChanged = [this](TCellStore* sender, int a, int o, int v) {
                // One handler body serves all three stores, so the sender's address tells which of
                // them changed.
                const char kind = sender == &memory ? 'M' : sender == &registers ? 'R' : 'S';
                events.push_back(kind + std::to_string(a) + ":" + std::to_string(o) + ">" +
                                 std::to_string(v));
            };
    }
    // Puts the word at 40 and 41 and points PC there. Other memory cells keep what earlier words
    // stored, which does no harm to the comparison as both rigs get the same sequence. Clearing
    // the events last keeps the setup out of them.
    void Load(int word, int seed)
    {
        // As 37 is odd, the sixteen registers get sixteen different values, so a jmpEQ is taken
        // only when it names R0 itself.
        for (int r = 0; r < 16; ++r)
            registers.SetContents(r, (r * 37 + seed) & 0xFF);
        memory.SetContents(0x40, word >> 8);
        memory.SetContents(0x41, word & 0xFF);
        sysRegs.SetContents(0, 0x40);
        events.clear();
    }
};

// Plain arrays take a statically bound path; it must behave exactly like the
// interface path, event for event.
TEST(MachinePathsTest, PlainArraysAndOtherStoresAgreeOnEveryWord)
{
    TRig<TArrayStore> plain;
    TRig<TOtherStore> other;
    int mismatches = 0;
    // Stops starting new words after five mismatches, so that a broken path does not flood the
    // output.
    for (int word = 0; word < 0x10000 && mismatches < 5; ++word) {
        // R0 takes the seed itself: 0, or 81, which is negative as a signed byte. jmpLE is thus
        // tried against both kinds of right-hand side.
        for (int seed : {0, 0x81}) {
            plain.Load(word, seed);
            other.Load(word, seed);
            // Both machines step before anything else is compared, because the operands of == are
            // both evaluated and && goes on to the events only afterwards.
            const bool same = plain.machine.ExecInstruction() == other.machine.ExecInstruction() &&
                              plain.events == other.events &&
                              plain.memory.Values() == other.memory.Values() &&
                              plain.registers.Values() == other.registers.Values() &&
                              plain.sysRegs.Values() == other.sysRegs.Values();
            if (!same) {
                ++mismatches;
                ADD_FAILURE() << std::hex << "word " << word << " seed " << seed;
            }
        }
    }
}

TEST(MachinePathsTest, RunInstructionsAgreesOnBothPaths)
{
    // Counts R1 down from 5 through RF, then halts: 2105 2201 2000 4F1F 5112 B10E B004 C000
    const int program[] = {0x21, 0x05, 0x22, 0xFF, 0x20, 0x00, 0x40, 0x1F,
                           0x51, 0x12, 0xB1, 0x0E, 0xB0, 0x06, 0xC0, 0x00};
    TRig<TArrayStore> plain;
    TRig<TOtherStore> other;
    for (int a = 0; a < 16; ++a) {
        plain.memory.SetContents(a, program[a]);
        other.memory.SetContents(a, program[a]);
    }
    // Drops the events raised by loading the program.
    plain.events.clear();
    other.events.clear();
    // The runs follow on from one another without a reset, so they stop after 1, 4 and 11
    // instructions in all, the later two inside or at the edge of the loop. The last one reaches
    // the halt after 12 more, far below its limit of 100.
    const std::pair<int, int> runs[] = {{1, ExecOk}, {3, ExecOk}, {7, ExecOk}, {100, ExecHalted}};
    for (const auto& [n, result] : runs) {
        SCOPED_TRACE(n);
        EXPECT_EQ(plain.machine.RunInstructions(n), result);
        EXPECT_EQ(other.machine.RunInstructions(n), result);
        EXPECT_EQ(plain.events, other.events);
        EXPECT_EQ(plain.sysRegs.Values(), other.sysRegs.Values());
    }
    // Three loads, four full rounds of four instructions, a fifth round that leaves at its third,
    // and the halt: 3 + 16 + 3 + 1 = 23. The halt sits at 0E, so PC ends at 10.
    EXPECT_EQ(plain.sysRegs.GetContents(0), 0x10); // halted after 23 instructions
    TJournal rf;
    // Keeps the new value of each RF write, the part after the sign: R15:5>4 gives 4. Adding FF to
    // R1 lowers it by one because the sum wraps at 8 bits, and the round that brings it to 0
    // leaves before writing RF again.
    for (const std::string& e : plain.events)
        if (e.rfind("R15:", 0) == 0)
            rf.push_back(e.substr(e.find('>') + 1));
    EXPECT_EQ(rf, (TJournal{"5", "4", "3", "2", "1"}));
}

} // namespace
