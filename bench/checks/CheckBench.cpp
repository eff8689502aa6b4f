// 1,000 submissions x 10 cases through the check runner, on 1, 2, 4, ... threads.
// Submissions are real .asm files in a temporary folder: a third correct, a
// third wrong, a third endless, as a class hands them in.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "checks/CheckFile.h"
#include "checks/CheckRunner.h"

namespace fs = std::filesystem;

namespace {

// Prints R1 + R2 as two hex digits, high one first: the ror by 4 brings it down and the mask in R5
// isolates it. A digit above the 9 in R0 gets 7 more before 30h is added, which skips the
// characters between '9' and 'A'. A sum of 2Ch gives 2 + 30h = '2', then 12 + 7 + 30h = 43h = 'C'.
const char Correct[] = R"(        addi R3,R1,R2
        load R5,0Fh
        load R7,30h
        load R8,07h
        load R0,09h
        move R4,R3
        ror R4,4
        and R4,R4,R5
        jmpLE R4<=R0,high
        addi R4,R4,R8
high:   addi R4,R4,R7
        move RF,R4
        and R4,R3,R5
        jmpLE R4<=R0,low
        addi R4,R4,R8
low:    addi R4,R4,R7
        move RF,R4
        halt
)";

// Leaves out the extra 7, so it fails only on sums with a hex letter: the C of 2Ch comes out as
// 3Ch, '<'.
const char Wrong[] = R"(        addi R3,R1,R2
        load R5,0Fh
        load R7,30h
        move R4,R3
        ror R4,4
        and R4,R4,R5
        addi R4,R4,R7
        move RF,R4
        and R4,R3,R5
        addi R4,R4,R7
        move RF,R4
        halt
)";

// Waits for a count in R1 to reach R2 before it prints: a real loop that
// never ends when R2 is out of reach.
const char Endless[] = R"(        load R7,30h
        load R6,02h
wait:   addi R1,R1,R6
        jmpEQ R1=R0,done
        jmpEQ R0=R0,wait
done:   addi RF,R1,R7
        halt
)";

std::string ChecksText()
{
    std::string text = "title = \"sum\"\nstep_limit = 100000\n";
    // The fixed seed gives the same ten cases on every run, so timings can be compared.
    std::mt19937 random(7);
    for (int k = 0; k < 10; ++k) {
        const int a = static_cast<int>(random() % 256), b = static_cast<int>(random() % 256);
        char hex[3];
        // The mask follows the 8-bit wrap of the registers: 200 + 100 = 300 is expected as 2C.
        std::snprintf(hex, sizeof hex, "%02X", (a + b) & 255);
        // R0 matters to Endless alone, whose R1 climbs in twos and meets R0 only if both are odd
        // or both even.
        text += "\n[[case]]\nname = \"sum " + std::to_string(k) +
                "\"\nsetup = { R1 = " + std::to_string(a) + ", R2 = " + std::to_string(b) +
                (k % 2 ? ", R0 = 1" : "") + " }\nexpect = { output = \"" + hex + "\" }\n";
    }
    return text;
}

double Seconds(const TCheckFile& checks, const std::vector<std::string>& files, unsigned jobs)
{
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = CheckSubmissions(checks, files, jobs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t passed = 0;
    for (const auto& s : outcomes)
        passed += s.AllPassed();
    // Neither none nor all may pass, so at least two submissions are needed.
    if (passed == 0 || passed == files.size()) {
        std::fprintf(stderr, "unexpected results: %zu of %zu passed\n", passed, files.size());
        std::exit(1);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    const int submissions = argc > 1 ? std::atoi(argv[1]) : 1000;
    const fs::path dir = fs::temp_directory_path() /
                         ("quorbel-check-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 0; i < submissions; ++i) {
        const fs::path file = dir / ("s" + std::to_string(i) + ".asm");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a run reads it.
        std::ofstream(file) << (i % 3 == 0 ? Correct : i % 3 == 1 ? Wrong : Endless);
        files.push_back(file.string());
    }
    const TCheckFile checks = ParseCheckFile(ChecksText(), "bench.toml");
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    Seconds(checks, files, cores); // warm the file cache
    const double one = Seconds(checks, files, 1);
    std::printf("%d submissions x %zu cases\n", submissions, checks.cases.size());
    std::printf("%8s %10s %9s %11s\n", "threads", "seconds", "speed-up", "efficiency");
    std::printf("%8u %10.3f %9.2f %10.0f%%\n", 1u, one, 1.0, 100.0);
    // Doubles up to the core count and ends exactly on it: 6 cores give 2, 4, 6.
    for (unsigned jobs = 2; jobs <= cores;
         jobs = jobs * 2 <= cores || jobs == cores ? jobs * 2 : cores) {
        const double t = Seconds(checks, files, jobs);
        std::printf("%8u %10.3f %9.2f %10.0f%%\n", jobs, t, one / t, 100.0 * one / t / jobs);
        if (jobs == cores)
            break;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
