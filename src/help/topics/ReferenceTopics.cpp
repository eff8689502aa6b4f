// The student's reference: the instruction set and the assembler syntax,
// built from the example lists that the help tests assemble and run.
#include "assembler/Asmparse.h"
#include "help/topics/Examples.h"
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

const char* const TableStart = "<table cellspacing=\"0\" cellpadding=\"1\">";

std::string Bold(const std::string& html)
{
    return "<b>" + html + "</b>";
}

// "load R5,8Ah  gives  25,8A"
std::string Gives(const THelpExample& e)
{
    return Code(e.Source) + " &nbsp;gives&nbsp; " + ExampleCode(e);
}

std::string InstructionTable()
{
    std::string html = TableStart;
    html += "<tr><td width=\"64\">" + Bold("Opcode") + "</td><td width=\"80\">" + Bold("Operands") +
            "</td><td width=\"116\">" + Bold("Assembler") + "</td><td>" + Bold("Operation") +
            "</td></tr>";
    for (const TInstructionRow& row : InstructionRows()) {
        html += std::string("<tr><td>") + Code(row.Opcode) + "</td><td>" + Code(row.Operands) +
                "</td><td>" + (row.Form[0] ? Code(row.Form) : std::string("(none)")) + "</td><td>" +
                row.Operation + "</td></tr>";
        if (row.Note)
            html +=
                std::string("<tr><td></td><td></td><td colspan=\"2\">") + row.Note + "</td></tr>";
        const THelpExample& e = row.Example;
        html += "<tr><td></td><td></td><td colspan=\"2\">e.g. " +
                (e.Source ? Gives(e) : ExampleCode(e)) + "</td></tr>";
    }
    return html + "</table>";
}

std::string InstructionTopic()
{
    std::string body =
        Paragraph("Every instruction is two bytes: four hexadecimal digits. The opcode is the "
                  "first digit; the other three digits are the operands. R, S and T stand for a "
                  "register number (0 to F), X for one hexadecimal digit, XY for two digits (a "
                  "value or an address) and 0 for a digit that must be 0.") +
        EmptyLine() + InstructionTable() + EmptyLine() + Paragraph(Bold("Examples")) + EmptyLine();
    for (const TWorkedExample& w : WorkedExamples())
        body += Paragraph(w.Explanation) + Paragraph("&nbsp;&nbsp;&nbsp;" + Gives(w.Example)) +
                EmptyLine();
    return Page("Quorbel instructions:", body);
}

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
    const std::pair<const char*, const char*> rows[] = {
        {"line", "A line holds at most one instruction. Blanks and tabs may stand between all "
                 "its parts; an empty line is allowed."},
        {"label", "A name for the address of the instruction or data that follows it. A label "
                  "may be used before the line that defines it. A word that is a mnemonic or a "
                  "register is no label: R1 is a register, R10 and RG are labels."},
        {"instruction", "A mnemonic with its operands, separated by commas (see below)."},
        {"comment", "From <tt>;</tt> to the end of the line; the assembler skips it."},
        {"register", "R0 to RF, the 16 general purpose registers."},
        {"number", "Decimal (with or without d), hexadecimal (h at the end, or $ or 0x in "
                   "front) or binary (b at the end). A number with h at its end must start "
                   "with a digit: ABh is a label, 0ABh the number. Without h, $ or 0x a last "
                   "letter d or b means decimal or binary: 1D is 1, 1B is 1 (write 1Dh, 1Bh). "
                   "Only decimal numbers can be negative."},
        {"string", "Characters between single or double quotes, used with db. A string in "
                   "single quotes may hold double quotes and the other way round."},
    };
    std::string html = TableStart;
    for (const auto& [name, text] : rows)
        html += std::string("<tr><td><i>") + name + "</i>&nbsp;</td><td>" + text + "</td></tr>";
    return html + "</table>";
}

std::string NumberTable()
{
    std::string html = TableStart;
    html += "<tr><td>" + Bold("Written") + "&nbsp;&nbsp;</td><td>" + Bold("Value") + "</td></tr>";
    for (const TNumberExample& n : NumberExamples())
        html += "<tr><td>" + Code(n.Text) + "</td><td>" + std::to_string(n.Value) + "</td></tr>";
    return html + "</table>";
}

std::string Legend()
{
    std::string html = TableStart;
    for (const THighlightSample& s : HighlightSamples())
        html += std::string("<tr><td>") + s.Name + "&nbsp;&nbsp;</td><td><span style=\"" +
                FormatStyle(*s.Format) + "\">" + Escape(s.Sample) + "</span></td></tr>";
    return html + "</table>";
}

std::string FormTable()
{
    std::string html = TableStart;
    for (const TSyntaxForm& f : SyntaxForms()) {
        html += std::string("<tr><td width=\"150\"><tt>") + f.Form + "</tt></td><td>" + f.Meaning +
                "</td></tr>";
        for (const THelpExample& e : f.Examples) {
            // A source of several lines is shown one line after the other.
            std::string source = Escape(e.Source);
            for (std::string::size_type p; (p = source.find('\n')) != std::string::npos;)
                source.replace(p, 1, "<br />");
            html += "<tr><td></td><td>e.g. <tt>" + source + "</tt> &nbsp;gives&nbsp; " +
                    ExampleCode(e) + "</td></tr>";
        }
    }
    return html + "</table>";
}

std::string SyntaxTopic()
{
    const THelpExample& program = SyntaxProgramExample();
    const std::string body =
        Paragraph(Bold("Lines")) + CodeBlock(Grammar) +
        Paragraph("[ ] encloses what may be left out, { } what may be repeated, | separates "
                  "the choices.") +
        EmptyLine() + Explanations() + EmptyLine() + NumberTable() + EmptyLine() +
        Paragraph(Bold("Letter case")) +
        Paragraph("Mnemonics, register names, hexadecimal digits and the letters h, d, b and x "
                  "of numbers may be written in capitals or small letters: LOAD, load and Load "
                  "are the same. Labels are case-sensitive: Loop and loop are two labels.") +
        EmptyLine() + Paragraph(Bold("Highlighting")) +
        Paragraph("The editor shows the parts of a line in these formats:") + Legend() +
        EmptyLine() + Paragraph(Bold("Instructions")) +
        Paragraph("R, S and T are registers, n a number, adr an address (0 to 255).") +
        FormTable() + EmptyLine() + Paragraph(Bold("A program")) + CodeBlock(program.Source) +
        Paragraph("gives " + ExampleCode(program) + "; it adds 1 to the byte at Value.");
    return Page("Quorbel Assembler syntax", body);
}

} // namespace

void AddReferenceTopics(std::vector<THelpTopic>& t)
{
    t.push_back({{202, 601}, 540, "Quorbel instructions:", InstructionTopic()});
    t.push_back({{203, 602, StartupTopicId}, 540, "Quorbel Assembler syntax", SyntaxTopic()});
}
