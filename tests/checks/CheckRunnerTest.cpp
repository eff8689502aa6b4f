/*
 * Runs small assembled programs against check files given as text and looks at the verdicts.
 * ParseCheckFile turns TOML into cases, AssembleImage turns a program into a 256-byte image,
 * RunCase executes the image for one case, and Judge returns the failed expectations, an empty
 * list meaning a pass. StopText words how a run ended, and ComparisonRows sets expected beside
 * actual. The hostile pattern test fills in a run by hand instead of executing one.
 */
#include <gtest/gtest.h>

#include "checks/CheckTestSupport.h"

namespace {

// The correct program must pass, the wrong one must pass or fail as wrongPasses says for that
// case, and the endless one must fail in a detected loop. A wrong solution may pass some cases:
// printing digits without letters still gets 01 + 02 = "03" right, but gives ":<" for 3C + 70 =
// AC.
TEST(CheckRunner, CorrectWrongAndEndlessSolutionsOfEachAssignment)
{
    for (const TAssignment& a : Assignments()) {
        SCOPED_TRACE(a.name);
        const TCheckFile checks = ParseCheckFile(a.checks, "checks.toml");
        // Inputs are spread out into cases of their own: the sum file has three [[case]] tables,
        // one of them with three inputs, which makes five. A mismatch ends the test here, before
        // wrongPasses[k] could be read past its end.
        ASSERT_EQ(checks.cases.size(), a.wrongPasses.size());
        for (size_t k = 0; k < checks.cases.size(); ++k) {
            const TCheckCase& c = checks.cases[k];
            SCOPED_TRACE(c.name);
            const TCaseRun good = RunCase(AssembleImage(a.correct), c);
            EXPECT_TRUE(Judge(c, good).empty()) << StopText(good, c);
            const TCaseRun wrong = RunCase(AssembleImage(a.wrong), c);
            EXPECT_EQ(Judge(c, wrong).empty(), a.wrongPasses[k]);
            // An endless solution is named as such, not as a step limit.
            const TCaseRun endless = RunCase(AssembleImage(a.endless), c);
            EXPECT_EQ(endless.stop, TStop::Loop);
            EXPECT_FALSE(Judge(c, endless).empty());
            EXPECT_NE(StopText(endless, c).find("endless loop: the state at step"),
                      std::string::npos);
            // The loop has to be found before the limit is used up.
            EXPECT_LT(endless.steps, c.stepLimit);
        }
    }
}

// Prints "Hi", stores 5 at 80, leaves R1 = 7, halts after 6 steps at 0C.
const char Probe[] = "load RF,48h\nload RF,69h\nload R1,7\nload R2,5\nstore R2,[80h]\nhalt\n";

// One expectation and the verdict it must get. The program comes last so that rows judged against
// Probe can leave it out.
struct TKindCase {
    const char* expect; // the body of an expect table
    bool passes;
    const char* program = Probe;
};

// Probe's halt sits at 0A, but PC has moved past it when the run stops, so 0x0C passes and 0x0A
// fails. An empty output demands that nothing was printed, and an empty writes_within permits no
// store. The ranges 00-7F and 81-FF leave out just cell 80, the one Probe writes. A list gives one
// value per cell, while 81-83 = 0 asks the same value of the whole range.
const TKindCase KindCases[] = {
    {"result = \"halted\"", true},
    {"result = \"invalid\"", false},
    {"result = \"any\"", true},
    {"result = \"invalid\"", true, "load R1,1\ndb 0,0\n"},
    {"result = \"halted\"", false, "load R1,1\ndb 0,0\n"},
    {"result = \"any\"", true, "self: jmpEQ R0=R0,self\n"},
    {"result = \"halted\"", false, "self: jmpEQ R0=R0,self\n"},
    {"output = \"Hi\"", true},
    {"output = \"Ho\"", false},
    {"output = \"\"", false},
    {"output_contains = \"i\"", true},
    {"output_contains = \"x\"", false},
    {"output_matches = \"^H.$\"", true},
    {"output_matches = \"^i\"", false},
    {"R1 = 7", true},
    {"R1 = 8", false},
    {"RF = 0x69", true},
    {"\"80\" = 5", true},
    {"\"80\" = 6", false},
    {"80-81 = [5, 0]", true},
    {"80-81 = [5, 1]", false},
    {"81-83 = 0", true},
    {"PC = 0x0C", true},
    {"PC = 0x0A", false},
    {"steps_at_most = 6", true},
    {"steps_at_most = 5", false},
    {"writes_within = \"80-8F\"", true},
    {"writes_within = [\"00-7F\", \"81-FF\"]", false},
    {"writes_within = []", false},
};

TEST(CheckRunner, EveryExpectationKindPassesAndFails)
{
    for (const TKindCase& k : KindCases) {
        SCOPED_TRACE(k.expect);
        // Rows that name no result are still judged for a halt, the default, which Probe fulfils.
        const std::string toml = std::string("[[case]]\nname = \"k\"\nstep_limit = 100\n"
                                             "[case.expect]\n") +
                                 k.expect + "\n";
        const TCheckFile checks = ParseCheckFile(toml, "k.toml");
        const TCaseRun run = RunCase(AssembleImage(k.program), checks.cases[0]);
        EXPECT_EQ(Judge(checks.cases[0], run).empty(), k.passes) << StopText(run, checks.cases[0]);
    }
}

// Patterns and outputs that crash or stall a backtracking matcher: each is
// judged at once, in time linear in the output.
struct THostileMatch {
    const char* pattern;
    std::string output;
    bool passes;
};

// No program is executed: the run is built by hand, so the output can hold bytes and lengths that
// would be awkward to produce on the machine, up to 1 << 20 characters.
TEST(CheckRunner, HostilePatternsAreJudgedWithoutCrashOrStall)
{
    const std::string letters(25000, 'a');
    const THostileMatch cases[] = {
        {"^([a-z]| )+!?$", letters, true},
        {"^([a-z]| )+!?$", letters + "#", false},
        {"^(a|b)*!$", std::string(100000, 'a') + "!", true},
        {"(a+)+$", std::string(28, 'a') + "!", false},
        {"^(a+)+$", std::string(40, 'a') + "!", false},
        {"^(a|aa)+$", std::string(1 << 20, 'a'), true},
        {"^(.*)*x$", std::string(5000, 'y'), false},
        {"a{,3}", "a{,3}", true},  // not a repeat: plain text, as in other engines
        {"^\\xFF$", "\xFF", true}, // bytes, not UTF-8
        {"^[\\x80-\\xFF]+$", "\x80\xC3\xA9", true},
        {"^.$", "\xC3\xA9", false}, // two bytes, two characters
    };
    for (const THostileMatch& h : cases) {
        SCOPED_TRACE(h.pattern);
        // The pattern goes between single quotes, a TOML literal string, so backslashes as in \xFF
        // reach the matcher unchanged. A pattern with a single quote in it would end the string
        // early.
        std::string toml = "[[case]]\nname = \"m\"\nexpect = { result = \"any\", "
                           "output_matches = '";
        toml += h.pattern;
        toml += "' }\n";
        const TCheckFile checks = ParseCheckFile(toml, "m.toml");
        TCaseRun run;
        run.stop = TStop::Halted;
        run.output = h.output;
        EXPECT_EQ(Judge(checks.cases[0], run).empty(), h.passes);
    }
}

// Step 1 loads R1, then each round takes two steps, an addi that prints and a jump. RF is back at
// 0 after 256 rounds, so the repeat comes at 1 + 2 * 256 = 513. With a limit of 512 the run stops
// one step short of it, though all 256 characters are out by then; with 513 limit and repeat
// coincide, and the loop must win.
TEST(CheckRunner, AnEndlessCaseEndsAtItsFirstRepeatEvenJustBeforeTheLimit)
{
    // RF counts up forever: the state after step 1 comes back at step 513.
    const TProgramImage counter = AssembleImage("load R1,1\nagain: addi RF,RF,R1\n"
                                                "jmpEQ R0=R0,again\n");
    struct TLimit {
        uint64_t limit;
        TStop stop;
        size_t output;
    } const limits[] = {{100000, TStop::Loop, 256},
                        {513, TStop::Loop, 256},
                        {512, TStop::StepLimit, 256},
                        {600, TStop::Loop, 256}};
    for (const TLimit& l : limits) {
        SCOPED_TRACE(l.limit);
        TCheckCase c;
        c.name = "count";
        c.stepLimit = l.limit;
        c.expect.result = TExpectedResult::Any;
        const TCaseRun run = RunCase(counter, c);
        EXPECT_EQ(run.stop, l.stop);
        EXPECT_EQ(run.output.size(), l.output);
        EXPECT_EQ(run.steps, l.stop == TStop::Loop ? 513u : l.limit);
        // The same output whatever the limit: a result = "any" case is
        // judged on it, not on where the run happened to be stopped.
        EXPECT_EQ(run.output.back(), '\0');
    }
}

// Failures come in the order of Judge, not of the file: steps precede writes here although the
// table names writes_within first. Cells and registers are shown as two hexadecimal digits, steps
// in decimal, and characters are counted from 1. The run halts as expected, so there is no failure
// for the result.
TEST(CheckRunner, FailuresSayWhatWasExpectedAndWhatHappened)
{
    const TCheckFile checks = ParseCheckFile(R"([[case]]
name = "k"
step_limit = 100
expect = { output = "Ho", R1 = 8, "80" = 6, writes_within = "90", steps_at_most = 2 })",
                                             "k.toml");
    const TCaseRun run = RunCase(AssembleImage(Probe), checks.cases[0]);
    const std::vector<TFailure> failures = Judge(checks.cases[0], run);
    ASSERT_EQ(failures.size(), 5u);
    EXPECT_EQ(failures[0].what, "output");
    EXPECT_EQ(failures[0].expected, "\"Ho\"");
    EXPECT_EQ(failures[0].actual, "\"Hi\" (differs from character 2)");
    EXPECT_EQ(failures[1].what, "R1");
    EXPECT_EQ(failures[1].actual, "07");
    EXPECT_EQ(failures[2].what, "[80]");
    EXPECT_EQ(failures[2].expected, "06");
    EXPECT_EQ(failures[2].actual, "05");
    EXPECT_EQ(failures[3].what, "steps");
    EXPECT_EQ(failures[3].actual, "6");
    EXPECT_EQ(failures[4].actual, "wrote to 80");
    EXPECT_EQ(StopText(run, checks.cases[0]), "halted after 6 steps");
}

// A count costs 3 steps, or 4 when R2 wraps and R3 is raised, so 256 counts take 255 * 3 + 4 = 769
// steps. The two registers come round after 256 * 769 = 196864 steps, well beyond the default of
// 100000. A shorter program could be stopped as a loop instead.
TEST(CheckRunner, DefaultStepLimitAppliesAndIsSaid)
{
    const TCheckFile checks = ParseCheckFile("[[case]]\nname = \"k\"\n", "k.toml");
    ASSERT_TRUE(checks.cases[0].defaultStepLimit);
    EXPECT_EQ(checks.cases[0].stepLimit, DefaultCaseStepLimit);
    // A counter through 16 bits never repeats a state within the limit.
    const TCaseRun run = RunCase(AssembleImage("load R1,1\nloop: addi R2,R2,R1\n"
                                               "jmpEQ R2=R0,carry\njmpEQ R0=R0,loop\n"
                                               "carry: addi R3,R3,R1\njmpEQ R0=R0,loop\n"),
                                 checks.cases[0]);
    EXPECT_EQ(run.stop, TStop::StepLimit);
    EXPECT_EQ(run.steps, DefaultCaseStepLimit);
    EXPECT_EQ(StopText(run, checks.cases[0]),
              "step limit 100000 reached (the default: no step_limit given)");
}

// The case sets R1 to 21 and the program stores 42 at 80, so a run working directly on the
// caller's image would show up in the comparison.
TEST(CheckRunner, TheImageIsNeverChanged)
{
    const TProgramImage image = AssembleImage(DoubleCorrect);
    const TProgramImage before = image;
    const TCheckFile checks = ParseCheckFile(DoubleChecks, "d.toml");
    RunCase(image, checks.cases[0]);
    EXPECT_EQ(image, before);
}

TEST(CheckRunner, ParallelResultsEqualSerialOnes)
{
    // The same submission many times over, on one thread and on four.
    const TCheckFile checks = ParseCheckFile(StarsChecks, "s.toml");
    // The name must not exist in the working directory: the outcomes compared are file errors, for
    // which no program runs.
    const std::vector<std::string> none(40, "no-such-file.asm");
    const auto serial = CheckSubmissions(checks, none, 1);
    const auto parallel = CheckSubmissions(checks, none, 4);
    ASSERT_EQ(serial.size(), parallel.size());
    for (size_t i = 0; i < serial.size(); ++i) {
        EXPECT_EQ(serial[i].file, parallel[i].file);
        EXPECT_EQ(serial[i].problems, parallel[i].problems);
        EXPECT_TRUE(parallel[i].fileError);
    }
}

} // namespace

namespace {

// Expectations that hold get a row too, with differs false, and the result has the first row even
// though the file does not mention it.
TEST(CheckRunner, ComparisonRowsSetExpectedBesideActualAndMarkTheDifferences)
{
    const TCheckFile checks = ParseCheckFile(R"([[case]]
name = "k"
step_limit = 100
expect = { output = "Ho", R1 = 7, "80" = 6, steps_at_most = 9, writes_within = "80" })",
                                             "k.toml");
    TCaseOutcome outcome;
    // checkCase points into checks, which therefore has to outlive the outcome and keep its cases
    // in place.
    outcome.checkCase = &checks.cases[0];
    outcome.run = RunCase(AssembleImage(Probe), checks.cases[0]);
    outcome.failures = Judge(checks.cases[0], outcome.run);
    outcome.ran = true;
    struct {
        const char *what, *expected, *actual;
        bool differs;
    } const expected[] = {
        {"result", "halted", "halted after 6 steps", false},
        {"output", "\"Ho\"", "\"Hi\"", true},
        {"R1", "07", "07", false},
        {"[80]", "06", "05", true},
        {"steps", "at most 9", "6", false},
        {"writes", "only within 80", "no store outside", false},
    };
    const std::vector<TComparisonRow> rows = ComparisonRows(outcome);
    // Ends the test on a different count, so that expected[i] below stays inside its array.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].what);
        EXPECT_EQ(rows[i].what, expected[i].what);
        EXPECT_EQ(rows[i].expected, expected[i].expected);
        EXPECT_EQ(rows[i].actual, expected[i].actual);
        EXPECT_EQ(rows[i].differs, expected[i].differs);
    }
}

} // namespace
