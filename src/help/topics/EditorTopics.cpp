// Topics of the assembler editor window.
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

using namespace Topic;

namespace {

const char* const ErrorBoxWords =
    "Each error gives the line number, the error and the reason. Click an error to move the "
    "cursor to its place in the text; Ctrl-N and Ctrl-P step to the next and the previous "
    "error.";

std::string Panels(std::initializer_list<const char*> panels)
{
    std::string html = "<table cellspacing=\"0\" cellpadding=\"0\">";
    int n = 1;
    for (const char* panel : panels)
        html += "<tr><td>" + std::to_string(n++) + "&nbsp;</td><td>" + panel + "</td></tr>";
    return html + "</table>";
}

} // namespace

void AddEditorTopics(std::vector<THelpTopic>& t)
{
    t.push_back(TitledTopic(
        {901}, 400, "Quorbel Assembler Editor",
        Paragraph("Programs are loaded and saved through the File menu and assembled through "
                  "the \"Assemble!\" menu.") +
            Paragraph("Syntax highlighting is switched on and off with \"Use Syntaxhighlight\" in "
                      "the Edit menu.") +
            Paragraph("Errors go to the error box below the text; a correct program goes into "
                      "the main memory of the simulator.")));
    t.push_back(TitledTopic({902}, 400, "Error Box", Paragraph(ErrorBoxWords)));
    t.push_back(TitledTopic({903}, 400, "Assemble button",
                            Paragraph("Assembles the file. Without errors the program is written "
                                      "into main memory and the simulator is activated; errors "
                                      "go to the error box.") +
                                EmptyLine() + Paragraph(ErrorBoxWords)));
    t.push_back(TitledTopic({904}, 400, "Quorbel Assembler - Main Window",
                            Paragraph("The assembler editor: the editing area above, the error "
                                      "box and the Assemble button below.")));
    t.push_back(
        TitledTopic({905}, 0, "Status bar (assembler)",
                    Paragraph("The three panels of the status bar:") +
                        Panels({"the cursor position, as line: column",
                                "\"Modified\" when the text was edited since it was last saved",
                                "Insert or Overwrite: the typing mode (Insert key)"})));
}
