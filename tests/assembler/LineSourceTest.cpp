#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

TEST(StringLineSource, SplitsAtEveryKindOfLineBreak)
{
    const struct {
        std::string Text;
        std::vector<std::string> Lines;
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
    EXPECT_EQ(s.LineStart(3), 10);
}

TEST(StringLineSource, FindLineBreakStopsAtTheFirstCrOrLf)
{
    const struct {
        std::string Text;
        int Break; // offset of the first CR or LF, or the length
    } cases[] = {
        {"", 0},
        {"\n", 0},
        {"abc", 3},
        {"abcdefgh", 8},                          // one full word, no break
        {"abcdefg\n", 7},                         // at the end of the first word
        {"abcdefgh\r\n", 8},                      // at the start of the second
        {"a\tb\x01z\x0b\x0c\x0e\x7f\xff\rx", 10}, // other control and high bytes are content
        {std::string("ab\0cdefghijk\n", 13), 12}, // so is a 0
        {std::string(37, 'x') + "\r", 37},
        {"\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const char* begin = c.Text.data();
        EXPECT_EQ(FindLineBreak(begin, begin + c.Text.size()) - begin, c.Break);
    }
    // The end bounds the search, even with a break right after it.
    const std::string text = "abcdefghij\n";
    EXPECT_EQ(FindLineBreak(text.data(), text.data() + 10) - text.data(), 10);
    EXPECT_EQ(FindLineBreak(text.data() + 3, text.data() + 5) - text.data(), 5);
}

TEST(StringLineSource, WholeTextIsTheTextWithAZeroAfterIt)
{
    TStringLineSource s("ab\r\ncd");
    std::string_view text;
    ASSERT_TRUE(s.WholeText(text));
    EXPECT_EQ(text, "ab\r\ncd");
    EXPECT_EQ(text.data()[text.size()], '\0');
    // The line table is made when first asked for, and agrees.
    EXPECT_EQ(s.LineCount(), 2);
    EXPECT_EQ(s.LineStart(1), 4);
    s.SetSource("x\ny\nz");
    EXPECT_EQ(s.LineCount(), 3);
    EXPECT_EQ(s.LineText(2), "z");
}

} // namespace
