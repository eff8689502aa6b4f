/*
 * Keeps the data of the instruction and syntax help as tables: instructions, syntax forms, number
 * spellings, highlighting samples and small programs with their expected results. The tables are
 * static locals, built on the first call and returned by const reference, so callers share one
 * copy and must not expect it to follow a change of language. Texts under QT_TRANSLATE_NOOP are
 * merely marked for lupdate and stay in the source language here; whoever shows them translates
 * them, in the context HelpText or, for the comments of the sample programs, TMainWin.
 * SampleLineText does that last step for a sample line through a function its caller supplies.
 */
#include "help/topics/Examples.h"

#include "assembler/Asmparse.h"

// Sixteen rows in opcode order, so the row's index equals the opcode: index 10 is A, ror. A row
// holds the opcode digit, the operand digits, the syntax, the meaning, an optional remark and an
// example. The remark is nullptr where there is nothing to add, and row 0 has no example source
// either, only bytes, so readers must test both before using them as text.
const std::vector<TInstructionRow>& InstructionRows()
{
    // An example lists source, bytes, state before, state after, the number of instructions run
    // and a last number, which is 0 except for -1 at the invalid instruction and -2 where the run
    // ends on halt. All state values are hexadecimal. For addf, 23 is exponent 2 and mantissa 3,
    // so 3 x 4 = 12; 11 is 1 x 2 = 2; the sum 14 is 0E. For ror, 96 is 10010110, and its low three
    // bits 110 move to the front: 11010010, D2. In move the source register comes first in the
    // bytes but second in the assembler text.
    static const std::vector<TInstructionRow> rows = {
        {"0",
         "---",
         "",
         QT_TRANSLATE_NOOP("HelpText",
                           "invalid instruction: the program stops with \"Invalid instruction\""),
         nullptr,
         {nullptr, "00,00", "", "PC=02", 1, -1}},
        {"1",
         "RXY",
         "load R,[XY]",
         QT_TRANSLATE_NOOP("HelpText", "R := contents of memory cell XY"),
         nullptr,
         {"load R5,[8Ah]", "15,8A", "[8A]=33", "R5=33", 1, 0}},
        {"2",
         "RXY",
         "load R,XY",
         QT_TRANSLATE_NOOP("HelpText", "R := XY (the value itself)"),
         nullptr,
         {"load R5,8Ah", "25,8A", "", "R5=8A", 1, 0}},
        {"3",
         "RXY",
         "store R,[XY]",
         QT_TRANSLATE_NOOP("HelpText", "memory cell XY := R"),
         nullptr,
         {"store R5,[8Ah]", "35,8A", "R5=33", "[8A]=33", 1, 0}},
        {"4",
         "0RS",
         "move S,R",
         QT_TRANSLATE_NOOP("HelpText", "S := R (copy register R into register S)"),
         QT_TRANSLATE_NOOP(
             "HelpText", "The first operand digit is 0. The assembler names the destination first: "
                         "<tt>move R5,R2</tt> copies R2 into R5."),
         {"move R5,R2", "40,25", "R2=33", "R5=33 R2=33", 1, 0}},
        {"5",
         "RST",
         "addi R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S + T (integers)"),
         QT_TRANSLATE_NOOP(
             "HelpText", "Integer addition in two's complement; a carry out of the 8 bits is lost "
                         "(FF + 02 = 01)."),
         {"addi R1,R2,R3", "51,23", "R2=FF R3=02", "R1=01", 1, 0}},
        {"6",
         "RST",
         "addf R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S + T (floating point)"),
         QT_TRANSLATE_NOOP(
             "HelpText",
             "A floating point byte: bit 7 the sign, bits 6-4 the exponent e (0-7), bits 3-0 "
             "the mantissa m (0-15); its value is m &times; 2<sup>e</sup>. A sum that does "
             "not fit is cut down to 4 mantissa bits (16 + 1 gives 16)."),
         {"addf R1,R2,R3", "61,23", "R2=23 R3=11", "R1=0E", 1, 0}},
        {"7",
         "RST",
         "or R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S OR T"),
         QT_TRANSLATE_NOOP("HelpText",
                           "Bit by bit: a bit is 1 when it is 1 in S or in T (or in both)."),
         {"or R1,R2,R3", "71,23", "R2=0F R3=33", "R1=3F", 1, 0}},
        {"8",
         "RST",
         "and R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S AND T"),
         QT_TRANSLATE_NOOP("HelpText", "Bit by bit: a bit is 1 when it is 1 in S and in T."),
         {"and R1,R2,R3", "81,23", "R2=0F R3=33", "R1=03", 1, 0}},
        {"9",
         "RST",
         "xor R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S XOR T"),
         QT_TRANSLATE_NOOP("HelpText",
                           "Bit by bit: a bit is 1 when it is 1 in exactly one of S and T."),
         {"xor R1,R2,R3", "91,23", "R2=0F R3=33", "R1=3C", 1, 0}},
        {"A",
         "R0X",
         "ror R,X",
         QT_TRANSLATE_NOOP("HelpText", "rotate R X times to the right"),
         QT_TRANSLATE_NOOP(
             "HelpText",
             "The bits shifted out at the right come back at the left. X = 0 or 8 leaves R "
             "unchanged; X = 9 to F rotate by 1 to 7."),
         {"ror R5,3", "A5,03", "R5=96", "R5=D2", 1, 0}},
        {"B",
         "RXY",
         "jmpEQ R=R0,XY",
         QT_TRANSLATE_NOOP("HelpText", "jump to XY when R = R0"),
         QT_TRANSLATE_NOOP("HelpText",
                           "<tt>jmpEQ R0=R0,XY</tt> always jumps: that is <tt>jmp XY</tt>."),
         {"jmpEQ R1=R0,40h", "B1,40", "R1=07 R0=07", "PC=40", 1, 0}},
        {"C",
         "000",
         "halt",
         QT_TRANSLATE_NOOP("HelpText", "stop the program"),
         nullptr,
         {"halt", "C0,00", "", "PC=02", 1, -2}},
        {"D",
         "0RS",
         "load R,[S]",
         QT_TRANSLATE_NOOP("HelpText", "R := contents of the memory cell whose address is in S"),
         nullptr,
         {"load R5,[R2]", "D0,52", "R2=8A [8A]=33", "R5=33", 1, 0}},
        {"E",
         "0RS",
         "store R,[S]",
         QT_TRANSLATE_NOOP("HelpText", "the memory cell whose address is in S := R"),
         nullptr,
         {"store R5,[R2]", "E0,52", "R5=33 R2=8A", "[8A]=33", 1, 0}},
        {"F",
         "RXY",
         "jmpLE R<=R0,XY",
         QT_TRANSLATE_NOOP("HelpText", "jump to XY when R &lt;= R0"),
         QT_TRANSLATE_NOOP(
             "HelpText",
             "R and R0 are compared as signed numbers in two's complement (80 to FF are -128 "
             "to -1)."),
         {"jmpLE R1<=R0,40h", "F1,40", "R1=80 R0=7F", "PC=40", 1, 0}},
    };
    return rows;
}

// The examples repeat rows 2, 4 and D of InstructionRows with the same values, this time with a
// sentence that spells out the digits. A changed value has to be changed in the sentence, the
// source, the bytes and the states alike.
const std::vector<TWorkedExample>& WorkedExamples()
{
    // The sentence follows the digits of the bytes from left to right: 40,25 is opcode 4, the
    // digit 0, source register 2 and destination register 5.
    static const std::vector<TWorkedExample> examples = {
        {QT_TRANSLATE_NOOP(
             "HelpText",
             "Load the value 8A into register 5: opcode 2 (load R,XY), register 5, value 8A."),
         {"load R5,8Ah", "25,8A", "", "R5=8A", 1, 0}},
        {QT_TRANSLATE_NOOP(
             "HelpText",
             "Move (copy) register 2 to register 5: opcode 4, the digit 0, from register 2, to "
             "register 5."),
         {"move R5,R2", "40,25", "R2=33", "R5=33 R2=33", 1, 0}},
        {QT_TRANSLATE_NOOP(
             "HelpText",
             "Load register 5 from the memory cell whose address is in register 2: opcode D, "
             "the digit 0, register 5, address register 2."),
         {"load R5,[R2]", "D0,52", "R2=8A [8A]=33", "R5=33", 1, 0}},
    };
    return examples;
}

// One entry per form of statement, each with one or more examples. The form itself is HTML, with
// line breaks between alternatives and an entity for the less-than sign, whereas the example
// source is plain assembler text. So the form goes into a page as it stands, but the source needs
// escaping first.
const std::vector<TSyntaxForm>& SyntaxForms()
{
    // Labels resolve to addresses counted from 00, two bytes per instruction. In the load R1,Text
    // example, load fills 00 and 01, halt 02 and 03, so Text is 04 and the bytes begin 21,04. The
    // prefix "60:" in the org example gives the start address, and halt there leaves PC at 62.
    // Numbers in the source are decimal unless marked, so db 42 gives the byte 2A, while the state
    // columns are hexadecimal. Examples with db alone run nothing and have 0 instructions and
    // empty states.
    static const std::vector<TSyntaxForm> forms = {
        {"db item, item, ...",
         QT_TRANSLATE_NOOP(
             "HelpText",
             "Data bytes. A number (-128 to 255) gives one byte, a negative one in two's "
             "complement; a string gives one byte per character (its ASCII code)."),
         {{"db 1,4,9", "01,04,09", "", "", 0, 0},
          {"db 'Hello',0", "48,65,6C,6C,6F,00", "", "", 0, 0},
          {"db -1", "FF", "", "", 0, 0}}},
        {"org adr",
         QT_TRANSLATE_NOOP(
             "HelpText",
             "The code that follows is placed from address adr (0 to 255) on. It emits no bytes."),
         {{"org 60h\nhalt", "60: C0,00", "PC=60", "PC=62", 1, -2}}},
        {"load R,n<br>load R,label",
         QT_TRANSLATE_NOOP("HelpText",
                           "R := the number n (-128 to 255), or the address of the label."),
         {{"load R1,5", "21,05", "", "R1=05", 1, 0},
          {"load R1,-1", "21,FF", "", "R1=FF", 1, 0},
          {"load R1,Text\nhalt\nText: db 0", "21,04,C0,00,00", "", "R1=04", 2, -2}}},
        {"load R,[adr]<br>load R,[label]",
         QT_TRANSLATE_NOOP(
             "HelpText",
             "R := the contents of memory cell adr (0 to 255), or of the cell at the label."),
         {{"load R1,[5]", "11,05", "[05]=42", "R1=42", 1, 0},
          {"load R1,[Value]\nhalt\nValue: db 42", "11,04,C0,00,2A", "", "R1=2A", 2, -2}}},
        {"load R,[S]",
         QT_TRANSLATE_NOOP("HelpText",
                           "R := the contents of the memory cell whose address is in register S."),
         {{"load R4,[R8]", "D0,48", "R8=20 [20]=77", "R4=77", 1, 0}}},
        {"store R,[adr]<br>store R,[label]",
         QT_TRANSLATE_NOOP("HelpText",
                           "Memory cell adr (0 to 255), or the cell at the label, := R."),
         {{"store R1,[5]", "31,05", "R1=42", "[05]=42", 1, 0}}},
        {"store R,[S]",
         QT_TRANSLATE_NOOP("HelpText", "The memory cell whose address is in register S := R."),
         {{"store R4,[R8]", "E0,48", "R4=77 R8=20", "[20]=77", 1, 0}}},
        {"move R,S",
         QT_TRANSLATE_NOOP("HelpText", "R := S: copies register S into register R."),
         {{"move R4,R8", "40,84", "R8=55", "R4=55 R8=55", 1, 0}}},
        {"addi R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S + T, integers in two's complement."),
         {{"addi R7,R1,R2", "57,12", "R1=05 R2=FE", "R7=03", 1, 0}}},
        {"addf R,S,T",
         QT_TRANSLATE_NOOP("HelpText",
                           "R := S + T, floating point bytes (see the instructions help)."),
         {{"addf R7,R1,R2", "67,12", "R1=0F R2=01", "R7=18", 1, 0}}},
        {"or R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S OR T, bit by bit."),
         {{"or R7,R1,R2", "77,12", "R1=0C R2=0A", "R7=0E", 1, 0}}},
        {"and R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S AND T, bit by bit."),
         {{"and R7,R1,R2", "87,12", "R1=0C R2=0A", "R7=08", 1, 0}}},
        {"xor R,S,T",
         QT_TRANSLATE_NOOP("HelpText", "R := S XOR T, bit by bit."),
         {{"xor R7,R1,R2", "97,12", "R1=0C R2=0A", "R7=06", 1, 0}}},
        {"ror R,n",
         QT_TRANSLATE_NOOP("HelpText", "Rotates R n times to the right (n 0 to 15)."),
         {{"ror RC,3", "AC,03", "RC=01", "RC=20", 1, 0}}},
        {"jmpEQ R=R0,adr<br>jmpEQ R=R0,label",
         QT_TRANSLATE_NOOP("HelpText", "Jumps to adr, or to the label, when R equals R0."),
         {{"jmpEQ R7=R0,42h", "B7,42", "R7=09 R0=09", "PC=42", 1, 0}}},
        {"jmpLE R&lt;=R0,adr<br>jmpLE R&lt;=R0,label",
         QT_TRANSLATE_NOOP(
             "HelpText", "Jumps when R is less than or equal to R0, both read as signed numbers."),
         {{"jmpLE R7<=R0,42h", "F7,42", "R7=FF R0=00", "PC=42", 1, 0}}},
        {"jmp adr<br>jmp label",
         QT_TRANSLATE_NOOP("HelpText", "Jumps to adr, or to the label, always."),
         {{"jmp 42h", "B0,42", "", "PC=42", 1, 0}, {"Loop: jmp Loop", "B0,00", "", "PC=00", 1, 0}}},
        {"halt",
         QT_TRANSLATE_NOOP("HelpText", "Stops the program."),
         {{"halt", "C0,00", "", "PC=02", 1, -2}}},
    };
    return forms;
}

// A complete program in the same form as the short examples. Its five instructions take ten bytes,
// so Value lies at 0A. R1 gets 5 from there, R2 gets 1, the sum 6 is stored back, and halt is the
// fifth step.
const THelpExample& SyntaxProgramExample()
{
    // The source is a single string made of adjacent literals; a comma between two of them would
    // push every later field out of place. Adding or removing an instruction moves Value, which
    // changes the operand 0A in both 11,0A and 31,0A as well as the cell named in the result.
    static const THelpExample program = {"Start:  load    R1,[Value]  ;R1 := 5\n"
                                         "        load    R2,1\n"
                                         "        addi    R1,R1,R2    ;R1 := R1 + 1\n"
                                         "        store   R1,[Value]\n"
                                         "        halt\n"
                                         "Value:  db      5",
                                         "11,0A,22,01,51,12,31,0A,C0,00,05",
                                         "",
                                         "R1=06 [0A]=06",
                                         5,
                                         -2};
    return program;
}

// The program prints a string through RF. R1 walks through the addresses, R2 holds the step 1, and
// R0 must hold 0 because jmpEQ compares with R0 and no other register. The character is loaded
// into RF before the test, so the closing 0 gets there too. The eight instructions take sixteen
// bytes, which puts Text at 10 hexadecimal.
const std::vector<TSampleLine>& HelloWorldSample()
{
    // Where a line has a comment, its code part ends with the semicolon and the comment is joined
    // on directly. The code is padded to nine places, the length of "NextChar:", so that the
    // columns line up. A nullptr comment means the line stands as it is, as with the blank line
    // between code and data.
    static const std::vector<TSampleLine> lines = {
        {"         load    R1,Text     ;",
         QT_TRANSLATE_NOOP("TMainWin", "the start of the string")},
        {"         load    R2,1        ;", QT_TRANSLATE_NOOP("TMainWin", "increase step")},
        {"         load    R0,0        ;", QT_TRANSLATE_NOOP("TMainWin", "string-terminator")},
        {"NextChar:load    RF,[R1]     ;",
         QT_TRANSLATE_NOOP("TMainWin", "get character and print it on screen")},
        {"         addi    R1,R1,R2    ;", QT_TRANSLATE_NOOP("TMainWin", "increase address")},
        {"         jmpEQ   RF=R0,Ready ;",
         QT_TRANSLATE_NOOP("TMainWin", "when string-terminator, then ready")},
        {"         jmp     NextChar    ;", QT_TRANSLATE_NOOP("TMainWin", "next character")},
        {"Ready:   halt", nullptr},
        {"", nullptr},
        {"Text:    db      10", nullptr},
        {"         db      \"Hello world !!\",10", nullptr},
        {"         db      \"    from the\",10", nullptr},
        {"         db      \"  Quorbel\",10", nullptr},
        {"         db      0           ;", QT_TRANSLATE_NOOP("TMainWin", "string-terminator")},
    };
    return lines;
}

// Counts RF up by R7 = 1 without end. After FF the carry is lost and RF is 00 again, so all 256
// byte values appear in turn. With two instructions per round, the state repeats every 512 steps.
const std::vector<TSampleLine>& OutputTestSample()
{
    static const std::vector<TSampleLine> lines = {
        {"         load    RF,0        ;", QT_TRANSLATE_NOOP("TMainWin", "initialize to 0")},
        {"         load    R7,1        ;", QT_TRANSLATE_NOOP("TMainWin", "increase step")},
        {"NextChar:addi    RF,RF,R7    ;",
         QT_TRANSLATE_NOOP("TMainWin", "increase (is written to RF(=screen))")},
        {"         jmp     NextChar    ;", QT_TRANSLATE_NOOP("TMainWin", "repeat")},
    };
    return lines;
}

namespace {
// Whether the UTF-8 text holds only characters up to U+00FF (one or two bytes each).
bool OneBytePerCharacter(const std::string& text)
{
    // Steps through the bytes, one or two at a time, and gives up at the first character beyond
    // U+00FF. C3 A9 (U+00E9) passes, while E2 82 AC (U+20AC) fails at its first byte. Empty text
    // passes.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed; C3 would then be negative, count as smaller than 0x80 and let
        // every non-ASCII text through.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80)
            continue;
        // C2 and C3 are the lead bytes of U+0080 to U+00FF. Either one must be followed by a
        // continuation byte, 80 to BF; one that ends the text is refused, as is any other byte
        // from 80 up.
        if ((c != 0xC2 && c != 0xC3) || i + 1 == text.size() ||
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            return false;
        // Skips the continuation byte just checked. Otherwise the next round would take it for a
        // lead byte and refuse text such as C3 A9.
        ++i;
    }
    return true;
}
} // namespace

// Joins the code of a sample line with its comment in the user's language, without a line break at
// the end. The translate function gets the marked source text and is called only when there is a
// comment; it must not be an empty std::function then, as calling one throws.
std::string SampleLineText(const TSampleLine& line,
                           const std::function<std::string(const char*)>& translate)
{
    std::string text = line.Code;
    // Adding a null pointer to a std::string is undefined behaviour, so lines without a comment
    // must skip this part.
    if (line.Comment) {
        const std::string comment = translate(line.Comment);
        // The comment is taken whole or not at all. One translated character outside U+00FF, such
        // as U+0119 (C4 99), is enough to put the source text in place of the entire translation,
        // while other lines of the same sample can still be translated.
        text += OneBytePerCharacter(comment) ? comment : line.Comment;
    }
    return text;
}

// Pairs a spelling the assembler accepts with its value in decimal, so the value can be shown
// beside it or compared with what the assembler makes of it.
const std::vector<TNumberExample>& NumberExamples()
{
    // Six of the spellings mean 31: plain and with d as decimal, 1Fh, $1F and 0x1F as hexadecimal
    // (16 + 15), and 11111b as binary (16 + 8 + 4 + 2 + 1). 0FFh is 15 x 16 + 15 = 255, the
    // largest value a byte can take.
    static const std::vector<TNumberExample> numbers = {
        {"31", 31},    {"31d", 31}, {"-5", -5},   {"1Fh", 31},
        {"0FFh", 255}, {"$1F", 31}, {"0x1F", 31}, {"11111b", 31},
    };
    return numbers;
}

// Pairs a kind of token with a sample and the address of its format. Since the address is kept and
// not a copy, a reader sees the format as it is at that moment, even though the table is built
// only once.
const std::vector<THighlightSample>& HighlightSamples()
{
    // Only the first text of a row is marked for translation; the sample is assembler source and
    // stays the same in every language. 12A3 serves as the error because it has a hexadecimal
    // digit but none of the marks h, $ or 0x that NumberExamples shows.
    static const std::vector<THighlightSample> samples = {
        {QT_TRANSLATE_NOOP("HelpText", "keywords"), "load", &KeywordFormat},
        {QT_TRANSLATE_NOOP("HelpText", "numbers"), "12h", &NumericFormat},
        {QT_TRANSLATE_NOOP("HelpText", "strings"), "'Hello'", &StringFormat},
        {QT_TRANSLATE_NOOP("HelpText", "comments"), ";comment", &CommentFormat},
        {QT_TRANSLATE_NOOP("HelpText", "syntax errors"), "12A3", &ErrorFormat},
    };
    return samples;
}
