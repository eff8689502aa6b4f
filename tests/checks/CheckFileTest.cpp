/*
 * Parses check files given as text and compares the resulting cases field by field, then feeds in
 * malformed texts and compares the error messages. The parser gives back one flat list of cases,
 * with input rows already expanded and defaults filled in, so the expectations index that list and
 * not the tables of the file. Errors arrive as ECheckFileError, whose text starts with file, line
 * and column. No program is run here, and the disk is touched only by the test for a missing file.
 */
#include <gtest/gtest.h>

#include "checks/CheckTestSupport.h"

namespace {

TEST(CheckFile, ReadsCasesSetUpsExpectationsAndInputRows)
{
    const TCheckFile f = ParseCheckFile(SumChecks, "sum.toml");
    EXPECT_EQ(f.title, "Print the sum of R1 and R2 as two hex digits");
    // The file's case with three input rows counts three times, between two cases without rows.
    ASSERT_EQ(f.cases.size(), 5u);
    EXPECT_EQ(f.cases[0].name, "small sum");
    EXPECT_EQ(f.cases[0].setup.registers, (TCellValues{{1, 1}, {2, 2}}));
    EXPECT_EQ(f.cases[0].expect.output, "03");
    EXPECT_EQ(f.cases[0].stepLimit, 1000u);
    // Tells a limit written in the file from one filled in by the parser, which the number alone
    // could not show.
    EXPECT_FALSE(f.cases[0].defaultStepLimit);
    // Each input row is a case of its own: the case's set-up and expectations
    // with the row's over them.
    EXPECT_EQ(f.cases[2].name, "digits above 9 [2]");
    EXPECT_EQ(f.cases[2].points, 2);
    EXPECT_EQ(f.cases[2].setup.registers, (TCellValues{{1, 0xFF}, {2, 1}}));
    EXPECT_EQ(f.cases[2].expect.output, "00");
    EXPECT_EQ(f.cases[2].expect.Result(), TExpectedResult::Halted);
    // An empty list is an expectation in itself: no address may be written.
    EXPECT_EQ(f.cases[4].expect.writesWithin, std::vector<TAddressRange>{});
    // 1 for the first case, 2 for each of the three rows and 1 for the last: 1 + 6 + 1.
    EXPECT_EQ(f.MaxScore(), 8);
}

TEST(CheckFile, DescriptionsVisibilityAndPointsAtTheirLimits)
{
    // 1000000 is the highest number of points accepted, so this case sits exactly on the limit;
    // the error table below has values outside it.
    const TCheckFile f = ParseCheckFile(R"(description = "Sums"
visibility = "after_due_date"
[[case]]
name = "a"
description = "adds"
points = 1000000
setup = { R1 = 1, 80 = 5 }
inputs = [ { description = "row", setup = { R1 = 2, 80 = 6 } }, {} ]
[[case]]
name = "b"
points = 0.25
visibility = "hidden"
)",
                                        "v.toml");
    EXPECT_EQ(f.description, "Sums");
    ASSERT_EQ(f.cases.size(), 3u);
    // The first row brings its own description. The second row is empty and keeps the one of its
    // case.
    EXPECT_EQ(f.cases[0].description, "row");
    EXPECT_EQ(f.cases[1].description, "adds");
    EXPECT_EQ(f.cases[0].points, 1e6);
    // A row's cells go over the case's: not an overlap.
    EXPECT_EQ(f.cases[0].setup.registers, (TCellValues{{1, 2}}));
    EXPECT_EQ(f.cases[0].setup.memory, (TCellValues{{0x80, 6}}));
    // Neither the first case nor its row names a visibility, so the file's applies; case b
    // overrides it.
    EXPECT_EQ(f.cases[0].visibility, TVisibility::AfterDueDate);
    EXPECT_EQ(f.cases[2].visibility, TVisibility::Hidden);
    // Points count once per row, so case a adds its million twice. The sum 2000000.25 has an exact
    // double, which allows a plain comparison.
    EXPECT_EQ(f.MaxScore(), 2e6 + 0.25);
}

TEST(CheckFile, MemoryCellsRangesTextsAndNegativeValues)
{
    // Keys are hexadecimal addresses even when they look like decimal numbers: 80 is cell 0x80.
    // Values follow TOML, so 16 would be sixteen and hexadecimal needs 0x.
    const TCheckFile f = ParseCheckFile(R"([[case]]
name = "m"
[case.setup]
PC = 0x10
80 = 1
90-92 = [1, 2, 3]
A0-A1 = 0xEE
B0 = "Hi"
R3 = -1
[case.expect]
FE = [7, 8]
)",
                                        "m.toml");
    const TCheckCase& c = f.cases[0];
    EXPECT_EQ(c.setup.pc, 0x10);
    // A list gives one value to each cell, a single value fills a whole range, and a text puts one
    // character in each cell from its address on: "Hi" takes B0 and B1.
    EXPECT_EQ(c.setup.memory, (TCellValues{{0x80, 1},
                                           {0x90, 1},
                                           {0x91, 2},
                                           {0x92, 3},
                                           {0xA0, 0xEE},
                                           {0xA1, 0xEE},
                                           {0xB0, 'H'},
                                           {0xB1, 'i'}}));
    // -1 is stored as its two's complement byte, FF.
    EXPECT_EQ(c.setup.registers, (TCellValues{{3, 0xFF}}));
    // Two values from FE end exactly at FF, the last cell. A third would be an error.
    EXPECT_EQ(c.expect.memory, (TCellValues{{0xFE, 7}, {0xFF, 8}}));
    EXPECT_TRUE(c.defaultStepLimit);
}

TEST(CheckFile, OutputTextsAreBytes)
{
    const TCheckFile f =
        ParseCheckFile("[[case]]\nname = \"b\"\nexpect = { output = \"\\u00FF\\n\" }\n", "b.toml");
    // A TOML parser hands over U+00FF as the two UTF-8 bytes C3 BF. The machine prints single
    // bytes, so the expected text must be turned into the one byte FF before it is compared.
    EXPECT_EQ(f.cases[0].expect.output, std::string("\xFF\n"));
}

// One malformed file and the start of its message. The message is compared as a prefix, so a row
// may stop where the wording no longer matters, as "3:" does.
struct TBadFile {
    const char* text;
    const char* error; // what the message says, after "bad.toml:"
};

// Positions count from 1 and point at the key when the key is wrong, but at the value when the
// value is: in "setup = { R1 = 256 }" the number starts at column 16. Columns count characters,
// not bytes: after name = 'aé the error is at column 11, though é takes two bytes. 4294967297 is
// 2^32 + 1, which would wrap to a repeat count of 1 in 32 bits. (a{100}){100} has small counts,
// but together they ask for 10000 copies. The case "a [1]" collides with the name that an unnamed
// first row of case "a" receives.
const TBadFile BadFiles[] = {
    {"[[case]]\nname = \"a\"\nsetup = { R1 = 1 \n", "3:"},
    {"title = \"x\"\n", "1:1: error: no [[case]] in the file"},
    {"titel = \"x\"\n[[case]]\nname = \"a\"\n", "1:1: error: unknown key \"titel\""},
    {"[[case]]\nname = \"a\"\npoint = 2\n", "3:1: error: unknown key \"point\" in a case"},
    {"[[case]]\nname = \"a\"\n[case.setup]\nR10 = 1\n",
     "4:1: error: register R10 is out of range (R0-RF)"},
    {"[[case]]\nname = \"a\"\n[case.expect]\nRG = 1\n", "4:1: error: unknown key \"RG\" in expect"},
    {"[[case]]\nname = \"a\"\n[case.setup]\n100 = 1\n", "4:1: error: address 100 is above FF"},
    {"[[case]]\nname = \"a\"\n[case.expect]\n\"F0-1FF\" = 0\n",
     "4:1: error: address 1FF is above FF"},
    {"[[case]]\nname = \"a\"\n[case.setup]\nFE = [1, 2, 3]\n",
     "4:6: error: 3 values from address FE go past FF, outside memory"},
    {"[[case]]\nname = \"a\"\n[case.setup]\n80-81 = [1]\n",
     "4:9: error: range 80-81 has 2 cells but 1 values"},
    {"[[case]]\nname = \"a\"\nsetup = { R1 = 256 }\n",
     "3:16: error: R1: value 256 is out of range (00-FF, or -128 to -1)"},
    {"[[case]]\nname = \"a\"\nexpect = { result = \"stopped\" }\n",
     "3:21: error: result must be \"halted\", \"invalid\" or \"any\", not \"stopped\""},
    {"[[case]]\nname = \"a\"\nstep_limit = 0\n", "3:14: error: step_limit must be at least 1"},
    {"[[case]]\npoints = 1\n", "1:1: error: a case needs a name"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = \"(\" }\n",
     "3:29: error: output_matches: no regular expression: missing )"},
    // What RE2 cannot run in linear time is refused by name, not at the first output.
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '(a)\\1' }\n",
     "3:29: error: output_matches: back-reference \\1 is not supported"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = 'x(?=y)' }\n",
     "3:29: error: output_matches: look-ahead (?=...) is not supported"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = 'x(?!y)' }\n",
     "3:29: error: output_matches: negative look-ahead (?!...) is not supported"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '(?<=y)x' }\n",
     "3:29: error: output_matches: look-behind (?<=...) is not supported"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '(?<n>x)' }\n",
     "3:29: error: output_matches: a named group is written (?P<name>...)"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '(?>x)' }\n",
     "3:29: error: output_matches: atomic group (?>...) is not supported"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = 'a++' }\n",
     "3:29: error: output_matches: repeat ++ is not supported"},
    // Counts that would wrap or that RE2 would read as text.
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '^a{4294967297}$' }\n",
     "3:29: error: output_matches: repeat count {4294967297} is above 1000"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = 'a{2,99999999999}' }\n",
     "3:29: error: output_matches: repeat count {2,99999999999} is above 1000"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = 'a{1001}' }\n",
     "3:29: error: output_matches: repeat count {1001} is above 1000"},
    {"[[case]]\nname = \"a\"\nexpect = { output_matches = '(a{100}){100}' }\n",
     "3:29: error: output_matches: repeat count {100} is too large"},
    {"[[case]]\nname = \"a\"\nexpect = { output = \"\\u0100\" }\n",
     "3:21: error: output may only hold characters U+0000 to U+00FF"},
    {"[[case]]\nname = \"a\"\ninputs = [ { setup = { R1 = 1 }, expected = {} } ]\n",
     "3:34: error: unknown key \"expected\" in an input row"},
    {"case = 3\n", "1:8: error: case must be written as [[case]] tables"},
    // Points that no score could add up: not a number, infinite, beyond exact sums.
    {"[[case]]\nname = \"a\"\npoints = nan\n",
     "3:10: error: points must be between 0 and 1000000, not nan"},
    {"[[case]]\nname = \"a\"\npoints = inf\n",
     "3:10: error: points must be between 0 and 1000000, not inf"},
    {"[[case]]\nname = \"a\"\npoints = -inf\n",
     "3:10: error: points must be between 0 and 1000000, not -inf"},
    {"[[case]]\nname = \"a\"\npoints = 9223372036854775807\n",
     "3:10: error: points must be between 0 and 1000000, not 9223372036854775807"},
    {"[[case]]\nname = \"a\"\npoints = -1\n",
     "3:10: error: points must be between 0 and 1000000, not -1"},
    // One cell named twice in one table, however it is written.
    {"[[case]]\nname = \"a\"\n[case.expect]\n80 = 1\n80-81 = [2, 3]\n",
     "5:1: error: \"80-81\" names 80 again (\"80\" on line 4 already does)"},
    {"[[case]]\nname = \"a\"\nsetup = { 7F-81 = 0, 81 = 1 }\n",
     "3:22: error: \"81\" names 81 again (\"7F-81\" on line 3 already does)"},
    {"[[case]]\nname = \"a\"\nexpect = { R1 = 1, r1 = 2 }\n", "3:20: error: \"r1\" names R1 again"},
    {"[[case]]\nname = \"a\"\nexpect = { PC = 1, pc = 2 }\n", "3:20: error: \"pc\" names PC again"},
    // Names that would make two CSV columns alike, or none.
    {"[[case]]\nname = \"a\"\n[[case]]\nname = \"a\"\n",
     "4:8: error: a case named \"a\" is already on line 2"},
    {"[[case]]\nname = \"a\"\ninputs = [ { name = \"x\" }, { name = \"x\" } ]\n",
     "3:37: error: a case named \"a [x]\" is already on line 3"},
    {"[[case]]\nname = \"a [1]\"\n[[case]]\nname = \"a\"\ninputs = [ {} ]\n",
     "5:12: error: a case named \"a [1]\" is already on line 2"},
    {"[[case]]\nname = \"\"\n", "2:8: error: name must not be empty"},
    {"[[case]]\nname = \"a\"\ninputs = [ { name = \" \" } ]\n",
     "3:21: error: name must not be empty"},
    // The parser's words for what the writer forgot.
    {"[[case]]\nname = \"a\nexpect = {}\n",
     "2:10: error: unterminated string: it needs its closing quote on the same line"},
    {"[[case]]\nname = \"a", "2:10: error: unterminated string: the file ends before"},
    {"[[case]]\nname = 'a\xC3\xA9\r\n", "2:11: error: unterminated string"},
    {"[[case]]\nname = \"a\x01\"\n",
     "2:10: error: control character U+0001 in a string: write it as \\u0001"},
    {"[[case]]\nname = \"a\"\ninputs = []\n", "3:10: error: inputs has no rows"},
    {"[[case]]\nname = \"a\"\nvisibility = \"secret\"\n",
     "3:14: error: visibility must be \"visible\", \"hidden\", \"after_due_date\" or "
     "\"after_published\", not \"secret\""},
};

TEST(CheckFile, MalformedFilesGiveFileLineColumnErrors)
{
    for (const TBadFile& b : BadFiles) {
        SCOPED_TRACE(b.text);
        try {
            ParseCheckFile(b.text, "bad.toml");
            // Reached only when the parser accepts the text. It records the failure without
            // throwing, so the remaining rows are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ECheckFileError& e) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.toml:") + b.error, 0), 0u)
                << e.what();
        }
    }
}

TEST(CheckFile, EveryErrorIsReportedOneLineEach)
{
    try {
        // Two independent mistakes: the parser must go on after the first one to report the
        // second.
        ParseCheckFile("[[case]]\nname = \"a\"\n[case.setup]\nR10 = 1\n100 = 2\n", "two.toml");
        ADD_FAILURE() << "no error";
    } catch (const ECheckFileError& e) {
        EXPECT_EQ(e.Errors().size(), 2u);
        // The messages are joined by a line break with none after the last, so the text can be
        // printed as it is.
        EXPECT_EQ(std::string(e.what()),
                  "two.toml:4:1: error: register R10 is out of range (R0-RF)\n"
                  "two.toml:5:1: error: address 100 is above FF (in \"100\")");
    }
}

TEST(CheckFile, MissingFileIsAClearError)
{
    try {
        ReadCheckFile("/nonexistent-folder-for-checks/x.toml");
        ADD_FAILURE() << "no error";
    } catch (const ECheckFileError& e) {
        // With no text to point into, the message has a path but no line or column.
        EXPECT_EQ(std::string(e.what()),
                  "/nonexistent-folder-for-checks/x.toml: error: cannot read the check file");
    }
}

} // namespace

namespace {

TEST(CheckFile, TextsKeepEveryCharacter)
{
    // Characters the TOML parser's whitespace table mishandles pass through it
    // unharmed: in names, titles and quoted keys.
    const TCheckFile f =
        ParseCheckFile("title = \"Übung ー ﻼ\"\n[[case]]\nname = \"café ＡＢ\"\n", "u.toml");
    EXPECT_EQ(f.title, "Übung ー ﻼ");
    EXPECT_EQ(f.cases[0].name, "café ＡＢ");
    // The unknown key comes back in the message, so this shows that characters outside ASCII also
    // survive the way into error texts.
    try {
        ParseCheckFile("[[case]]\nname = \"a\"\n\"é\" = 1\n", "u.toml");
        ADD_FAILURE() << "no error";
    } catch (const ECheckFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "u.toml:3:1: error: unknown key \"é\" in a case (name, "
                  "description, points, visibility, step_limit, setup, expect, "
                  "inputs)")
            << e.what();
    }
}

TEST(CheckFile, StrayCharactersAreErrorsNotCrashes)
{
    // U+FEFD inside a key and twice on its own, é after a finished value, and U+3001 after the
    // backslash that joins lines in a multi-line string. The bytes EF BB BD are not a byte-order
    // mark, which would end in BF.
    for (const char* text :
         {"tt\xEF\xBB\xBDle = 1\n", "x = 1 \xC3\xA9\n", "\xEF\xBB\xBD\xEF\xBB\xBD\n",
          "a = \"\"\"\\\n  \xE3\x80\x81\"\"\"\n"}) {
        SCOPED_TRACE(text);
        // Only the kind of exception is compared, as the texts may fail for different reasons.
        // What matters is that the parser comes back with an error.
        EXPECT_THROW(ParseCheckFile(text, "s.toml"), ECheckFileError);
    }
    try {
        ParseCheckFile("title = \"\xEE\x80\x80\"\n", "s.toml");
        ADD_FAILURE() << "no error";
    } catch (const ECheckFileError& e) {
        // The opening quote is at column 9, so column 10 is the character itself. It is given by
        // its code because a private-use character has no agreed shape on a screen.
        EXPECT_EQ(
            std::string(e.what()),
            "s.toml:1:10: error: character U+E000 (private use) is not allowed in a check file");
    }
}

} // namespace
