/*
 * Turns a command line into a run, a disassembly, a listing, an assembly or a check, and the
 * outcome into an exit status. RunCli hands the words to Dispatch, which answers help and version
 * itself, passes asm and check on to their own functions, and has ParseCommandLine turn the words
 * of the other commands into a TCommandLine. Run, disasm and listing each load the image into a
 * fresh 256-cell store. Errors found here travel as exceptions up to RunCli, which words them for
 * err and returns CliError.
 */
#include "cli/Cli.h"

#include <charconv>
#include <cstdint>
#include <deque>
#include <exception>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "ProgramVersion.h"
#include "Version.h"
#include "assembler/ErrorLine.h"
#include "checks/InputFiles.h"
#include "machine/SaveFile.h"
#include "machine/Disassembler.h"
#include "machine/HeadlessRun.h"
#include "machine/LoopDetector.h"
#include "machine/Machine.h"
#include "machine/Narration.h"
#include "machine/ProgramFiles.h"

#include "cli/AsmCommand.h"
#include "cli/Diagnostics.h"
#include "cli/CheckCommand.h"

namespace {

constexpr uint64_t DefaultMaxSteps = 10000000;

// A wrong command line: reported on one line with a pointer to --help.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file at fault: "FILE: error: MESSAGE", as asm reports its source.
class EFileProblem : public std::runtime_error {
public:
    EFileProblem(std::string file, const std::string& message)
        : std::runtime_error(message), File(std::move(file))
    {
    }
    // Kept apart from the message, so that RunCli can hand both to ErrorLine.
    std::string File;
};

// "Cannot open file "NAME": REASON." as "cannot open the image: REASON".
std::string ImageProblem(const std::string& message)
{
    static const std::pair<const char*, const char*> Verbs[] = {
        {"Cannot open file ", "cannot open the image"},
        {"Cannot read file ", "cannot read the image"},
        {"Cannot load ", "cannot load the image"}};
    // The reason begins after the quote that closes the file name: "Cannot open file "a.prg": No
    // access." becomes "cannot open the image: No access". A message that begins otherwise, or
    // lacks the quote, colon and space, is returned unchanged.
    for (const auto& [said, say] : Verbs) {
        const size_t after = message.find("\": ");
        if (message.rfind(said, 0) != 0 || after == std::string::npos)
            continue;
        std::string reason = message.substr(after + 3);
        if (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        return std::string(say) + ": " + reason;
    }
    return message;
}

// Only a regular file is read: a FIFO would block the command.
void LoadImage(TArrayStore& memory, const std::string& file)
{
    // The problem text becomes the end of a sentence here, so a closing ": not read" is cut off
    // first; a text without that ending is used whole.
    if (auto problem = InputFileProblem(file)) {
        constexpr std::string_view NotRead = ": not read";
        if (problem->size() > NotRead.size() &&
            problem->compare(problem->size() - NotRead.size(), NotRead.size(), NotRead) == 0)
            problem->resize(problem->size() - NotRead.size());
        throw EFileProblem(file, "cannot read the image: it " + *problem);
    }
    // An EFileError from the load is rethrown as EFileProblem, so that RunCli can name the image
    // in front of the reason.
    try {
        LoadMemoryFile(memory, file);
    } catch (const EFileError& e) {
        throw EFileProblem(file, ImageProblem(e.what()));
    }
}

const char HelpText[] =
    "Usage: vantle-cli COMMAND ARGUMENTS\n"
    "Checks Quorbel programs without a window.\n"
    "\n"
    "Commands:\n"
    "  run IMAGE.prg [--pc HH] [--max-steps N] [--json] [--detect-loops]\n"
    "      [--trace | --trace-file F]\n"
    "      Runs from PC (hexadecimal, default 00) until a halt, an invalid\n"
    "      instruction or N instructions (default 10000000; 0 = no limit).\n"
    "      Standard output receives the low 8 bits of every value written to RF,\n"
    "      one byte per write; with --json one JSON object instead: result, steps,\n"
    "      pc, ir, registers, memory and output. --trace writes one line per\n"
    "      instruction to standard error (--trace-file: to F): step, address,\n"
    "      word, disassembly and its changes, then the result.\n"
    "      Exit status: 0 halted, 3 invalid instruction, 4 step limit.\n"
    "      --detect-loops stops as soon as the state (memory, registers, PC)\n"
    "      repeats, which means the program never halts: exit status 5, JSON\n"
    "      result \"loop\".\n"
    "  disasm IMAGE.prg [--pc HH]\n"
    "      Prints the 128 lines of the disassembly list for the parity of PC.\n"
    "  listing IMAGE.prg [--pc HH] [-o FILE]\n"
    "      Writes the listing file (CR LF lines) to FILE, or to standard output.\n"
    "  asm SOURCE.asm [-o IMAGE.prg]\n"
    "      Assembles a source file into a memory image.\n"
    "  check CHECKS.toml SUBMISSION... [--format FORMAT] [--summary FILE.csv]\n"
    "  check --init MODEL [CHECKS.toml]\n"
    "      Runs an assignment's check file on submissions (see check --help).\n"
    "\n"
    "Options:\n"
    "  --help      Shows this text.\n"
    "  --version   Shows the version of vantle-cli.\n"
    "\n"
    "Exit status, the same for every command:\n"
    "  0  success (run: the program halted)\n"
    "  1  the program is at fault (asm: assembly errors)\n"
    "  2  a wrong command line, or a file that cannot be read or written\n"
    "  3  run: an invalid instruction\n"
    "  4  run: the step limit was reached\n"
    "  5  run --detect-loops: an endless loop\n"
    "Every message goes to standard error as one line.\n";

// Holds the parsed words of run, disasm and listing; a default stands for an option that was not
// given. --trace-file sets both trace and traceFile, while --trace sets trace alone and so sends
// the lines to err.
struct TCommandLine {
    std::string command;
    std::string image;
    int pc = 0;
    uint64_t maxSteps = DefaultMaxSteps;
    bool json = false;
    bool detectLoops = false;
    bool trace = false;
    std::optional<std::string> traceFile;
    std::optional<std::string> outFile;
    bool help = false;
};

// Accepts one or two hexadecimal digits, so the result lies in 0-255: "1F" gives 31. The digit
// check is needed besides from_chars, which would read "-1" as a negative number. "100" fails on
// its length.
int ParsePc(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    const bool hexOnly = text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (text.empty() || text.size() > 2 || !hexOnly || ec != std::errc() || ptr != end)
        throw EUsageError("--pc needs a hexadecimal address 00-FF, not \"" + text + "\"");
    return value;
}

// Accepts decimal digits only. A number too large for 64 bits makes from_chars report an error and
// is refused like any other bad text, rather than cut down to some other limit.
uint64_t ParseSteps(const std::string& text)
{
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || text[0] == '+' || text[0] == '-' || ec != std::errc() || ptr != end)
        throw EUsageError(
            "--max-steps needs a whole number of instructions (0 = no limit), not \"" + text +
            "\"");
    return value;
}

// Reads the words left to right and throws EUsageError at the first wrong one. args must not be
// empty, which Dispatch has checked. Options may stand before or after the image name.
TCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    TCommandLine line;
    line.command = args[0];
    const bool isRun = line.command == "run";
    const bool isListing = line.command == "listing";
    bool pcSeen = false, stepsSeen = false;

    for (size_t i = 1; i < args.size(); ++i) {
        std::string word = args[i];
        std::optional<std::string> attached;
        // Long options may carry their value after an equals sign: "--pc=1F" becomes the word
        // "--pc" with "1F" attached. "-o" is not split, so its value has to be the next word.
        if (word.rfind("--", 0) == 0) {
            const size_t equals = word.find('=');
            if (equals != std::string::npos) {
                attached = word.substr(equals + 1);
                word.resize(equals);
            }
        }
        // Without an attached value this takes the next word and moves i past it, so the loop does
        // not read that word again as an option or image. It takes the word whatever it looks
        // like, even with a leading dash.
        auto value = [&]() -> std::string {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw EUsageError(word + " needs a value");
            return args[++i];
        };
        auto once = [&](bool& seen) {
            if (seen)
                throw EUsageError(word + " is given twice");
            seen = true;
        };

        // An option that takes no value matches only when nothing is attached, so "--help=x" and
        // "--json=1" fall through to the unknown option error.
        if (word == "--help" && !attached) {
            line.help = true;
        } else if (word == "--pc") {
            once(pcSeen);
            line.pc = ParsePc(value());
        } else if (word == "--max-steps" && isRun) {
            once(stepsSeen);
            line.maxSteps = ParseSteps(value());
        } else if (word == "--json" && isRun && !attached) {
            if (line.json)
                throw EUsageError("--json is given twice");
            line.json = true;
        } else if (word == "--detect-loops" && isRun && !attached) {
            if (line.detectLoops)
                throw EUsageError("--detect-loops is given twice");
            line.detectLoops = true;
        } else if ((word == "--trace" && !attached) || word == "--trace-file") {
            // Both trace options share the trace flag, so giving one after the other is refused
            // just as a repeated one is. This test comes before value() moves i, because the
            // message quotes args[i].
            if (!isRun)
                throw EUsageError("unknown option \"" + args[i] + "\" for " + line.command);
            if (line.trace)
                throw EUsageError("--trace or --trace-file is given twice");
            line.trace = true;
            if (word == "--trace-file") {
                line.traceFile = value();
                if (line.traceFile->empty())
                    throw EUsageError("--trace-file needs a file name");
            }
        } else if (word == "-o" && isListing) {
            if (line.outFile)
                throw EUsageError("-o is given twice");
            line.outFile = value();
            if (line.outFile->empty())
                throw EUsageError("-o needs a file name");
        } else if (word.size() > 1 && word[0] == '-') {
            // A single "-" is not an option here but goes on to be taken as the image name. The
            // size test also keeps word[0] from being looked at in an empty word.
            throw EUsageError("unknown option \"" + args[i] + "\" for " + line.command);
        } else if (line.image.empty()) {
            if (word.empty())
                throw EUsageError("the image file name is empty");
            line.image = word;
        } else {
            throw EUsageError("unexpected argument \"" + word + "\"");
        }
    }
    // With --help the image may be missing, but a wrong word elsewhere on the line has already
    // thrown by now.
    if (line.image.empty() && !line.help)
        throw EUsageError(line.command + " needs an IMAGE.prg file");
    return line;
}

// Every result other than halted and invalid is named "limit". RunCommand writes "loop" itself and
// does not ask for that name here.
const char* ResultName(int result)
{
    switch (result) {
    case ExecHalted: return "halted";
    case ExecInvalid: return "invalid";
    default: return "limit";
    }
}

// Works for the stores' values and for the output bytes alike. The cast makes a byte print as a
// number: 65 comes out as 65, not as the letter A.
template <typename Values> void WriteJsonArray(std::ostream& out, const Values& values)
{
    out << '[';
    bool first = true;
    for (const auto value : values) {
        if (!first)
            out << ", ";
        out << static_cast<long long>(value);
        first = false;
    }
    out << ']';
}

// Runs the image with callbacks that gather the output bytes and the trace, then reports the end
// as raw bytes or JSON. The callbacks refer to locals of this function, so those must live until
// RunHeadless returns.
int RunCommand(const TCommandLine& line, std::ostream& out, std::ostream& err)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    LoadImage(memory, line.image);
    // The image and PC are set before the change callbacks are installed, so the recorder does not
    // take them for changes made by an instruction.
    sysRegs.SetContents(0, line.pc);

    std::ofstream traceFile;
    std::ostream* trace = nullptr;
    if (line.traceFile) {
        traceFile.open(*line.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile)
            throw EFileProblem(*line.traceFile, "cannot write the trace file");
        trace = &traceFile;
    } else if (line.trace) {
        trace = &err;
    }
    TInstructionRecorder recorder;
    if (trace) {
        memory.OnCellChanged = [&](TCellStore*, int AAdr, int OldValue, int Value) {
            recorder.Write(TStoreId::Memory, AAdr, OldValue, Value);
        };
        sysRegs.OnCellChanged = [&](TCellStore*, int AAdr, int OldValue, int Value) {
            recorder.Write(TStoreId::SysRegs, AAdr, OldValue, Value);
        };
    }

    std::vector<unsigned char> output;
    // output holds only the bytes not yet handed on, so the number produced so far is
    // outputWritten + output.size(). Code that writes from output must keep both in step.
    uint64_t outputWritten = 0; // bytes already handed to out
    registers.OnCellChanged = [&](TCellStore*, int AAdr, int OldValue, int Value) {
        if (trace)
            recorder.Write(TStoreId::Registers, AAdr, OldValue, Value);
        if (AAdr != 15)
            return;
        // Only the low 8 bits go out: a value of 0x141 gives the byte 0x41. The step through
        // unsigned gives a negative value a well-defined low byte too.
        const auto byte = static_cast<unsigned char>(static_cast<unsigned>(Value) & 0xFFu);
        output.push_back(byte);
        // Handed on in blocks: a put per byte costs more than the instruction.
        // A run that looks for loops hands them on as it settles.
        if (!line.json && !line.detectLoops && output.size() >= 4096) {
            out.write(reinterpret_cast<const char*>(output.data()),
                      static_cast<std::streamsize>(output.size()));
            outputWritten += output.size();
            output.clear();
        }
    };

    TMachine machine(memory, registers, sysRegs);
    THeadlessRun how;
    how.maxSteps = line.maxSteps;
    how.detectLoops = line.detectLoops;
    // Trace lines and output wait until the run is sure to get that far (a
    // loop found later goes back to its first repeat).
    std::deque<std::pair<uint64_t, std::string>> lines;
    // Used only when a run without JSON looks for loops. Each entry ties a step to the total of
    // output bytes at that time, which tells later how many bytes belong to the settled steps.
    std::deque<std::pair<uint64_t, uint64_t>> gathered; // step, output bytes by then
    // Releases what belongs to steps up to upTo; now is the step the run has reached. Trace lines
    // are queued in step order, so stopping at the first later one is enough.
    const auto settled = [&](uint64_t upTo, uint64_t now) {
        for (; !lines.empty() && lines.front().first <= upTo; lines.pop_front())
            *trace << lines.front().second; // one write per line
        if (line.json || !line.detectLoops)
            return;
        // With 10 bytes written and 5 waiting at step 200, the entry is (200, 15). Once upTo
        // reaches 200, sure becomes 15, the 5 bytes go out and outputWritten moves to 15.
        gathered.emplace_back(now, outputWritten + output.size());
        uint64_t sure = outputWritten;
        for (; !gathered.empty() && gathered.front().first <= upTo; gathered.pop_front())
            sure = gathered.front().second;
        if (sure > outputWritten) {
            const auto n = static_cast<std::ptrdiff_t>(sure - outputWritten);
            out.write(reinterpret_cast<const char*>(output.data()), n);
            output.erase(output.begin(), output.begin() + n);
            outputWritten = sure;
        }
    };
    if (trace) {
        // Begin gets PC before the instruction changes it, and End closes the record before Last
        // is turned into a line. The line waits in the queue until settled releases it.
        how.beforeStep = [&](uint64_t) { recorder.Begin(sysRegs.GetContents(0)); };
        how.afterStep = [&](uint64_t step, int result) {
            recorder.End(result);
            lines.emplace_back(step, TraceLine(step, recorder.Last()) + '\n');
        };
    }
    // A JSON run without a trace needs no settling, since its output stays in memory until the
    // object is written.
    if (trace || (line.detectLoops && !line.json))
        how.settled = settled;
    const TRunEnd end = RunHeadless(machine, memory, registers, sysRegs, how);
    if (!end.error.empty())
        throw std::runtime_error(end.error);
    const uint64_t steps = end.steps;
    const int result = end.result;
    const TLoopReport* loop = end.loop ? &*end.loop : nullptr;
    // On a loop, the bytes after the first repeat are dropped. With outputWrites 12, 10 bytes
    // already written and 5 waiting, 2 are kept.
    if (loop && end.outputWrites >= outputWritten)
        output.resize(static_cast<size_t>(end.outputWrites - outputWritten));
    if (!line.json) {
        out.write(reinterpret_cast<const char*>(output.data()),
                  static_cast<std::streamsize>(output.size()));
    }
    if (trace) {
        *trace << (loop ? LoopMessage(*loop) : TraceResult(result, steps)) + '\n';
        // Buffered trace lines may fail only when they are flushed, so the stream is tested after
        // this. Only a trace file turns such a failure into an error.
        trace->flush();
        if (!*trace && line.traceFile)
            throw EFileProblem(*line.traceFile, "cannot write the trace file");
    }

    if (line.json) {
        out << "{\"result\": \"" << (loop ? "loop" : ResultName(result))
            << "\", \"steps\": " << steps << ", \"pc\": " << sysRegs.GetContents(0)
            << ", \"ir\": " << sysRegs.GetContents(1) << ", \"registers\": ";
        WriteJsonArray(out, registers.Values());
        out << ", \"memory\": ";
        WriteJsonArray(out, memory.Values());
        out << ", \"output\": ";
        WriteJsonArray(out, output);
        if (loop)
            out << ", \"loop\": {\"start\": " << loop->start << ", \"length\": " << loop->length
                << ", \"writes_output\": " << (loop->writesOutput ? "true" : "false")
                << ", \"message\": \"" << LoopMessage(*loop) << "\"}";
        out << "}\n";
    }
    // The loop decides the exit status before result is looked at. With --json the message is
    // already in the object, so err stays quiet.
    if (loop) {
        // A trace on standard error has just said so.
        if (!line.json && trace != &err)
            WriteDiagnostic(err, "vantle-cli: " + LoopMessage(*loop) + "\n");
        return CliLoop;
    }
    switch (result) {
    case ExecHalted: return CliHalted;
    case ExecInvalid: return CliInvalid;
    default: return CliLimit;
    }
}

int DisasmCommand(const TCommandLine& line, std::ostream& out)
{
    TArrayStore memory(256);
    LoadImage(memory, line.image);
    // Instructions take two cells, so the list keeps to the parity of PC: 0x13 starts at 1 and
    // goes 1, 3, ... 255, which makes 128 lines.
    for (int a = line.pc & 1; a < 256; a += 2)
        out << DisassembleLine(memory, a) << '\n';
    return 0;
}

int ListingCommand(const TCommandLine& line, std::ostream& out)
{
    TArrayStore memory(256);
    LoadImage(memory, line.image);
    // ESaveError, should the write throw it, is not caught here but in RunCli, which names the
    // file.
    if (line.outFile)
        WriteListingFile(memory, line.pc, *line.outFile);
    else
        out << ListingText(memory, line.pc);
    return 0;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty())
        throw EUsageError("no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << HelpText;
        return 0;
    }
    if (command == "--version") {
        if (args.size() > 1)
            throw EUsageError("unexpected argument \"" + args[1] + "\"");
        // Plain "major.minor", the same in every build, for scripts.
        out << "vantle-cli " << VersionText(QUORBEL_FILE_VERSION, 0) << '\n';
        return 0;
    }
    if (command == "asm") {
        // --help stands alone; the word after -o is a file name.
        for (size_t i = 1; i < args.size(); ++i) {
            // In "asm a.asm -o --help" the last word is therefore the output name and no help is
            // shown.
            if (args[i] == "-o")
                ++i;
            else if (args[i] == "--help") {
                out << HelpText;
                return 0;
            }
        }
        return AsmCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    }
    if (command == "check")
        return CheckCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    // Unknown commands are refused before the other words are parsed, so the message names the
    // command and not one of its options.
    if (command != "run" && command != "disasm" && command != "listing") {
        if (command.size() > 1 && command[0] == '-')
            throw EUsageError("unknown option \"" + command + "\"");
        throw EUsageError("unknown command \"" + command + "\"");
    }
    const TCommandLine line = ParseCommandLine(args);
    if (line.help) {
        out << HelpText;
        return 0;
    }
    if (command == "run")
        return RunCommand(line, out, err);
    if (command == "disasm")
        return DisasmCommand(line, out);
    return ListingCommand(line, out);
}

} // namespace

// The own exception types come before std::exception, which would otherwise catch EUsageError and
// EFileProblem too and lose the help pointer or the file name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    int status = CliError;
    try {
        status = Dispatch(args, out, err);
    } catch (const EUsageError& e) {
        WriteDiagnostic(err, "vantle-cli: " + std::string(e.what()) + " (see vantle-cli --help)\n");
        return CliError;
    } catch (const EFileProblem& e) {
        WriteDiagnostic(err, ErrorLine(e.File, 0, 0, e.what()) + "\n");
        return CliError;
    } catch (const ESaveError& e) {
        WriteDiagnostic(
            err, ErrorLine(e.Name.string(), 0, 0, "cannot " + e.Action + " the file: " + e.Reason) +
                     "\n");
        return CliError;
    } catch (const std::exception& e) {
        WriteDiagnostic(err, "vantle-cli: " + std::string(e.what()) + "\n");
        return CliError;
    }
    // A full disk or closed pipe may show only at the flush. Testing the stream after it turns an
    // otherwise successful status into CliError.
    out.flush();
    if (!out) {
        WriteDiagnostic(err, "vantle-cli: cannot write to standard output\n");
        return CliError;
    }
    return status;
}
