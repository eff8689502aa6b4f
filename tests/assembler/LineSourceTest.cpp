/*
 * Checks how a text held in memory is cut into lines, and how line numbers and character indexes
 * map to each other. Indexes refer to the raw text, line breaks included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

TEST(StringLineSource, SplitsAtEveryKindOfLineBreak)
{
    const struct {
        // A std::string rather than a char pointer, so that the row with a NUL inside keeps its
        // full length.
        std::string Text;
        std::vector<std::string> Lines;
        // In "a\r\nb\nc\rd" the lines start at 0, 3, 5 and 7, as the pair \r\n is one break of two
        // characters.
        std::vector<int> Starts;
    } cases[] = {
        {"", {""}, {0}},
        {"abc", {"abc"}, {0}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, {0, 3, 5, 7}},
        {"a\n", {"a", ""}, {0, 2}},
        {"\n\n", {"", "", ""}, {0, 1, 2}},
        {"a\n\rb", {"a", "", "b"}, {0, 2, 3}},
        {"a\r\r\nb", {"a", "", "b"}, {0, 2, 4}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}, {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TStringLineSource s(c.Text);
        ASSERT_EQ(s.LineCount(), static_cast<int>(c.Lines.size()));
        for (int n = 0; n < s.LineCount(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(s.LineText(n), c.Lines[n]);
            EXPECT_EQ(s.LineStart(n), c.Starts[n]);
            EXPECT_EQ(s.LineLength(s.LineStart(n)), static_cast<int>(c.Lines[n].size()));
        }
    }
}

TEST(StringLineSource, LengthOfTheLineHoldingAnyIndex)
{
    TStringLineSource s("ab\r\ncdef\ng");
    // Index 2 and 3 are the break after "ab" and still belong to that line. Indexes outside the
    // text fall to the first or the last line.
    const struct {
        int Index;
        int Length;
    } cases[] = {{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 4}, {8, 4}, {9, 1}, {10, 1}, {99, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(s.LineLength(c.Index), c.Length);
    }
    EXPECT_EQ(s.LineText(-1), "");
    EXPECT_EQ(s.LineText(3), "");
    // One past the last line gives the length of the text.
    EXPECT_EQ(s.LineStart(3), 10);
}

TEST(StringLineSource, ANewSourceReplacesTheLines)
{
    TStringLineSource s("ab\r\ncd");
    EXPECT_EQ(s.LineCount(), 2);
    EXPECT_EQ(s.LineStart(1), 4);
    s.SetSource("x\ny\nz");
    EXPECT_EQ(s.LineCount(), 3);
    EXPECT_EQ(s.LineText(2), "z");
    EXPECT_EQ(s.LineLength(s.LineStart(2)), 1);
}

} // namespace
