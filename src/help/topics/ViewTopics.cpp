// Topics of the View menu: zoom, colour theme, keyboard and screen readers.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

// Adds a single topic that covers the whole menu, one or more paragraphs to a subject. Nothing
// here is read from the menu itself: the zoom steps, the languages and the keys are typed into the
// text, so a change to any of them in the program has to be repeated here. The page is built
// during this call, in the language tr gives at that time.
void AddViewTopics(std::vector<THelpTopic>& t)
{
    // Each paragraph is one text for the translator, with its <b> tags inside, and Paragraph
    // inserts it as markup; a literal & or < would have to be written as an entity. The pieces of
    // a text are joined by the compiler without a separator, so each piece but the last ends in a
    // blank, or two words would run together. The percent sign after 250 needs no special care, as
    // these texts do not go through HelpText::Arg.
    t.push_back(TitledTopic(
        {HelpId::ViewMenu}, 450, HelpText::tr("View menu"),
        Paragraph(
            HelpText::tr("<b>Zoom</b> draws every window larger, for a projector or a screen with "
                         "small pixels: 100, 125, 150, 175, 200 or 250 %. Texts, grids, lists and "
                         "button images are drawn at the new size, and the windows keep their "
                         "proportions. The zoom is remembered and applies at the next start of the "
                         "program. A screen the system already scales is scaled on top of that.")) +
            Paragraph(HelpText::tr(
                "<b>Theme</b> sets the colours of every window: Light (the usual "
                "colours), Dark (light text on dark backgrounds), or System (dark when "
                "the desktop uses dark colours). The theme applies at once and is "
                "remembered.")) +
            Paragraph(HelpText::tr(
                "<b>Language</b> sets the language of the windows, menus, messages and help: "
                "the system's own (System default), or English, German, French, Spanish, "
                "Brazilian Portuguese or Simplified Chinese, each named in its own language. "
                "The choice is remembered and applies at the next start of the program. The "
                "assembler's mnemonics and messages stay English.")) +
            Paragraph(HelpText::tr(
                "<b>Keyboard.</b> Tab and Shift+Tab move between the controls of a "
                "window: memory, registers, PC, the disassembly list, the output window "
                "and the buttons. In a grid the arrow keys move the current cell; typing "
                "hexadecimal digits changes it, Enter commits, Escape cancels. In the "
                "disassembly list Enter sets PC to the current line and the context-menu "
                "key (or Shift+F10) opens the instruction dialog. Alt with the "
                "underlined letter opens a menu or presses a button; F1 shows the help "
                "of the control with the focus.")) +
            Paragraph(HelpText::tr(
                "<b>Alt+R</b> opens the Run menu, as Alt with its letter opens every menu; R "
                "there (or Alt+R again) runs the program, so Alt+R twice does what the Run "
                "button's Alt+R does. Each command of a menu has a letter of its own. Escape "
                "closes the help window.")) +
            Paragraph(HelpText::tr(
                "<b>Screen readers</b> read the grids as tables: each cell is read with "
                "its address (or register name) and its value, the current cell as it "
                "moves and a cell as it is changed. The disassembly list is read as a "
                "list whose current line follows PC, the output window as text.")) +
            Paragraph(HelpText::tr(
                "After Step, Step Back and when a run stops, a screen reader is told the "
                "status bar's text and the debug bar's line, and the focus stays where it "
                "is. After a dialog, and when the window comes back to the front, the focus "
                "is where it was before."))));
}
