/*
 * Runs the check command on small programs and check files written to a temporary folder, then
 * compares the exit status, the text in Out and Err, and the files left on disk. The status
 * separates three outcomes: all cases passed, some case failed, or a usage or file error. A test
 * writes its inputs, calls Run, and looks at Out and Err before the next Run replaces them. The
 * first tests cover scoring and errors, the later ones awkward inputs, the report formats, the CSV
 * summary and --init.
 */
#include <gtest/gtest.h>

#include "checks/CheckCliFixture.h"
#include "checks/CheckTestSupport.h"
#include "common/FileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "checks/InputFiles.h"

#include "cli/CheckCommand.h"

namespace fs = std::filesystem;

namespace {

using test_support::ReadAll;

// Run, Out and Err come from the base fixture. GoogleTest builds a new fixture object for each
// test, so files written by one test are not inputs of another.
class CheckCommandTest : public TCheckCliTest {
protected:
    std::string Write(const std::string& name, const std::string& text)
    {
        return Folder.Write(name, text);
    }
    test_support::TTempFolder Folder{"quorbel-check-"};
    // Must stay below Folder: members are initialised in the order they are declared, and this one
    // reads Folder.Path().
    const fs::path Dir = Folder.Path();
};

TEST_F(CheckCommandTest, ExitStatusSaysWhetherEveryCasePassed)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    const std::string wrong = Write("wrong.asm", SumWrong);
    const std::string endless = Write("endless.asm", SumEndless);
    EXPECT_EQ(Run({checks, good}), CheckAllPassed) << Err;
    EXPECT_NE(Out.find("good.asm: 8/8 points, 5 of 5 cases passed"), std::string::npos) << Out;
    EXPECT_EQ(Run({checks, good, wrong}), CheckSomeFailed);
    // The wrong program earns 1 + 0 + 2 + 0 + 1 of the five cases' 1 + 2 + 2 + 2 + 1 points.
    EXPECT_NE(Out.find("wrong.asm: 4/8 points"), std::string::npos) << Out;
    // 3C + 70 is AC. Adding 30h to the digits A and C without the step up to the letters gives 3A
    // and 3C, which are the characters ":" and "<".
    EXPECT_NE(Out.find("        output: expected \"AC\", got \":<\""), std::string::npos) << Out;
    EXPECT_EQ(Run({checks, endless}), CheckSomeFailed);
    // The loop is recognised by a state that comes back, so the message can name the step and the
    // period instead of saying that a step limit ran out.
    EXPECT_NE(Out.find("result: expected halted, got endless loop: the state at step 2 repeats "
                       "every 2 steps (it writes to RF"),
              std::string::npos)
        << Out;
}

TEST_F(CheckCommandTest, AssemblyErrorsFailEveryCaseWithTheDiagnostics)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string bad = Write("bad.asm", "addi R3,R1\nhalt\n");
    // A source that does not assemble counts as a failed submission, not as a file error: it still
    // gets a score line, with the assembler's messages below it.
    EXPECT_EQ(Run({checks, bad}), CheckSomeFailed);
    EXPECT_NE(Out.find("bad.asm: 0/8 points, 0 of 5 cases passed\n  " + bad + ":1:"),
              std::string::npos)
        << Out;
}

TEST_F(CheckCommandTest, BadFilesAreErrorsAndNothingIsChanged)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    const std::string broken =
        Write("broken.toml", "[[case]]\nname = \"a\"\n[case.setup]\nR1F = 1\n");
    // The check file is at fault here, so there is no report at all. R1F stands on the fourth line
    // of the text, hence 4:1 in the message.
    EXPECT_EQ(Run({broken, good}), CheckUsageOrFileError);
    EXPECT_EQ(Out, "");
    EXPECT_EQ(Err, broken + ":4:1: error: register R1F is out of range (R0-RF)\n");

    EXPECT_EQ(Run({(Dir / "none.toml").string(), good}), CheckUsageOrFileError);
    EXPECT_NE(Err.find("none.toml: error: cannot read the check file"), std::string::npos) << Err;

    // A missing submission is reported and the others are still checked.
    EXPECT_EQ(Run({checks, (Dir / "gone.prg").string(), good}), CheckUsageOrFileError);
    EXPECT_NE(Out.find("good.asm: 8/8 points"), std::string::npos) << Out;
    EXPECT_NE(Err.find("gone.prg"), std::string::npos) << Err;

    // The summary never overwrites an input.
    EXPECT_EQ(Run({checks, good, "--summary", good}), CheckUsageOrFileError);
    EXPECT_EQ(ReadAll(good), SumCorrect);
    EXPECT_EQ(ReadAll(checks), SumChecks);
}

TEST_F(CheckCommandTest, UsageErrors)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    // In turn: no words, no submission, an unknown format, a format left out, two submissions for
    // a format that takes one, no jobs, an unknown option, and a second check file after --init.
    const std::vector<std::vector<std::string>> lines = {
        {},
        {checks},
        {checks, good, "--format", "xml"},
        {checks, good, "--format"},
        {checks, good, good, "--format", "gradescope"},
        {checks, good, "--jobs", "0"},
        {checks, good, "--bogus"},
        {"--init", good, checks, checks},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_EQ(Run(line), CheckUsageOrFileError);
        // Usage and file errors share one status. The pointer to the help text shows that the
        // command line itself was refused.
        EXPECT_NE(Err.find("(see vantle-cli check --help)"), std::string::npos) << Err;
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(Out, CheckHelpText);
}

TEST_F(CheckCommandTest, SummaryHasOneRowPerSubmissionAndAColumnPerCase)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    const std::string wrong = Write("wrong.asm", SumWrong);
    const std::string csv = (Dir / "summary.csv").string();
    // With two jobs the submissions may finish in either order, but the rows below must follow the
    // command line.
    EXPECT_EQ(Run({checks, good, wrong, "--summary", csv, "--jobs", "2"}), CheckSomeFailed);
    // The last case name holds a comma, so its header cell is quoted. Case columns hold the points
    // earned, and they add up to the score: 1 + 0 + 2 + 0 + 1 = 4.
    EXPECT_EQ(ReadAll(csv), "submission,score,max_score,small sum,digits above 9 [1],digits above "
                            "9 [2],digits above 9 [3],\"writes no memory, in few steps\"\n" +
                                good + ",8,8,1,2,2,2,1\n" + wrong + ",4,8,1,0,2,0,1\n");
}

TEST_F(CheckCommandTest, ARunThatCannotFinishLeavesNoOldGradesBehind)
{
    const std::string good = Write("good.asm", SumCorrect);
    const std::string csv = Write("grades.csv", "submission,score,max_score\nold.asm,8,8\n");
    const std::string broken = Write("broken.toml", "[[case]]\nname = 3\n");
    // The old grades are replaced before the check file is found to be broken. A script that
    // ignores the exit status then reads a sentence instead of grades from an earlier run.
    EXPECT_EQ(Run({broken, good, "--summary", csv}), CheckUsageOrFileError);
    EXPECT_EQ(ReadAll(csv), "vantle-cli check has not finished: no grades yet\n");
    // An unwritable summary is found before anything is checked.
    EXPECT_EQ(
        Run({Write("sum.toml", SumChecks), good, "--summary", (Dir / "no" / "g.csv").string()}),
        CheckUsageOrFileError);
    EXPECT_EQ(Out, "");
}

// Submissions named or made to trip the grader: each is graded or refused
// with a message, the others are checked, and nothing blocks.
TEST_F(CheckCommandTest, HostileSubmissionsAreGradedOrRefusedAndNeverStopTheBatch)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    const std::string fifo = (Dir / "fifo.asm").string();
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The kind
    // of file has to be known before it is opened, or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoPrg = (Dir / "fifo.prg").string();
    ASSERT_EQ(mkfifo(fifoPrg.c_str(), 0600), 0);
    // One byte above the limit, the smallest size that must be refused.
    std::string big(MaxInputFileSize + 1, ';');
    const std::string zero = (Dir / "zero.prg").string();
    // Reading /dev/zero never reaches an end. The path itself is a link, so the kind of file must
    // be taken from what the link points to.
    fs::create_symlink("/dev/zero", zero);
    const std::string zeroSource = (Dir / "zero.asm").string();
    fs::create_symlink("/dev/zero", zeroSource);
    struct THostile {
        std::string file;
        // Only a part of the message; the test looks for it in Out and Err joined, so a row need
        // not say which of the two it lands in.
        std::string said; // in the report or on stderr
    } const hostile[] = {
        {Write("--summary=planted.asm", SumCorrect), "--summary=planted.asm: 8/8 points"},
        {Write("-x.asm", SumCorrect), "-x.asm: 8/8 points"},
        {fifo, "fifo.asm: error: is a FIFO, not a regular file: not read"},
        {fifoPrg, "fifo.prg: error: is a FIFO, not a regular file: not read"},
        {Write("big.asm", big), "big.asm: error: is larger than 16 MB"},
        {(Dir / "none.asm").string(), "none.asm: error: cannot read the source file"},
        {Dir.string(), "error: is a folder, not a file"},
        {zero, "zero.prg: error: is a device, not a regular file: not read"},
        {zeroSource, "zero.asm: error: is a device, not a regular file: not read"},
        // A byte-order mark before the source is skipped.
        {Write("bom.asm", "\xEF\xBB\xBF" + std::string(SumCorrect)), "bom.asm: 8/8 points"},
        // Another machine's instruction: the messages, then a note.
        {Write("mul.asm", "mul R3,R1,R2\nhalt\n"),
         "mul.asm:1:5: error: Unknown identifier. Expected: mnemonic, nothing\n  " +
             (Dir / "mul.asm").string() +
             ":1:1: note: mul is not an instruction of this machine; the nearest are addi, addf"},
        {Write("sum.txt", SumCorrect),
         "Sources must end in .asm to be assembled; anything else is read as a .prg memory "
         "image."},
    };
    // The words after -- are submissions, whatever their names look like.
    std::vector<std::string> line = {checks, "--summary", (Dir / "grades.csv").string(), "--",
                                     good};
    for (const THostile& h : hostile)
        line.push_back(h.file);
    // The batch holds passing, failing and refused submissions together; a refused file decides
    // the status over a failed case.
    EXPECT_EQ(Run(line), CheckUsageOrFileError);
    for (const THostile& h : hostile) {
        SCOPED_TRACE(h.file);
        EXPECT_NE((Out + Err).find(h.said), std::string::npos) << Out << Err;
    }
    EXPECT_NE(Out.find("good.asm: 8/8 points"), std::string::npos);
    // Had the name been taken as a --summary option, planted.asm would have been created, either
    // in the temporary folder or in the current one.
    EXPECT_FALSE(fs::exists(Dir / "planted.asm"));
    EXPECT_FALSE(fs::exists("planted.asm"));
    const std::string csv = ReadAll((Dir / "grades.csv").string());
    EXPECT_NE(csv.find("--summary=planted.asm,8,8"), std::string::npos) << csv;
    EXPECT_NE(csv.find("-x.asm,8,8"), std::string::npos) << csv;
}

TEST_F(CheckCommandTest, CheckFilesThatAreNoRegularFilesAreRefused)
{
    const std::string good = Write("good.asm", SumCorrect);
    const std::string fifo = (Dir / "fifo.toml").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Run({fifo, good}), CheckUsageOrFileError);
    // The whole of Err is compared: one message, with no second complaint that the file could not
    // be parsed.
    EXPECT_EQ(Err, fifo + ": error: is a FIFO, not a regular file: not read\n");
    EXPECT_EQ(Run({Write("big.toml", std::string(MaxInputFileSize + 1, '#')), good}),
              CheckUsageOrFileError);
    EXPECT_NE(Err.find("big.toml: error: is larger than 16 MB"), std::string::npos) << Err;
}

TEST_F(CheckCommandTest, CsvCellsNeverRunAsFormulas)
{
    // A spreadsheet may run a cell that starts with =, + or @. Case names become header cells and
    // file names become row cells, so both need the guard.
    const std::string checks =
        Write("f.toml", "[[case]]\nname = \"=1+1\"\n[[case]]\nname = \"@SUM(A1)\"\n");
    Write("=HYPERLINK(\"x\").asm", "halt\n");
    Write("+1.asm", "halt\n");
    // Named as a shell's *.asm names them, from the folder they are in.
    const fs::path before = fs::current_path();
    fs::current_path(Dir);
    // A summary named - goes to standard output, which is why its rows are read from Out below.
    const int status = Run({checks, "--summary", "-", "--", "=HYPERLINK(\"x\").asm", "+1.asm"});
    // The current folder belongs to the whole process, so it is put back before the expectations
    // and before other tests run.
    fs::current_path(before);
    EXPECT_EQ(status, CheckAllPassed) << Err;
    std::istringstream rows(Out);
    std::string header, first, second;
    std::getline(rows, header);
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_EQ(header, "submission,score,max_score,'=1+1,'@SUM(A1)");
    // Two steps in this order: the apostrophe goes in front of the name, then the cell is quoted
    // and its inner quotes doubled. The scores are 2 of 2 because a case without points is worth
    // 1.
    EXPECT_EQ(first, "\"'=HYPERLINK(\"\"x\"\").asm\",2,2,1,1");
    EXPECT_EQ(second, "'+1.asm,2,2,1,1");
}

TEST_F(CheckCommandTest, TapHasOneLinePerCaseAndYamlForFailures)
{
    const std::string checks = Write("sum.toml", SumChecks);
    const std::string good = Write("good.asm", SumCorrect);
    const std::string wrong = Write("wrong.asm", SumWrong);
    EXPECT_EQ(Run({checks, good, wrong, "--format", "tap"}), CheckSomeFailed);
    std::istringstream lines(Out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "TAP version 13");
    std::getline(lines, line);
    // Two submissions with five cases each.
    EXPECT_EQ(line, "1..10");
    int tests = 0, failed = 0;
    bool inYaml = false;
    while (std::getline(lines, line)) {
        if (inYaml) {
            // The closing "  ..." line still belongs to the block, so its indentation is checked
            // as well before the next line is read as a result.
            inYaml = line != "  ...";
            EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
        } else if (line.rfind("ok ", 0) == 0 || line.rfind("not ok ", 0) == 0) {
            ++tests;
            const bool notOk = line[0] == 'n';
            failed += notOk;
            // The number must follow "ok " at position 3 or "not ok " at position 7, and count up
            // without a gap across both submissions.
            EXPECT_EQ(line.find(std::to_string(tests) + " - "), notOk ? 7u : 3u) << line;
        } else {
            EXPECT_EQ(line, "  ---");
            inYaml = true;
        }
    }
    EXPECT_EQ(tests, 10);
    EXPECT_EQ(failed, 2);
    // Test 7 is the second case of the second submission: 5 + 2. The other failure is its fourth
    // case, test 9.
    EXPECT_NE(Out.find("not ok 7 - " + wrong +
                       ": digits above 9 [1]\n  ---\n  points: 2\n  setup: 'R1 = 3C, R2 = 70'\n"
                       "  failures:\n    - what: 'output'\n      expected: '\"AC\"'\n"),
              std::string::npos)
        << Out;
}

TEST_F(CheckCommandTest, InitWritesACheckFileTheModelPassesAndAWrongSolutionFails)
{
    const std::string model = Write("model.asm", SumCorrect);
    const std::string wrong = Write("wrong.asm", SumWrong);
    const std::string base = Write("sum.toml", SumChecks);
    EXPECT_EQ(Run({"--init", model, base}), 0) << Err;
    EXPECT_NE(Out.find("[[case.inputs]]\n[case.inputs.setup]\nR1 = 0x3C\nR2 = 0x70\n"
                       "[case.inputs.expect]\nresult = \"halted\"\noutput = \"AC\"\n"
                       "# the model took 18 steps; 36 (twice that) leaves room for other "
                       "correct solutions\nsteps_at_most = 36\n"),
              std::string::npos)
        << Out;
    // Out is saved here because the next Run replaces it with a report.
    const std::string generated = Write("generated.toml", Out);
    EXPECT_EQ(Run({generated, model}), CheckAllPassed) << Out << Err;
    EXPECT_EQ(Run({generated, wrong}), CheckSomeFailed);

    // Without a check file: one case of the program as it is loaded.
    const std::string hello = Write("hello.asm", "load RF,48h\nload RF,0\nhalt\n");
    EXPECT_EQ(Run({"--init", hello}), 0);
    EXPECT_NE(Out.find("name = \"model run\""), std::string::npos) << Out;
    // The program prints 48h and then a zero byte. TOML allows no raw control character in a
    // string, so the zero is written as an escape, and the next run shows that it reads back as
    // the same byte.
    EXPECT_NE(Out.find("output = \"H\\u0000\""), std::string::npos) << Out;
    const std::string single = Write("single.toml", Out);
    EXPECT_EQ(Run({single, hello}), CheckAllPassed) << Out;
}

TEST_F(CheckCommandTest, PatternsThatCrashOrStallOtherEnginesGiveWholeReportsInEveryFormat)
{
    const std::string checks = Write("hostile.toml", HostilePatternChecks);
    const std::string printer = Write("printer.asm", LongPrinter);
    const std::string good = Write("good.asm", "halt\n");
    const std::string csv = Write("grades.csv", "submission,score,max_score\nold.asm,3,3\n");
    for (const std::string format : {"human", "json", "tap", "junit", "gradescope"}) {
        SCOPED_TRACE(format);
        // Gradescope reports one submission.
        const bool one = format == "gradescope";
        // The summary file is the same in each pass, so a pass must replace the rows of the one
        // before, just as the first replaces the old grades.
        std::vector<std::string> line = {checks, "--format", format, "--summary",
                                         csv,    "--",       printer};
        if (!one)
            line.push_back(good);
        EXPECT_EQ(Run(line), CheckSomeFailed) << Err;
        EXPECT_NE(Out.find(one ? "\"score\": 2" : "printer.asm"), std::string::npos) << Out;
        // The printer passes two of three patterns, so its status is a failure even when it is the
        // only submission. The second program prints nothing and matches none.
        EXPECT_EQ(ReadAll(csv), "submission,score,max_score,letters,nested,alternation\n" +
                                    printer + ",2,3,1,1,0\n" +
                                    (one ? std::string() : good + ",0,3,0,0,0\n"));
    }
}

} // namespace
