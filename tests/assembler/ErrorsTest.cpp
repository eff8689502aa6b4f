/*
 * Exercises the assembler's error reporting at three levels: the text built from a set of token
 * kinds, the set itself, and the parser's check operations, which turn a failed condition into a
 * callback report. The fixture runs a whole assembly first, because that is how the parser gets
 * its callback, and then reloads the line so that single tokens can be passed to single checks.
 * The last test assembles a text full of errors and holds every reported position against the line
 * it names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsmTestSupport.h"

namespace {

TEST(Errors, ExpectedListFollowsItsOwnOrder)
{
    const struct {
        // Several rows name their kinds in another order than the text has them: register, label,
        // number must come out as number, label, register. A list that followed the order of
        // insertion would fail here.
        TTokenWhatSet Kinds;
        const char* Text;
    } cases[] = {
        {{twMnemonic, twLabel}, "label, mnemonic"},
        {{twRegister, twLabel, twNumber}, "number, label, register"},
        {{twColon}, "':'"},
        {{twNumber, twString}, "number, string"},
        {{twNumber, twLabel, twOpenBracket}, "number, label, '['"},
        {{twSpace, twComment, twCloseBracket, twOpenBracket, twEquals, twLessEqual, twColon,
          twComma, twRegister, twMnemonic, twLabel, twString, twNumber},
         "number, string, label, mnemonic, register, ',', ':', '<=', '=', '[', ']', comment, "
         "space"},
        // Kinds without an entry of their own become one "other".
        {{static_cast<TTokenWhat>(50), static_cast<TTokenWhat>(70), twComma}, "',', other"},
        {{static_cast<TTokenWhat>(50)}, "other"},
        // twOther and twLess are never members.
        {{twOther, twLess, twColon}, "':'"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TAsmParser::ExpectedList(c.Kinds), c.Text);
    }
}

TEST(Errors, SetMembership)
{
    // The two kinds that can't be members are passed to the constructor along with two ordinary
    // ones, so dropping them must not disturb the others.
    TTokenWhatSet set{twOther, twLess, twSpace, twMnemonic};
    EXPECT_FALSE(set.Contains(twOther));
    EXPECT_FALSE(set.Contains(twLess));
    EXPECT_TRUE(set.Contains(twSpace));
    EXPECT_TRUE(set.Contains(twMnemonic));
    EXPECT_FALSE(set.Contains(twLabel));
    // A value that was never added, far above those of the other kinds used here, must simply read
    // as absent.
    EXPECT_FALSE(set.Contains(static_cast<TTokenWhat>(200)));
    set.Exclude(twSpace);
    set.Exclude(twMnemonic);
    // Once the two ordinary kinds are excluded nothing may remain, which also shows that twOther
    // and twLess were not stored.
    EXPECT_TRUE(set.Empty());
}

// Drives the check operations directly on one line, with a callback kept
// from an assembly of that same line.
class Checks : public ::testing::Test {
protected:
    // Leaves the parser with text as its current, tokenized line and with a callback that appends
    // to reports. The callback captures this fixture, so later checks made straight on the parser
    // still end up in reports.
    void Line(const char* text)
    {
        source.SetSource(text);
        parser.Assemble([this](int l, int c, const std::string& m) {
            reports.push_back({l, c, m});
        });
        // The assembly may have reported errors of its own; "x 5", for one, lacks its colon. They
        // are dropped so that a test sees only what its own checks add.
        reports.clear();
        parser.LoadLine(0);
        parser.Tokenize();
    }
    // Counts from 0 and includes the space tokens: in "x 5" the label is 0, the space 1 and the
    // number 2. Past the end of the list the result is null.
    TToken* Token(int index)
    {
        TToken* t = parser.Tokens;
        while (t && index-- > 0)
            t = t->Next;
        return t;
    }
    // Must stay declared before parser, since members are constructed in this order and the parser
    // is built on the source.
    TStringLineSource source;
    TAsmParser parser{source};
    std::vector<TReport> reports;
};

TEST_F(Checks, CheckReportsOnlyAFalseCondition)
{
    Line("halt");
    EXPECT_TRUE(parser.Check(true, 3, "no"));
    EXPECT_FALSE(parser.Check(false, 2, "yes"));
    // CheckLastError takes its message from this field, so the field is set by hand here. Both
    // kinds of check return the condition they were given.
    parser.LastError = "last";
    EXPECT_FALSE(parser.CheckLastError(false, 1));
    EXPECT_TRUE(parser.CheckLastError(true, 1));
    EXPECT_EQ(reports, (std::vector<TReport>{{0, 2, "yes"}, {0, 1, "last"}}));
}

TEST_F(Checks, ExpectWithAndWithoutAToken)
{
    Line("x 5");
    EXPECT_TRUE(parser.Expect(Token(0), {twLabel}));
    EXPECT_FALSE(parser.Expect(Token(2), {twColon}));
    // A null token stands for the end of the line: the report then goes to the line's length, 3
    // for "x 5", and its wording changes from a syntax error to an unexpected end.
    EXPECT_FALSE(parser.Expect(nullptr, {twRegister, twComma}));
    EXPECT_FALSE(parser.ExpectWithMessage(Token(2), "mine", {twLabel}));
    EXPECT_TRUE(parser.ExpectWithMessage(Token(2), "mine", {twNumber}));
    // The caller's own message applies only when there is a token to point at. Without one the
    // standard end-of-line text is used and "mine" does not appear.
    EXPECT_FALSE(parser.ExpectWithMessage(nullptr, "mine", {twNumber, twLabel}));
    const std::vector<TReport> expected = {
        {0, 2, "Syntax error. Expected: ':'"},
        {0, 3, "Unexpected end of line. Expected: register, ','"},
        {0, 2, "mine"},
        {0, 3, "Unexpected end of line. Expected: number, label"},
    };
    EXPECT_EQ(reports, expected);
}

TEST(Errors, EveryReportLiesInsideItsLine)
{
    // A mixed source with errors of every kind: each report names a line of
    // the text and a column from 0 to that line's length.
    const std::string text = "x: y\n"
                             "store R1,5\n"
                             "load R1\n"
                             "jmpEQ R1=R0\n"
                             "db 'abc\n"
                             "db '\n"
                             "db 1 2 ,\n"
                             "ror R1,1x\n"
                             "halt halt\n"
                             "jmp nowhere\n"
                             "\x80\x81 ++\n"
                             "a:\n"
                             "a:";
    // A second source over the same text, used only to look up line counts and lengths.
    TStringLineSource source(text);
    const TAssembly a = AssembleText(text);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(a.Reports.size(), 14u);
    int lastLine = 0;
    for (const TReport& r : a.Reports) {
        SCOPED_TRACE(r.Message);
        ASSERT_GE(r.Line, 0);
        ASSERT_LT(r.Line, source.LineCount());
        EXPECT_GE(r.Column, 0);
        // Equality is allowed because an error at the end of a line points just behind its last
        // character.
        EXPECT_LE(r.Column, source.LineLength(source.LineStart(r.Line)));
        // Undefined labels are known only after the whole text has been read, so their reports go
        // back to an earlier line and are left out of the order check.
        if (r.Message.rfind("Label is not defined", 0) != 0) {
            EXPECT_GE(r.Line, lastLine); // text order
            lastLine = r.Line;
        }
    }
    // The column is the end of the label's first use: "jmp nowhere" has the name in columns 4 to
    // 10, so 11 is reported.
    EXPECT_EQ(a.Reports.back(), (TReport{9, 11, "Label is not defined: nowhere"}));
}

} // namespace
