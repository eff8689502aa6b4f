// Topics of the debugger: Step Back, Run Back, breakpoints, run speed, the
// debug bar and the assembler editor's line numbers and breakpoints.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

// Appends the seven debugger topics in the order written here; no topic refers to another's place
// in t. Shortcuts, speeds and limits are typed into the texts and not read from the program, so a
// change to a command has to be repeated here. Adjacent literals form one source string, which is
// the key of its translation: changing a single character makes Qt fall back to the untranslated
// text until the translation is updated.
void AddDebuggerTopics(std::vector<THelpTopic>& t)
{
    // The million is spelled out in words inside the translated sentence. It promises a minimum,
    // so it has to be reworded if the history is ever made shorter than that.
    t.push_back(TitledTopic(
        {HelpId::StepBack}, 450, HelpText::tr("Step Back (Shift+F8)"),
        Paragraph(HelpText::tr(
            "Run &gt; Step Back undoes the last executed instruction exactly: memory, registers, "
            "PC, IR, the disassembly list and the output window show again what they showed "
            "before it. Repeat it to go further back.")) +
            Paragraph(HelpText::tr(
                "Every instruction that Run or Step executes is remembered, at least the last "
                "million; the oldest are forgotten first. Typing in a cell, Open, Clear, "
                "assembling or the instruction dialog start a new history. With no history the "
                "command is not available."))));
    // The instruction at the breakpoint is itself undone. If 00, 02, 04 and 06 have run and 04 has
    // a breakpoint, Run Back undoes 06 and then 04, and PC shows 04 again.
    t.push_back(TitledTopic(
        {HelpId::RunBack}, 450, HelpText::tr("Run Back"),
        Paragraph(HelpText::tr(
            "Run &gt; Run Back undoes instructions until the one at a breakpoint is undone, or "
            "to the start of the history. The window then shows the state before that "
            "instruction ran."))));
    // The second paragraph gives the order of choice: the memory cell counts only while the memory
    // has the focus, and the disassembly line is used in every other case.
    t.push_back(TitledTopic(
        {HelpId::ToggleBreakpoint}, 450, HelpText::tr("Toggle Breakpoint (F5)"),
        Paragraph(HelpText::tr(
            "A breakpoint stops Run before the instruction at its address is executed; the "
            "status bar then says \"Breakpoint at\" and the address. Run or Step continue from "
            "there.")) +
            Paragraph(HelpText::tr(
                "Run &gt; Toggle Breakpoint sets or removes the breakpoint on the current cell "
                "of the main memory when the memory has the focus, otherwise on the selected "
                "line of the disassembly list. A breakpoint is shown as a red frame in the "
                "memory and a red dot at the end of its disassembly line. A breakpoint on an "
                "address the program never reaches does nothing."))));
    t.push_back(TitledTopic(
        {HelpId::ClearBreakpoints}, 0, HelpText::tr("Clear All Breakpoints (Ctrl+Shift+F5)"),
        Paragraph(HelpText::tr("Removes every breakpoint, also those set on source lines in "
                               "the assembler editor."))));
    // The list of speeds is part of one sentence, so adding or dropping a speed changes the source
    // string and needs a new translation too.
    t.push_back(TitledTopic(
        {HelpId::RunSpeed}, 450, HelpText::tr("Run speed"),
        Paragraph(HelpText::tr(
            "Run &gt; Speed chooses how fast Run executes: at full speed, or 1, 2, 5, 10, 50, "
            "100 or 1000 instructions per second. At a slow speed the window shows every "
            "instruction: the line of PC in the disassembly list and in the assembler editor, "
            "and in the debug bar what the instruction did. Break and Step work at every "
            "speed. The speed is remembered."))));
    // The quoted samples use the two-digit hexadecimal notation of the instruction tables. The
    // first one fits the bytes 11,05: opcode 1, register 1, cell 05, whose contents 48 end up in
    // R1.
    t.push_back(TitledTopic(
        {HelpId::DebugBar}, 450, HelpText::tr("Debug bar"),
        Paragraph(HelpText::tr(
            "Run &gt; Debug Bar shows a line under the window that tells in plain words what the "
            "last instruction did, with its values: for example \"R1 := memory[05] = 48\" or "
            "\"jump to 0E\". It is filled by Step, by Run at a slow speed and by Step "
            "Back.")) +
            Paragraph(HelpText::tr(
                "When a run stops it tells the run's last instruction; after a file is opened, "
                "a program is assembled, a cell is typed or Clear it is empty. When a Run is in "
                "an endless loop, the bar says so in full and offers Break the run; the run goes "
                "on until you break it."))));
    // The two paragraphs describe two phases. Before assembling, a breakpoint belongs to a line of
    // text; afterwards it is tied to an address as well and shows on both sides, until the text or
    // the memory is changed.
    t.push_back(TitledTopic(
        {HelpId::SourceLines}, 450, HelpText::tr("Line numbers and breakpoints"),
        Paragraph(HelpText::tr(
            "Edit &gt; Line Numbers and Breakpoints shows a gutter at the left of the text. A "
            "click in the gutter, or Edit &gt; Toggle Breakpoint (F5) on the line of the caret, "
            "sets or removes a breakpoint on that line; it moves with its line as the text is "
            "edited.")) +
            Paragraph(HelpText::tr(
                "After the text is assembled into memory, its breakpoints are set on the "
                "addresses of their lines, and the line whose code is at PC is highlighted "
                "while you step, at a slow run speed and when a run stops. Editing the text or "
                "changing the memory elsewhere ends the highlighting. Meanwhile a breakpoint "
                "set in the disassembly list or the memory grid shows on its line too."))));
}
