/*
 * Checks the table that gives, for an address, the zero-based source line its byte came from, or
 * -1 where nothing was emitted. The text goes through a TStringLineSource into a TAsmParser, and
 * SourceLine is read once Assemble has run. Reports are discarded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

// count must not exceed the size of SourceLine, as the copy is unchecked.
std::vector<int> SourceLines(const std::string& text, int count)
{
    TStringLineSource source(text);
    TAsmParser parser(source);
    parser.Assemble([](int, int, const std::string&) {});
    return std::vector<int>(parser.SourceLine.begin(), parser.SourceLine.begin() + count);
}

TEST(SourceMapTest, EveryEmittedByteNamesItsLine)
{
    // The closing -1 checks that the map stops after the last byte.
    struct {
        const char* name;
        const char* text;
        std::vector<int> lines; // of addresses 00, 01, ...
    } cases[] = {
        {"two statements", "load R1,5\n\n  halt\n", {0, 0, 2, 2, -1}},
        {"a forward label belongs to its user",
         "jmp End\nload R1,1\nEnd: halt\n",
         {0, 0, 1, 1, 2, 2, -1}},
        {"data", "halt\ndb 1,2\n  db \"ab\"\n", {0, 0, 1, 1, 2, 2, -1}},
        {"org leaves a gap", "halt\norg 4\nhalt\n", {0, 0, -1, -1, 2, 2, -1}},
        {"nothing", "; only a comment\n", {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SourceLines(c.text, int(c.lines.size())), c.lines);
    }
}

TEST(SourceMapTest, ASecondAssemblyForgetsTheFirst)
{
    TStringLineSource source("org 10\nhalt\n");
    TAsmParser parser(source);
    // The 7s play the part of an earlier run; address 0 lies before org 10, so only a reset makes
    // it -1.
    parser.SourceLine.fill(7);
    parser.Assemble([](int, int, const std::string&) {});
    EXPECT_EQ(parser.SourceLine[0], -1);
    EXPECT_EQ(parser.SourceLine[10], 1);
}

} // namespace
