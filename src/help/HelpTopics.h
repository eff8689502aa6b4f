#pragma once
// The table of help topics: each help context id leads to one rich-text
// topic, which may set the help window's width. Several ids share a topic.
#include <string>
#include <vector>

struct THelpTopic {
    std::vector<int> Ids;
    int Width = 0;     // outer width of the window in pixels; 0 leaves it
    std::string Title; // the title line as shown; empty for the plain topics
    std::string Html;  // the whole topic
};

constexpr int DefaultHelpWidth = 308;
constexpr int DefaultHelpHeight = 120;

const std::vector<THelpTopic>& HelpTopics();

// Topic texts in the user's language: the translator gets each English text
// and gives it back translated; nullptr keeps the texts as written. The table
// is built anew after a change, so references into it are good until then.
using TTopicTranslator = std::string (*)(const char* text);
void SetTopicTranslator(TTopicTranslator translator);
// The topic of id, or nullptr when there is none.
const THelpTopic* FindHelpTopic(int id);
bool HasHelpTopic(int id);
// The topic shown for an id without one; it names the id.
std::string FallbackTopicHtml(int id);

// The line under topic 301 above the lines of the info file.
extern const char* const InfoFileSeparator;
extern const char* const InfoFileName;
