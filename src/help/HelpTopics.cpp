#include "help/HelpTopics.h"

#include "help/topics/Style.h"
#include "help/topics/Topics.h"

const char* const InfoFileSeparator =
    "- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -";
const char* const InfoFileName = "Vantle.info";

THelpTopic TitledTopic(std::vector<int> ids, int width, const std::string& title,
                       const std::string& body)
{
    return {std::move(ids), width, title, Topic::Page(title, body)};
}

const std::vector<THelpTopic>& HelpTopics()
{
    static const std::vector<THelpTopic> table = [] {
        std::vector<THelpTopic> t;
        AddSimulatorTopics(t);
        AddReferenceTopics(t);
        AddDialogTopics(t);
        AddEditorTopics(t);
        return t;
    }();
    return table;
}

const THelpTopic* FindHelpTopic(int id)
{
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
    return PlainPage(Paragraph("No help available.") + EmptyLine() +
                     Paragraph("Please report this error with the following details:") +
                     EmptyLine() + Paragraph("HelpContext: " + std::to_string(id)));
}
