/*
 * Drives the command line in-process: RunCli gets the arguments and two string streams, and the
 * tests compare its exit status, standard output and standard error, mostly to the letter.
 * Programs are given as raw bytes, which the fixture saves as an image in a temporary folder
 * before the command reads it back. The first tests cover run, disasm, listing and help, the next
 * ones refused arguments and files, and the last ones the trace. Changing a message or a space in
 * the output therefore means changing the text expected here.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/FileTestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Version.h"
#include "cli/Cli.h"
#include "machine/Disassembler.h"
#include "machine/ProgramFiles.h"

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<int>;

// What one call of RunCli left behind, with the two streams kept apart so that a test can demand
// that one stays empty.
struct TRun {
    int status;
    std::string out, err;
};

using test_support::ReadAll;
using test_support::Utf8;

class CliTest : public testing::Test {
protected:
    // Writes an image whose memory starts with the given bytes.
    std::string Image(const TBytes& bytes, const std::string& name = "prog.prg")
    {
        // The cells after the given bytes stay 0 in the saved image. A second call with the same
        // name in one test replaces the first file, so a test that needs two images must name one
        // of them.
        TArrayStore memory(256);
        for (size_t a = 0; a < bytes.size(); ++a)
            memory.SetContents(static_cast<int>(a), bytes[a]);
        const fs::path file = Dir / name;
        SaveMemoryImage(memory, file);
        return file.string();
    }
    TRun Run(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        const int status = RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Declared before Dir, since members are initialised in this order and Dir takes its path from
    // Folder.
    test_support::TTempFolder Folder{"quorbel-cli-"};
    const fs::path Dir = Folder.Path();
};

// Prints "Hi" through RF, then halts.
const TBytes Hello = {0x20, 0x41, 0x2F, 0x48, 0x2F, 0x69, 0xC0, 0x00};

// Hello puts 41 into R0 and that must not be printed. Its halt is step 4, so a limit of 4 still
// counts as halted and 3 as the limit, with "Hi" out in both. The star program prints on steps 1,
// 3 and 5, which gives three stars; run goes on to the limit although the state repeats. In the
// last case FF + 02 = 101 keeps 01, and that is the byte written.
TEST_F(CliTest, RunWritesExactlyTheBytesWrittenToRF)
{
    struct {
        const char* name;
        TBytes program;
        std::vector<std::string> options;
        int status;
        std::string out;
    } cases[] = {
        {"halts", Hello, {}, CliHalted, "Hi"},
        {"invalid instruction", {0x2F, 0x41, 0x00, 0x00}, {}, CliInvalid, "A"},
        {"equal values print twice",
         {0x2F, 0x00, 0x2F, 0x00, 0xC0, 0x00},
         {},
         CliHalted,
         std::string("\0\0", 2)},
        {"step limit", {0x2F, 0x2A, 0xB0, 0x00}, {"--max-steps", "5"}, CliLimit, "***"},
        {"limit reached by the halt itself", Hello, {"--max-steps", "4"}, CliHalted, "Hi"},
        {"limit before the halt", Hello, {"--max-steps=3"}, CliLimit, "Hi"},
        {"no limit", Hello, {"--max-steps", "0"}, CliHalted, "Hi"},
        {"start PC", Hello, {"--pc", "04"}, CliHalted, "i"},
        {"start PC lower case",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2F, 0x4B, 0xC0, 0},
         {"--pc", "a"},
         CliHalted,
         "K"},
        {"addi result through RF",
         {0x21, 0xFF, 0x22, 0x02, 0x5F, 0x12, 0xC0, 0x00},
         {},
         CliHalted,
         "\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"run", Image(c.program)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const TRun r = Run(args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// Uses the spacing of the JSON output, ", " between values, because the result is compared as
// text. An empty list gives "[]".
std::string JsonArray(const std::vector<int>& values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + std::to_string(values[i]);
    return text + "]";
}

// PC is 8, just past the halt at 06, and IR holds C000 = 49152. Register 15 keeps the last
// character, 69, and the output is a list of byte values, not a string.
TEST_F(CliTest, RunJsonReportsTheFinalState)
{
    std::vector<int> memory(256, 0);
    std::copy(Hello.begin(), Hello.end(), memory.begin());
    std::vector<int> registers(16, 0);
    registers[0] = 0x41;
    registers[15] = 0x69;
    const std::string expected = "{\"result\": \"halted\", \"steps\": 4, \"pc\": 8, \"ir\": 49152, "
                                 "\"registers\": " +
                                 JsonArray(registers) + ", \"memory\": " + JsonArray(memory) +
                                 ", \"output\": [72, 105]}\n";
    const TRun r = Run({"run", "--json", Image(Hello)});
    EXPECT_EQ(r.status, CliHalted);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
}

// An invalid instruction counts as a step and PC has passed it: 2001 is step 1, 0FFF = 4095 is
// step 2, and PC is 4. The jump B000 = 45056 goes to itself, so PC stays 0 for all 7 steps.
TEST_F(CliTest, RunJsonResultNamesAndSteps)
{
    struct {
        const char* name;
        TBytes program;
        std::vector<std::string> options;
        int status;
        std::string head; // the start of the object
    } cases[] = {
        {"invalid",
         {0x20, 0x01, 0x0F, 0xFF},
         {},
         CliInvalid,
         "{\"result\": \"invalid\", \"steps\": 2, \"pc\": 4, \"ir\": 4095, "},
        {"limit",
         {0xB0, 0x00},
         {"--max-steps", "7"},
         CliLimit,
         "{\"result\": \"limit\", \"steps\": 7, \"pc\": 0, \"ir\": 45056, "},
        {"halt at once",
         {0xC0, 0x00},
         {},
         CliHalted,
         "{\"result\": \"halted\", \"steps\": 1, \"pc\": 2, \"ir\": 49152, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"run", Image(c.program), "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const TRun r = Run(args);
        EXPECT_EQ(r.status, c.status);
        // Compares the start alone, as registers and memory follow; the line after it checks the
        // end, since none of these programs writes to RF.
        EXPECT_EQ(r.out.substr(0, c.head.size()), c.head);
        EXPECT_NE(r.out.find("\"output\": []}\n"), std::string::npos);
    }
}

TEST_F(CliTest, DisasmPrintsThe128LinesOfThePcParity)
{
    const std::string image = Image(Hello);
    TArrayStore memory(256);
    LoadMemoryFile(memory, image);
    for (const char* pc : {"00", "01", "FE", "ff"}) {
        SCOPED_TRACE(pc);
        // The lowest bit of PC decides between even and odd addresses: FE starts at 00, ff at 01.
        // Either way 256 / 2 = 128 lines result, and both cases of the hexadecimal letters are
        // accepted.
        const int start = std::stoi(pc, nullptr, 16) & 1;
        std::string expected;
        for (int a = start; a < 256; a += 2)
            expected += DisassembleLine(memory, a) + "\n";
        const TRun r = Run({"disasm", image, "--pc", pc});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 128);
    }
    EXPECT_EQ(Run({"disasm", image}).out.substr(0, 45),
              "00:  20,41  load  R0,41      ;... ($41=65)\n02");
}

// With -o the text goes to the file and standard output stays empty. Lines in the file end in
// \r\n, where disasm writes a plain \n.
TEST_F(CliTest, ListingGoesToStdoutOrFile)
{
    const std::string image = Image(Hello);
    TArrayStore memory(256);
    LoadMemoryFile(memory, image);

    const TRun toStdout = Run({"listing", image, "--pc", "01"});
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.out, ListingText(memory, 1));

    const fs::path file = Dir / "prog.lst";
    const TRun toFile = Run({"listing", image, "-o", file.string()});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadAll(file), ListingText(memory, 0));
    EXPECT_EQ(ReadAll(file).substr(0, 44), "00:  20,41  load  R0,41      ;... ($41=65)\r\n");
}

TEST_F(CliTest, HelpAndVersion)
{
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* usage :
         {"run IMAGE.prg [--pc HH] [--max-steps N] [--json]", "disasm IMAGE.prg [--pc HH]",
          "listing IMAGE.prg [--pc HH] [-o FILE]", "--version"}) {
        SCOPED_TRACE(usage);
        EXPECT_NE(help.out.find(usage), std::string::npos);
    }
    EXPECT_NE(help.out.find("asm SOURCE.asm [-o IMAGE.prg]"), std::string::npos);
    EXPECT_EQ(Run({"run", "--help"}).out, help.out);
    // asm takes --help like the other commands.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"asm", "--help"}, {"asm", "x.asm", "--help"}}) {
        const TRun asmHelp = Run(args);
        EXPECT_EQ(asmHelp.status, 0);
        EXPECT_EQ(asmHelp.err, "");
        EXPECT_EQ(asmHelp.out, help.out);
    }

    const std::string full = QUORBEL_FILE_VERSION;
    const std::string majorMinor = full.substr(0, full.find('.', full.find('.') + 1));
    const TRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vantle-cli " + majorMinor + "\n");
}

// A refused command line gives CliError, nothing on standard output and one line on standard
// error. The rows include options that exist but belong to another command, a value on the flag
// --json, an option given twice, and a number of 23 digits, too large for 64 bits.
TEST_F(CliTest, WrongCommandLinesGiveOneUsageLine)
{
    const std::string image = Image(Hello);
    struct {
        std::vector<std::string> args;
        // A part of the line, searched for anywhere after the program name.
        std::string message;
    } cases[] = {
        {{}, "no command given"},
        {{"frob"}, "unknown command \"frob\""},
        {{"--frob"}, "unknown option \"--frob\""},
        {{"run"}, "run needs an IMAGE.prg file"},
        {{"disasm", "--pc", "02"}, "disasm needs an IMAGE.prg file"},
        {{"run", image, image}, "unexpected argument"},
        {{"run", image, "--pc"}, "--pc needs a value"},
        {{"run", image, "--pc", "100"}, "--pc needs a hexadecimal address 00-FF, not \"100\""},
        {{"run", image, "--pc", "G1"}, "--pc needs a hexadecimal address 00-FF, not \"G1\""},
        {{"run", image, "--pc", "-1"}, "--pc needs a hexadecimal address 00-FF, not \"-1\""},
        {{"run", image, "--pc="}, "--pc needs a hexadecimal address 00-FF, not \"\""},
        {{"run", image, "--pc", "1", "--pc", "2"}, "--pc is given twice"},
        {{"run", image, "--max-steps", "-1"}, "--max-steps needs a whole number"},
        {{"run", image, "--max-steps", "1e3"}, "--max-steps needs a whole number"},
        {{"run", image, "--max-steps", "99999999999999999999999"},
         "--max-steps needs a whole number"},
        {{"run", image, "--json=yes"}, "unknown option \"--json=yes\""},
        {{"run", image, "-o", "x"}, "unknown option \"-o\" for run"},
        {{"disasm", image, "--json"}, "unknown option \"--json\" for disasm"},
        {{"disasm", image, "--max-steps", "3"}, "unknown option \"--max-steps\" for disasm"},
        {{"listing", image, "-o"}, "-o needs a value"},
        {{"listing", image, "-o", ""}, "-o needs a file name"},
        {{"--version", "now"}, "unexpected argument \"now\""},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const TRun r = Run(c.args);
        EXPECT_EQ(r.status, CliError);
        EXPECT_EQ(r.out, "");
        // rfind with position 0 matches at the very start alone, so this tests the prefix.
        EXPECT_EQ(r.err.rfind("vantle-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
    }
}

// Makes one file for each way of failing. The whole of standard error is compared, so the
// messages, their punctuation and the single line end are fixed here.
TEST_F(CliTest, BadFilesGiveOneClearErrorAndWriteNothing)
{
    const fs::path shortImage = Dir / "short.prg";
    // One byte short of an image, which has 256 cells of 4 bytes, 1024 in all. The temporary
    // stream closes at the end of the statement, before the file is read.
    std::ofstream(shortImage, std::ios::binary) << std::string(1023, '\0');
    const std::string wide = Image({0x2F, 0x41});
    {
        // Opened for reading and writing, because writing alone would empty the file. The block
        // closes the stream, so the change is on disk before run loads it.
        std::fstream patch(wide, std::ios::in | std::ios::out | std::ios::binary);
        // Cell 17 starts at byte 68. The bytes 2C 01 00 00 are 12Ch = 300, low byte first; the
        // message names the cell in hexadecimal, 11, and the value in decimal.
        patch.seekp(4 * 17);
        patch.write("\x2C\x01\x00\x00", 4); // cell 17 holds 300
    }
    // Has its own name, as the default would overwrite the patched image.
    const std::string good = Image(Hello, "good.prg");
    const fs::path missing = Dir / "missing.prg";
    const fs::path fifo = Dir / "fifo.prg";
    // Opening a FIFO for reading blocks until something writes to it, so a missing check on the
    // file type would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = Dir / "zero.prg";
    // /dev/zero never ends, and the link shows that the type is taken from the target.
    fs::create_symlink("/dev/zero", zero);
    const fs::path lstTarget = Dir / "nofolder" / "x.lst";
    struct {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        // FILE: error: MESSAGE, as asm reports its source.
        {"missing",
         {"run", missing.string()},
         Utf8(missing) + ": error: cannot open the image: no such file or directory\n"},
        {"folder",
         {"disasm", Dir.string()},
         Dir.string() + ": error: cannot read the image: it is a folder, not a file\n"},
        {"short",
         {"listing", shortImage.string()},
         shortImage.string() +
             ": error: cannot load the image: a memory image holds 1024 bytes, this file "
             "only 1023\n"},
        {"out of range",
         {"run", wide, "--json"},
         wide + ": error: cannot load the image: cell 11 holds 300; a memory image holds bytes "
                "00-FF only\n"},
        // Only regular files are read: nothing blocks or fills the memory.
        {"FIFO",
         {"run", fifo.string()},
         fifo.string() + ": error: cannot read the image: it is a FIFO, not a regular file\n"},
        {"device",
         {"run", zero.string()},
         zero.string() + ": error: cannot read the image: it is a device, not a regular file\n"},
        {"unwritable listing target",
         {"listing", good, "-o", lstTarget.string()},
         Utf8(lstTarget) + ": error: cannot create the file: no such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRun r = Run(c.args);
        EXPECT_EQ(r.status, CliError);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
    // The failed listing must not have created the missing folder.
    EXPECT_FALSE(fs::exists(Dir / "nofolder"));
}

// The program itself halts normally, so the status must come from the failed write; otherwise lost
// output would look like success.
TEST_F(CliTest, FailingOutputStreamIsAnError)
{
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunCli({"run", Image(Hello)}, out, err), CliError);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
}

} // namespace

namespace {

// A line holds the step, the address, the instruction word, its text, and what it changed as
// old->new. Step 3 takes RF from 48 to 69 and PC to 06; the halt changes nothing but PC.
const char HelloTrace[] = "1  00  2041  load R0,41  R0 00->41, PC 02\n"
                          "2  02  2F48  load RF,48  RF 00->48, PC 04\n"
                          "3  04  2F69  load RF,69  RF 48->69, PC 06\n"
                          "4  06  C000  halt  PC 08\n"
                          "halted after 4 steps\n";

// The trace goes to standard error, so standard output still holds exactly what the program
// printed.
TEST_F(CliTest, TraceWritesOneLinePerInstructionThenTheResult)
{
    const TRun run = Run({"run", Image(Hello), "--trace"});
    EXPECT_EQ(run.status, CliHalted);
    EXPECT_EQ(run.out, "Hi");
    EXPECT_EQ(run.err, HelloTrace);
}

// The byte 5A at 08 is data, loaded and then stored at 09. The jump at 04 goes to itself and fills
// steps 3 to 5, up to the limit, which ends the file as its last line.
TEST_F(CliTest, TraceFileReceivesTheTraceAndStandardErrorStaysQuiet)
{
    const std::string file = (Dir / "run.trace").string();
    const TRun run = Run({"run", Image({0x11, 0x08, 0x31, 0x09, 0xB0, 0x04, 0, 0, 0x5A}),
                          "--trace-file", file, "--max-steps", "5"});
    EXPECT_EQ(run.status, CliLimit);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadAll(Dir / "run.trace"), "1  00  1108  load R1,[08]  R1 00->5A, PC 02\n"
                                          "2  02  3109  store R1,[09]  [09] 00->5A, PC 04\n"
                                          "3  04  B004  jmpEQ R0=R0,04  PC 04\n"
                                          "4  04  B004  jmpEQ R0=R0,04  PC 04\n"
                                          "5  04  B004  jmpEQ R0=R0,04  PC 04\n"
                                          "step limit after 5 steps\n");
}

// Refuses --trace given twice, --trace together with --trace-file, a missing or empty file name,
// and a trace for disasm. These errors point to the help; a trace file in a folder that does not
// exist gets a message of its own.
TEST_F(CliTest, TraceOptionsAreCheckedLikeTheOthers)
{
    const std::string image = Image(Hello);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"run", image, "--trace", "--trace"},
          {"run", image, "--trace", "--trace-file", "x"},
          {"run", image, "--trace-file"},
          {"run", image, "--trace-file="},
          {"disasm", image, "--trace"}}) {
        SCOPED_TRACE(args.back());
        const TRun run = Run(args);
        EXPECT_NE(run.status, CliHalted);
        EXPECT_NE(run.err.find("see vantle-cli --help"), std::string::npos) << run.err;
    }
    const TRun unwritable = Run({"run", image, "--trace-file", (Dir / "no" / "t.txt").string()});
    EXPECT_NE(unwritable.status, CliHalted);
    EXPECT_NE(unwritable.err.find("cannot write the trace file"), std::string::npos);
}

} // namespace
