// TShowText as the output window: characters in, lines on screen out.
#include "controls/ShowText.h"

#include "controls/Zform.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>

namespace {

// Size of a terminal of cols x rows characters in the widget's font.
QSize TerminalSize(TShowText& t, int cols, int rows)
{
    // Measured with the widget's current font, so the font must be set before this is called.
    const QFontMetricsF fm(t.font());
    // What the widget needs around its contents: the outer size less the contents rectangle. The
    // document margin is counted twice below, once for each side.
    const QSize frame = t.size() - t.contentsRect().size();
    const qreal margin = 2 * t.document()->documentMargin();
    // Half a character over, so the count is cols, not cols - 1 or cols + 1.
    return QSize(frame.width() +
                     static_cast<int>(std::ceil(margin + (cols + 0.5) * fm.horizontalAdvance('x'))),
                 frame.height() +
                     static_cast<int>(std::ceil(margin + (rows + 0.5) * fm.lineSpacing())));
}

class ShowTextTest : public ::testing::Test {
protected:
    // The order matters: the font comes before the resize, since the size is computed from it, and
    // Loaded comes last, so that it measures the final size. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        term = std::make_unique<TShowText>();
        term->setObjectName("OutputBox");
        term->setFont(SubstitutePixelFont("Lucida Console", 12, true));
        term->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(term.get()));
        term->resize(TerminalSize(*term, 21, 4));
        // Lets the resize reach the widget before Loaded measures it.
        QCoreApplication::processEvents();
        term->Loaded();
        ASSERT_EQ(term->Columns(), 21);
        ASSERT_EQ(term->Rows(), 4);
    }

    void Write(const std::string& s)
    {
        // Sends one character at a time, so a NUL inside the string reaches the terminal too and
        // does not end the text.
        for (char c : s)
            term->Write(c);
    }

    // What the screen shows, from its next frame on, must be what Lines holds.
    void ExpectScreenMatchesLines()
    {
        // The screen lags behind Lines, so this waits frame by frame until nothing is pending. The
        // limit of 100 frames makes a display that does not settle fail the test and not hang it.
        for (int i = 0; i < 100 && term->DisplayPending(); ++i)
            QTest::qWait(TShowText::FrameInterval);
        ASSERT_FALSE(term->DisplayPending());
        QStringList shown;
        for (const QString& line : term->Lines()) {
            QString s = line;
            // Lines holds the characters as received, while the screen shows control characters as
            // glyphs. Both sides must go through the same mapping before they are compared.
            for (QChar& c : s)
                c = TShowText::DisplayChar(c);
            shown.append(s);
        }
        EXPECT_EQ(term->toPlainText(), shown.join('\n'));
    }

    std::unique_ptr<TShowText> term;
};

QString Letters(int n, char first = 'A')
{
    QString s;
    // Starts over after 26 letters. Letters(21) ends in U, so the 22nd letter, the one that wraps
    // in the tests below, is V.
    for (int i = 0; i < n; ++i)
        s.append(QChar(first + i % 26));
    return s;
}

std::string Str(const QString& s)
{
    return s.toStdString();
}

// Each case feeds one input to a fresh terminal of 21 by 4. A full line breaks only when the next
// character comes, so a line feed after 21 letters moves one line and not two. A tab after 20
// letters fills column 21 and then runs to column 8 of the next line, 9 blanks in all.
TEST_F(ShowTextTest, WritingFollowsTheTerminalRules)
{
    const std::string l21 = Str(Letters(21));
    const std::string l20 = Str(Letters(20));
    struct Case {
        const char* name;
        // A std::string and not a C string, because some cases contain a NUL. Those give the
        // length explicitly, or the text would end there.
        std::string input;
        QStringList lines;
        // Counted from 0 within the lines still held: after the fourth break the top line has
        // scrolled away and the cursor stays on 3.
        int curLine;
    } cases[] = {
        {"line feed", "AB\nC", {"AB", "C"}, 1},
        {"wrap after 21", Str(Letters(22)), {Letters(21), "V"}, 1},
        {"line feed on a full line moves one line", l21 + "\nX", {Letters(21), "X"}, 1},
        {"fourth break scrolls", "1\n2\n3\n4\n5", {"2", "3", "4", "5"}, 3},
        {"scrolled bottom line starts empty", "1\n2\n3\n4\n", {"2", "3", "4", ""}, 3},
        {"tab on empty line", "\t", {QString(8, ' ')}, 0},
        {"tab after 3", "abc\t", {"abc" + QString(5, ' ')}, 0},
        {"tab after 8", "abcdefgh\t", {"abcdefgh" + QString(8, ' ')}, 0},
        {"tab at 20 wraps", l20 + "\t", {Letters(20) + " ", QString(8, ' ')}, 1},
        {"backspace", "AB\b", {"A"}, 0},
        {"backspace on empty line", "A\n\b", {"A", ""}, 1},
        {"backspace on an empty terminal", "\b", {}, 0},
        {"carriage return is stored", "A\rB", {QString("A\rB")}, 0},
        {"NUL adds nothing", std::string("A\0B", 3), {"AB"}, 0},
        {"NUL on a full line still wraps", l21 + std::string(1, '\0'), {Letters(21), ""}, 1},
        {"high characters are stored", "\xE9\xFF", {QString(QChar(0xE9)) + QChar(0xFF)}, 0},
        {"bell and form feed are stored", "\a\f", {QString("\a\f")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with no text left over. Loaded is not called this time, so the write
        // itself has to measure the widget, which the checks of Columns and Rows rely on.
        term = std::make_unique<TShowText>();
        term->setFont(SubstitutePixelFont("Lucida Console", 12, true));
        term->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(term.get()));
        term->resize(TerminalSize(*term, 21, 4));
        QCoreApplication::processEvents();
        Write(c.input);
        EXPECT_EQ(term->Columns(), 21);
        EXPECT_EQ(term->Rows(), 4);
        EXPECT_EQ(term->Lines(), c.lines);
        EXPECT_EQ(term->CurLine(), c.curLine);
        ExpectScreenMatchesLines();
    }
}

TEST_F(ShowTextTest, LongOutputNeverHoldsMoreThanTheRows)
{
    // No line feed is sent, so each break comes from wrapping alone.
    for (int i = 0; i < 200; ++i)
        term->Write(static_cast<char>('a' + i % 26));
    EXPECT_EQ(term->Lines().size(), 4);
    for (const QString& line : term->Lines())
        EXPECT_LE(line.size(), 21);
    // 200 = 9 full lines and 11: the last 4 lines are lines 6..9.
    EXPECT_EQ(term->Lines().last().size(), 200 - 9 * 21);
    EXPECT_EQ(term->CurLine(), 3);
    ExpectScreenMatchesLines();
}

TEST_F(ShowTextTest, TextWriteStopsAtTheNul)
{
    term->Write("HI\nthere");
    // Neither an empty text nor a null pointer adds anything or moves to a new line.
    term->Write("");
    term->Write(static_cast<const char*>(nullptr));
    EXPECT_EQ(term->Lines(), (QStringList{"HI", "there"}));
}

TEST_F(ShowTextTest, ResizeIsNoticedByTheNextWrite)
{
    // The first line is 21 characters and the fourth 16, so a cut to 10 columns and a loss of rows
    // both show in the result.
    Write("1" + Str(Letters(20)) + "\n2\n3\n4" + Str(Letters(15)));
    ASSERT_EQ(term->CurLine(), 3);
    term->resize(TerminalSize(*term, 10, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(term->Rows(), 4); // nothing measured before the write
    // The write measures first and stores after that. The cut leaves "1ABCDEFGHI" and "2", the
    // cursor goes from row 3 to row 1, and Z is added behind the 2.
    term->Write('Z');
    EXPECT_EQ(term->Columns(), 10);
    EXPECT_EQ(term->Rows(), 2);
    // First two lines kept, cut to 10; the cursor moved up to the last row.
    EXPECT_EQ(term->CurLine(), 1);
    EXPECT_EQ(term->Lines(), (QStringList{"1" + Letters(9), "2Z"}));
    ExpectScreenMatchesLines();
}

TEST_F(ShowTextTest, SizeIsKnownBeforeTheTerminalIsShown)
{
    TShowText hidden;
    // Takes font and size from the visible terminal, so the same 21 by 4 must come out although
    // this one is never shown.
    hidden.setFont(term->font());
    hidden.resize(term->size());
    hidden.Loaded();
    EXPECT_EQ(hidden.Columns(), 21);
    EXPECT_EQ(hidden.Rows(), 4);
    hidden.Write("1\n2\n3\n4");
    EXPECT_EQ(hidden.Lines(), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(ShowTextTest, FontChangeRecomputesTheSize)
{
    // Makes the terminal measure itself with the small font first, so that the second write has an
    // old size to replace.
    term->Write('a');
    term->setFont(SubstitutePixelFont("Lucida Console", 24, true));
    term->Write('b');
    // Twice the pixel size leaves room for fewer characters. The exact count depends on the
    // installed font, so only the direction is checked, and that at least one row is left.
    EXPECT_LT(term->Columns(), 21);
    EXPECT_LT(term->Rows(), 4);
    EXPECT_GE(term->Rows(), 1);
}

TEST_F(ShowTextTest, ProportionalFontIsReplacedByAFixedOne)
{
    QFont proportional("DejaVu Sans");
    proportional.setPixelSize(14);
    // If the family is missing, Qt picks another font, which may be fixed itself. Then there is
    // nothing to replace.
    if (IsFixedPitchFont(proportional))
        GTEST_SKIP() << "no proportional font installed";
    term->setFont(proportional);
    EXPECT_TRUE(IsFixedPitchFont(term->font()));
    // Only the family is changed; the requested pixel size is kept.
    EXPECT_EQ(QFontInfo(term->font()).pixelSize(), 14);
}

TEST_F(ShowTextTest, DefaultsOfAFreshTerminal)
{
    TShowText t;
    EXPECT_TRUE(IsFixedPitchFont(t.font()));
    EXPECT_EQ(t.size(), QSize(169, 57));
    EXPECT_TRUE(t.isReadOnly());
    EXPECT_EQ(t.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(t.palette().color(QPalette::Base), QColor(64, 64, 64));
    EXPECT_EQ(t.palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(t.CurLine(), 0);
    // Nothing has measured the widget yet, so there are no columns, and Lines is an empty list and
    // not a list with one empty line.
    EXPECT_EQ(t.Columns(), 0);
    EXPECT_EQ(t.Lines(), QStringList());
}

TEST_F(ShowTextTest, MouseAndKeysChangeNothing)
{
    Write("AB\nCD");
    const QStringList before = term->Lines();
    QTest::mouseClick(term->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // In an ordinary text widget a double click selects a word, which the selection check below
    // would notice.
    QTest::mouseDClick(term->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(term->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // The keys are sent straight to the widget, so they arrive although it takes no focus.
    QTest::keyClicks(term.get(), "xyz");
    QTest::keyClick(term.get(), Qt::Key_Backspace);
    EXPECT_EQ(term->Lines(), before);
    EXPECT_FALSE(term->textCursor().hasSelection());
    EXPECT_FALSE(term->hasFocus());
    ExpectScreenMatchesLines();
}

TEST_F(ShowTextTest, ControlCharactersShowAsVisibleGlyphs)
{
    // The glyph for a control character is 0x2400 plus its code: 13 is 0x0D and gives 0x240D. 127
    // lies outside that run and has its own glyph, 0x2421.
    EXPECT_EQ(TShowText::DisplayChar(QChar(13)), QChar(0x240D));
    EXPECT_EQ(TShowText::DisplayChar(QChar(127)), QChar(0x2421));
    EXPECT_EQ(TShowText::DisplayChar(QChar('A')), QChar('A'));
    EXPECT_EQ(TShowText::DisplayChar(QChar(0xE9)), QChar(0xE9));
}

} // namespace
