/*
 * Builds the table of help topics on first use and answers lookups by context id from it.
 * SetTopicTranslator stores the function and marks the table stale; the next HelpTopics call then
 * refills it through the Add functions. FindHelpTopic and HasHelpTopic go through HelpTopics, so
 * they see the refilled table, while FallbackTopicHtml builds its page afresh on each call.
 */
#include "help/HelpTopics.h"

#include "help/topics/Examples.h"
#include "help/topics/Style.h"
#include "help/topics/Topics.h"

const char* const InfoFileSeparator = QT_TRANSLATE_NOOP(
    "HelpText", "- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -");
const char* const InfoFileName = "Vantle.info";

THelpTopic TitledTopic(std::vector<int> ids, int width, const std::string& title,
                       const std::string& body)
{
    return {std::move(ids), width, title, Topic::Page(title, body)};
}

namespace {
TTopicTranslator topicTranslator = nullptr;
bool tableStale = true;
} // namespace

void SetTopicTranslator(TTopicTranslator translator)
{
    topicTranslator = translator;
    tableStale = true;
}

std::string HelpText::tr(const char* text)
{
    return topicTranslator ? topicTranslator(text) : std::string(text);
}

std::string HelpText::Arg(std::string pattern, std::initializer_list<std::string> args)
{
    // %1..%9 in one pass, so an argument's own '%' stays as it is.
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A number beyond the arguments is copied as it stands: with two arguments, "%1 of %3"
            // becomes the first argument followed by " of %3".
            if (n < args.size()) {
                result += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

const std::vector<THelpTopic>& HelpTopics()
{
    static std::vector<THelpTopic> table;
    if (tableStale) {
        // Filled apart and moved in at the end, so the old table stays whole until all groups are
        // added.
        std::vector<THelpTopic> t;
        AddSimulatorTopics(t);
        AddReferenceTopics(t);
        AddDialogTopics(t);
        AddEditorTopics(t);
        AddViewTopics(t);
        AddCheckTopics(t);
        AddDebuggerTopics(t);
        AddWatchTopics(t);
        table = std::move(t);
        tableStale = false;
    }
    return table;
}

const THelpTopic* FindHelpTopic(int id)
{
    // Searches in table order, so the first topic listing the id wins. The pointer leads into the
    // table itself, not to a copy.
    for (const THelpTopic& topic : HelpTopics())
        for (int topicId : topic.Ids)
            if (topicId == id)
                return &topic;
    return nullptr;
}

bool HasHelpTopic(int id)
{
    return FindHelpTopic(id) != nullptr;
}

std::string FallbackTopicHtml(int id)
{
    using namespace Topic;
    return PlainPage(
        Paragraph(HelpText::tr("No help available.")) + EmptyLine() +
        Paragraph(HelpText::tr("Please report this error with the following details:")) +
        EmptyLine() + Paragraph("HelpContext: " + std::to_string(id)));
}
