/*
 * Turns submissions into judged results by running them headless against a check file's cases. A
 * batch shares its files out to worker threads. Each submission is loaded into a memory image,
 * then every case starts from that image on fresh stores, and the recorded run is compared with
 * the case's expectations. A load that fails still produces one failed case per check, so scores
 * and maximum scores stay comparable. Outcomes keep pointers into the check file's cases, so the
 * check file must outlive them and its case list must not change meanwhile. The row and text
 * helpers read finished outcomes and run nothing.
 */
#include "checks/CheckRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "assembler/Asmparse.h"
#include "assembler/Notes.h"
#include "assembler/ErrorLine.h"
#include "checks/InputFiles.h"
#include "checks/OutputPattern.h"
#include "machine/HeadlessRun.h"
#include "machine/Machine.h"
#include "machine/ProgramFiles.h"

namespace {

// More output than any check file could expect; keeps a runaway writer small.
constexpr size_t OutputCap = 1 << 20;

// Two digits through Hex2 for a byte, and as many digits as needed for a value outside that range,
// so an odd cell value still shows in a failure: 100 hex prints as "100". A negative value goes
// through the unsigned cast and prints as its two's complement pattern.
std::string Hex(int value)
{
    if (value >= 0 && value <= 0xFF)
        return Hex2(value);
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

// Both ends of a range count as inside, so a range of 80 to 81 covers two cells. An empty list
// contains no address.
bool Within(const std::vector<TAddressRange>& ranges, int address)
{
    return std::any_of(ranges.begin(), ranges.end(), [address](const TAddressRange& r) {
        return address >= r.first && address <= r.last;
    });
}

// An empty list reads "nowhere", so that the failure text "only within nowhere" still makes sense
// for a case that permits no stores.
std::string RangesText(const std::vector<TAddressRange>& ranges)
{
    std::string text;
    for (const TAddressRange& r : ranges)
        text += (text.empty() ? "" : ", ") + RangeText(r);
    return text.empty() ? "nowhere" : text;
}

bool EndsWithAsm(const std::string& file)
{
    if (file.size() < 4)
        return false;
    std::string tail = file.substr(file.size() - 4);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes from 80 hex up.
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".asm";
}

std::filesystem::path PathOf(const std::string& file)
{
    // Treats the name's bytes as UTF-8. Building the path straight from a std::string would use
    // the system code page on Windows and could miss files with non-ASCII names.
    return std::filesystem::path(std::u8string(file.begin(), file.end()));
}

bool EndsWithPrg(const std::string& file)
{
    if (file.size() < 4)
        return false;
    std::string tail = file.substr(file.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".prg";
}

// An endless run has no final values: what is shown is the state when it
// first came back, and the report says so.
std::string AtRepeat(const TCaseRun& run)
{
    return run.stop == TStop::Loop
               ? " (at step " + std::to_string(run.steps) + ", where the state first repeats)"
               : std::string();
}

} // namespace

double TSubmissionOutcome::Score() const
{
    double sum = 0;
    for (const TCaseOutcome& c : cases)
        sum += c.Score();
    return sum;
}

// Counts failed and unrun cases as well, so it needs only checkCase to be set. That pointer is
// dereferenced without a test.
double TSubmissionOutcome::MaxScore() const
{
    double sum = 0;
    for (const TCaseOutcome& c : cases)
        sum += c.checkCase->points;
    return sum;
}

// Problems are tested separately because all_of is true for an empty list: a check file without
// cases would otherwise let an unloadable submission count as passed.
bool TSubmissionOutcome::AllPassed() const
{
    return problems.empty() && std::all_of(cases.begin(), cases.end(),
                                           [](const TCaseOutcome& c) { return c.Passed(); });
}

std::string Quoted(const std::string& bytes, TQuoting quoting)
{
    std::string text = "\"";
    // Reading each byte as unsigned keeps bytes from 80 hex up out of the control range and stops
    // sign extension in the escapes.
    for (unsigned char c : bytes) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (c >= 0x20 && (c < 0x7F || quoting == TQuoting::Json)) {
                text += static_cast<char>(c);
            } else {
                char esc[8];
                std::snprintf(esc, sizeof esc,
                              quoting == TQuoting::Readable ? "\\x%02X" : "\\u%04X", c);
                text += esc;
            }
        }
    }
    return text + "\"";
}

// Builds new stores for each call, so cases cannot influence one another. The image goes in first,
// then the case's setup, then the recording callbacks, then the run. A cancelled run leaves by
// exception and returns no partial result.
TCaseRun RunCase(const TProgramImage& image, const TCheckCase& checkCase,
                 const std::atomic<bool>* cancel)
{
    TCaseRun run;
    TArrayStore memory(256), registers(16), sysRegs(2);
    // A short image fills only its own cells, and anything past 256 entries is ignored.
    for (int a = 0; a < 256 && a < static_cast<int>(image.size()); ++a)
        memory.SetContents(a, image[static_cast<size_t>(a)]);
    for (const auto& [r, v] : checkCase.setup.registers)
        registers.SetContents(r, v);
    // Applied after the image, so a cell named in the setup replaces the program's byte at that
    // address.
    for (const auto& [a, v] : checkCase.setup.memory)
        memory.SetContents(a, v);
    sysRegs.SetContents(0, checkCase.setup.pc.value_or(0));

    // Installed only after the setup is in place, so starting values count neither as output nor
    // as registers the program wrote. A write to register 15 adds its low byte to the output,
    // until the output reaches OutputCap.
    registers.OnCellChanged = [&run](TCellStore*, int AAdr, int, int Value) {
        run.registersWritten = static_cast<uint16_t>(run.registersWritten | (1u << (AAdr & 15)));
        if (AAdr == 15 && run.output.size() < OutputCap)
            run.output += static_cast<char>(static_cast<unsigned>(Value) & 0xFFu);
    };
    // Null means the case sets no limit on stores. An empty list is different: it makes every
    // store an outside one.
    const std::vector<TAddressRange>* allowed =
        checkCase.expect.writesWithin ? &*checkCase.expect.writesWithin : nullptr;
    memory.OnCellChanged = [&run, allowed](TCellStore*, int AAdr, int, int) {
        const auto a = static_cast<size_t>(AAdr);
        // Must be tested before the cell is marked as stored below. The mark is what keeps an
        // address from being listed twice when a program writes to it repeatedly.
        if (allowed && !run.stored[a] && !Within(*allowed, AAdr))
            run.writesOutside.push_back(AAdr);
        run.stored[a] = true;
    };

    TMachine machine(memory, registers, sysRegs);
    THeadlessRun how;
    how.maxSteps = checkCase.stepLimit;
    how.detectLoops = true;
    how.cancel = cancel;
    const TRunEnd end = RunHeadless(machine, memory, registers, sysRegs, how);
    // CheckCase catches this and turns it into a failed case with ran still false.
    if (end.cancelled)
        throw std::runtime_error("cancelled");
    run.steps = end.steps;
    // The order decides what is reported: an error wins over a loop, and the plain result code is
    // consulted only when there is neither.
    if (!end.error.empty()) {
        run.stop = TStop::Error;
        run.error = end.error;
    } else if (end.loop) {
        // The run ends where the state first came back: its output is what
        // was written by then.
        run.stop = TStop::Loop;
        run.loop = end.loop;
        // The run may have written more before the loop was recognised. With 12 bytes recorded and
        // outputWrites at 5, the last 7 are dropped. The size test also prevents resize from
        // padding an output that was capped earlier with zero bytes.
        if (run.output.size() > end.outputWrites)
            run.output.resize(static_cast<size_t>(end.outputWrites));
    } else {
        run.stop = end.result == ExecHalted    ? TStop::Halted
                   : end.result == ExecInvalid ? TStop::Invalid
                                               : TStop::StepLimit;
    }
    run.registers = registers.Values();
    run.memory = memory.Values();
    run.pc = sysRegs.Values()[0];
    return run;
}

// Checks every expectation instead of stopping at the first miss, so one run can give several
// failures. The run must come from this same case, since the writes check relies on its
// writes_within. ComparisonRows finds failures by the names given here, so "result", "output",
// "steps" and "writes" must match in both places.
std::vector<TFailure> Judge(const TCheckCase& checkCase, const TCaseRun& run)
{
    std::vector<TFailure> failures;
    const TExpectation& e = checkCase.expect;
    const TExpectedResult expected = e.Result();
    const bool resultOk = expected == TExpectedResult::Any ||
                          (expected == TExpectedResult::Halted && run.stop == TStop::Halted) ||
                          (expected == TExpectedResult::Invalid && run.stop == TStop::Invalid);
    if (!resultOk)
        failures.push_back({"result",
                            expected == TExpectedResult::Halted ? "halted" : "invalid instruction",
                            StopText(run, checkCase)});
    if (e.output && run.output != *e.output) {
        // Passing both ends makes the comparison stop at the shorter text. The position counts
        // from 1: expecting "AB" and getting "ABC" differs from character 3, and an empty output
        // differs from character 1.
        const auto diff =
            std::mismatch(e.output->begin(), e.output->end(), run.output.begin(), run.output.end());
        failures.push_back({"output", Quoted(*e.output),
                            Quoted(run.output) + " (differs from character " +
                                std::to_string(diff.first - e.output->begin() + 1) + ")" +
                                AtRepeat(run)});
    }
    if (e.outputContains && run.output.find(*e.outputContains) == std::string::npos)
        failures.push_back({"output", "text containing " + Quoted(*e.outputContains),
                            Quoted(run.output) + AtRepeat(run)});
    if (e.outputMatches) {
        const bool matches = PatternFound(*e.outputMatches, run.output);
        if (!matches)
            failures.push_back({"output", "text matching " + Quoted(*e.outputMatches),
                                Quoted(run.output) + AtRepeat(run)});
    }
    // Compares the full cell value, not just its low byte, which is why the actual side uses Hex
    // and the expected side Hex2.
    for (const auto& [r, v] : e.registers)
        if (run.registers[static_cast<size_t>(r)] != v)
            failures.push_back({RegisterName(r), Hex2(v),
                                Hex(run.registers[static_cast<size_t>(r)]) + AtRepeat(run)});
    for (const auto& [a, v] : e.memory)
        if (run.memory[static_cast<size_t>(a)] != v)
            failures.push_back({"[" + Hex2(a) + "]", Hex2(v),
                                Hex(run.memory[static_cast<size_t>(a)]) + AtRepeat(run)});
    if (e.pc && run.pc != *e.pc)
        failures.push_back({"PC", Hex2(*e.pc), Hex(run.pc) + AtRepeat(run)});
    if (e.stepsAtMost && run.steps > *e.stepsAtMost)
        failures.push_back(
            {"steps", "at most " + std::to_string(*e.stepsAtMost), std::to_string(run.steps)});
    // Addresses get in here only if the case has writes_within, so the dereference below holds for
    // a run of this case.
    if (!run.writesOutside.empty()) {
        std::string where;
        // Lists at most eight addresses in the order they were first written; eleven would show
        // eight and then "and 3 more".
        for (size_t i = 0; i < run.writesOutside.size() && i < 8; ++i)
            where += (i ? ", " : "") + Hex2(run.writesOutside[i]);
        if (run.writesOutside.size() > 8)
            where += " and " + std::to_string(run.writesOutside.size() - 8) + " more";
        failures.push_back(
            {"writes", "only within " + RangesText(*e.writesWithin), "wrote to " + where});
    }
    return failures;
}

std::string StopText(const TCaseRun& run, const TCheckCase& checkCase)
{
    const std::string steps = std::to_string(run.steps) + (run.steps == 1 ? " step" : " steps");
    switch (run.stop) {
    case TStop::Halted: return "halted after " + steps;
    case TStop::Invalid:
        // Adding 254 and masking steps the program counter back by two within 256 cells: 12 hex
        // gives 10, and 00 wraps to FE.
        return "invalid instruction at " + Hex2((run.pc + 254) & 0xFF) + " after " + steps;
    case TStop::StepLimit:
        return "step limit " + std::to_string(checkCase.stepLimit) + " reached" +
               (checkCase.defaultStepLimit ? " (the default: no step_limit given)" : "");
    case TStop::Loop: return run.loop ? LoopMessage(*run.loop) : "endless loop";
    case TStop::Error: return "stopped at step " + std::to_string(run.steps) + ": " + run.error;
    }
    return {};
}

// The caller passes problems empty and fileError false: this function only adds to the first and
// only ever sets the second to true. Assembly errors leave fileError false, which is how
// CheckSubmission tells an unreadable file from one that does not assemble.
std::optional<TProgramImage> LoadSubmission(const std::string& file,
                                            std::vector<std::string>& problems, bool& fileError)
{
    if (auto why = InputFileProblem(PathOf(file))) {
        problems.push_back(ErrorLine(file, 0, 0, *why));
        fileError = true;
        return std::nullopt;
    }
    if (EndsWithAsm(file)) {
        std::string problem;
        std::optional<std::string> source = ReadInputFile(PathOf(file), problem);
        if (!source) {
            // Compares against the exact wording from ReadInputFile; if that text changes, the raw
            // problem is shown instead.
            problems.push_back(ErrorLine(
                file, 0, 0, problem == "cannot be read" ? "cannot read the source file" : problem));
            fileError = true;
            return std::nullopt;
        }
        std::string text = std::move(*source);
        DropByteOrderMark(text);
        TStringLineSource lines(std::move(text));
        TAsmParser parser(lines);
        // Zero-based line of the latest error, or -1 before the first one. Several errors on one
        // line share a single note.
        int lastLine = -1;
        // After a line's errors, a note when it names no instruction of this machine.
        const auto note = [&] {
            if (lastLine < 0)
                return;
            if (const auto n = UnknownInstruction(lines, lastLine))
                problems.push_back(NoteLine(file, lastLine + 1, n->column + 1, NoteText(*n)));
        };
        parser.Assemble([&](int line, int column, const std::string& message) {
            if (line != lastLine) {
                // A new line has begun, so the previous line's note goes out now, after all of its
                // errors and before the first error of this line.
                note();
                lastLine = line;
            }
            problems.push_back(ErrorLine(file, line + 1, column + 1, message));
        });
        // No later error will trigger the note for the last faulty line, so it is added here.
        // Without errors this does nothing.
        note();
        // Tests the whole list, so entries already there on entry would also reject a program that
        // assembled.
        if (!problems.empty())
            return std::nullopt;
        TProgramImage image(256);
        for (int a = 0; a < 256; ++a)
            image[static_cast<size_t>(a)] = parser.GetByte(a);
        return image;
    }
    try {
        TArrayStore memory(256);
        LoadMemoryFile(memory, PathOf(file));
        return memory.Values();
    } catch (const std::exception& e) {
        // The hint below depends on part of the loader's message text, so rewording that message
        // would silently lose the hint.
        std::string problem = e.what();
        // A source under another name is read as an image and found short.
        if (!EndsWithPrg(file) && problem.find("a memory image holds") != std::string::npos)
            problem += " Sources must end in .asm to be assembled; anything else is read as a "
                       ".prg memory image.";
        problems.push_back(problem);
        fileError = true;
        return std::nullopt;
    }
}

TSubmissionOutcome CheckImage(const TCheckFile& checks, const TProgramImage& image,
                              const std::string& name)
{
    TSubmissionOutcome outcome;
    outcome.file = name;
    for (const TCheckCase& c : checks.cases)
        outcome.cases.push_back(CheckCase(image, c));
    return outcome;
}

// Running and judging share one try block, so an exception from either becomes a single "check"
// failure. ran is set last; while it is false the case cannot pass and scores 0.
TCaseOutcome CheckCase(const TProgramImage& image, const TCheckCase& checkCase,
                       const std::atomic<bool>* cancel)
{
    TCaseOutcome outcome;
    outcome.checkCase = &checkCase;
    const auto start = std::chrono::steady_clock::now();
    try {
        outcome.run = RunCase(image, checkCase, cancel);
        outcome.failures = Judge(checkCase, outcome.run);
        outcome.ran = true;
    } catch (const std::exception& e) {
        // Judge may have thrown after the run was stored, so the run is reset to keep results out
        // of a case that did not complete.
        outcome.run = TCaseRun{};
        outcome.failures = {
            {"check", "a case that can be checked", std::string("the check failed: ") + e.what()}};
    } catch (...) {
        outcome.run = TCaseRun{};
        outcome.failures = {{"check", "a case that can be checked", "the check failed"}};
    }
    outcome.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// Rebuilds the comparison from the case and its run, including expectations that were met.
// Registers, cells and the PC are compared again here, while the other rows take their mark from
// the failures Judge recorded.
std::vector<TComparisonRow> ComparisonRows(const TCaseOutcome& outcome)
{
    std::vector<TComparisonRow> rows;
    // Nothing was run, so the run holds only default values; the failures themselves become the
    // rows.
    if (!outcome.ran) {
        for (const TFailure& f : outcome.failures)
            rows.push_back({f.what, f.expected, f.actual, true});
        return rows;
    }
    const TCheckCase& c = *outcome.checkCase;
    const TExpectation& e = c.expect;
    const TCaseRun& run = outcome.run;
    auto failed = [&](const std::string& what) {
        return std::any_of(outcome.failures.begin(), outcome.failures.end(),
                           [&](const TFailure& f) { return f.what == what; });
    };
    const char* result = e.Result() == TExpectedResult::Halted    ? "halted"
                         : e.Result() == TExpectedResult::Invalid ? "invalid instruction"
                                                                  : "any";
    rows.push_back({"result", result, StopText(run, c), failed("result")});
    // Up to three output expectations share one row, joined by "; ", and the row is marked if at
    // least one of them failed.
    if (e.output || e.outputContains || e.outputMatches) {
        std::string expected;
        if (e.output)
            expected = Quoted(*e.output);
        if (e.outputContains)
            expected +=
                (expected.empty() ? "" : "; ") + ("containing " + Quoted(*e.outputContains));
        if (e.outputMatches)
            expected += (expected.empty() ? "" : "; ") + ("matching " + Quoted(*e.outputMatches));
        rows.push_back({"output", expected, Quoted(run.output), failed("output")});
    }
    for (const auto& [r, v] : e.registers)
        rows.push_back({RegisterName(r), Hex2(v), Hex(run.registers[static_cast<size_t>(r)]),
                        run.registers[static_cast<size_t>(r)] != v});
    for (const auto& [a, v] : e.memory)
        rows.push_back({"[" + Hex2(a) + "]", Hex2(v), Hex(run.memory[static_cast<size_t>(a)]),
                        run.memory[static_cast<size_t>(a)] != v});
    if (e.pc)
        rows.push_back({"PC", Hex2(*e.pc), Hex(run.pc), run.pc != *e.pc});
    if (e.stepsAtMost)
        rows.push_back({"steps", "at most " + std::to_string(*e.stepsAtMost),
                        std::to_string(run.steps), failed("steps")});
    if (e.writesWithin) {
        // Judge's failure already holds the shortened address list, so its text is reused.
        std::string actual = "no store outside";
        for (const TFailure& f : outcome.failures)
            if (f.what == "writes")
                actual = f.actual;
        rows.push_back(
            {"writes", "only within " + RangesText(*e.writesWithin), actual, failed("writes")});
    }
    return rows;
}

namespace {

// Every case fails with the first problem.
void FailEveryCase(const TCheckFile& checks, TSubmissionOutcome& outcome, const char* expected)
{
    // Leaves ran false in the new outcomes, so they score 0, while checkCase still lets their
    // points count towards the maximum.
    outcome.cases.clear();
    for (const TCheckCase& c : checks.cases) {
        TCaseOutcome caseOutcome;
        caseOutcome.checkCase = &c;
        caseOutcome.failures.push_back(
            {"program", expected,
             outcome.problems.empty() ? std::string("nothing") : outcome.problems.front()});
        outcome.cases.push_back(std::move(caseOutcome));
    }
}

TSubmissionOutcome FailedSubmission(const TCheckFile& checks, const std::string& file,
                                    const std::string& problem)
{
    TSubmissionOutcome outcome;
    outcome.file = file;
    outcome.problems = {problem};
    FailEveryCase(checks, outcome, "a program that can be checked");
    return outcome;
}

} // namespace

TSubmissionOutcome CheckSubmission(const TCheckFile& checks, const std::string& file)
{
    TSubmissionOutcome outcome;
    outcome.file = file;
    const std::optional<TProgramImage> image =
        LoadSubmission(file, outcome.problems, outcome.fileError);
    // CheckImage builds its own outcome, and the local one is dropped; a successful load has put
    // no problems in it.
    if (image)
        return CheckImage(checks, *image, file);
    FailEveryCase(checks, outcome,
                  outcome.fileError ? "a readable program" : "a program that assembles");
    return outcome;
}

namespace {

// A submission that makes anything throw (even running out of memory) fails
// its own cases and leaves the others' alone; a thread never ends the batch.
TSubmissionOutcome CheckSubmissionAlone(const TCheckFile& checks, const std::string& file)
{
    try {
        return CheckSubmission(checks, file);
    } catch (const std::exception& e) {
        return FailedSubmission(checks, file, ErrorLine(file, 0, 0, e.what()));
    } catch (...) {
        return FailedSubmission(checks, file, ErrorLine(file, 0, 0, "the check failed"));
    }
}

} // namespace

std::vector<TSubmissionOutcome>
CheckSubmissions(const TCheckFile& checks, const std::vector<std::string>& files, unsigned jobs)
{
    // Sized up front so that workers fill separate elements without a lock and results keep the
    // order of files, whichever finishes first.
    std::vector<TSubmissionOutcome> outcomes(files.size());
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    if (jobs == 0)
        jobs = std::max(1u, std::thread::hardware_concurrency());
    // No more threads than files: 8 jobs for 3 files become 3. An empty list gives one job, which
    // finds no work and returns an empty result.
    jobs = std::min<unsigned>(jobs, static_cast<unsigned>(std::max<size_t>(files.size(), 1)));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one worker only, so a slow submission holds up
        // just the thread that took it.
        for (size_t i; (i = next++) < files.size();)
            outcomes[i] = CheckSubmissionAlone(checks, files[i]);
    };
    if (jobs <= 1) {
        work();
        return outcomes;
    }
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t)
        threads.emplace_back(work);
    // The workers use next, outcomes and the parameters by reference, so all must finish before
    // this function returns.
    for (std::thread& t : threads)
        t.join();
    return outcomes;
}
