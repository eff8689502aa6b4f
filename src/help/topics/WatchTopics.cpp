// Topics of the debugger's tools for looking closer: Run to Cursor,
// watchpoints, the value inspector and the instruction counter.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

// Appends four topics to the caller's list in the order written here and leaves the entries
// already in it alone. Each paragraph is a single tr() call: the adjacent literals merge into one
// string before the call, so a piece needs its trailing space to keep words apart, and editing one
// piece changes the whole string handed to tr().
void AddWatchTopics(std::vector<THelpTopic>& t)
{
    // Menu paths are written with character entities for the arrow, and quotes inside the literals
    // are escaped.
    t.push_back(TitledTopic(
        {HelpId::RunToCursor}, 450, HelpText::tr("Run to Cursor (F4)"),
        Paragraph(HelpText::tr(
            "Run &gt; Run to Cursor runs the program until PC reaches the selected line of the "
            "disassembly list, or the current cell of the main memory when the memory has the "
            "focus, and stops before that instruction is executed; the status bar then says "
            "\"Cursor at\" and the address. A breakpoint on the way stops the run first, and the "
            "address is forgotten at any stop. When PC is already there, the program runs until "
            "it comes back.")) +
            Paragraph(HelpText::tr(
                "In the assembler editor, Edit &gt; Run to Cursor (F4) runs to the code of the "
                "caret's line, once the text is assembled into memory."))));
    // The three kinds differ when a cell holding 41 is written with 41 again: Break on Write
    // stops, Break on Change does not, and Break on a Value stops if 41 is the value given.
    t.push_back(TitledTopic(
        {HelpId::Watchpoints}, 450, HelpText::tr("Watchpoints"),
        Paragraph(HelpText::tr(
            "A watchpoint stops Run after the instruction that writes its cell, a memory cell "
            "or a register; the status bar then says what was written, for example "
            "\"Watchpoint: [80] 00->41\" or \"Watchpoint: R2 00->41\". Run and Step continue "
            "from there. Writes by typing, Open, Clear or the assembler do not stop anything.")) +
            Paragraph(HelpText::tr(
                "Run &gt; Watchpoint, or the Watchpoint submenu of the memory's or the "
                "registers' popup menu, sets one on the current cell (in the popup menu: on the "
                "cell it was opened on): Break on Write (Shift+F5) stops at every write, Break "
                "on Change (Ctrl+F5) only when the value changes, Break on a Value (Shift+F6) "
                "only when the value you give is written. The same command again removes it; "
                "Clear All Watchpoints removes every one. A cell has one watchpoint at most, "
                "shown as a blue corner of the cell."))));
    // The signed reading matches Signed8 in Execute.h, which the less-or-equal jump applies to
    // both registers: a cell of 200 counts as -56 there, so it compares below 0.
    t.push_back(TitledTopic(
        {HelpId::ValueInspector}, 450, HelpText::tr("Value inspector"),
        Paragraph(HelpText::tr(
            "Hold the mouse over a memory cell, a register or PC, or press Ctrl+I in a grid, "
            "and a tip shows the value read every way: hexadecimal, unsigned (0 to 255), signed "
            "(-128 to 127, as jmpLE compares), binary, the 8-bit float as addf reads it (sign, "
            "exponent and mantissa: mantissa &times; 2^exponent) and the character the output "
            "window shows for it.")) +
            Paragraph(HelpText::tr(
                "The debug bar reads the cells the last instruction wrote the same way, in one "
                "line after the narration; its tip shows them in full."))));
    // By these rules, a run of 5 instructions followed by one Step and two Step Backs shows 4.
    t.push_back(TitledTopic(
        {HelpId::RunCounter}, 0, HelpText::tr("Instruction counter"),
        Paragraph(HelpText::tr(
            "At the right of the debug bar: how many instructions the current run has executed. "
            "Run and Run to Cursor start it at 0; Step adds one, Step Back takes one away."))));
}
