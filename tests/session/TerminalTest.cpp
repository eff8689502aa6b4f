// The output window's rules, as the session keeps them for every front end.
#include "session/Terminal.h"

#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Starts again at A after Z. The 22nd letter is V, which is the one that goes to the second line
// when 21 columns are full.
std::string Letters(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('A' + i % 26);
    return s;
}

using Lines = std::vector<std::string>;

// A full line does not wrap until the next character comes. That is why a line feed there moves
// down one line, not two, while a NUL wraps although it adds nothing itself.
TEST(TerminalTest, WritingFollowsTheTerminalRules)
{
    // A tab adds spaces up to the next multiple of 8. From column 20 one space fills the line, the
    // tab goes on in the new line, and eight spaces follow there.
    const std::string l21 = Letters(21);
    struct Case {
        const char* name;
        std::string input;
        Lines lines;
        int curLine;
    } cases[] = {
        {"line feed", "AB\nC", {"AB", "C"}, 1},
        {"wrap after 21", Letters(22), {l21, "V"}, 1},
        {"line feed on a full line moves one line", l21 + "\nX", {l21, "X"}, 1},
        {"fourth break scrolls", "1\n2\n3\n4\n5", {"2", "3", "4", "5"}, 3},
        {"scrolled bottom line starts empty", "1\n2\n3\n4\n", {"2", "3", "4", ""}, 3},
        {"tab on empty line", "\t", {std::string(8, ' ')}, 0},
        {"tab after 3", "abc\t", {"abc" + std::string(5, ' ')}, 0},
        {"tab at 20 wraps", Letters(20) + "\t", {Letters(20) + " ", std::string(8, ' ')}, 1},
        {"backspace", "AB\b", {"A"}, 0},
        {"backspace on an empty terminal", "\b", {}, 0},
        {"carriage return is stored", "A\rB", {"A\rB"}, 0},
        {"NUL adds nothing", std::string("A\0B", 3), {"AB"}, 0},
        {"NUL on a full line still wraps", l21 + std::string(1, '\0'), {l21, ""}, 1},
        {"high characters are stored", "\xE9\xFF", {"\xE9\xFF"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTerminal t;
        t.Resize(21, 4);
        t.Write(c.input);
        EXPECT_EQ(t.Lines(), c.lines);
        EXPECT_EQ(t.CurLine(), c.curLine);
    }
}

// The first rows are kept and cut to four columns, and the current line moves from 3 to 1, the
// last one left. The next text continues that row, giving 2x, and its line feed scrolls ABCD away.
TEST(TerminalTest, ShrinkingCutsLinesAndRows)
{
    TTerminal t;
    t.Resize(21, 4);
    t.Write("ABCDEFGH\n2\n3\n4");
    t.Resize(4, 2);
    EXPECT_EQ(t.Lines(), (Lines{"ABCD", "2"}));
    EXPECT_EQ(t.CurLine(), 1);
    t.Write("x\n");
    EXPECT_EQ(t.Lines(), (Lines{"2x", ""}));
}

// The version must grow with a write, and a saved state must bring back exactly what was there.
TEST(TerminalTest, AStateIsPutBackExactlyAndEveryChangeCounts)
{
    TTerminal t;
    t.Resize(8, 3);
    t.Write("one\ntwo");
    const TTerminal::TState saved = t.State();
    const auto version = t.Version();
    t.Write("\nthree\nfour");
    EXPECT_GT(t.Version(), version);
    t.SetState(saved);
    EXPECT_EQ(t.State(), saved);
    t.Clear();
    EXPECT_TRUE(t.Lines().empty());
    // Without a size the rules still hold with one row and one column.
    TTerminal tiny;
    // The a fills the single cell; the b needs a new line, which scrolls the a out.
    tiny.Write("ab");
    EXPECT_EQ(tiny.Lines(), (Lines{"b"}));
}

TEST(TerminalTest, TextWrittenAtOnceEndsAsWrittenCharacterByCharacter)
{
    // Bytes of every kind, control codes often, on terminals of several sizes.
    std::string text;
    // A fixed seed, so a failure can be repeated. The unsigned arithmetic wraps by rule, and the
    // upper bits are used because the low bits of such a generator repeat quickly.
    unsigned x = 12345;
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        const unsigned r = (x >> 16) & 0xFFFFu;
        text += static_cast<char>(r % 4 == 0 ? r % 12 : r % 256);
    }
    for (const auto& [columns, rows] :
         {std::pair{0, 0}, {1, 1}, {7, 3}, {8, 2}, {21, 4}, {80, 25}}) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        TTerminal bulk, single;
        bulk.Resize(columns, rows);
        single.Resize(columns, rows);
        // Pieces of 700 make seven full writes and one of 100, so their borders fall at different
        // places in a line.
        for (std::size_t at = 0; at < text.size(); at += 700)
            bulk.Write(text.data() + at, std::min<std::size_t>(700, text.size() - at));
        for (char c : text)
            single.Write(static_cast<unsigned char>(c));
        EXPECT_EQ(bulk.State(), single.State());
        // The counter must agree too, not just the text: writing in bulk has to count as many
        // changes as writing single characters.
        EXPECT_EQ(bulk.Version(), single.Version());
    }
}

} // namespace
