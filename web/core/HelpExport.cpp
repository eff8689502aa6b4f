// Writes the help topics, the two examples and the help ids of the page's
// controls as one JSON file, at build time: the page shows the desktop's own
// topic texts (in English) without building them at run time.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "checks/CheckRunner.h"
#include "controls/HelpIds.h"
#include "help/HelpTopics.h"
#include "help/topics/Examples.h"

namespace {

// Callers add no quotation marks around the result, so it has to be a complete JSON string.
const auto Json = [](const std::string& text) { return Quoted(text, TQuoting::Json); };

// Joins each line's code and comment and ends it with a newline. Comment may be null and then adds
// nothing, but Code goes straight into a std::string and must not be null.
std::string SampleText(const std::vector<TSampleLine>& sample)
{
    std::string text;
    for (const TSampleLine& line : sample)
        text += std::string(line.Code) + (line.Comment ? line.Comment : "") + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is taken. A wrong call and a failed write both return 2, so a build
    // step can stop on either.
    if (argc != 2) {
        std::cerr << "usage: quorbel-help-export OUTPUT.json\n";
        return 2;
    }
    std::string json = "{\"topics\":[";
    bool first = true;
    for (const THelpTopic& topic : HelpTopics()) {
        // The comma goes before every topic but the first, since JSON allows none after the last.
        json += first ? "" : ",";
        first = false;
        json += "{\"ids\":[";
        // The ids are written as numbers: 12 and 15 would give [12,15], and a topic without ids
        // gives [].
        for (size_t i = 0; i < topic.Ids.size(); ++i)
            json += (i ? "," : "") + std::to_string(topic.Ids[i]);
        json += "],\"width\":" + std::to_string(topic.Width) + ",\"title\":" + Json(topic.Title) +
                ",\"html\":" + Json(topic.Html) + "}";
    }
    // The controls of the page that carry a help id, by the desktop's names.
    const std::vector<std::pair<const char*, int>> ids = {
        {"MainMemory", HelpId::MainMemory},
        {"Registers", HelpId::Registers},
        {"SysRegs", HelpId::SysRegs},
        {"ZeroPC", HelpId::ZeroPC},
        {"OpenButton", HelpId::OpenButton},
        {"SaveButton", HelpId::SaveButton},
        {"RunButton", HelpId::RunButton},
        {"StepButton", HelpId::StepButton},
        {"BreakButton", HelpId::BreakButton},
        {"ClearButton", HelpId::ClearButton},
        {"OutputBox", HelpId::OutputBox},
        {"ViewAsmButton", HelpId::ViewAsmButton},
        {"DisasmList", HelpId::DisasmList},
        {"StatusBar", HelpId::StatusBar},
        {"MainWindow", HelpId::MainWindow},
        {"Instructions", HelpId::Instructions},
        {"AsmSyntax", HelpId::AsmSyntax},
        {"CheckProgram", HelpId::CheckProgram},
        {"StepBack", HelpId::StepBack},
        {"RunBack", HelpId::RunBack},
        {"ToggleBreakpoint", HelpId::ToggleBreakpoint},
        {"ClearBreakpoints", HelpId::ClearBreakpoints},
        {"RunSpeed", HelpId::RunSpeed},
        {"DebugBar", HelpId::DebugBar},
        {"SourceLines", HelpId::SourceLines},
        {"EditorText", HelpId::EditorText},
        {"ErrorBox", HelpId::ErrorBox},
        {"AssembleButton", HelpId::AssembleButton},
        {"General", HelpId::General},
    };
    json += "],\"ids\":{";
    // The names are written without escaping, so entries added to the table must not contain
    // quotes or backslashes.
    for (size_t i = 0; i < ids.size(); ++i)
        json +=
            (i ? ",\"" : "\"") + std::string(ids[i].first) + "\":" + std::to_string(ids[i].second);
    json += "},\"examples\":{\"hello\":" + Json(SampleText(HelloWorldSample())) +
            ",\"outputTest\":" + Json(SampleText(OutputTestSample())) + "}}\n";

    // Binary mode keeps the newline as one byte on every platform.
    std::ofstream out(argv[1], std::ios::binary);
    out << json;
    // Closing comes before the test because it flushes the buffer. A full disk may show only here,
    // and a failed open also leaves the stream in its failed state.
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": error: cannot write the help file\n";
        return 2;
    }
    return 0;
}
