// Assembling long sources: one full 256-byte program (forward and backward
// references, org blocks, db strings) spread over comment, blank and
// label-only lines. The cost should grow with the number of lines only.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

std::vector<std::string> ProgramLines()
{
    std::vector<std::string> p;
    // 0..7F: 64 instructions; every fourth one is labelled on a line of its own.
    p.push_back("org 0");
    for (int i = 0; i < 64; ++i) {
        const std::string k = std::to_string(i);
        if (i % 4 == 0)
            p.push_back("s" + k + ":");
        switch (i % 8) {
        case 0: p.push_back("  load R1,d" + std::to_string(i % 4) + "   ; forward, data"); break;
        case 1: p.push_back("  jmp t" + std::to_string(i % 32) + "      ; forward, code"); break;
        case 2: p.push_back("  addi R1,R1,R2"); break;
        case 3: p.push_back("  store R1,[d" + std::to_string(i % 4) + "]"); break;
        case 4: p.push_back("  jmpEQ R2=R0,s" + std::to_string(i - 4) + " ; backward"); break;
        case 5: p.push_back("  move R3,R4"); break;
        case 6: p.push_back("  ror R5,3"); break;
        default: p.push_back("  load R6,[R7]"); break;
        }
    }
    // 80..BF: 32 instructions, the targets of the forward jumps.
    p.push_back("        org 80h");
    for (int i = 0; i < 32; ++i) {
        const std::string k = std::to_string(i);
        switch (i % 4) {
        case 0:
            p.push_back("t" + k + ": jmpLE R1<=R0,s" + std::to_string(i) + " ; backward");
            break;
        case 1: p.push_back("t" + k + ": load R2,[s" + std::to_string(4 * (i % 16)) + "]"); break;
        case 2: p.push_back("t" + k + ": xor R1,R2,R3"); break;
        default: p.push_back("t" + k + ": jmp t" + std::to_string(i - 3)); break;
        }
    }
    // C0..FF: four strings of 15 characters and their terminators.
    p.push_back("org 0C0h");
    for (int i = 0; i < 4; ++i)
        p.push_back("d" + std::to_string(i) + ": db 'Quorbel text " + std::string(1, 'A' + i) +
                    ".',0");
    return p;
}

// lines in all: the program, 200 label-only lines, the rest comments and
// blank lines, each kind spread evenly over the text.
std::string GenerateSource(int lines)
{
    const std::vector<std::string> program = ProgramLines();
    const int labels = 200;
    std::string text;
    std::size_t nextProgram = 0;
    int nextLabel = 0;
    for (int i = 0; i < lines; ++i) {
        const std::size_t programDue = static_cast<std::size_t>(
            static_cast<long long>(i) * static_cast<long long>(program.size()) / lines);
        const int labelDue = static_cast<int>(static_cast<long long>(i) * labels / lines);
        if (nextProgram <= programDue && nextProgram < program.size())
            text += program[nextProgram++];
        else if (nextLabel <= labelDue && nextLabel < labels)
            text += "pad" + std::to_string(nextLabel++) + ":";
        else if (i % 3 == 0)
            text += "";
        else
            text += "; comment line " + std::to_string(i) + " of the generated source\t;;";
        text += "\r\n";
    }
    for (; nextProgram < program.size(); ++nextProgram)
        text += program[nextProgram] + "\r\n";
    return text;
}

void BM_Assemble(benchmark::State& state)
{
    TStringLineSource source(GenerateSource(static_cast<int>(state.range(0))));
    TAsmParser parser(source);
    int errors = 0;
    parser.Assemble([&](int line, int column, const std::string& message) {
        if (errors++ < 5)
            std::fprintf(stderr, "%d:%d: %s\n", line + 1, column + 1, message.c_str());
    });
    int used = 0;
    for (const TCodeCell& c : parser.CodeImage)
        used += c.Used;
    if (errors != 0 || used != 256) {
        state.SkipWithError("the generated program does not assemble to 256 bytes");
        return;
    }
    for (auto _ : state) {
        parser.Assemble(nullptr);
        benchmark::DoNotOptimize(parser.CodeImage);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["lines"] = static_cast<double>(source.LineCount());
}
BENCHMARK(BM_Assemble)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
