// The student's reference: the instruction set and the assembler syntax,
// built from the example lists that the help tests assemble and run.
#include "assembler/Asmparse.h"
#include "help/topics/Examples.h"
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

// Opens each table of these topics; whoever starts with it appends the closing tag. Cell spacing
// is 0, so gaps between columns come from column widths, the cell padding or &nbsp; in the cells.
const char* const TableStart = "<table cellspacing=\"0\" cellpadding=\"1\">";

// The argument goes in as markup and is not escaped, so plain text holding & or < has to pass
// through Escape or Code first.
std::string Bold(const std::string& html)
{
    return "<b>" + html + "</b>";
}

// "load R5,8Ah  gives  25,8A"
std::string Gives(const THelpExample& e)
{
    // Source must not be nullptr here, because Code takes a std::string; InstructionTable tests
    // for that before it calls. A '\n' in Source would show as a blank, since <tt> does not keep
    // line breaks; FormTable handles sources of several lines itself.
    return Code(e.Source) + " &nbsp;" + HelpText::tr("gives") + "&nbsp; " + ExampleCode(e);
}

// Each instruction takes two or three table rows: the four columns, the note if there is one, and
// the example. Note and example leave the first two columns empty and span the other two, so they
// stand under the assembler form.
std::string InstructionTable()
{
    std::string html = TableStart;
    html += "<tr><td width=\"64\">" + Bold(HelpText::tr("Opcode")) + "</td><td width=\"80\">" +
            Bold(HelpText::tr("Operands")) + "</td><td width=\"116\">" +
            Bold(HelpText::tr("Assembler")) + "</td><td>" + Bold(HelpText::tr("Operation")) +
            "</td></tr>";
    for (const TInstructionRow& row : InstructionRows()) {
        // Form is tested by its first character, so "none" must be an empty string and not
        // nullptr. Operation is rich text and goes in unescaped, while the opcode, operands and
        // form are plain text and go through Code.
        html += std::string("<tr><td>") + Code(row.Opcode) + "</td><td>" + Code(row.Operands) +
                "</td><td>" + (row.Form[0] ? Code(row.Form) : HelpText::tr("(none)")) +
                "</td><td>" + HelpText::tr(row.Operation) + "</td></tr>";
        if (row.Note)
            html +=
                "<tr><td></td><td></td><td colspan=\"2\">" + HelpText::tr(row.Note) + "</td></tr>";
        const THelpExample& e = row.Example;
        // An example without a source shows its bytes alone; Gives would build a string from a
        // null pointer.
        html += "<tr><td></td><td></td><td colspan=\"2\">" + HelpText::tr("e.g.") + " " +
                (e.Source ? Gives(e) : ExampleCode(e)) + "</td></tr>";
    }
    return html + "</table>";
}

std::string InstructionTopic()
{
    std::string body =
        Paragraph(HelpText::tr(
            "Every instruction is two bytes: four hexadecimal digits. The opcode is the "
            "first digit; the other three digits are the operands. R, S and T stand for a "
            "register number (0 to F), X for one hexadecimal digit, XY for two digits (a "
            "value or an address) and 0 for a digit that must be 0.")) +
        EmptyLine() + InstructionTable() + EmptyLine() + Paragraph(Bold(HelpText::tr("Examples"))) +
        EmptyLine();
    // The &nbsp; characters indent the example under its explanation; ordinary blanks at the start
    // of a paragraph would be dropped.
    for (const TWorkedExample& w : WorkedExamples())
        body += Paragraph(HelpText::tr(w.Explanation)) +
                Paragraph("&nbsp;&nbsp;&nbsp;" + Gives(w.Example)) + EmptyLine();
    return Page(HelpText::tr("Quorbel instructions:"), body);
}

// Kept as plain text: CodeBlock escapes the quotes and keeps the columns, so entities written here
// would show literally. It is not translated, and the names Explanations lists in its first column
// have to be kept equal to the ones on the left here by hand.
const char* const Grammar = "line        = [label \":\"] [instruction] [comment]\n"
                            "label       = first {first | digit}\n"
                            "first       = letter | \"#\" | \"_\" | \"~\"\n"
                            "instruction = mnemonic [operand {\",\" operand}]\n"
                            "comment     = \";\" {character}\n"
                            "register    = \"R\" hexdigit\n"
                            "number      = [\"-\"] digit {digit} [\"d\"]\n"
                            "            | digit {hexdigit} \"h\"\n"
                            "            | \"$\" hexdigit {hexdigit}\n"
                            "            | \"0x\" hexdigit {hexdigit}\n"
                            "            | bit {bit} \"b\"\n"
                            "string      = \"'\" {character} \"'\"\n"
                            "            | '\"' {character} '\"'";

std::string Explanations()
{
    // The second member is a std::string because tr returns one by value; a const char* into that
    // result would dangle. The texts are rich text, as the <tt> in the comment row shows.
    const std::pair<const char*, std::string> rows[] = {
        {"line",
         HelpText::tr("A line holds at most one instruction. Blanks and tabs may stand between all "
                      "its parts; an empty line is allowed.")},
        {"label",
         HelpText::tr("A name for the address of the instruction or data that follows it. A label "
                      "may be used before the line that defines it. A word that is a mnemonic or a "
                      "register is no label: R1 is a register, R10 and RG are labels.")},
        {"instruction",
         HelpText::tr("A mnemonic with its operands, separated by commas (see below).")},
        {"comment",
         HelpText::tr("From <tt>;</tt> to the end of the line; the assembler skips it.")},
        {"register", HelpText::tr("R0 to RF, the 16 general purpose registers.")},
        {"number",
         HelpText::tr("Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in "
                      "front) or binary (b at the end). A number with h at its end must start "
                      "with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last "
                      "letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). "
                      "Only decimal numbers can be negative.")},
        {"string",
         HelpText::tr("Characters between single or double quotes, used with db. A string in "
                      "single quotes may hold double quotes and the other way round.")},
    };
    std::string html = TableStart;
    // The names are C strings, so the row has to start as a std::string; two character pointers
    // cannot be joined with +.
    for (const auto& [name, text] : rows)
        html += std::string("<tr><td><i>") + name + "</i>&nbsp;</td><td>" + text + "</td></tr>";
    return html + "</table>";
}

std::string NumberTable()
{
    std::string html = TableStart;
    html += "<tr><td>" + Bold(HelpText::tr("Written")) + "&nbsp;&nbsp;</td><td>" +
            Bold(HelpText::tr("Value")) + "</td></tr>";
    // Text is shown exactly as a student types it, Value always in decimal, with a minus sign if
    // it is negative.
    for (const TNumberExample& n : NumberExamples())
        html += "<tr><td>" + Code(n.Text) + "</td><td>" + std::to_string(n.Value) + "</td></tr>";
    return html + "</table>";
}

std::string Legend()
{
    std::string html = TableStart;
    // The style attribute is enclosed in double quotes, which works because FormatStyle puts the
    // font name in single ones. Format is dereferenced, so every sample needs one.
    for (const THighlightSample& s : HighlightSamples())
        html += std::string("<tr><td>") + HelpText::tr(s.Name) +
                "&nbsp;&nbsp;</td><td><span style=\"" + FormatStyle(*s.Format) + "\">" +
                Escape(s.Sample) + "</span></td></tr>";
    return html + "</table>";
}

std::string FormTable()
{
    std::string html = TableStart;
    for (const TSyntaxForm& f : SyntaxForms()) {
        // Unlike InstructionTable, this puts Form in as markup, so a form must not contain & or <.
        html += std::string("<tr><td width=\"150\"><tt>") + f.Form + "</tt></td><td>" +
                HelpText::tr(f.Meaning) + "</td></tr>";
        for (const THelpExample& e : f.Examples) {
            // A source of several lines is shown one line after the other.
            std::string source = Escape(e.Source);
            // Runs after Escape, which would otherwise turn the inserted tags into visible text.
            // Each pass removes one '\n' and adds none, so the loop ends: "a\nb" becomes "a<br
            // />b".
            for (std::string::size_type p; (p = source.find('\n')) != std::string::npos;)
                source.replace(p, 1, "<br />");
            html += "<tr><td></td><td>" + HelpText::tr("e.g.") + " <tt>" + source + "</tt> &nbsp;" +
                    HelpText::tr("gives") + "&nbsp; " + ExampleCode(e) + "</td></tr>";
        }
    }
    return html + "</table>";
}

std::string SyntaxTopic()
{
    // Used twice below, for the listing and for the bytes in the last sentence, so both come from
    // the same example.
    const THelpExample& program = SyntaxProgramExample();
    const std::string body =
        Paragraph(Bold(HelpText::tr("Lines"))) + CodeBlock(Grammar) +
        Paragraph(
            HelpText::tr("[ ] encloses what may be left out, { } what may be repeated, | separates "
                         "the choices.")) +
        EmptyLine() + Explanations() + EmptyLine() + NumberTable() + EmptyLine() +
        Paragraph(Bold(HelpText::tr("Letter case"))) +
        Paragraph(HelpText::tr(
            "Mnemonics, register names, hexadecimal digits and the letters h, d, b and x "
            "of numbers may be written in capitals or small letters: LOAD, load and Load "
            "are the same. Labels are case-sensitive: Loop and loop are two labels.")) +
        EmptyLine() + Paragraph(Bold(HelpText::tr("Highlighting"))) +
        Paragraph(HelpText::tr("The editor shows the parts of a line in these formats:")) +
        Legend() + EmptyLine() + Paragraph(Bold(HelpText::tr("Instructions"))) +
        Paragraph(
            HelpText::tr("R, S and T are registers, n a number, adr an address (0 to 255).")) +
        FormTable() + EmptyLine() + Paragraph(Bold(HelpText::tr("A program"))) +
        CodeBlock(program.Source) +
        Paragraph(HelpText::Arg(HelpText::tr("gives %1; it adds 1 to the byte at Value."),
                                {ExampleCode(program)}));
    return Page(HelpText::tr("Quorbel Assembler syntax"), body);
}

} // namespace

// Both pages are built completely during this call, so their texts are in the language that tr
// gives at that moment.
void AddReferenceTopics(std::vector<THelpTopic>& t)
{
    // One topic serves several help ids. The title is written here and again in InstructionTopic,
    // where it becomes the visible heading; the two have to be changed together.
    t.push_back({{HelpId::Instructions, HelpId::EditorInstructions},
                 540,
                 HelpText::tr("Quorbel instructions:"),
                 InstructionTopic()});
    // The title is repeated in SyntaxTopic in the same way.
    t.push_back({{HelpId::AsmSyntax, HelpId::EditorAsmSyntax, HelpId::Startup},
                 540,
                 HelpText::tr("Quorbel Assembler syntax"),
                 SyntaxTopic()});
}
