// Topics of the assembler editor window.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

// Shared by the ErrorBox and AssembleButton topics, so the two cannot drift apart and the text is
// translated once. It returns bare text; both callers wrap it in Paragraph themselves.
std::string ErrorBoxWords()
{
    return HelpText::tr("Each error gives the line number, the error and the reason. Click an "
                        "error to move the cursor to its place in the text; Ctrl-N and Ctrl-P "
                        "step to the next and the previous error.");
}

// Makes a table with one row per text, numbered from 1 in the order given. The texts go in
// unescaped, so they must already be valid HTML. An empty list gives a table without rows.
std::string Panels(std::initializer_list<std::string> panels)
{
    std::string html = "<table cellspacing=\"0\" cellpadding=\"0\">";
    int n = 1;
    for (const std::string& panel : panels)
        html += "<tr><td>" + std::to_string(n++) + "&nbsp;</td><td>" + panel + "</td></tr>";
    return html + "</table>";
}

} // namespace

// Appends five topics to t. Menu commands and button names are quoted in the texts and have to
// follow the labels in the editor window.
void AddEditorTopics(std::vector<THelpTopic>& t)
{
    t.push_back(TitledTopic(
        {HelpId::EditorText}, 400, HelpText::tr("Quorbel Assembler Editor"),
        Paragraph(HelpText::tr(
            "Programs are loaded and saved through the File menu and assembled through "
            "the \"Assemble!\" menu.")) +
            Paragraph(HelpText::tr(
                "Syntax highlighting is switched on and off with \"Use Syntaxhighlight\" in "
                "the Edit menu.")) +
            Paragraph(HelpText::tr(
                "Errors go to the error box below the text; a correct program goes into "
                "the main memory of the simulator."))));
    t.push_back(TitledTopic({HelpId::ErrorBox}, 400, HelpText::tr("Error Box"),
                            Paragraph(ErrorBoxWords())));
    t.push_back(TitledTopic(
        {HelpId::AssembleButton}, 400, HelpText::tr("Assemble button"),
        Paragraph(HelpText::tr("Assembles the file. Without errors the program is written "
                               "into main memory and the simulator is activated; errors "
                               "go to the error box.")) +
            EmptyLine() + Paragraph(ErrorBoxWords())));
    t.push_back(TitledTopic(
        {HelpId::EditorWindow}, 400, HelpText::tr("Quorbel Assembler - Main Window"),
        Paragraph(HelpText::tr("The assembler editor: the editing area above, the error "
                               "box and the Assemble button below."))));
    // The order of the list is the numbering the reader sees, so it must follow the panels from
    // left to right. The word "three" in the sentence above the table has to match the number of
    // entries.
    t.push_back(TitledTopic(
        {HelpId::EditorStatusBar}, 0, HelpText::tr("Status bar (assembler)"),
        Paragraph(HelpText::tr("The three panels of the status bar:")) +
            Panels({HelpText::tr("the cursor position, as line: column"),
                    HelpText::tr("\"Modified\" when the text was edited since it "
                                 "was last saved"),
                    HelpText::tr("Insert or Overwrite: the typing mode (Insert key)")})));
}
