// Assembling long sources: one full 256-byte program (forward and backward
// references, org blocks, db strings) spread over comment, blank and
// label-only lines; labels against none; vantle-cli asm on error lines
// against comment lines. The cost should grow with the number of lines only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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
        p.push_back("d" + std::to_string(i) + ": db 'Quorbel text " +
                    std::string(1, static_cast<char>('A' + i)) + ".',0");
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

// The median of the values.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// Runs each job once per iteration, in turn, and reports the median of each
// one's milliseconds and of each iteration's ratio of two of them: ratios of
// runs made at the same moment, whatever else the machine does.
struct TSideBySide {
    struct TJob {
        std::string Name;
        std::function<bool()> Run;      // false on a wrong result
        std::function<void()> Before{}; // untimed, before each run
        std::vector<double> Ms{};
    };
    std::vector<TJob> Jobs;

    bool Measure(benchmark::State& state)
    {
        for (auto _ : state)
            for (TJob& job : Jobs) {
                if (job.Before)
                    job.Before();
                const auto start = std::chrono::steady_clock::now();
                if (!job.Run()) {
                    state.SkipWithError("a run gave a wrong result");
                    return false;
                }
                const auto end = std::chrono::steady_clock::now();
                job.Ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            }
        for (const TJob& job : Jobs)
            state.counters[job.Name + "_ms"] = Median(job.Ms);
        return true;
    }
    void Ratio(benchmark::State& state, const std::string& name, std::size_t a, std::size_t b)
    {
        std::vector<double> r;
        for (std::size_t i = 0; i < Jobs[a].Ms.size(); ++i)
            r.push_back(Jobs[a].Ms[i] / Jobs[b].Ms[i]);
        state.counters[name] = Median(r);
    }
};

// Label lookups: lines lines of comments, every 20th of them a label of its
// own (a distinct name, all at address 0), or with labelled false a comment
// of the same length.
std::string LabelledSource(int lines, bool labelled)
{
    std::string text;
    char line[64];
    for (int i = 0; i < lines; ++i) {
        if (i % 20 == 0)
            std::snprintf(line, sizeof line, labelled ? "lbl%07d:\r\n" : ";bl%07d:\r\n", i);
        else
            std::snprintf(line, sizeof line, "; comment line %07d\r\n", i);
        text += line;
    }
    return text;
}

// 1,000,000 lines with a label every 20 lines against the same without labels.
void BM_LabelsSideBySide(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    // One parser for each text, assembling it again and again (as the
    // editor's assembler does).
    TStringLineSource labelled(LabelledSource(lines, true)), plain(LabelledSource(lines, false));
    TAsmParser withLabels(labelled), withoutLabels(plain);
    auto assembles = [](TAsmParser& parser) {
        int errors = 0;
        parser.Assemble([&](int, int, const std::string&) { ++errors; });
        benchmark::DoNotOptimize(parser.CodeImage);
        return errors == 0;
    };
    TSideBySide runs;
    runs.Jobs = {{"labels", [&] { return assembles(withLabels); }},
                 {"none", [&] { return assembles(withoutLabels); }}};
    if (runs.Measure(state))
        runs.Ratio(state, "labels_per_none", 0, 1);
}
BENCHMARK(BM_LabelsSideBySide)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(7);

#ifdef VANTLE_CLI
// vantle-cli asm SOURCE -o IMAGE 2>MESSAGES; the exit status, or -1.
int RunCliAsm(const std::filesystem::path& source, const std::filesystem::path& folder)
{
    const std::string image = (folder / "out.prg").string();
    const std::string messages = (folder / "messages.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        ::execl(VANTLE_CLI, VANTLE_CLI, "asm", source.c_str(), "-o", image.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole vantle-cli asm process, its messages going to a file: 1 and 2
// million lines that each give an error ("Number larger than 255"), and 1
// million comment lines of the same length.
void BM_CliAsmSideBySide(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quorbel-asm-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
    auto write = [&](const char* name, const std::string& line, int count) {
        std::string text;
        text.reserve(line.size() * static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            text += line;
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    };
    const fs::path errors1 = write("errors1.asm", "  org 300\r\n", 1000000);
    const fs::path errors2 = write("errors2.asm", "  org 300\r\n", 2000000);
    const fs::path comments = write("comments.asm", "; org 300\r\n", 1000000);
    // The last run's messages are removed outside the measurement: freeing
    // their pages is no part of the next run.
    auto clear = [&] {
        std::error_code ec;
        fs::remove(folder / "messages.txt", ec);
    };
    TSideBySide runs;
    runs.Jobs = {{"errors_1M", [&] { return RunCliAsm(errors1, folder) == 1; }, clear},
                 {"errors_2M", [&] { return RunCliAsm(errors2, folder) == 1; }, clear},
                 {"comments_1M", [&] { return RunCliAsm(comments, folder) == 0; }, clear}};
    if (runs.Measure(state)) {
        runs.Ratio(state, "errors_2M_per_1M", 1, 0);
        runs.Ratio(state, "errors_per_comments", 0, 2);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_CliAsmSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
#endif

} // namespace

BENCHMARK_MAIN();
