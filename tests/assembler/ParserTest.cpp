/*
 * Assembles short sources and compares the bytes and reports with tables, then looks closer at the
 * location counter, direct emission, range checks and the reuse of a parser. The later tests
 * assemble one program in two ways, from memory and line by line, or with and without labels, and
 * demand equal results. Lines and columns count from 0, and reports are expected in the order in
 * which they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsmTestSupport.h"

namespace {

// Suits only code that forms one block from address 0, because EmittedFromZero returns {-1} for
// anything else. Sources that place code elsewhere use TPlacedCase.
struct TCase {
    const char* Source;
    std::vector<int> Bytes; // emitted from address 0
    std::vector<TReport> Reports;
};

// Each row gets a parser of its own through AssembleText, so rows can't influence one another and
// may stand in any order.
void RunCases(const std::vector<TCase>& cases)
{
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Source);
        const TAssembly a = AssembleText(c.Source);
        EXPECT_EQ(EmittedFromZero(a), c.Bytes);
        EXPECT_EQ(a.Reports, c.Reports);
    }
}

// Starts the message for a token that is missing altogether. Its column is the length of the line:
// "jmp" alone reports at 3.
const std::string EndOfLine = "Unexpected end of line. Expected: ";
// Starts the message for a token of the wrong kind. Its column is where that token begins: in "ror
// R1,x" the x stands at 7.
const std::string Syntax = "Syntax error. Expected: ";

// Sources that must assemble without a report. The order of operands in the word differs between
// instructions: "load R4,[R8]" ends in 48, but "move R4,R8" in 84. A plain jmp is the jmpEQ word
// with register 0, so "jmp 42h" gives B0 42. Negative numbers are stored in two's complement, -128
// as 80, and an empty string adds no byte.
TEST(Parser, Statements)
{
    RunCases({
        {"load R1,5", {0x21, 0x05}, {}},
        {"load R1,-1", {0x21, 0xFF}, {}},
        {"load R1,-128", {0x21, 0x80}, {}},
        {"LOAD r1,0FFh ; c", {0x21, 0xFF}, {}},
        {"load R1,[5]", {0x11, 0x05}, {}},
        {"store R1,[5]", {0x31, 0x05}, {}},
        {"load R4,[R8]", {0xD0, 0x48}, {}},
        {"store R4,[R8]", {0xE0, 0x48}, {}},
        {"move R4,R8", {0x40, 0x84}, {}},
        {"addi R7,R1,R2", {0x57, 0x12}, {}},
        {"addf R1,R2,R3", {0x61, 0x23}, {}},
        {"or R1,R2,R3", {0x71, 0x23}, {}},
        {"and RA,RB,RC", {0x8A, 0xBC}, {}},
        {"xor R0,RF,R1", {0x90, 0xF1}, {}},
        {"ror RC,3", {0xAC, 0x03}, {}},
        {"ror RC,15", {0xAC, 0x0F}, {}},
        {"jmpEQ R7=R0,42h", {0xB7, 0x42}, {}},
        {"jmpLE R7<=R0,42h", {0xF7, 0x42}, {}},
        {"jmp 42h", {0xB0, 0x42}, {}},
        {"jmp 255", {0xB0, 0xFF}, {}},
        {"halt", {0xC0, 0x00}, {}},
        {"halt ; fine", {0xC0, 0x00}, {}},
        {"   \tload R1,5", {0x21, 0x05}, {}},
        {"x:halt", {0xC0, 0x00}, {}},
        {"x : halt", {0xC0, 0x00}, {}},
        {"db 1,4,9", {0x01, 0x04, 0x09}, {}},
        {"db 'Hello',0", {0x48, 0x65, 0x6C, 0x6C, 0x6F, 0x00}, {}},
        {"db \"Hello\",0", {0x48, 0x65, 0x6C, 0x6C, 0x6F, 0x00}, {}},
        {"db 'say \"x\"'", {0x73, 0x61, 0x79, 0x20, 0x22, 0x78, 0x22}, {}},
        {"db 255,-128", {0xFF, 0x80}, {}},
        {"db 1,'',2", {0x01, 0x02}, {}},
        {"db ''", {}, {}},
        {"db 'a' ;c", {0x61}, {}},
        {"db '\x80\xff'", {0x80, 0xFF}, {}},
        {"load R1,x\nx: halt", {0x21, 0x02, 0xC0, 0x00}, {}},
        {"", {}, {}},
        {";only a comment\n  ; another\n\n", {}, {}},
        {"end:", {}, {}},
        {"x: ;c", {}, {}},
    });
}

// Number errors point to the end of the number, not its start: "load R1,256" reports at 11 and
// "store R1,[-1]" at 12. The permitted range depends on the operand, with -128 to 255 for
// immediates and db, 0 to 255 for addresses and 0 to 15 for the ror count.
TEST(Parser, ReportedErrors)
{
    // The bytes show how far a statement got. A missing separator is reported and parsing goes on,
    // so "jmpEQ R1 R0,5" still gives both bytes, and "ror R1" reports the comma and the number. A
    // wrong operand ends the statement after the bytes already emitted. "load R1,R2" emits
    // nothing, as the first byte of a load depends on the form of its second operand.
    RunCases({
        {"load R1,256", {0x21}, {{0, 11, "Number larger than 255"}}},
        {"load R1,-129", {0x21}, {{0, 12, "Number smaller than -128"}}},
        {"load R1,2147483648", {0x21}, {{0, 18, "Invalid number."}}},
        {"store R1,5", {}, {{0, 9, "Cannot store to immediate. Expected: '['"}}},
        {"store R1,x", {}, {{0, 9, "Cannot store to immediate. Expected: '['"}}},
        {"ror RC,16", {0xAC}, {{0, 9, "Number larger than 15"}}},
        {"ror RC,-1", {0xAC}, {{0, 9, "Number smaller than 0"}}},
        {"ror R1,1x", {0xA1}, {{0, 9, "Invalid number."}}},
        {"ror R1", {0xA1}, {{0, 6, EndOfLine + "','"}, {0, 6, EndOfLine + "number"}}},
        {"ror R1,x", {0xA1}, {{0, 7, Syntax + "number"}}},
        {"jmpEQ R7=R1,5", {0xB7}, {{0, 9, Syntax + "'R0'"}}},
        {"jmpEQ R7<R0,5", {0xB7, 0x05}, {{0, 8, Syntax + "'='"}}},
        {"jmpLE R1=R0,5", {0xF1, 0x05}, {{0, 8, Syntax + "'<='"}}},
        {"jmpLE R1+R0,5", {0xF1, 0x05}, {{0, 8, Syntax + "'<='"}}},
        {"jmpEQ R1 R0,5", {0xB1, 0x05}, {{0, 9, Syntax + "'='"}}},
        {"jmpEQ R1=R0 5", {0xB1, 0x05}, {{0, 12, Syntax + "','"}}},
        {"jmpEQ R1", {0xB1}, {{0, 8, EndOfLine + "'='"}, {0, 8, EndOfLine + "'R0'"}}},
        {"jmpEQ R1=R0", {0xB1}, {{0, 11, EndOfLine + "','"}, {0, 11, EndOfLine + "number, label"}}},
        {"jmpEQ 5", {}, {{0, 6, Syntax + "register"}}},
        {"jmp R1", {0xB0}, {{0, 4, "Bad address. Expected: number, label"}}},
        {"jmp", {0xB0}, {{0, 3, EndOfLine + "number, label"}}},
        {"jmp 256", {0xB0}, {{0, 7, "Number larger than 255"}}},
        {"jmp -1", {0xB0}, {{0, 6, "Number smaller than 0"}}},
        {"halt 5", {0xC0, 0x00}, {{0, 5, "Extra characters on line. Expected: nothing"}}},
        {"move R1,R2 R3", {0x40, 0x21}, {{0, 11, "Extra characters on line. Expected: nothing"}}},
        {"move R1,R2,R3", {0x40, 0x21}, {{0, 10, "Extra characters on line. Expected: nothing"}}},
        {"move R1", {0x40}, {{0, 7, EndOfLine + "','"}, {0, 7, EndOfLine + "register"}}},
        {"move 5,R1", {0x40}, {{0, 5, Syntax + "register"}}},
        {"addi R1,R2", {0x51}, {{0, 10, EndOfLine + "','"}, {0, 10, EndOfLine + "register"}}},
        {"and R1 R2 R3", {0x81, 0x23}, {{0, 7, Syntax + "','"}, {0, 10, Syntax + "','"}}},
        {"or R1,R2,5", {0x71}, {{0, 9, Syntax + "register"}}},
        {"load R1", {}, {{0, 7, EndOfLine + "','"}, {0, 7, EndOfLine + "number, label, '['"}}},
        {"store R1", {}, {{0, 8, EndOfLine + "','"}, {0, 8, EndOfLine + "'['"}}},
        {"load R1 5", {0x21, 0x05}, {{0, 8, Syntax + "','"}}},
        {"load R1,R2", {}, {{0, 8, Syntax + "number, label, '['"}}},
        {"store R1,R2", {}, {{0, 9, Syntax + "'['"}}},
        {"load R1,[R2", {0xD0, 0x12}, {{0, 11, EndOfLine + "']'"}}},
        {"load R1,[5 ;c", {0x11, 0x05}, {{0, 11, Syntax + "']'"}}},
        {"load R1,[", {}, {{0, 9, EndOfLine + "number, label, register"}}},
        {"load R1,[,]", {}, {{0, 9, Syntax + "number, label, register"}}},
        {"load R1,[256]", {0x11}, {{0, 12, "Number larger than 255"}}},
        {"store R1,[-1]", {0x31}, {{0, 12, "Number smaller than 0"}}},
        {"db 'a'b",
         {0x61},
         {{0, 6, Syntax + "','"}, {0, 6, "Not an immediate. Expected: number, string"}}},
        {"db", {}, {{0, 2, EndOfLine + "number, string"}}},
        {"db 1,", {0x01}, {{0, 5, EndOfLine + "number, string"}}},
        {"db 1 2", {0x01, 0x02}, {{0, 5, Syntax + "','"}}},
        {"db 1,,2", {0x01, 0x02}, {{0, 5, "Not an immediate. Expected: number, string"}}},
        {"db ;c", {}, {{0, 3, "Not an immediate. Expected: number, string"}}},
        {"db -129", {}, {{0, 7, "Number smaller than -128"}}},
        {"db -200,7", {0x07}, {{0, 7, "Number smaller than -128"}}},
        {"db 256", {}, {{0, 6, "Number larger than 255"}}},
        {"db 'abc", {}, {{0, 7, "Unexpected end of string. Expected: '"}}},
        {"db \"abc", {}, {{0, 7, "Unexpected end of string. Expected: \""}}},
        {"db '", {}, {{0, 3, "Error in string."}}},
        {"db 1,'", {0x01}, {{0, 5, "Error in string."}}},
        {"loop load R1,2", {0x21, 0x02}, {{0, 5, Syntax + "':'"}}},
        {"R1", {}, {{0, 0, Syntax + "label, mnemonic"}}},
        {": halt", {}, {{0, 0, Syntax + "label, mnemonic"}}},
        {"5 halt", {}, {{0, 0, Syntax + "label, mnemonic"}}},
        {"x: y", {}, {{0, 3, "Unknown identifier. Expected: mnemonic, nothing"}}},
        {"x: R1", {}, {{0, 3, "Unknown identifier. Expected: mnemonic, nothing"}}},
        {"lo ad",
         {},
         {{0, 3, Syntax + "':'"}, {0, 3, "Unknown identifier. Expected: mnemonic, nothing"}}},
        {"end", {}, {{0, 3, EndOfLine + "':'"}}},
        {"end ;c", {}, {{0, 4, Syntax + "':'"}}},
        {"org x", {}, {{0, 4, Syntax + "number"}}},
        {"org 300", {}, {{0, 7, "Number larger than 255"}}},
        {"org", {}, {{0, 3, EndOfLine + "number"}}},
        {"halt\nR1\nhalt", {0xC0, 0x00, 0xC0, 0x00}, {{1, 0, Syntax + "label, mnemonic"}}},
    });
}

TEST(Parser, LineTooLongIsReportedAndStillAssembled)
{
    // The limit lies between 999 and 1000 characters. Beyond it the report names column 998
    // whatever the length, even for 5000.
    const struct {
        int Length;
        bool Reported;
    } cases[] = {{999, false}, {1000, true}, {5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Length);
        std::string line = "halt";
        // Pads the instruction with spaces, so only the length of the line changes and not its
        // meaning.
        line.resize(static_cast<std::size_t>(c.Length), ' ');
        const TAssembly a = AssembleText("halt\n" + line);
        EXPECT_EQ(EmittedFromZero(a), (std::vector<int>{0xC0, 0, 0xC0, 0}));
        std::vector<TReport> expected;
        if (c.Reported)
            expected.push_back({1, 998, "Line too long."});
        EXPECT_EQ(a.Reports, expected);
    }
}

TEST(Parser, LongLineReportsComeAfterLineTooLong)
{
    // With 1200 spaces in front, "halt" fills columns 1200 to 1203 and the 5 stands at 1205.
    // Columns past the length limit are reported as they are, not cut to 998.
    std::string line(1200, ' ');
    line += "halt 5";
    const TAssembly a = AssembleText(line);
    const std::vector<TReport> expected = {
        {0, 998, "Line too long."},
        {0, 1205, "Extra characters on line. Expected: nothing"},
    };
    EXPECT_EQ(a.Reports, expected);
}

// Cases that place code away from address 0: the image and the cells used.
struct TPlacedCase {
    const char* Source;
    // Listed by ascending address, since the cells compared with it are collected in that order. A
    // byte written anywhere else makes the row fail.
    std::vector<std::pair<int, int>> Cells; // address, byte: every used cell
    std::vector<TReport> Reports;
};

TEST(Parser, LocationCounterAndAborts)
{
    const std::string InUse = "Cannot emit code: Address already in use. Assembly aborted.";
    const std::string Above = "Cannot emit code: Address above 255. Assembly aborted.";
    // Reports of code that can't be emitted name column 0 of the statement. In the row with "org
    // 2", cell 1 is missing because it was kept for the address of y, which never came. A refused
    // org leaves the counter alone, so the halt after "org 256" lands at 0. A label in front of an
    // org takes the counter from before it, so "x: org 10h" makes x 0.
    const TPlacedCase cases[] = {
        {"org 60h\nhalt", {{0x60, 0xC0}, {0x61, 0x00}}, {}},
        {"org 256\nhalt", {{0, 0xC0}, {1, 0}}, {{0, 7, "Number larger than 255"}}},
        {"x: org 10h\njmp x", {{0x10, 0xB0}, {0x11, 0x00}}, {}},
        {"org 0FFh\nhalt\nhalt", {{0xFF, 0xC0}}, {{1, 0, Above}}},
        {"org 0FEh\nhalt\nhalt\njmp nowhere", {{0xFE, 0xC0}, {0xFF, 0}}, {{2, 0, Above}}},
        // Overlapping org blocks abort at the first clash; nothing after it is
        // read and the open label is not reported.
        {"jmp y\nhalt\norg 2\nhalt\nR1", {{0, 0xB0}, {2, 0xC0}, {3, 0x00}}, {{3, 0, InUse}}},
        // A range error leaves the byte out and the rest sits one lower.
        {"db 1,300,2\nhalt",
         {{0, 1}, {1, 2}, {2, 0xC0}, {3, 0}},
         {{0, 8, "Number larger than 255"}}},
        // The earlier bytes of a statement stay emitted.
        {"move R1,x", {{0, 0x40}}, {{0, 8, Syntax + "register"}}},
    };
    for (const TPlacedCase& c : cases) {
        SCOPED_TRACE(c.Source);
        const TAssembly a = AssembleText(c.Source);
        std::vector<std::pair<int, int>> cells;
        // Only used cells are collected, which keeps a 0 that was emitted apart from a cell never
        // written.
        for (int address : a.UsedAddresses)
            cells.push_back({address, a.Image[static_cast<std::size_t>(address)]});
        EXPECT_EQ(cells, c.Cells);
        EXPECT_EQ(a.Reports, c.Reports);
    }
}

TEST(Parser, GetByteAndEmit)
{
    TStringLineSource source("org 10h\ndb 7");
    TAsmParser p(source);
    p.Assemble(nullptr); // no callback: nothing to report to
    EXPECT_EQ(p.GetByte(0x10), 7);
    // A cell that was not written reads 0, while an address outside 0 to 255 reads 255 instead of
    // failing.
    EXPECT_EQ(p.GetByte(0), 0);
    EXPECT_EQ(p.GetByte(-1), 255);
    EXPECT_EQ(p.GetByte(256), 255);

    // The rows depend on their order, as all run on one parser. The third meets the byte that "db
    // 7" left at 10h, and the fourth succeeds but still finds the third's message in LastError.
    const struct {
        int Address;
        bool Ok;
        const char* Error;
    } emits[] = {
        {-1, false, "Cannot emit code: Address below 0. Assembly aborted."},
        {256, false, "Cannot emit code: Address above 255. Assembly aborted."},
        {0x10, false, "Cannot emit code: Address already in use. Assembly aborted."},
        {0x11, true, "Cannot emit code: Address already in use. Assembly aborted."},
    };
    for (const auto& e : emits) {
        SCOPED_TRACE(e.Address);
        // Only the low eight bits are stored: 0x1AB ends up as 0xAB.
        EXPECT_EQ(p.Emit(e.Address, 0x1AB), e.Ok);
        EXPECT_EQ(p.LastError, e.Error); // kept from the last failure
    }
    EXPECT_EQ(p.GetByte(0x11), 0xAB);
    EXPECT_TRUE(p.CodeImage[0x11].Used);
}

TEST(Parser, AssembleStartsAfresh)
{
    // Leaves something of every kind behind for the second run: a byte at 5, a label, and a
    // counter that is no longer 0.
    TStringLineSource source("org 5\ndb 1\nx:");
    TAsmParser p(source);
    p.Assemble(nullptr);
    // Makes sure there is a label to clear; otherwise the null check at the end would prove
    // nothing.
    ASSERT_NE(p.LabelTable(), nullptr);
    // The parser keeps working on this same source object, so the next Assemble reads the new
    // text.
    source.SetSource("halt");
    std::vector<TReport> reports;
    p.Assemble([&](int l, int c, const std::string& m) { reports.push_back({l, c, m}); });
    EXPECT_TRUE(reports.empty());
    // The halt lands at 0 only if the location counter was reset as well.
    EXPECT_EQ(p.GetByte(0), 0xC0);
    EXPECT_EQ(p.GetByte(5), 0);
    EXPECT_FALSE(p.CodeImage[5].Used);
    EXPECT_EQ(p.LabelTable(), nullptr);
}

TEST(Parser, CheckRange)
{
    TStringLineSource source;
    TAsmParser p(source);
    // Both limits are included, so 15 passes for 0 to 15 and 16 does not. 4294967296 is 2 to the
    // power of 32 and would wrap to 0 in 32 bits, inside the range; it must count as invalid
    // instead. Tokens that are no numbers get that same message.
    const struct {
        const char* Text;
        int Min, Max;
        bool Ok;
        const char* Error;
    } cases[] = {
        {"5", 0, 15, true, ""},
        {"15", 0, 15, true, ""},
        {"16", 0, 15, false, "Number larger than 15"},
        {"-1", 0, 15, false, "Number smaller than 0"},
        {"-129", -128, 255, false, "Number smaller than -128"},
        {"1x", 0, 15, false, "Invalid number."},
        {"4294967296", 0, 15, false, "Invalid number."},
        {"x", 0, 15, false, "Invalid number."},
        {"'a'", 0, 255, false, "Invalid number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A successful check leaves LastError as it was, so the empty text expected for good rows
        // holds only after clearing it.
        p.LastError.clear();
        p.SetText(c.Text);
        p.Tokenize();
        EXPECT_EQ(p.CheckRange(p.Tokens, c.Min, c.Max), c.Ok);
        EXPECT_EQ(p.LastError, c.Error);
    }
    p.LastError.clear();
    // A missing token is treated like a malformed number, so callers may pass the end of the list.
    EXPECT_FALSE(p.CheckRange(nullptr, 0, 1));
    EXPECT_EQ(p.LastError, "Invalid number.");
}

// A range error replaces whatever LastError held before, whatever differs.
TEST(Parser, CheckRangeReplacesAnyEarlierError)
{
    TStringLineSource source;
    TAsmParser p(source);
    // Most of these are near misses of the message to come: one character changed at the start, in
    // the middle or at the end, or the text one character shorter or longer. An update that
    // compared only part of the old text would leave one of them standing.
    const std::string earlier[] = {
        "",
        "Number larger than 255",
        "Number larger than 256",
        "Xumber larger than 255",
        "Number lArger than 255",
        "Number larger thaN 255",
        "Number larger than 25",
        "Number larger than 2555",
        "Cannot emit code: Address already in use. Assembly aborted.",
    };
    for (const std::string& before : earlier) {
        SCOPED_TRACE(before);
        p.LastError = before;
        p.SetText("300");
        p.Tokenize();
        EXPECT_FALSE(p.CheckRange(p.Tokens, 0, 255));
        EXPECT_EQ(p.LastError, "Number larger than 255");
        // Put back because the check above has just overwritten it; the second limit must replace
        // the same earlier text.
        p.LastError = before;
        p.SetText("16");
        p.Tokenize();
        EXPECT_FALSE(p.CheckRange(p.Tokens, 0, 15));
        EXPECT_EQ(p.LastError, "Number larger than 15");
    }
}

// A source that gives its text line by line only, as the editor's does.
class TLineByLine : public TAsmLineSource {
public:
    // Forwards every call to the wrapped source and copies nothing, so line numbers, starts and
    // lengths agree with it exactly.
    explicit TLineByLine(const TStringLineSource& text) : text_(text) {}
    int LineCount() const override { return text_.LineCount(); }
    int LineStart(int n) const override { return text_.LineStart(n); }
    int LineLength(int charIndex) const override { return text_.LineLength(charIndex); }
    std::string LineText(int n) const override { return text_.LineText(n); }

private:
    // A reference, so the wrapped source has to outlive this object.
    const TStringLineSource& text_;
};

// What one assembly leaves behind: its reports, its memory, and the parser's view of the line it
// read last. Two runs that agree in all of it can't be told apart by a client that looks at the
// parser afterwards.
struct TRun {
    std::vector<TReport> Reports;
    std::vector<int> Image;
    int LastLine = 0, LastStart = 0, LastLength = 0;
    std::string LastText;
    std::vector<int> LastTokenEnds;
};

// The parser lives only in this function, so line text and token ends are copied out before its
// token list goes away.
TRun AssembleFrom(TAsmLineSource& source)
{
    TAsmParser p(source);
    TRun run;
    p.Assemble([&](int l, int c, const std::string& m) { run.Reports.push_back({l, c, m}); });
    // Unused cells become -1, which no byte can be, so that an emitted 0 differs from an untouched
    // cell.
    for (int a = 0; a < 256; ++a)
        run.Image.push_back(p.CodeImage[static_cast<std::size_t>(a)].Used ? p.GetByte(a) : -1);
    run.LastLine = p.LineNumber;
    run.LastStart = p.LineStart;
    run.LastLength = p.LineLength;
    // Copied up to the closing 0, so text after a NUL within the line is not compared here.
    run.LastText = p.Line();
    for (const TToken* t = p.Tokens; t; t = t->Next)
        run.LastTokenEnds.push_back(t->End);
    return run;
}

// A text held in memory assembles as the same text read line by line, line
// breaks handed over with each line.
TEST(Parser, TextInMemoryAssemblesAsLineByLine)
{
    using namespace std::string_literals;
    // Well over the length limit, with a string left open at its far end, so the errors behind the
    // limit must match in both readings too.
    const std::string longLine = "  db 1" + std::string(1200, ' ') + "'x";
    const std::string cases[] = {
        "",
        "halt",
        "halt\n",
        "org 300\r\norg 30h\rorg 256\n\rdb 'ab',\"c",
        "  db 'open\r\n  db \"also open\nx: jmp x\r",
        "load R1,[lbl]\nlbl: db 7 ; done\n\n",
        "db 'a\0b'\nmove R1,R2\0 junk\r\nhalt"s, // the whole literal, its NULs included
        "store R1,5\njmpEQ R1=R0,9\njmpLE R2<=R1,q\n?? ! @\tdb 1,,2\nxor R1,R2",
        longLine + "\nhalt\n" + longLine,
        "org 254\nhalt\nhalt\nhalt",
        "\r\r\n\n\r",
        "undefined: jmp nowhere\nnowhere2:\n",
    };
    for (const std::string& text : cases) {
        // Cut to 60 characters to keep the long rows readable in a failure message.
        SCOPED_TRACE(text.substr(0, 60));
        TStringLineSource inMemory(text);
        const TRun walked = AssembleFrom(inMemory);
        // Wraps the very source of the first run, so a difference can come only from the way the
        // parser reads it.
        TLineByLine byLine(inMemory);
        const TRun loaded = AssembleFrom(byLine);
        EXPECT_EQ(walked.Reports, loaded.Reports);
        EXPECT_EQ(walked.Image, loaded.Image);
        EXPECT_EQ(walked.LastLine, loaded.LastLine);
        EXPECT_EQ(walked.LastStart, loaded.LastStart);
        EXPECT_EQ(walked.LastLength, loaded.LastLength);
        EXPECT_EQ(walked.LastText, loaded.LastText);
        EXPECT_EQ(walked.LastTokenEnds, loaded.LastTokenEnds);
    }
}

// The current line read from a callback during an assembly is the line
// closed by a 0, whichever way the text is read.
TEST(Parser, TheLineSeenFromAReportEndsAtItsLength)
{
    TStringLineSource source("org 300\r\n  db 'x\nhalt");
    TAsmParser p(source);
    std::vector<std::string> lines;
    // Copies the line at the moment of the report. The copy stops at the first 0, so without one
    // at the line's end it would run on into the break or the next line.
    p.Assemble([&](int, int, const std::string&) { lines.push_back(p.Line()); });
    // Two entries, as "halt" reports nothing; it is seen below as the line that stays current
    // after the assembly.
    EXPECT_EQ(lines, (std::vector<std::string>{"org 300", "  db 'x"}));
    EXPECT_STREQ(p.Line(), "halt");
}

} // namespace

namespace {

// The text with "L<n>: " before each line's first character, and where each
// line's characters moved to.
std::string Labelled(const std::string& text, std::vector<int>& shifts)
{
    std::string out;
    int n = 0;
    bool lineStart = true;
    // Runs one step past the last character, so that an empty last line gets its label too:
    // "halt\n" becomes "L0: halt\nL1: " with shifts 4 and 4.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (lineStart) {
            // Numbering the labels keeps them distinct, as a repeated name would be reported as a
            // second definition.
            const std::string label = "L" + std::to_string(n++) + ": ";
            // Stored per line because the width grows with the number: 4 for L0 to L9, 5 from L10
            // on.
            shifts.push_back(static_cast<int>(label.size()));
            out += label;
            lineStart = false;
        }
        if (i == text.size())
            break;
        const char c = text[i];
        out += c;
        // The \r of a \r\n pair doesn't end the line, its \n does. This has to match how the line
        // source splits a text, or the shifts would belong to other lines than the reports.
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            lineStart = true;
    }
    return out;
}

// A label before a short statement (a mnemonic alone or with one number)
// changes nothing but the columns: the same bytes and the same reports, at
// columns moved by the label (the reports of code that cannot be emitted
// name column 0 either way).
TEST(Parser, ALabelBeforeAShortStatementMovesOnlyItsColumns)
{
    using namespace std::string_literals;
    // Covers spaces, tabs, comments, bad numbers, extra tokens, NULs and mixed line breaks around
    // these short forms, along with range errors and aborts. None of the rows uses a label, so the
    // added ones can't clash with a name in the text.
    const std::string cases[] = {
        "org 300",
        "  org 30h\r\n  org 300\r\n",
        "ORG\t$10\njmp 5\nhalt",
        "org -1 ; below",
        "org 12ab",
        "org 0x1F\ndb 7",
        "org 30h x",
        "org 30h,",
        "org 30h;c",
        "org",
        "org ;c",
        "org 300h\norg -\norg $\norg 0x",
        "jmp 300\njmp -1\njmp 255 ; x\njmp 99999999999",
        "db 256\ndb -129\ndb -128\ndb 1,2\ndb 'a'",
        "halt\nhalt x\nhalt;c\nHALT\t ",
        "org 255\nhalt",
        "org 254\nhalt\nhalt",
        "org 255\njmp 5",
        "org 255\ndb 1\ndb 2",
        "org 5\0 junk\nhalt\0x"s,
        "org 30h\r\njmp 1\rhalt\n",
        "org$10\njmp$20\ndb$30",
        "org 10\norg 10\ndb 1\norg 10\ndb 2",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // New for each row, since Labelled only appends to it.
        std::vector<int> shifts;
        const TAssembly plain = AssembleText(text);
        const TAssembly labelled = AssembleText(Labelled(text, shifts));
        std::vector<TReport> moved = plain.Reports;
        // "org 300" reports at column 7, and with "L0: " in front at 11. Column 0 stays, because a
        // report about code that can't be emitted names the line's start, not a token.
        for (TReport& r : moved)
            if (r.Column != 0)
                r.Column += shifts[static_cast<std::size_t>(r.Line)];
        EXPECT_EQ(moved, labelled.Reports);
        EXPECT_EQ(plain.Image, labelled.Image);
        // Compared in addition to the image, which can't tell an emitted 0 from a cell never
        // written.
        EXPECT_EQ(plain.UsedAddresses, labelled.UsedAddresses);
    }
}

} // namespace
