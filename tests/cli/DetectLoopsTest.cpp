/*
 * Runs tiny machine programs through RunCli inside the test process and checks the exit status,
 * the output and the messages when endless loops are looked for. A test gives its program bytes to
 * Image, which saves them as a memory image, and passes the returned path to Run, which leaves the
 * captured streams in Out and Err for the checks. The step numbers expected follow from the byte
 * programs, so changing a program means working its numbers out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "common/FileTestSupport.h"
#include "machine/ProgramFiles.h"

namespace fs = std::filesystem;

namespace {

class DetectLoopsTest : public testing::Test {
protected:
    std::string Image(const std::vector<int>& bytes)
    {
        TArrayStore memory(256);
        for (size_t a = 0; a < bytes.size(); ++a)
            memory.SetContents(static_cast<int>(a), bytes[a]);
        // The name is fixed, so a test works with one image at a time and may run it repeatedly.
        const fs::path file = Dir / "prog.prg";
        SaveMemoryImage(memory, file);
        return file.string();
    }
    // Out and Err hold the last run only: copy them first when two runs are to be compared.
    int Run(const std::vector<std::string>& args)
    {
        std::ostringstream o, e;
        const int status = RunCli(args, o, e);
        Out = o.str();
        Err = e.str();
        return status;
    }
    // Must stay declared before Dir, which is initialised from it.
    test_support::TTempFolder Folder{"quorbel-loops-"};
    const fs::path Dir = Folder.Path();
    std::string Out, Err;
};

// Prints "A" forever.
const std::vector<int> Printer = {0x21, 0x41, 0x40, 0x1F, 0xB0, 0x02};

// Step 1 loads R1, step 2 writes it to RF, step 3 jumps back to address 2 and step 4 writes again.
// The state after step 1 does not return, since RF had not been written then; the state after step
// 4 equals that after step 2, hence two letters.
TEST_F(DetectLoopsTest, EndlessLoopExitsWithFiveAndSaysSo)
{
    const std::string image = Image(Printer);
    EXPECT_EQ(Run({"run", image, "--detect-loops"}), CliLoop);
    EXPECT_EQ(Out, "AA");
    EXPECT_EQ(Err, "vantle-cli: endless loop: the state at step 2 repeats every 2 steps (it writes "
                   "to RF on every round, so its output grows without end)\n");
}

TEST_F(DetectLoopsTest, JsonResultIsLoop)
{
    const std::string image = Image(Printer);
    EXPECT_EQ(Run({"run", image, "--json", "--detect-loops"}), CliLoop);
    EXPECT_NE(Out.find("\"result\": \"loop\""), std::string::npos) << Out;
    EXPECT_NE(Out.find("\"loop\": {\"start\": 2, \"length\": 2, \"writes_output\": true"),
              std::string::npos)
        << Out;
    EXPECT_EQ(Err, "");
}

// Counts RF up by one forever: the state after step 1 comes back at step 513.
const std::vector<int> Counter = {0x21, 0x01, 0x5F, 0xF1, 0xB0, 0x02};

TEST_F(DetectLoopsTest, TheRunEndsAtTheFirstRepeatInEveryForm)
{
    const std::string image = Image(Counter);
    EXPECT_EQ(Run({"run", image, "--detect-loops"}), CliLoop);
    EXPECT_EQ(Out.size(), 256u); // one byte per round, the rounds up to step 513
    EXPECT_EQ(Run({"run", image, "--detect-loops", "--json"}), CliLoop);
    EXPECT_NE(Out.find("\"steps\": 513, \"pc\": 2,"), std::string::npos) << Out.substr(0, 80);
    // The trace stops at that step and says why once.
    EXPECT_EQ(Run({"run", image, "--detect-loops", "--trace"}), CliLoop);
    const std::string message = "endless loop: the state at step 1 repeats every 512 steps";
    // Equal positions mean the message occurs at most once; the check of the last line below rules
    // out that it is missing.
    EXPECT_EQ(Err.find(message), Err.rfind(message)) << Err.substr(Err.size() - 300);
    EXPECT_NE(Err.find("\n513  "), std::string::npos);
    EXPECT_EQ(Err.find("\n514  "), std::string::npos);
    // The search starts before the final newline and so finds where the last line begins. In a
    // trace the message stands there without the program's name in front.
    EXPECT_EQ(Err.substr(Err.rfind('\n', Err.size() - 2) + 1, message.size()), message);
    // A limit at the first repeat finds it; one step less does not.
    EXPECT_EQ(Run({"run", image, "--detect-loops", "--max-steps", "513"}), CliLoop);
    // Round n writes at step 2n, so 512 steps already give all 256 bytes; step 513 is the jump
    // that restores the state.
    EXPECT_EQ(Run({"run", image, "--detect-loops", "--max-steps", "512"}), CliLimit);
    EXPECT_EQ(Out.size(), 256u);
}

TEST_F(DetectLoopsTest, WithoutTheOptionTheStepLimitStops)
{
    const std::string image = Image(Printer);
    // The writes fall on steps 2, 4, 6, 8 and 10: five letters.
    EXPECT_EQ(Run({"run", image, "--max-steps", "10"}), CliLimit);
    EXPECT_EQ(Out, "AAAAA");
}

TEST_F(DetectLoopsTest, HaltingProgramIsUnchanged)
{
    const std::string image = Image({0x2F, 0x48, 0xC0, 0x00});
    EXPECT_EQ(Run({"run", image, "--detect-loops"}), CliHalted);
    EXPECT_EQ(Out, "H");
}

TEST_F(DetectLoopsTest, GivenTwiceIsAUsageError)
{
    const std::string image = Image(Printer);
    EXPECT_NE(Run({"run", image, "--detect-loops", "--detect-loops"}), CliHalted);
    EXPECT_NE(Err.find("--detect-loops is given twice"), std::string::npos) << Err;
}

} // namespace

namespace {

// Prints a count for 65,536 rounds (R4 counts the wraps of R2) before the
// state after step 1 comes back: output is handed on long before that.
const std::vector<int> LongCounter = {0x21, 0x01, 0x5F, 0xF1, 0x52, 0x21, 0xB2,
                                      0x0A, 0xB0, 0x02, 0x54, 0x41, 0xB0, 0x02};

// A round takes 4 steps, or 5 when R2 wraps to 0, so the repeat comes at step 1 + 65536 * 4 + 256
// = 262401.
TEST_F(DetectLoopsTest, ALongRunHandsOnExactlyTheOutputUpToTheFirstRepeat)
{
    const std::string image = Image(LongCounter);
    EXPECT_EQ(Run({"run", image, "--detect-loops", "--json"}), CliLoop);
    const size_t at = Out.find("\"steps\": ");
    ASSERT_NE(at, std::string::npos);
    const std::string steps = Out.substr(at + 9, Out.find(',', at) - at - 9);
    EXPECT_GT(std::stoull(steps), 200000u);
    EXPECT_EQ(Run({"run", image, "--detect-loops"}), CliLoop);
    const std::string detected = Out;
    EXPECT_EQ(detected.size(), 65536u);
    // The same number of steps without detection is the reference: the output must match byte for
    // byte.
    EXPECT_EQ(Run({"run", image, "--max-steps", steps}), CliLimit);
    EXPECT_TRUE(detected == Out); // 64 KB: not printed
}

} // namespace
