// The topic of File > Check Program..., its report window and endless loops.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

// Appends a single topic to t and leaves the entries already there alone. The three paragraphs are
// joined into one HTML body before TitledTopic gets it, so a literal greater-than sign in a menu
// path has to stay an entity.
void AddCheckTopics(std::vector<THelpTopic>& t)
{
    // The last paragraph rests on the state being complete: if only the registers came back while
    // a memory cell went on counting, the run could still end. In the quoted message, a state
    // first met at step 10 and met again at step 14 gives N = 10 and L = 4.
    t.push_back(TitledTopic(
        {HelpId::CheckProgram}, 450, HelpText::tr("Check Program"),
        Paragraph(HelpText::tr(
            "<b>File &gt; Check Program...</b> checks the program in memory against an "
            "assignment's check file (a .toml file from your teacher) before you hand it in. "
            "In the assembler editor, <b>File &gt; Assemble and Check</b> (Ctrl+Shift+F9) "
            "assembles the source into memory first. The check runs every case on a copy of "
            "the program: memory, registers and output in the window stay as they are. The "
            "check file chosen last is offered again.")) +
            Paragraph(HelpText::tr(
                "The report lists each case with pass or FAIL and its points. Choose a case to "
                "see what it expected beside what your program did; the rows that differ are "
                "marked. <b>Load Set-up into Simulator</b> puts that case's program, registers "
                "and PC into the main window, so you can step through it and find the fault.")) +
            Paragraph(HelpText::tr(
                "<b>Endless loops.</b> The Quorbel is deterministic: when its whole state "
                "(memory, registers and PC) comes back, the program repeats it forever and never "
                "halts. A check names such a case \"endless loop: the state at step N repeats "
                "every L steps\", also when the loop keeps writing to RF. When a Run in the main "
                "window enters an endless loop, the status bar says so and offers to break the "
                "run."))));
}
