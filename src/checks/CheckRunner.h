#pragma once
// Runs a check file's cases on submissions, on plain stores, never on a
// window's grids. Many submissions are checked on all cores at once.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "checks/CheckFile.h"
#include "machine/LoopDetector.h"

// What a program leaves in memory once loaded: 256 cells.
using TProgramImage = std::vector<int>;

enum class TStop { Halted, Invalid, StepLimit, Loop, Error };

struct TCaseRun {
    TStop stop = TStop::StepLimit;
    uint64_t steps = 0;
    std::string output; // one byte per write to RF
    std::vector<int> registers = std::vector<int>(16);
    std::vector<int> memory = std::vector<int>(256);
    int pc = 0;
    std::optional<TLoopReport> loop;
    std::vector<int> writesOutside; // addresses written outside writes_within, in order, once each
    std::vector<bool> stored = std::vector<bool>(256); // cells the program stored to
    uint16_t registersWritten = 0;                     // bit r: the program wrote register r
    std::string error;                                 // TStop::Error: what the store refused
};

struct TFailure {
    std::string what; // "result", "output", "R3", "[80]", "PC", "steps", "writes"
    std::string expected;
    std::string actual;
};

struct TCaseOutcome {
    const TCheckCase* checkCase = nullptr;
    TCaseRun run;
    std::vector<TFailure> failures;
    bool ran = false;   // false when the submission could not be loaded
    double seconds = 0; // how long the case took to run and judge
    bool Passed() const { return ran && failures.empty(); }
    double Score() const { return Passed() ? checkCase->points : 0; }
};

struct TSubmissionOutcome {
    std::string file;
    // Set when the submission could not be read (fileError) or assembled:
    // every case then fails with these lines.
    std::vector<std::string> problems;
    bool fileError = false;
    std::vector<TCaseOutcome> cases;
    double Score() const;
    double MaxScore() const;
    bool AllPassed() const;
};

// Sets up a copy of the image, runs it (with loop detection) and returns
// what happened; the image is never changed. A cancel flag set from another
// thread stops the run within a few thousand steps (TStop::Error, "cancelled").
TCaseRun RunCase(const TProgramImage& image, const TCheckCase& checkCase,
                 const std::atomic<bool>* cancel = nullptr);
// Runs and judges one case; never throws: whatever goes wrong fails this
// case alone, with a message.
TCaseOutcome CheckCase(const TProgramImage& image, const TCheckCase& checkCase,
                       const std::atomic<bool>* cancel = nullptr);
// The expectations the run did not meet.
std::vector<TFailure> Judge(const TCheckCase& checkCase, const TCaseRun& run);

// Loads a submission: ".asm" (any letter case) is assembled, anything else
// read as a .prg image. Returns the image, or problems (messages as
// "FILE:LINE:COLUMN: error: ..." for assembly errors).
std::optional<TProgramImage> LoadSubmission(const std::string& file,
                                            std::vector<std::string>& problems, bool& fileError);

TSubmissionOutcome CheckSubmission(const TCheckFile& checks, const std::string& file);
// Every case on a program already in memory (the simulator's window), named name.
TSubmissionOutcome CheckImage(const TCheckFile& checks, const TProgramImage& image,
                              const std::string& name);

// One line of expected against actual for a case's report: every expectation
// the case has, in the order of the human report, differing ones marked.
struct TComparisonRow {
    std::string what;
    std::string expected;
    std::string actual;
    bool differs = false;
};
std::vector<TComparisonRow> ComparisonRows(const TCaseOutcome& outcome);
// The same for many, in parallel on jobs threads (0: one per core); results in
// the order of files.
std::vector<TSubmissionOutcome> CheckSubmissions(const TCheckFile& checks,
                                                 const std::vector<std::string>& files,
                                                 unsigned jobs = 0);

// "halted after 12 steps", "step limit 1000 reached", the loop message, ...
std::string StopText(const TCaseRun& run, const TCheckCase& checkCase);
// How Quoted escapes the bytes it does not show as they are (a quote, a
// backslash, \n, \r and \t always have their own escapes): Readable as
// \xHH, the control bytes and those from 7F up; Json as \u00HH, the control
// bytes only; Toml as \u00HH, both (JSON and TOML read these alike).
enum class TQuoting { Readable, Json, Toml };
// A byte text in double quotes with backslash escapes.
std::string Quoted(const std::string& bytes, TQuoting quoting = TQuoting::Readable);
