// Topics of the instruction dialog, the program information, the options
// dialog, the about box and the help window itself.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

const char* const CopyrightLine = "Copyright (C) 2026 Quorbel Trainer team";
const char* const AuthorLine = "Author: the Quorbel Trainer team";
const char* const ContactLine = "E-mail: quorbel-trainer@example.org";

THelpTopic OperandTopic(int id, const char* title, const char* which)
{
    return {{id},
            0,
            title,
            Page(title, " (if applicable)",
                 Paragraph(std::string("The ") + which +
                           " operand of the instruction is chosen in this combo box. An "
                           "instruction without such an operand leaves it empty."))};
}

} // namespace

void AddDialogTopics(std::vector<THelpTopic>& t)
{
    t.push_back(TitledTopic({101}, 0, "Instruction box",
                            Paragraph("The opcode of the instruction is chosen in this combo "
                                      "box. The Instructions help (Help menu) tells what every "
                                      "instruction does.")));
    t.push_back(OperandTopic(102, "First instruction operand", "first"));
    t.push_back(OperandTopic(103, "Second instruction operand", "second"));
    t.push_back(OperandTopic(104, "Third instruction operand", "third"));

    t.push_back(TitledTopic(
        {InfoTopicId}, 500, "Quorbel Trainer",
        Paragraph("Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a "
                  "computer executes its instructions. A program is typed into the main memory, "
                  "loaded from a file, or written in assembly language and assembled into "
                  "memory; then it is run or stepped while memory and registers stay in view.") +
            EmptyLine() +
            Paragraph("Where to start: read the help topics Instructions and Assembler Syntax "
                      "in the Help menu, then press the ASM button to open the assembler editor "
                      "and try the examples of the Help menu.") +
            EmptyLine() + Paragraph(CopyrightLine) + Paragraph(AuthorLine) +
            Paragraph(ContactLine) + EmptyLine() + Paragraph(InfoFileSeparator) + EmptyLine()));

    t.push_back(TitledTopic(
        {401}, 350, "Additional help address",
        Paragraph("The address that the Web help command of the Help menu opens: an internet "
                  "address, such as") +
            Paragraph(Code("https://quorbel-trainer.example.org/help")) +
            Paragraph("or the path of a local help file, such as") +
            Paragraph(Code("C:\\Quorbel\\Help\\index.html"))));
    t.push_back(TitledTopic({402}, 0, "Set default additional help address",
                            Paragraph("The Default button puts the default help address back "
                                      "into the field; OK keeps it.")));
    t.push_back(TitledTopic(
        {403}, 0, "Temporary assembly list file",
        Paragraph("The name of the listing file that the Disasm button writes and shows. A name "
                  "without a path, such as " +
                  Code("ZKasm.lst") + ", is created in the temporary directory.")));
    t.push_back(TitledTopic({404}, 0, "Set default temporary assembly list file",
                            Paragraph("The Default button puts the default name " +
                                      Code("ZKasm.lst") + " back into the field; OK keeps it.")));
    t.push_back(TitledTopic(
        {501}, 0, "About Dialog",
        Paragraph("Close closes this window; Info shows the information about the program.") +
            Paragraph("The upper part of the information window is fixed; the lower part comes "
                      "from the file " +
                      Code("Vantle.info") + " in the folder of " + Code("Vantle.exe") + ".")));
    t.push_back(TitledTopic({801}, 0, "Help Window",
                            Paragraph("This window shows the chosen help topic. General topics "
                                      "are in the Help menu: Instructions and Assembler "
                                      "Syntax.")));
}
