/*
 * Pins down how TAsmParser cuts a line into a linked list of tokens and what it records for them:
 * kind, class, offsets, value and validity. Text arrives in one of two ways, borrowed through
 * SetText or fetched from a line source by LoadLine, and Tokenize or NextToken then works on that
 * line. The table-driven tests share one fixture parser and load new text for each case. The later
 * tests build their own sources to check line offsets, buffer size and the cutting of line breaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assembler/Asmparse.h"

namespace {

// Marks a value the test does not compare, so it must not be used as a real expected value.
constexpr int Any = -999;

// Start is inclusive and End exclusive, both counted from the start of the line: in "loop:" the
// label is 0 to 4 and the colon 4 to 5.
struct TTok {
    TTokenWhat Kind;
    int Start;
    int End;
    int Value = Any;
};

// Returns copies so that tests can index them. Next in a copy still points into the parser's own
// list, so walk the vector and not the links.
std::vector<TToken> TokensOf(TAsmParser& p, const char* text)
{
    p.SetText(text);
    p.Tokenize();
    std::vector<TToken> out;
    for (TToken* t = p.Tokens; t; t = t->Next)
        out.push_back(*t);
    return out;
}

class TokenizerTest : public ::testing::Test {
protected:
    // Must stay declared before parser, because members are initialised in declaration order and
    // parser is built from source.
    TStringLineSource source;
    TAsmParser parser{source};
};

struct TLineCase {
    const char* Text;
    std::vector<TTok> Tokens;
};

TEST_F(TokenizerTest, SplitsLinesIntoTokens)
{
    // For a string, Value is 1 when the closing quote was found and 0 when the line ended first;
    // only the quote character that opened it closes it. A minus starts a number even straight
    // after one, so "1-2" gives 1 and -2, while a plus is twOther. Neighbouring characters of that
    // kind merge, as "++" shows. "<=" is one token only without a space inside.
    const TLineCase cases[] = {
        {"", {}},
        {"   \t ", {{twSpace, 0, 5}}},
        {"  ; note", {{twSpace, 0, 2}, {twComment, 2, 8}}},
        {"loop:", {{twLabel, 0, 4}, {twColon, 4, 5}}},
        {"jmpEQ R1=R0,5",
         {{twMnemonic, 0, 5, 11},
          {twSpace, 5, 6},
          {twRegister, 6, 8, 1},
          {twEquals, 8, 9},
          {twRegister, 9, 11, 0},
          {twComma, 11, 12},
          {twNumber, 12, 13, 5}}},
        {"db'a'", {{twMnemonic, 0, 2, 255}, {twString, 2, 5, 1}}},
        {"<=", {{twLessEqual, 0, 2}}},
        {"< =", {{twLess, 0, 1}, {twSpace, 1, 2}, {twEquals, 2, 3}}},
        {"+1", {{twOther, 0, 1}, {twNumber, 1, 2, 1}}},
        {"++", {{twOther, 0, 2}}},
        {"\x80\xff", {{twOther, 0, 2}}},
        {"a\x80-", {{twLabel, 0, 1}, {twOther, 1, 2}, {twNumber, 2, 3}}},
        {"[R1]", {{twOpenBracket, 0, 1}, {twRegister, 1, 3, 1}, {twCloseBracket, 3, 4}}},
        {"'abc'", {{twString, 0, 5, 1}}},
        {"'abc", {{twString, 0, 4, 0}}},
        {"x '", {{twLabel, 0, 1}, {twSpace, 1, 2}, {twString, 2, 3, 0}}},
        {"''", {{twString, 0, 2, 1}}},
        {"'say \"hi\"' x", {{twString, 0, 10, 1}, {twSpace, 10, 11}, {twLabel, 11, 12}}},
        {"\"it's\"", {{twString, 0, 6, 1}}},
        {"a;b 'c", {{twLabel, 0, 1}, {twComment, 1, 6}}},
        {"1-2", {{twNumber, 0, 1, 1}, {twNumber, 1, 3, -2}}},
        {"-$10", {{twNumber, 0, 1, 0}, {twNumber, 1, 4, 16}}}, // '$' only opens a number
        {"12h,", {{twNumber, 0, 3, 0x12}, {twComma, 3, 4}}},
        {"#x_1~", {{twLabel, 0, 5}}},
        {"_", {{twLabel, 0, 1}}},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::vector<TToken> got = TokensOf(parser, c.Text);
        // Has to be an ASSERT: the loop indexes c.Tokens by the size of got.
        ASSERT_EQ(got.size(), c.Tokens.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].Kind, c.Tokens[i].Kind);
            EXPECT_EQ(got[i].Start, c.Tokens[i].Start);
            EXPECT_EQ(got[i].End, c.Tokens[i].End);
            if (c.Tokens[i].Value != Any) {
                EXPECT_EQ(got[i].Value, c.Tokens[i].Value);
            }
            // Tokenizing alone assigns no Format.
            EXPECT_EQ(got[i].Format, nullptr);
        }
    }
}

TEST_F(TokenizerTest, GivesEveryKindItsClass)
{
    // Spaces, comments and unrecognised characters share tcText, while registers, mnemonics and
    // labels are all tcWord.
    const struct {
        const char* Text;
        TTokenClass Class;
    } cases[] = {
        {"load", tcWord},     {"R1", tcWord},        {"x", tcWord},    {",", tcPunctuation},
        {"<", tcPunctuation}, {"<=", tcPunctuation}, {"5", tcLiteral}, {"'a'", tcLiteral},
        {";c", tcText},       {" ", tcText},         {"+", tcText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto got = TokensOf(parser, c.Text);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].Class, c.Class);
    }
}

TEST_F(TokenizerTest, ClassifiesWords)
{
    // Mnemonics and registers match in any case, and only as whole words: "LoadX" and "halt2" are
    // labels. A register is R plus exactly one hex digit, which becomes its Value, so "Ra" is 10
    // but "R10" is a label.
    const struct {
        const char* Text;
        TTokenWhat Kind;
        int Value;
    } cases[] = {
        {"LOAD", twMnemonic, 253}, {"Load", twMnemonic, 253},  {"lOaD", twMnemonic, 253},
        {"LoadX", twLabel, Any},   {"loads", twLabel, Any},    {"or", twMnemonic, 7},
        {"DB", twMnemonic, 255},   {"and", twMnemonic, 8},     {"xor", twMnemonic, 9},
        {"ror", twMnemonic, 10},   {"ORG", twMnemonic, 254},   {"JMP", twMnemonic, 251},
        {"move", twMnemonic, 4},   {"addi", twMnemonic, 5},    {"ADDF", twMnemonic, 6},
        {"halt", twMnemonic, 12},  {"Store", twMnemonic, 252}, {"jmpeq", twMnemonic, 11},
        {"JMPLE", twMnemonic, 15}, {"r5", twRegister, 5},      {"RF", twRegister, 15},
        {"rf", twRegister, 15},    {"R0", twRegister, 0},      {"Ra", twRegister, 10},
        {"R10", twLabel, Any},     {"R", twLabel, Any},        {"RG", twLabel, Any},
        {"X1", twLabel, Any},      {"jmpNE", twLabel, Any},    {"halt2", twLabel, Any},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto got = TokensOf(parser, c.Text);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].Kind, c.Kind);
        if (c.Value != Any) {
            EXPECT_EQ(got[0].Value, c.Value);
        }
    }
}

// Every short word and every word one character off a mnemonic: a mnemonic
// exactly when it is one of the fifteen in any case.
TEST_F(TokenizerTest, OnlyTheMnemonicsAreMnemonics)
{
    const std::vector<std::string> mnemonics = {"OR",   "DB",   "AND",   "XOR",   "ROR",
                                                "ORG",  "JMP",  "LOAD",  "MOVE",  "ADDI",
                                                "ADDF", "HALT", "STORE", "JMPEQ", "JMPLE"};
    // Folds only a to z, leaving characters such as '#' and '~' as they are and keeping the result
    // independent of the locale.
    auto upper = [](std::string w) {
        for (char& c : w)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return w;
    };
    // An ASSERT inside a lambda leaves only the lambda, so after a failure the test carries on
    // with the next word. The word is streamed into the message because there is no SCOPED_TRACE
    // here.
    auto check = [&](const std::string& word) {
        const auto got = TokensOf(parser, word.c_str());
        ASSERT_EQ(got.size(), 1u) << word;
        const bool isMnemonic =
            std::find(mnemonics.begin(), mnemonics.end(), upper(word)) != mnemonics.end();
        EXPECT_EQ(got[0].Kind == twMnemonic, isMnemonic) << word;
    };
    // With first and the ten third letters this makes 34 + 34*37 + 34*37*10 = 13872 words.
    const std::string letters = "abdefghijlmnoqrstxzADEGHJLMORTX019#_~";
    const std::string first = "abdefghijlmnoqrstxzADEGHJLMORTX#_~"; // a digit starts a number
    for (char a : first) {
        check(std::string(1, a));
        for (char b : letters) {
            check(std::string{a, b});
            for (char c : std::string("dgrmpxDGRX")) // the last letters of the three-letter ones
                check(std::string{a, b, c});
        }
    }
    // A replacement can give a mnemonic again: ADDI with its last letter set to f is "ADDf", which
    // is ADDF in another case. That is why check works out the expected answer instead of assuming
    // a label.
    for (const std::string& m : mnemonics)
        for (std::size_t i = 0; i < m.size(); ++i)
            for (char c : i == 0 ? first : letters) {
                std::string w = m;
                w[i] = c;
                check(w);
            }
}

TEST_F(TokenizerTest, EvaluatesNumbers)
{
    // WellFormed is about the notation, Valid also about the range. 2147483648 is written
    // correctly but exceeds a signed 32-bit value, so only Valid is false; a bad character makes
    // both false, even in a number that is far too long. After 0x or $ a trailing B or D is a
    // digit, so "0x1B" is 27, whereas "1B" is binary 1. A minus goes only with decimal, with or
    // without the d suffix.
    const struct {
        const char* Text;
        int Value;
        bool Valid;
        bool WellFormed;
    } cases[] = {
        {"0x1F", 31, true, true},
        {"0X1f", 31, true, true},
        {"$ff", 255, true, true},
        {"0ABh", 171, true, true},
        {"11001011b", 203, true, true},
        {"255d", 255, true, true},
        {"-128", -128, true, true},
        {"-5d", -5, true, true},
        {"1D", 1, true, true},
        {"1B", 1, true, true},
        {"0b", 0, true, true},
        {"0x1B", 27, true, true},
        {"$1D", 29, true, true},
        {"007", 7, true, true},
        {"2147483647", 2147483647, true, true},
        {"-2147483647", -2147483647, true, true},
        {"7FFFFFFFh", 2147483647, true, true},
        {"2147483648", Any, false, true},
        {"4294967296", Any, false, true},
        {"80000000h", Any, false, true},
        {"99999999999999999999", Any, false, true},
        {"0x", Any, false, false},
        {"$", Any, false, false},
        {"-", Any, false, false},
        {"12A3", Any, false, false},
        {"-0x10", Any, false, false},
        {"-10h", Any, false, false},
        {"-101b", Any, false, false},
        {"$10h", Any, false, false},
        {"1x2", Any, false, false},
        {"102b", Any, false, false},
        {"99999999999999999999x", Any, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto got = TokensOf(parser, c.Text);
        // Even malformed text such as "12A3" stays one number token and is not split at the bad
        // character.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].Kind, twNumber);
        EXPECT_EQ(got[0].Class, tcLiteral);
        EXPECT_EQ(got[0].Valid, c.Valid);
        EXPECT_EQ(got[0].WellFormed, c.WellFormed);
        if (c.Value != Any) {
            EXPECT_EQ(got[0].Value, c.Value);
        }
    }
}

TEST_F(TokenizerTest, ByteZeroEndsTheLine)
{
    // The explicit length keeps the bytes after the 0, which a plain C string would drop. SetText
    // takes such a C string, so this test goes through a line source.
    TStringLineSource zero(std::string("ab\0cd", 5));
    TAsmParser p(zero);
    p.LoadLine(0);
    // LineLength still counts all five bytes; only the tokens stop at the 0.
    EXPECT_EQ(p.LineLength, 5);
    p.Tokenize();
    ASSERT_NE(p.Tokens, nullptr);
    EXPECT_EQ(p.Tokens->Kind, twLabel);
    EXPECT_EQ(p.Tokens->End, 2);
    EXPECT_EQ(p.Tokens->Next, nullptr);

    // A string stops at the 0 as well.
    TStringLineSource open(std::string("'ab\0c'", 6));
    TAsmParser q(open);
    q.LoadLine(0);
    q.Tokenize();
    ASSERT_NE(q.Tokens, nullptr);
    EXPECT_EQ(q.Tokens->Kind, twString);
    EXPECT_EQ(q.Tokens->Value, 0);
    EXPECT_EQ(q.Tokens->End, 3);
    EXPECT_EQ(q.Tokens->Next, nullptr);
}

TEST_F(TokenizerTest, NextTokenMovesThePosition)
{
    parser.SetText("ab  cd");
    // NextToken reads from pos and moves it to the end of the token it returns, so repeated calls
    // walk the line.
    int pos = 0;
    TToken* t = parser.NextToken(pos);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(pos, 2);
    t = parser.NextToken(pos);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Kind, twSpace);
    EXPECT_EQ(pos, 4);
    // At the end of the text the result is null and pos stays put.
    pos = 6;
    EXPECT_EQ(parser.NextToken(pos), nullptr);
    EXPECT_EQ(pos, 6);
}

TEST_F(TokenizerTest, SkipSpacesAndNextNonSpace)
{
    parser.SetText("  a  b");
    parser.Tokenize();
    TToken* t = parser.Tokens;
    // SkipSpaces may stay on the token it is given, whereas NextNonSpace first steps past it. The
    // tokens here start at 0, 2, 3 and 5, so the calls stop at 2 and then at 5. Both change the
    // pointer passed in and accept null.
    TAsmParser::SkipSpaces(t);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Start, 2);
    TAsmParser::NextNonSpace(t);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Start, 5);
    TAsmParser::NextNonSpace(t);
    EXPECT_EQ(t, nullptr);
    TAsmParser::NextNonSpace(t); // stays null
    EXPECT_EQ(t, nullptr);
    TAsmParser::SkipSpaces(t);
    EXPECT_EQ(t, nullptr);
}

TEST_F(TokenizerTest, SetTextResetsTheLineState)
{
    // Must outlive the parser's use of the line, since the parser keeps the pointer.
    std::string text = "halt ;x";
    parser.SetText(text.c_str());
    // Text set directly has no place in a source, so number and offsets are -1; only the length is
    // known.
    EXPECT_EQ(parser.LineNumber, -1);
    EXPECT_EQ(parser.LineStart, -1);
    EXPECT_EQ(parser.LineEnd, -1);
    EXPECT_EQ(parser.LineLength, 7);
    EXPECT_EQ(parser.BufferCapacity(), 0);
    // Borrowed, not copied.
    EXPECT_EQ(parser.Line(), text.c_str());
}

TEST(TokenizerLoadLine, LineStateAndSharedBuffer)
{
    // Longer than the usual buffer: 600 characters and the terminating 0 need 601 bytes, against
    // the 513 reported for short lines.
    const std::string longLine(600, 'x');
    TStringLineSource source("first\r\n" + longLine + "\nlast");
    TAsmParser p(source);
    EXPECT_EQ(p.BufferCapacity(), 0);

    p.LoadLine(0);
    EXPECT_EQ(p.LineNumber, 0);
    EXPECT_EQ(p.LineStart, 0);
    EXPECT_EQ(p.LineLength, 5);
    EXPECT_EQ(p.LineEnd, 7);
    EXPECT_EQ(p.BufferCapacity(), 513);
    const char* shared = p.Line();

    p.LoadLine(1);
    EXPECT_EQ(p.LineStart, 7);
    EXPECT_EQ(p.LineLength, 600);
    EXPECT_EQ(p.BufferCapacity(), 601);
    EXPECT_EQ(std::string(p.Line()), longLine);

    p.LoadLine(2);
    // 7 + 600 + 1 for the single LF.
    EXPECT_EQ(p.LineStart, 608);
    EXPECT_EQ(std::string(p.Line()), "last");
    // The capacity falls back after the long line, so it does not simply keep the largest size
    // seen.
    EXPECT_EQ(p.BufferCapacity(), 513);
    p.LoadLine(0);
    EXPECT_EQ(p.BufferCapacity(), 513);
    (void)shared;
}

// A source that hands over lines with embedded or trailing line breaks.
class TRawLineSource : public TAsmLineSource {
public:
    // The length is given apart from the text so that the two can disagree, as with "halt\r\n" and
    // a length of 4.
    explicit TRawLineSource(std::string line, int length) : line_(std::move(line)), length_(length)
    {
    }
    int LineCount() const override { return 1; }
    int LineStart(int) const override { return 0; }
    int LineLength(int) const override { return length_; }
    std::string LineText(int) const override { return line_; }

private:
    std::string line_;
    int length_;
};

TEST(TokenizerLoadLine, CutsAtTheLastRunOfLineBreaks)
{
    // The cut falls at the start of the last run of CR and LF characters, wherever that run
    // stands, except at offset 0. In "ab\r\ncd\r\n" the last run starts at 6, which leaves
    // "ab\r\ncd".
    const struct {
        std::string Text;
        int Length;
        std::string Expected;
    } cases[] = {
        {"halt\r\n", 4, "halt"},         // break beyond the length
        {"ab\r\ncd\r\n", 8, "ab\r\ncd"}, // the last run is cut, an inner one stays
        {"ab\n\r\n", 5, "ab"},           // a run of mixed breaks
        {"\r\nab", 4, "\r\nab"},         // a run at offset 0 stays
        {"ab\rcd\r", 5, "ab\rcd"},       // a break beyond the length is the last run
        {"ab", 5, "ab"},                 // shorter text than the length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        TRawLineSource source(c.Text, c.Length);
        TAsmParser p(source);
        p.LoadLine(0);
        // LineLength repeats what the source reported, even when the cut text is shorter:
        // "ab\n\r\n" keeps 5 while the line is "ab".
        EXPECT_EQ(p.LineLength, c.Length);
        EXPECT_EQ(std::string(p.Line()), c.Expected);
    }
}

TEST(TokenizerLoadLine, LineOutsideTheTextIsEmpty)
{
    TStringLineSource source("halt");
    TAsmParser p(source);
    for (int n : {-1, 1, 1000}) {
        SCOPED_TRACE(n);
        p.LoadLine(n);
        EXPECT_EQ(p.LineLength, 0);
        p.Tokenize();
        EXPECT_EQ(p.Tokens, nullptr);
    }
}

TEST(TokenizerLoadLine, TokensCoverAVeryLongLine)
{
    std::string line;
    // 20000 rounds of a label and a space make 60000 characters and 40000 tokens.
    for (int i = 0; i < 20000; ++i)
        line += "ab ";
    TStringLineSource source(line);
    TAsmParser p(source);
    p.LoadLine(0);
    p.Tokenize();
    int end = 0, count = 0;
    for (TToken* t = p.Tokens; t; t = t->Next, ++count) {
        // Each token must start where the previous one ended, so gaps and overlaps both fail; the
        // check on end below then shows that the last token reaches the end of the line.
        ASSERT_EQ(t->Start, end);
        end = t->End;
    }
    EXPECT_EQ(end, 60000);
    EXPECT_EQ(count, 40000);
}

} // namespace
