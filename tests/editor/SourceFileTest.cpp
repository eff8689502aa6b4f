// Sources on disk and the editor text as the assembler reads it.
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <vector>
#include <gtest/gtest.h>

#include "editor/DocumentLineSource.h"
#include "editor/SourceFile.h"

namespace {

TEST(SplitSourceLines, BreaksAtCrLfLfAndCr)
{
    // A break ends a line and does not start another, so "a" and "a\r\n" both give one line and
    // empty input gives none. CR LF counts as one break only in that order: in "a\n\rb" the LF
    // ends "a" and the CR ends an empty line.
    const struct {
        const char* bytes;
        std::vector<const char*> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xff\x80\t ", {"\xff\x80\t "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        QStringList expected;
        for (const char* l : c.lines)
            expected << QString::fromLatin1(l);
        // This QByteArray constructor stops at the first NUL, which is why NUL bytes have a test
        // of their own.
        EXPECT_EQ(SplitSourceLines(QByteArray(c.bytes)), expected);
    }
}

TEST(SplitSourceLines, KeepsNulBytes)
{
    // The explicit length of 5 keeps the NUL and what follows it: a, NUL, b, LF, c. The first line
    // is thus three characters long.
    const QByteArray bytes("a\0b\nc", 5);
    const QStringList lines = SplitSourceLines(bytes);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 3);
    EXPECT_EQ(lines[0][1], QChar(0));
}

TEST(SourceBytes, OneBytePerCharacter)
{
    EXPECT_EQ(SourceBytes(QString::fromLatin1("\xe4\xff")), QByteArray("\xe4\xff"));
    // The euro sign has no Latin-1 byte and becomes a question mark, so the length stays one byte
    // per character. SourceText makes the same replacement but returns text, and keeps the
    // a-umlaut, which does fit in a byte.
    EXPECT_EQ(SourceBytes(QStringLiteral("a\u20acb")), QByteArray("a?b"));
    EXPECT_EQ(SourceText(QStringLiteral("a\u20acb\u00e4")), QStringLiteral("a?b\u00e4"));
}

TEST(SourceFiles, WriteThenReadGivesTheBytes)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("s.asm");
    QByteArray all;
    // All 256 values include CR, LF and NUL, so a text-mode translation on the way out or in would
    // change the result.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    WriteSourceFile(name, all);
    EXPECT_EQ(ReadSourceFile(name), all);
    // The second content is shorter than the 256 bytes already there, so a write that did not cut
    // the file would leave old bytes behind it.
    WriteSourceFile(name, "short");
    EXPECT_EQ(ReadSourceFile(name), QByteArray("short"));
}

TEST(SourceFiles, FailuresNameTheFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.asm");
    try {
        ReadSourceFile(missing);
        FAIL() << "no error";
    } catch (const ESourceFileError& e) {
        // Worded as a memory image's message.
        EXPECT_EQ(e.Message, "Cannot open file \"" + missing + "\": no such file or directory.");
    }
    try {
        // The folders "no/such" do not exist, so the file cannot be created.
        WriteSourceFile(dir.filePath("no/such/dir.asm"), "x");
        FAIL() << "no error";
    } catch (const ESourceFileError& e) {
        EXPECT_TRUE(e.Message.startsWith("Cannot create file \""));
    }
}

// The document adapter answers as the assembler's own string adapter does
// for the same text with CR LF line breaks.
TEST(DocumentLineSource, AgreesWithTheStringSource)
{
    const char* texts[] = {"", "a", "halt\nload R1,5\n", "\n\n\n", "x\n\ny;z\n  \nlast"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        QTextDocument doc;
        doc.setPlainText(QString::fromLatin1(t));
        const TDocumentLineSource lines(doc);
        QByteArray crlf(t);
        // Widens each break to two characters, the width the adapter has to count although the
        // document keeps one separator per line.
        crlf.replace("\n", "\r\n");
        const TStringLineSource reference(crlf.toStdString());

        ASSERT_EQ(lines.LineCount(), reference.LineCount());
        for (int n = 0; n < lines.LineCount(); ++n) {
            SCOPED_TRACE(n);
            const int start = lines.LineStart(n);
            EXPECT_EQ(start, reference.LineStart(n));
            // The reference text is cut to the line's length, so anything it holds beyond that
            // takes no part in the comparison.
            EXPECT_EQ(lines.LineText(n), reference.LineText(n).substr(0, lines.LineLength(start)));
            // Every index inside the line, and its break, belongs to the line.
            for (int i = start; i < start + lines.LineLength(start) + 2; ++i) {
                EXPECT_EQ(lines.LineOfIndex(i), std::min(n, lines.LineCount() - 1)) << i;
                // LineLength takes a character index, not a line number, and has to answer alike
                // for each index of the line.
                EXPECT_EQ(lines.LineLength(i), reference.LineLength(start)) << i;
            }
        }
    }
}

TEST(DocumentLineSource, ParserReadsTheLines)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("halt\n  load R1,7"));
    TDocumentLineSource lines(doc);
    TAsmParser parser(lines);
    parser.LoadLine(1);
    // "halt" and its two-character break fill indices 0 to 5. Eleven characters from 6 and another
    // break put the end at 19.
    EXPECT_EQ(parser.LineStart, 6);
    EXPECT_EQ(parser.LineLength, 11);
    EXPECT_EQ(parser.LineEnd, 19);
    EXPECT_STREQ(parser.Line(), "  load R1,7");
    // A message from the assembler fails the test through this callback.
    parser.Assemble([](int, int, const std::string& m) { ADD_FAILURE() << m; });
    // Bytes 0 and 1 belong to "halt" on the first line, so "load R1,7" lies at 2 and 3, with its
    // operand 7 in the second byte.
    EXPECT_EQ(parser.GetByte(2), 0x21);
    EXPECT_EQ(parser.GetByte(3), 7);
}

} // namespace
