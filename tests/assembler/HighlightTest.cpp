/*
 * Checks the character formats and how the tokens of a line receive them. A line is set directly
 * with SetText, split by Tokenize, and then AssignFormats reworks the token list in place, joining
 * neighbours of one format and dropping empty tokens. Each token left points to one of the shared
 * format objects, so the tests compare formats by address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

// Start is included and End is not, so consecutive ranges share a border: {0, 4} is followed by
// {4, 8}.
struct TRange {
    int Start;
    int End;
    const TCharFormat* Format;
};

TEST(Highlight, FormatsAreAsTabled)
{
    const struct {
        const TCharFormat* Format;
        bool Bold, Italic, Underline;
        int Height;
        int R, G, B;
    } cases[] = {
        {&NormalFormat, false, false, false, 200, 0, 0, 0},
        {&KeywordFormat, true, false, false, 200, 0, 0, 0},
        {&NumericFormat, false, false, false, 200, 0, 0, 255},
        {&StringFormat, false, false, false, 200, 0, 0, 255},
        {&CommentFormat, false, true, false, 180, 0, 0, 128},
        {&ErrorFormat, false, false, true, 200, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Packs height and blue into one number to mark a failing row; the comment format shows up
        // as 180 * 1000 + 128 = 180128.
        SCOPED_TRACE(c.Height * 1000 + c.B);
        EXPECT_EQ(c.Format->Bold, c.Bold);
        EXPECT_EQ(c.Format->Italic, c.Italic);
        EXPECT_EQ(c.Format->Underline, c.Underline);
        EXPECT_FALSE(c.Format->StrikeOut);
        EXPECT_EQ(c.Format->Height, c.Height);
        EXPECT_EQ(c.Format->Red, c.R);
        EXPECT_EQ(c.Format->Green, c.G);
        EXPECT_EQ(c.Format->Blue, c.B);
        EXPECT_EQ(c.Format->FaceName, "Courier New");
    }
}

TEST(Highlight, AssignFormatsMergesRunsOfOneClass)
{
    const TCharFormat* N = &NormalFormat;
    const TCharFormat* K = &KeywordFormat;
    const TCharFormat* Num = &NumericFormat;
    const TCharFormat* S = &StringFormat;
    const TCharFormat* C = &CommentFormat;
    const TCharFormat* E = &ErrorFormat;
    const struct {
        const char* Text;
        // The ranges cover the line without gaps. In "load R1,12A3" the space, the register and
        // the comma are separate tokens that all take the normal format, so they come back as the
        // single range 4 to 8.
        std::vector<TRange> Ranges;
    } cases[] = {
        {"load R1,12A3", {{0, 4, K}, {4, 8, N}, {8, 12, E}}},
        {"1+1", {{0, 1, Num}, {1, 2, E}, {2, 3, Num}}},
        {";this is a comment", {{0, 18, C}}},
        {"jmp x ;c", {{0, 3, K}, {3, 6, N}, {6, 8, C}}},
        {"'abc", {{0, 4, S}}},
        {"db 'a'", {{0, 2, K}, {2, 3, N}, {3, 6, S}}},
        {"2147483648", {{0, 10, Num}}},
        {"-0x10", {{0, 5, E}}},
        {"$", {{0, 1, E}}},
        {"0x10 -123 11001011b", {{0, 4, Num}, {4, 5, N}, {5, 9, Num}, {9, 10, N}, {10, 19, Num}}},
        {"R1<R0", {{0, 2, N}, {2, 3, E}, {3, 5, N}}},
        {"R1<=R0", {{0, 6, N}}},
        {"x: R1, [lbl]", {{0, 12, N}}},
        {"", {}},
    };
    TStringLineSource source;
    // One parser serves all rows, so SetText and Tokenize must fully replace the tokens of the row
    // before.
    TAsmParser parser(source);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        parser.SetText(c.Text);
        parser.Tokenize();
        parser.AssignFormats();
        std::vector<TRange> got;
        for (TToken* t = parser.Tokens; t; t = t->Next)
            got.push_back({t->Start, t->End, t->Format});
        // Has to stop the test on a mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(got.size(), c.Ranges.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].Start, c.Ranges[i].Start);
            EXPECT_EQ(got[i].End, c.Ranges[i].End);
            EXPECT_EQ(got[i].Format, c.Ranges[i].Format);
        }
    }
}

TEST(Highlight, EmptyTokensAreDropped)
{
    TStringLineSource source;
    TAsmParser parser(source);
    parser.SetText("a b");
    parser.Tokenize();
    // A client may edit its list: make the middle token empty.
    parser.Tokens->Next->End = parser.Tokens->Next->Start;
    // Gives the first token another format than the last one. With the space gone the two are
    // neighbours, and equal formats would be joined into one token.
    parser.Tokens->Kind = twMnemonic;
    parser.AssignFormats();
    ASSERT_NE(parser.Tokens, nullptr);
    EXPECT_EQ(parser.Tokens->Format, &KeywordFormat);
    ASSERT_NE(parser.Tokens->Next, nullptr);
    // The token that now comes second is "b" at column 2; the dropped token does not shift the
    // positions of those after it.
    EXPECT_EQ(parser.Tokens->Next->Start, 2);
    EXPECT_EQ(parser.Tokens->Next->Format, &NormalFormat);
    EXPECT_EQ(parser.Tokens->Next->Next, nullptr);
}

} // namespace
