// Topics of the instruction dialog, the program information, the options
// dialog, the about box and the help window itself.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

// Builds the topic by hand because the page heading differs from the topic's title: the suffix
// goes to Page only, and the title field stays without it. Both strings must arrive translated, as
// tr is called on the literals at the calls below, where lupdate can find them. The body is
// wrapped in a single Paragraph here, so callers pass bare text.
THelpTopic OperandTopic(int id, const std::string& title, const std::string& body)
{
    // The suffix carries its own leading space, which a translation has to keep. The inner braces
    // around id make a list with one entry, the same form that the TitledTopic calls use.
    return {{id}, 0, title, Page(title, HelpText::tr(" (if applicable)"), Paragraph(body))};
}

} // namespace

// Appends eleven topics to t, three of them through OperandTopic. File names and sample addresses
// go through Code and stay outside the translated strings, so a translation cannot alter them.
void AddDialogTopics(std::vector<THelpTopic>& t)
{
    t.push_back(TitledTopic(
        {HelpId::InstructionBox}, 0, HelpText::tr("Instruction box"),
        Paragraph(HelpText::tr("The opcode of the instruction is chosen in this combo "
                               "box. The Instructions help (Help menu) tells what every "
                               "instruction does."))));
    // The three operand topics have complete sentences of their own instead of one pattern with
    // the ordinal filled in, so each can be translated with the right grammar. A change of wording
    // has to be made in all three.
    t.push_back(OperandTopic(HelpId::FirstOperand, HelpText::tr("First instruction operand"),
                             HelpText::tr("The first operand of the instruction is chosen in this "
                                          "combo box. An instruction without such an operand "
                                          "leaves it empty.")));
    t.push_back(OperandTopic(HelpId::SecondOperand, HelpText::tr("Second instruction operand"),
                             HelpText::tr("The second operand of the instruction is chosen in "
                                          "this combo box. An instruction without such an "
                                          "operand leaves it empty.")));
    t.push_back(OperandTopic(HelpId::ThirdOperand, HelpText::tr("Third instruction operand"),
                             HelpText::tr("The third operand of the instruction is chosen in this "
                                          "combo box. An instruction without such an operand "
                                          "leaves it empty.")));

    // The page ends with InfoFileSeparator and an empty line; no file is read here, although the
    // AboutBox topic says that the lower part comes from one. The separator reaches tr as a named
    // constant, which lupdate cannot extract at this place, so it is translated only if its text
    // is marked for translation where it is defined.
    t.push_back(TitledTopic(
        {HelpId::Info}, 500, HelpText::tr("Quorbel Trainer"),
        Paragraph(HelpText::tr(
            "Quorbel Trainer simulates the Quorbel, a small 8-bit computer, to learn how a "
            "computer executes its instructions. A program is typed into the main memory, "
            "loaded from a file, or written in assembly language and assembled into "
            "memory; then it is run or stepped while memory and registers stay in view.")) +
            EmptyLine() +
            Paragraph(HelpText::tr(
                "Where to start: read the help topics Instructions and Assembler Syntax "
                "in the Help menu, then press the ASM button to open the assembler editor "
                "and try the examples of the Help menu.")) +
            EmptyLine() +
            Paragraph(HelpText::tr("Copyright (C) 2026 The Quorbel Trainer authors")) +
            Paragraph(HelpText::tr("Author: the Quorbel Trainer team")) +
            Paragraph(HelpText::tr("E-mail: quorbel-trainer@example.org")) + EmptyLine() +
            Paragraph(HelpText::tr(
                "Licence: MIT License. The program may be used, copied, changed and passed on "
                "freely, together with this copyright notice and the licence; it comes without "
                "any warranty.")) +
            Paragraph(HelpText::tr("The licences of the parts it uses (Qt, toml++, RE2) are "
                                   "listed in the file copyright among the program's "
                                   "documentation.")) +
            EmptyLine() + Paragraph(HelpText::tr(InfoFileSeparator)) + EmptyLine()));

    // The two sentence parts are translated separately, with a sample between them and another
    // after them. A translation therefore has to work in this fixed order, the internet address
    // first and the local path second. The doubled backslashes in the path each give one in the
    // text.
    t.push_back(
        TitledTopic({HelpId::WebHelpAddress}, 350, HelpText::tr("Additional help address"),
                    Paragraph(HelpText::tr(
                        "The address that the Web help command of the Help menu opens: an internet "
                        "address, such as")) +
                        Paragraph(Code("https://quorbel-trainer.example.org/help")) +
                        Paragraph(HelpText::tr("or the path of a local help file, such as")) +
                        Paragraph(Code("C:\\Quorbel\\Help\\index.html"))));
    t.push_back(TitledTopic(
        {HelpId::DefaultWebHelpAddress}, 0, HelpText::tr("Set default additional help address"),
        Paragraph(HelpText::tr("The Default button puts the default help address back "
                               "into the field; OK keeps it."))));
    // Arg fills in the file name after tr has looked up the sentence. The lookup key thus contains
    // %1 and not the name, and a translation may move %1 to wherever its grammar wants it.
    t.push_back(TitledTopic(
        {HelpId::TempListFile}, 0, HelpText::tr("Temporary assembly list file"),
        Paragraph(HelpText::Arg(HelpText::tr("The name of the listing file that the Disasm button "
                                             "writes and shows. A name without a path, such as "
                                             "%1, is created in the temporary directory."),
                                {Code("ZKasm.lst")}))));
    // The default name is written out here and again in the TempListFile topic above; both have to
    // change together, and with the default that the options dialog really uses.
    t.push_back(TitledTopic(
        {HelpId::DefaultTempListFile}, 0, HelpText::tr("Set default temporary assembly list file"),
        Paragraph(HelpText::Arg(HelpText::tr("The Default button puts the default name %1 back "
                                             "into the field; OK keeps it."),
                                {Code("ZKasm.lst")}))));
    // The numbers choose the values by their place in the list: %1 is the info file and %2 the
    // program. A translation may name the folder first, as long as it keeps the numbers.
    t.push_back(TitledTopic(
        {HelpId::AboutBox}, 0, HelpText::tr("About Dialog"),
        Paragraph(HelpText::tr(
            "Close closes this window; Info shows the information about the program.")) +
            Paragraph(
                HelpText::Arg(HelpText::tr("The upper part of the information window is fixed; "
                                           "the lower part comes from the file %1 in the "
                                           "folder of %2."),
                              {Code("Vantle.info"), Code("Vantle.exe")}))));
    // The two general topics are named in words, here and in the Info topic. Renaming them in the
    // Help menu means changing both texts.
    t.push_back(TitledTopic(
        {HelpId::HelpWindow}, 0, HelpText::tr("Help Window"),
        Paragraph(HelpText::tr("This window shows the chosen help topic. General topics "
                               "are in the Help menu: Instructions and Assembler "
                               "Syntax."))));
}
