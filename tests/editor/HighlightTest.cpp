// Syntax highlighting as the user sees it: the formats the layout of each
// line carries, one letter per character (see Looks in EditorFixture.h).
#include <QClipboard>
#include <QFontInfo>

#include "EditorFixture.h"
#include "editor/AsmHighlighter.h"

namespace {

using HighlightTest = EditorTest;

TEST_F(HighlightTest, SampleLinesShowTheirClasses)
{
    // k is a keyword, n normal text, c a comment and u an error; b covers both numbers and
    // strings, which look alike. A minus may belong to a number, so "-123" is b throughout, but
    // the plus in "1+1" is an error between two numbers. In the same way "<" alone is an error
    // while "<=" is normal.
    const struct {
        const char* line;
        const char* looks;
    } cases[] = {
        {"load R1,12A3", "kkkknnnnuuuu"},
        {"-0x10", "uuuuu"},
        {"$", "u"},
        {"0x10", "bbbb"},
        {"-123", "bbbb"},
        {"11001011b", "bbbbbbbbb"},
        {"1+1", "bub"},
        {";this is a comment", "cccccccccccccccccc"},
        {"jmp x ;c", "kkknnncc"},
        {"'abc", "bbbb"},
        {"db 'a',\"b\"", "kknbbbnbbb"},
        {"2147483648", "bbbbbbbbbb"},
        {"R1<R0", "nnunn"},
        {"R1<=R0", "nnnnnn"},
        {"loop: move R1,RF", "nnnnnnkkkknnnnnn"},
        {"LoAd\tr5", "kkkknnn"},
        {"\xe4x", "un"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Latin-1 decoding turns the byte E4 into one character, so the expected string needs one
        // letter for it, not two.
        editor->LoadSourceLines({QString::fromLatin1(c.line)});
        EXPECT_EQ(Looks(Block(0)), c.looks);
    }
}

TEST_F(HighlightTest, FormatsAreTheSixClassesConvertedOnce)
{
    // The face is read from the editor widget, so the comparison holds whichever font the machine
    // provides.
    const QString face = text->font().family();
    const struct {
        const TCharFormat* format;
        bool bold, italic, underline;
        qreal points;
        QColor colour;
    } cases[] = {
        {&NormalFormat, false, false, false, 10, QColor(0, 0, 0)},
        {&KeywordFormat, true, false, false, 10, QColor(0, 0, 0)},
        {&NumericFormat, false, false, false, 10, QColor(0, 0, 255)},
        {&StringFormat, false, false, false, 10, QColor(0, 0, 255)},
        {&CommentFormat, false, true, false, 9, QColor(0, 0, 128)},
        {&ErrorFormat, false, false, true, 10, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const QTextCharFormat& f = QtFormatOf(c.format);
        SCOPED_TRACE(c.points);
        EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
        EXPECT_EQ(f.fontItalic(), c.italic);
        EXPECT_EQ(f.fontUnderline(), c.underline);
        EXPECT_FALSE(f.fontStrikeOut());
        EXPECT_EQ(f.fontPointSize(), c.points);
        EXPECT_EQ(f.foreground().color(), c.colour);
        // Same face as the editor's own font, so columns stay aligned.
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{face});
        // Comparing addresses shows that a second call hands back the same converted object
        // instead of building a new one.
        EXPECT_EQ(&f, &QtFormatOf(c.format));
    }
}

TEST_F(HighlightTest, EnterInsideAKeywordReformatsBothHalves)
{
    editor->LoadSourceLines({QStringLiteral("load R1,5")});
    PlaceCaret(0, 2);
    QTest::keyClick(text, Qt::Key_Return);
    // Loading ends the text with an empty line, so one source line split in two gives three
    // entries. "lo" and "ad" are no keywords, and both halves have to lose the bold format.
    ASSERT_EQ(Lines(), (QStringList{"lo", "ad R1,5", ""}));
    EXPECT_EQ(Looks(Block(0)), "nn");
    EXPECT_EQ(Looks(Block(1)), "nnnnnnb");

    // Joining the halves again makes the keyword whole.
    QTest::keyClick(text, Qt::Key_Backspace);
    // Enter left the caret at the start of the second half, so Backspace removes the line break
    // and not a letter.
    EXPECT_EQ(Looks(Block(0)), "kkkknnnnb");
}

TEST_F(HighlightTest, TypingFormatsTheTypedLineOnly)
{
    editor->LoadSourceLines({QStringLiteral("x"), QStringLiteral("halt")});
    PlaceCaret(0, 1);
    QTest::keyClicks(text, " ;note");
    // "x ;note" has seven characters: two normal ones, then five from the semicolon to the end.
    EXPECT_EQ(Looks(Block(0)), "nnccccc");
    EXPECT_EQ(Looks(Block(1)), "kkkk");
    // The second line becomes "0xhalt". The first three characters now form the bad number, and
    // the remaining "alt" is no keyword any more, so it turns normal.
    PlaceCaret(1, 0);
    QTest::keyClicks(text, "0x");
    EXPECT_EQ(Looks(Block(1)), "uuunnn"); // "0xh" is a malformed number
}

TEST_F(HighlightTest, SwitchingOffMakesEverythingPlainAndOnRestoresIt)
{
    editor->LoadSourceLines(
        {QStringLiteral("load R1,12A3"), QStringLiteral(";c"), QStringLiteral("db 'x'")});
    QAction* option = Action("MenuUseSyntaxHighlight");
    ASSERT_TRUE(option->isChecked());

    option->trigger();
    EXPECT_FALSE(option->isChecked());
    // Plain here means that the layout holds no format ranges at all, not ranges that carry the
    // normal format.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Block(i).layout()->formats().isEmpty()) << i;
    // Dropping the formats must not count as an edit, or toggling the option would make an
    // untouched source look changed.
    EXPECT_FALSE(editor->FileModified());

    // New text stays plain while the option is off, and still counts as a change.
    PlaceCaret(2, 0);
    QTest::keyClicks(text, "halt ");
    // Five typed characters in front of the six of "db 'x'" make 11, all normal.
    EXPECT_EQ(Looks(Block(2)), std::string(11, 'n'));
    EXPECT_TRUE(editor->FileModified());
    EXPECT_TRUE(Action("MenuSaveFile")->isEnabled());

    // The handler is called directly this time, without going through the action, and the check
    // mark still has to follow.
    editor->MenuUseSyntaxHighlightClick();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(Looks(Block(0)), "kkkknnnnuuuu");
    EXPECT_EQ(Looks(Block(1)), "cc");
    // The "halt " typed while the option was off gets its keyword format now, so switching on
    // covers the present text and not the text as it was loaded.
    EXPECT_EQ(Looks(Block(2)), "kkkknkknbbb");
}

TEST_F(HighlightTest, LoadingIsNoChangeOfTheText)
{
    const QString name = WriteFile("a.asm", "load R1,1\r\nhalt\r\n");
    editor->LoadSourceFile(name);
    // Lets work queued by the load run first, so that late formatting which marked the text as
    // changed would be noticed.
    QApplication::processEvents();
    EXPECT_FALSE(editor->FileModified());
    EXPECT_EQ(Looks(Block(0)), "kkkknnnnb");
    EXPECT_EQ(Looks(Block(1)), "kkkk");
}

TEST_F(HighlightTest, PastedLinesAreHighlighted)
{
    editor->LoadSourceLines({QStringLiteral("; top")});
    QApplication::clipboard()->setText(QStringLiteral("load R1,1\nhalt\nR1<R0"));
    PlaceCaret(0, 0);
    QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
    // The last pasted piece has no line break of its own, so it joins the old first line: "R1<R0"
    // followed by "; top".
    ASSERT_EQ(Lines(), (QStringList{"load R1,1", "halt", "R1<R0; top", ""}));
    EXPECT_EQ(Looks(Block(0)), "kkkknnnnb");
    EXPECT_EQ(Looks(Block(1)), "kkkk");
    EXPECT_EQ(Looks(Block(2)), "nnunnccccc");
    EXPECT_TRUE(editor->FileModified());
    // The caret stands after the pasted text, on the third line behind the five characters of
    // "R1<R0"; counted from 1 that is column 6.
    EXPECT_EQ(editor->StatusText(0).toStdString(), "3: 6  ");
}

TEST_F(HighlightTest, PrintedCopyCarriesTheHighlighting)
{
    editor->LoadSourceLines({QStringLiteral("load R1,5 ;x"), QStringLiteral("$")});
    const std::unique_ptr<QTextDocument> copy = editor->PrintDocument();
    // The two source lines and the empty last line.
    ASSERT_EQ(copy->blockCount(), 3);
    // Reads the character formats of the copy itself. In the editor the formats sit in the block
    // layouts, so a copy of the bare text would show none of them.
    const auto lookAt = [&](int block, int pos) {
        QTextCursor c(copy->findBlockByNumber(block));
        // charFormat() describes the character before the cursor, hence the + 1. For pos 8 the
        // cursor goes behind the "5" of "load R1,5", at offset 9.
        c.setPosition(c.block().position() + pos + 1);
        return LookOf(c.charFormat());
    };
    EXPECT_EQ(copy->toPlainText(), QStringLiteral("load R1,5 ;x\n$\n"));
    EXPECT_EQ(lookAt(0, 0), 'k');
    EXPECT_EQ(lookAt(0, 8), 'b');
    EXPECT_EQ(lookAt(0, 11), 'c');
    EXPECT_EQ(lookAt(1, 0), 'u');
}

} // namespace

namespace {

// How many lines each action tokenizes: a keystroke only its line(s), a load
// every line once, the option only when switched on.
TEST_F(HighlightTest, EachActionFormatsOnlyTheLinesItChanged)
{
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("         load    R1,%1 ;c").arg(i);
    // The counter only runs on, so each check takes a reading before the action and compares the
    // difference.
    const auto formatted = [this] { return editor->Highlighter().FormattedLines(); };

    long long before = formatted();
    editor->LoadSourceLines(lines);
    QApplication::processEvents();
    EXPECT_EQ(formatted() - before, 1001); // each line once, and the empty last line

    // The order matters, as each action starts from the text the one before it left. The first
    // Backspace removes the X, the second undoes Enter, and switching on needs the option to be
    // off.
    const struct {
        const char* what;
        std::function<void()> act;
        long long lines;
    } cases[] = {
        {"a character", [this] { QTest::keyClick(text, Qt::Key_X); }, 1},
        {"a backspace", [this] { QTest::keyClick(text, Qt::Key_Backspace); }, 1},
        {"Enter", [this] { QTest::keyClick(text, Qt::Key_Return); }, 2},
        {"joining lines", [this] { QTest::keyClick(text, Qt::Key_Backspace); }, 1},
        {"moving the caret", [this] { QTest::keyClick(text, Qt::Key_Down); }, 0},
        {"switching off", [this] { editor->MenuUseSyntaxHighlightClick(); }, 0},
        {"typing while off", [this] { QTest::keyClick(text, Qt::Key_X); }, 0},
        {"switching on", [this] { editor->MenuUseSyntaxHighlightClick(); }, 1001},
    };
    // Nine spaces come before "load", so column 12 lies between its "a" and "d". The X and the
    // Enter therefore break a keyword, which changes the look of the line and not just its length.
    PlaceCaret(500, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        before = formatted();
        c.act();
        // Formatting that was put off to the event loop has to be counted for this action and not
        // for the next.
        QApplication::processEvents();
        EXPECT_EQ(formatted() - before, c.lines);
    }
}

} // namespace
