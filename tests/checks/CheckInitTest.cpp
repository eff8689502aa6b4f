// check --init: a file that correct solutions other than the model pass.
#include <gtest/gtest.h>

#include "checks/CheckCliFixture.h"
#include "checks/CheckTestSupport.h"
#include "common/FileTestSupport.h"

#include "cli/CheckCommand.h"

namespace {

using test_support::ReadAll;

// The sum printed as two hex digits another way: other scratch registers, a
// jump over the digit case, more steps than the model.
const char SumOtherCorrect[] = R"(        addi RA,R1,R2
        load RB,0Fh
        load R0,09h
        load RD,37h        ; "A" - 10
        load RE,30h        ; "0"
        move R6,RA
        ror R6,4
        and R6,R6,RB
        jmpLE R6<=R0,digit1
        addi R6,R6,RD
        jmpEQ R0=R0,out1
digit1: addi R6,R6,RE
out1:   move RF,R6
        and R6,RA,RB
        jmpLE R6<=R0,digit2
        addi R6,R6,RD
        jmpEQ R0=R0,out2
digit2: addi R6,R6,RE
out2:   move RF,R6
        halt
)";

// R3 := R1 * R2, also stored at B0.
const char Multiply[] = R"(        load R3,0
        load R5,0FFh
loop:   jmpEQ R2=R0,done
        addi R3,R3,R1
        addi R2,R2,R5
        jmpEQ R0=R0,loop
done:   store R3,[0B0h]
        halt
)";

// Adds the step from a model program to a check file. Init hands back the text of that file; a
// test stores it under a name before it can run or parse it.
class CheckInitTest : public TCheckCliTest {
protected:
    // The check file --init writes from model (with these extra words).
    std::string Init(const std::string& model, std::vector<std::string> more)
    {
        std::vector<std::string> args = {"--init", model};
        // The extra words follow the model: options such as --expect R3, a check file to start
        // from, or both.
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(Run(args), CheckAllPassed) << Err;
        // Returned as a copy, because the next Run replaces Out.
        return Out;
    }
    test_support::TTempFolder Folder{"quorbel-init-"};
};

TEST_F(CheckInitTest, TwoCorrectSolutionsPassTheFileGeneratedFromEither)
{
    const std::string one = Folder.Write("one.asm", SumCorrect);
    const std::string other = Folder.Write("other.asm", SumOtherCorrect);
    const std::string wrong = Folder.Write("wrong.asm", SumWrong);
    const std::string base = Folder.Write("sum.toml", SumChecks);
    // R3 is named only for the program as loaded. The other solution never writes R3, while the
    // model leaves AC there for 3C + 70, so with the file's cases a demand on R3 would fail a
    // correct program. R1 and R2 hold the inputs, which both solutions leave alone.
    const struct {
        const char* how;
        std::vector<std::string> words;
        // The wrong program goes wrong at digits above 9. A run as loaded sets no inputs that lead
        // to such digits, so failure is demanded only with the file's cases.
        bool wrongFails;
    } ways[] = {
        {"program as loaded", {}, false},
        {"program as loaded, R3 named", {"--expect", "R3"}, false},
        {"cases of a file", {base}, true},
        {"cases of a file, R1-R2 named", {"--expect", "R1-R2", base}, true},
    };
    for (const auto& way : ways) {
        // Both directions, since the two differ in steps and scratch registers: a file made from
        // the shorter one must leave enough room for the longer.
        for (const auto& [model, solution] : {std::pair{one, other}, std::pair{other, one}}) {
            SCOPED_TRACE(std::string(way.how) + ", from " + model);
            const std::string generated = Folder.Write("generated.toml", Init(model, way.words));
            EXPECT_EQ(generated.find("steps_at_most = "), generated.rfind("steps_at_most = "))
                << "one case, one limit";
            EXPECT_EQ(Run({generated, model, solution}), CheckAllPassed) << Out << generated;
            if (way.wrongFails) {
                EXPECT_EQ(Run({generated, wrong}), CheckSomeFailed) << generated;
            }
        }
    }
}

TEST_F(CheckInitTest, AFileKeepsEveryKeyThatIsNotMeasuredAndGetsTheMeasuredRowByRow)
{
    const std::string model = Folder.Write("model.asm", SumCorrect);
    // The measured keys hold values that the model does not meet, such as a limit of 3 steps, the
    // output "wrong" and R3 = 0. If one were copied instead of measured, the final run would fail.
    const std::string base = Folder.Write("sum.toml", R"(title = "Sum"
description = "Print R1 + R2"
visibility = "after_due_date"
step_limit = 1000

[[case]]
name = "patterns"
description = "two hex digits"
points = 0.1
visibility = "hidden"
setup = { R1 = 0x12, R2 = 0x34 }
expect = { output_matches = "^[0-9A-F]{2}$", writes_within = [], steps_at_most = 3 }

[[case]]
name = "rows"
step_limit = 500
expect = { result = "any", output = "wrong" }
inputs = [
  { name = "carry", description = "the carry is lost", setup = { R1 = 0xFF, R2 = 1 } },
  { setup = { R1 = 0x3C, R2 = 0x70 }, expect = { R3 = 0, output_contains = "C" } },
]
)");
    const std::string generated = Folder.Write("generated.toml", Init(model, {base}));
    // The number must be written in its short form, not with the digits of the nearest double. The
    // comparison of points below then shows that it reads back unchanged.
    EXPECT_NE(ReadAll(generated).find("\npoints = 0.1\n"), std::string::npos);
    const TCheckFile from = ParseCheckFile(ReadAll(base), "sum.toml");
    const TCheckFile made = ParseCheckFile(ReadAll(generated), "generated.toml");
    EXPECT_EQ(made.title, from.title);
    EXPECT_EQ(made.description, from.description);
    // Both files are parsed, so this compares expanded cases: one for "patterns" and two for the
    // rows.
    ASSERT_EQ(made.cases.size(), from.cases.size()) << generated;
    for (size_t k = 0; k < made.cases.size(); ++k) {
        const TCheckCase& m = made.cases[k];
        const TCheckCase& f = from.cases[k];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(m.name, f.name);
        EXPECT_EQ(m.description, f.description);
        EXPECT_EQ(m.points, f.points);
        EXPECT_EQ(m.visibility, f.visibility);
        EXPECT_EQ(m.stepLimit, f.stepLimit);
        EXPECT_EQ(m.setup.registers, f.setup.registers);
        EXPECT_EQ(m.expect.outputMatches, f.expect.outputMatches);
        EXPECT_EQ(m.expect.outputContains, f.expect.outputContains);
        EXPECT_EQ(m.expect.writesWithin, f.expect.writesWithin);
        // "any" is kept even though the model halts: the result is the writer's choice and is not
        // tightened.
        EXPECT_EQ(m.expect.Result(), f.expect.Result());
        // Measured, with room: twice the model's steps.
        EXPECT_EQ(m.expect.stepsAtMost, 2 * RunCase(AssembleImage(SumCorrect), f).steps);
    }
    // A pattern stays the check; the exact output only as a comment.
    EXPECT_FALSE(made.cases[0].expect.output);
    // FF + 1 is 100 in hexadecimal, and an eight-bit register keeps only 00.
    EXPECT_EQ(made.cases[1].expect.output, "00");
    // The row's own R3 measured, also where it is the start value's neighbour.
    EXPECT_EQ(made.cases[2].expect.registers, (TCellValues{{3, 0xAC}}));
    EXPECT_EQ(Run({generated, model}), CheckAllPassed) << Out << generated;
}

TEST_F(CheckInitTest, NamedCellsAreExpectedEvenAtTheirStartValuesOthersOnlyOffered)
{
    const std::string model = Folder.Write("times.asm", Multiply);
    const std::string base = Folder.Write("times.toml", R"([[case]]
name = "five times zero"
setup = { R1 = 5, R2 = 0 }
)");
    std::string generated = Init(model, {"--expect", "R3,B0-B1,PC", base});
    // With R2 = 0 the loop ends at once, so R3 and B0 end at zero, and B1 is never written. They
    // are listed all the same because they were named. The order is fixed, with PC first, though
    // it was named last.
    EXPECT_NE(generated.find("\nPC = 0x10\nR3 = 0x00\nB0-B1 = [0x00, 0x00]\n"), std::string::npos)
        << generated;
    EXPECT_EQ(generated.find("# R"), std::string::npos) << generated;

    // Without names, what the model wrote, each line to keep or delete.
    generated = Init(model, {base});
    // R3, R5 and B0 are written even when the loop body never runs. R2 changes only inside the
    // loop, so it is not offered. Zero values appear too: what counts is the write, not a change.
    EXPECT_NE(generated.find("# R3 = 0x00\n# R5 = 0xFF\n# B0 = 0x00\n"), std::string::npos)
        << generated;
    const TCheckFile made = ParseCheckFile(generated, "made.toml");
    // The offered lines are comments to the parser, so they demand nothing until someone
    // uncomments them.
    EXPECT_TRUE(made.cases[0].expect.registers.empty());
    EXPECT_TRUE(made.cases[0].expect.memory.empty());
}

TEST_F(CheckInitTest, ExpectNeedsInitAndCellNames)
{
    const std::string model = Folder.Write("times.asm", Multiply);
    const std::string checks = Folder.Write("times.toml", "[[case]]\nname = \"a\"\n");
    // The first line uses --expect without --init. The others name a register that does not exist,
    // an address above FF, a range that runs backwards, and no cell at all.
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
             {checks, model, "--expect", "R3"},
             {"--init", model, "--expect", "R3,RG"},
             {"--init", model, "--expect", "100"},
             {"--init", model, "--expect", "B7-B0"},
             {"--init", model, "--expect", ""},
         }) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_EQ(Run(line), CheckUsageOrFileError);
        EXPECT_NE(Err.find("(see vantle-cli check --help)"), std::string::npos) << Err;
    }
}

} // namespace
