// Topics of the simulator's main window and its controls.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

#include <cstdio>

using namespace Topic;

namespace {

// The printable codes 20..7E in three columns: 20-3F, 40-5F, 60-7E.
std::string AsciiTable()
{
    // HTML tables are written row by row while the codes run down the columns, so each row picks
    // three codes that lie 32 apart.
    std::string html = "<table cellspacing=\"0\" cellpadding=\"0\">";
    for (int row = 0; row < 32; ++row) {
        html += "<tr>";
        for (int column = 0; column < 3; ++column) {
            // For example, row 1 of column 1 gives 32 + 32 + 1 = 65, hexadecimal 41, the letter A.
            // The last row of the last column reaches 7F, the highest value.
            const int code = 0x20 + column * 32 + row;
            // Two digits and the terminating zero fit, as no code is above 7F.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", code);
            html += "<td><tt>" + std::string(hex) + "</tt></td><td>";
            // A blank would leave the cell looking empty, so it is named in words. The other
            // characters go through Code, which escapes &, < and > so that they show as
            // themselves.
            if (code == 0x20)
                html += HelpText::tr("(blank)");
            else if (code <= 0x7E)
                html += Code(std::string(1, static_cast<char>(code)));
            // An extra cell of hard blanks keeps the three groups of columns apart.
            html += "</td><td>&nbsp;&nbsp;</td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}

// A list laid out like tab stops with a hanging indent.
std::string TwoColumns(std::initializer_list<std::pair<std::string, std::string>> rows)
{
    // Both cells are markup and are not escaped; callers rely on that for <tt> and &nbsp;. The
    // list is only read during the call, so the temporary strings it refers to are still alive.
    std::string html = "<table cellspacing=\"0\" cellpadding=\"0\">";
    for (const auto& [left, right] : rows)
        html += "<tr><td>" + left + "</td><td>" + right + "</td></tr>";
    return html + "</table>";
}

} // namespace

// Topics with a heading go through TitledTopic, which takes just the body. Topics without one are
// written out as a THelpTopic with an empty title and a PlainPage. All texts are translated while
// this function runs.
void AddSimulatorTopics(std::vector<THelpTopic>& t)
{
    t.push_back({{HelpId::None, HelpId::General},
                 150,
                 "",
                 PlainPage(Paragraph(HelpText::tr("No help available")))});
    t.push_back(TitledTopic(
        {HelpId::MainMemory}, 450, HelpText::tr("Main memory"),
        Paragraph(HelpText::tr(
            "The main memory holds the program and its data: 256 cells with the addresses "
            "00 to FF, each holding a hexadecimal value 00 to FF.")) +
            Paragraph(HelpText::tr(
                "To change a cell, double-click it, or select it and type the new value.")) +
            Paragraph(HelpText::tr(
                "Cells selected with the mouse can be copied, or cut (cleared), and pasted "
                "at a selected cell. Cut, Copy and Paste are in the Edit menu and in the "
                "popup menu of the memory (right mouse button)."))));
    // The OutputBox topic also tells what writing to RF does, so a change of that behaviour
    // touches both texts.
    t.push_back(TitledTopic(
        {HelpId::Registers}, 400, HelpText::tr("General purpose registers"),
        Paragraph(HelpText::tr(
            "The sixteen registers R0 to RF each hold a value 00 to FF. A register is "
            "changed like a memory cell: double-click it, or select it and type the new "
            "value.")) +
            Paragraph(HelpText::tr(
                "A value written to register RF is shown in the output window as an ASCII "
                "character."))));
    // PC and IR stay outside tr, so a translation cannot change the register names. The hard blank
    // after each name widens the gap to its explanation.
    t.push_back(TitledTopic(
        {HelpId::SysRegs}, 400, HelpText::tr("System registers"),
        TwoColumns({{"PC&nbsp;",
                     HelpText::tr("the program counter: the address of the next instruction (00 "
                                  "to FF). It can be changed, to run the program from another "
                                  "address.")},
                    {"IR&nbsp;",
                     HelpText::tr("the instruction register: the last executed instruction. It "
                                  "cannot be changed.")}})));
    t.push_back(TitledTopic(
        {HelpId::ZeroPC}, 0, HelpText::tr("Zero program counter (PC)"),
        Paragraph(HelpText::tr("The =0 button sets PC to zero, so that the program starts "
                               "again at address 00."))));
    // %1 takes the first item of the list and %2 the second, so .prg has to stay before .asm. As
    // placeholders, the extensions can be moved by a translation but not altered, and they keep
    // their fixed-pitch markup.
    t.push_back(TitledTopic(
        {HelpId::OpenButton}, 0, HelpText::tr("Open file button"),
        Paragraph(HelpText::Arg(HelpText::tr("Opens a memory image (%1 file) into main memory, "
                                             "or an assembly file (%2 file) in the assembler "
                                             "editor."),
                                {Code(".prg"), Code(".asm")}))));
    t.push_back(
        TitledTopic({HelpId::SaveButton}, 0, HelpText::tr("Save file button"),
                    Paragraph(HelpText::Arg(
                        HelpText::tr("Saves the main memory as a memory image in a %1 file."),
                        {Code(".prg")}))));
    // The last two ways to stop correspond to Halted and Invalid instruction in the StatusBar
    // topic; keep the wording of both alike.
    t.push_back(
        TitledTopic({HelpId::RunButton}, 0, HelpText::tr("Run program button"),
                    Paragraph(HelpText::tr("Runs the program from the address in PC until Break is "
                                           "pressed, a halt instruction is executed or an invalid "
                                           "instruction is met."))));
    t.push_back(TitledTopic(
        {HelpId::StepButton}, 0, HelpText::tr("Step program button"),
        Paragraph(HelpText::tr("Executes the instruction at the address in PC and advances "
                               "PC to the next instruction."))));
    // That PC is kept is what sets Break apart from the =0 button, after which the program starts
    // again at 00.
    t.push_back(TitledTopic(
        {HelpId::BreakButton}, 0, HelpText::tr("Break when running button"),
        Paragraph(HelpText::tr("Stops the running program. PC keeps the address of the "
                               "next instruction, so Run or Step goes on from there."))));
    t.push_back(TitledTopic(
        {HelpId::ClearButton}, 0, HelpText::tr("Clear Memory/Registers button"),
        Paragraph(HelpText::tr("Opens the dialog in which the main memory, the registers "
                               "and/or PC are cleared."))));
    // The table is made of ready markup, so it is joined after the paragraph and not passed
    // through tr.
    t.push_back(
        TitledTopic({HelpId::OutputBox}, 0, HelpText::tr("Output window"),
                    Paragraph(HelpText::tr("Every value written to register RF appears here as an "
                                           "ASCII character. The printable codes:")) +
                        EmptyLine() + AsciiTable()));
    // The semicolon is filled in as an argument because it is assembler syntax, the same character
    // that starts a comment in the grammar of the syntax topic.
    t.push_back(TitledTopic(
        {HelpId::ViewAsmButton}, 0, HelpText::tr("View assembly listing button"),
        Paragraph(HelpText::Arg(
            HelpText::tr("Writes the memory as assembly instructions to the listing file and "
                         "shows the assembly listing in the system's text editor. Comments can "
                         "be written in the listing after a semicolon (%1)."),
            {Code(";")}))));
    // The sample line is not translated, and the table below it repeats its parts, so both have to
    // change together. Its numbers belong together: in 25,8A the 5 is the register and 8A the
    // value, and 8A is 138, which as a signed byte is 138 - 256 = -118. CodeBlock keeps the runs
    // of blanks in the line; the table cells need &nbsp; for that.
    t.push_back(TitledTopic(
        {HelpId::DisasmList}, 400, HelpText::tr("Disasseble window"),
        Paragraph(
            HelpText::tr("The main memory shown as instructions, one line for every two bytes. An "
                         "example line:")) +
            CodeBlock("00:  25,8A  load  R5,8A      ;... ($8A=-118)") + EmptyLine() +
            TwoColumns(
                {{"<tt>00:</tt>", HelpText::tr("the address of the instruction")},
                 {"<tt>25,8A</tt>", HelpText::tr("the two bytes of the instruction")},
                 {"<tt>load&nbsp;&nbsp;R5,8A</tt>&nbsp;",
                  HelpText::tr("the mnemonic and the operands")},
                 {"<tt>;...</tt>", HelpText::tr("the comment area")},
                 {"<tt>($8A=-118)</tt>&nbsp;",
                  HelpText::tr(
                      "the immediate value in hexadecimal and as a signed decimal number")}}) +
            EmptyLine() +
            Paragraph(HelpText::tr(
                "Double-click a line to set PC to that instruction. Right-click a line to "
                "open the instruction dialog, in which the instruction is put together "
                "with four combo boxes."))));
    // Row and column labels share one short text. The title is empty because the page shows no
    // heading.
    t.push_back({{HelpId::MemoryRowLabels, HelpId::MemoryColumnLabels},
                 150,
                 "",
                 PlainPage(Paragraph(HelpText::tr("Memory address")))});
    t.push_back({{HelpId::RegisterLabels},
                 250,
                 "",
                 PlainPage(Paragraph(HelpText::tr("General purpose register name")))});
    // The short form of the SysRegs topic, for the labels: it only spells out the two names.
    t.push_back({{HelpId::SysRegLabels},
                 0,
                 "",
                 PlainPage(Paragraph(HelpText::tr("System register name")) +
                           TwoColumns({{"PC&nbsp;", HelpText::tr("= Program Counter")},
                                       {"IR&nbsp;", HelpText::tr("= Instruction Register")}}))});
    // The numbers in the left column are the positions of the panels, so the rows must follow
    // their order in the status bar.
    t.push_back(TitledTopic(
        {HelpId::StatusBar}, 0, HelpText::tr("Status bar (simulator)"),
        Paragraph(HelpText::tr("The three panels of the status bar:")) +
            TwoColumns(
                {{"1&nbsp;",
                  HelpText::tr("the address of the selected memory cell, or the selected "
                               "range")},
                 {"2&nbsp;", HelpText::tr("\"Modified\" when the memory changed since it was last "
                                          "loaded or saved")},
                 {"3&nbsp;",
                  HelpText::tr("the execution status: Ready, Running..., Halted or Invalid "
                               "instruction")}})));
    // The syntax of these programs is described in the AsmSyntax topic, which AddReferenceTopics
    // adds.
    t.push_back(TitledTopic(
        {HelpId::AssemblerButton}, 0, HelpText::tr("Start up Assembler Editor"),
        Paragraph(HelpText::tr("The Asm button opens an assembler editor, in which "
                               "programs are written in assembly language and assembled "
                               "into main memory."))));
    // The menu and button names are quoted as plain words within the translated text, so they do
    // not follow a renamed menu item by themselves.
    t.push_back(TitledTopic(
        {HelpId::MainWindow}, 0, HelpText::tr("Quorbel - Main Window"),
        Paragraph(
            HelpText::tr("The main window of the simulator: the main memory, the registers, the "
                         "disassembly and output windows and the buttons that run the program.")) +
            Paragraph(HelpText::tr(
                "General topics are in the Help menu: Instructions and Assembler Syntax. "
                "For help about a control, click the \"What's this?\" button at the top "
                "right, then the control."))));
}
