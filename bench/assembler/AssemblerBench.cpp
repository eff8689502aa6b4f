// Assembling long sources: one full 256-byte program (forward and backward
// references, org blocks, db strings) spread over comment, blank and
// label-only lines. The cost should grow with the number of lines only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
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

// Label lookups: lines lines of comments, every labelEvery-th of them a
// label of its own instead (a distinct name, all at address 0); with
// labelEvery 0 the label lines are comments of the same length.
std::string LabelledSource(int lines, int labelEvery)
{
    std::string text;
    char line[64];
    for (int i = 0; i < lines; ++i) {
        if (i % 20 == 0)
            std::snprintf(line, sizeof line, labelEvery ? "lbl%07d:\r\n" : ";bl%07d:\r\n", i);
        else
            std::snprintf(line, sizeof line, "; comment line %07d\r\n", i);
        text += line;
    }
    return text;
}

void BM_Labels(benchmark::State& state)
{
    TStringLineSource source(
        LabelledSource(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    TAsmParser parser(source);
    int errors = 0;
    parser.Assemble([&](int, int, const std::string&) { ++errors; });
    if (errors != 0) {
        state.SkipWithError("the labelled source does not assemble");
        return;
    }
    for (auto _ : state) {
        parser.Assemble(nullptr);
        benchmark::DoNotOptimize(parser.CodeImage);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 1,000,000 lines with a label every 20 lines, and the same without labels.
BENCHMARK(BM_Labels)
    ->Args({1000000, 20})
    ->Args({1000000, 0})
    ->Args({10000, 20})
    ->Unit(benchmark::kMillisecond);

#ifdef VANTLE_CLI
// vantle-cli asm on sources of about 100 MB, its standard error going to a
// file: one without an error, one where every line has one (about 9
// million messages). Wall time of the whole process and its peak memory.
struct TCliSources {
    std::filesystem::path folder;
    std::filesystem::path clean, faulty, short_;
    double megabytes = 0;
};

const TCliSources& CliSources()
{
    static TCliSources sources = [] {
        TCliSources s;
        s.folder = std::filesystem::temp_directory_path() /
                   ("quorbel-asm-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s.folder);
        s.clean = s.folder / "clean.asm";
        s.faulty = s.folder / "faulty.asm";
        std::string text = GenerateSource(2910000);
        s.megabytes = static_cast<double>(text.size()) / 1e6;
        std::ofstream(s.clean, std::ios::binary) << text;
        const size_t size = text.size();
        text.clear();
        const std::string bad = "  org 300\r\n"; // "Number larger than 255", no code
        text.reserve(size + bad.size());
        while (text.size() < size)
            text += bad;
        std::ofstream(s.faulty, std::ios::binary) << text;
        // The same number of lines as short, each without an error.
        s.short_ = s.folder / "short.asm";
        for (size_t at = 0; at < text.size(); at += bad.size())
            text.replace(at, bad.size(), "  org 30h\r\n");
        std::ofstream(s.short_, std::ios::binary) << text;
        // On disk before the first run, so that no write-back of them runs
        // beside the measurements.
        for (const auto& path : {s.clean, s.faulty, s.short_}) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        return s;
    }();
    return sources;
}

// A vantle-cli built from an earlier state, to run on the same sources in
// the same run (QUORBEL_CLI_BEFORE=/path/to/vantle-cli), or empty.
const char* CliBefore()
{
    static const char* before = std::getenv("QUORBEL_CLI_BEFORE");
    return before && *before ? before : nullptr;
}

// Runs vantle-cli asm SOURCE -o OUT 2>ERR; returns the exit status and peak
// resident memory in KB.
std::pair<int, long> RunCliAsm(const char* cli, const std::filesystem::path& source,
                               const TCliSources& s)
{
    const std::string image = (s.folder / "out.prg").string();
    const std::string errors = (s.folder / "errors.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        ::execl(cli, cli, "asm", source.c_str(), "-o", image.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

enum class TSource { Clean, ShortLines, Faulty };

void CliAsm(benchmark::State& state, TSource which, const char* cli = VANTLE_CLI)
{
    const TCliSources& s = CliSources();
    const bool faulty = which == TSource::Faulty;
    const std::filesystem::path& source = faulty                    ? s.faulty
                                          : which == TSource::Clean ? s.clean
                                                                    : s.short_;
    long peak = 0;
    for (auto _ : state) {
        // The last run's messages are removed outside the measurement: freeing
        // their 745 MB is no part of the run being measured.
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove(s.folder / "errors.txt", ec);
        state.ResumeTiming();
        const auto [status, kilobytes] = RunCliAsm(cli, source, s);
        if (status != (faulty ? 1 : 0)) {
            state.SkipWithError("vantle-cli asm gave the wrong exit status");
            return;
        }
        peak = std::max(peak, kilobytes);
    }
    state.counters["source_MB"] = static_cast<double>(std::filesystem::file_size(source)) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    if (faulty)
        state.counters["errors_MB"] =
            static_cast<double>(std::filesystem::file_size(s.folder / "errors.txt")) / 1e6;
}

void BM_CliAsmClean(benchmark::State& state)
{
    CliAsm(state, TSource::Clean);
}
BENCHMARK(BM_CliAsmClean)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The faulty source's line count without its errors: what the lines alone cost.
void BM_CliAsmShortLines(benchmark::State& state)
{
    CliAsm(state, TSource::ShortLines);
}
BENCHMARK(BM_CliAsmShortLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CliAsmEveryLineAnError(benchmark::State& state)
{
    CliAsm(state, TSource::Faulty);
}
BENCHMARK(BM_CliAsmEveryLineAnError)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The three sources in turn, iteration after iteration (and the earlier
// vantle-cli's runs beside, when one is named), so that the ratios are taken
// between runs made at the same moment: the median over the iterations of
// each run's wall time and of each iteration's ratios.
void BM_CliAsmSideBySide(benchmark::State& state)
{
    const TCliSources& s = CliSources();
    struct TRun {
        std::string Name;
        const char* Cli;
        TSource Which;
        std::vector<double> Ms;
    };
    std::vector<TRun> runs = {{"clean", VANTLE_CLI, TSource::Clean, {}},
                              {"short", VANTLE_CLI, TSource::ShortLines, {}},
                              {"faulty", VANTLE_CLI, TSource::Faulty, {}}};
    if (CliBefore())
        for (std::size_t i = 0; i < 3; ++i)
            runs.push_back({runs[i].Name + "_before", CliBefore(), runs[i].Which, {}});
    for (auto _ : state) {
        for (TRun& r : runs) {
            std::error_code ec;
            std::filesystem::remove(s.folder / "errors.txt", ec);
            const std::filesystem::path& source = r.Which == TSource::Faulty  ? s.faulty
                                                  : r.Which == TSource::Clean ? s.clean
                                                                              : s.short_;
            const auto start = std::chrono::steady_clock::now();
            const int status = RunCliAsm(r.Cli, source, s).first;
            const auto end = std::chrono::steady_clock::now();
            if (status != (r.Which == TSource::Faulty ? 1 : 0)) {
                state.SkipWithError("vantle-cli asm gave the wrong exit status");
                return;
            }
            r.Ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
    };
    auto ratio = [&](std::size_t a, std::size_t b) {
        std::vector<double> r;
        for (std::size_t i = 0; i < runs[a].Ms.size(); ++i)
            r.push_back(runs[a].Ms[i] / runs[b].Ms[i]);
        return median(r);
    };
    for (const TRun& r : runs)
        state.counters[r.Name + "_ms"] = median(r.Ms);
    state.counters["faulty_per_clean"] = ratio(2, 0);
    state.counters["faulty_per_short"] = ratio(2, 1);
    state.counters["short_per_clean"] = ratio(1, 0);
    if (runs.size() == 6)
        for (std::size_t i = 0; i < 3; ++i)
            state.counters[runs[i].Name + "_per_before"] = ratio(i, i + 3);
}
BENCHMARK(BM_CliAsmSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The same three with the earlier vantle-cli, when one is named.
void RegisterCliBefore()
{
    if (!CliBefore())
        return;
    const struct {
        const char* Name;
        TSource Which;
    } runs[] = {{"BM_CliAsmClean/before", TSource::Clean},
                {"BM_CliAsmShortLines/before", TSource::ShortLines},
                {"BM_CliAsmEveryLineAnError/before", TSource::Faulty}};
    for (const auto& r : runs)
        benchmark::RegisterBenchmark(
            r.Name,
            [which = r.Which](benchmark::State& state) { CliAsm(state, which, CliBefore()); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
}
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
#ifdef VANTLE_CLI
    RegisterCliBefore();
#endif
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANTLE_CLI
    std::error_code ec;
    if (!CliSources().folder.empty())
        std::filesystem::remove_all(CliSources().folder, ec);
#endif
    return 0;
}
