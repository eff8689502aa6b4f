// Arbitrary bytes as a check file: either it is read, and every case then
// runs on a small program without a crash, or ECheckFileError names where
// the file is wrong. Nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks/CheckFile.h"
#include "checks/CheckReports.h"
#include "checks/CheckRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TCheckFile checks;
    try {
        checks = ParseCheckFile(text, "fuzz.toml");
    } catch (const ECheckFileError& e) {
        if (e.Errors().empty()) {
            std::fprintf(stderr, "an error without a message\n");
            std::abort();
        }
        for (const TCheckFileError& error : e.Errors())
            if (error.line < 1 || error.column < 1 || error.message.empty()) {
                std::fprintf(stderr, "an error without a position: %s\n", e.what());
                std::abort();
            }
        return 0;
    }
    // A program that prints and loops a little, then halts.
    TProgramImage image(256);
    const int program[] = {0x21, 0x01, 0x52, 0x21, 0x40, 0x2F, 0xB2, 0x0A, 0xB0, 0x02, 0xC0, 0x00};
    for (std::size_t a = 0; a < sizeof program / sizeof program[0]; ++a)
        image[a] = program[a];
    for (TCheckCase& c : checks.cases)
        if (c.stepLimit > 5000)
            c.stepLimit = 5000; // the fuzzer's time goes to the parser
    const TSubmissionOutcome outcome = CheckImage(checks, image, "fuzz");
    const TOutcomes all{outcome};
    HumanReport(checks, all);
    JsonReport(checks, all);
    JunitReport(checks, all);
    TapReport(checks, all);
    GradescopeReport(checks, outcome);
    CsvSummary(checks, all);
    return 0;
}
