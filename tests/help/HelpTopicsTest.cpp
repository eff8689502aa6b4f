#include "help/HelpTopics.h"

#include "controls/HelpIds.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct ExpectedTopic {
    int id;
    int width;         // 0: the window keeps its width
    const char* title; // "" for the plain topics without a title line
};

// Titles as the program shows them, typos included.
const ExpectedTopic Expected[] = {
    {0, 150, ""},
    {9999, 150, ""},
    {1, 450, "Main memory"},
    {2, 400, "General purpose registers"},
    {3, 400, "System registers"},
    {4, 0, "Zero program counter (PC)"},
    {5, 0, "Open file button"},
    {6, 0, "Save file button"},
    {7, 0, "Run program button"},
    {8, 0, "Step program button"},
    {9, 0, "Break when running button"},
    {10, 0, "Clear Memory/Registers button"},
    {11, 0, "Output window"},
    {12, 0, "View assembly listing button"},
    {13, 400, "Disasseble window"},
    {14, 150, ""},
    {15, 150, ""},
    {16, 250, ""},
    {17, 0, ""},
    {18, 0, "Status bar (simulator)"},
    {19, 0, "Start up Assembler Editor"},
    {20, 0, "Quorbel - Main Window"},
    {101, 0, "Instruction box"},
    {102, 0, "First instruction operand"},
    {103, 0, "Second instruction operand"},
    {104, 0, "Third instruction operand"},
    {202, 540, "Quorbel instructions:"},
    {601, 540, "Quorbel instructions:"},
    {203, 540, "Quorbel Assembler syntax"},
    {602, 540, "Quorbel Assembler syntax"},
    {700, 540, "Quorbel Assembler syntax"},
    {301, 500, "Quorbel Trainer"},
    {401, 350, "Additional help address"},
    {402, 0, "Set default additional help address"},
    {403, 0, "Temporary assembly list file"},
    {404, 0, "Set default temporary assembly list file"},
    {501, 0, "About Dialog"},
    {801, 0, "Help Window"},
    {901, 400, "Quorbel Assembler Editor"},
    {902, 400, "Error Box"},
    {903, 400, "Assemble button"},
    {904, 400, "Quorbel Assembler - Main Window"},
    {905, 0, "Status bar (assembler)"},
    {210, 450, "View menu"},
    {220, 450, "Check Program"},
    {230, 450, "Step Back (Shift+F8)"},
    {231, 450, "Run Back"},
    {232, 450, "Toggle Breakpoint (F5)"},
    {233, 0, "Clear All Breakpoints (Ctrl+Shift+F5)"},
    {234, 450, "Run speed"},
    {235, 450, "Debug bar"},
    {236, 450, "Line numbers and breakpoints"},
    {237, 450, "Run to Cursor (F4)"},
    {238, 450, "Watchpoints"},
    {239, 450, "Value inspector"},
    {240, 0, "Instruction counter"},
};

TEST(HelpTopics, EveryIdHasItsTopicWidthAndTitle)
{
    for (const ExpectedTopic& e : Expected) {
        SCOPED_TRACE(e.id);
        const THelpTopic* topic = FindHelpTopic(e.id);
        ASSERT_NE(topic, nullptr);
        EXPECT_TRUE(HasHelpTopic(e.id));
        EXPECT_EQ(topic->Width, e.width);
        EXPECT_EQ(topic->Title, e.title);
        EXPECT_NE(topic->Html.find(e.title), std::string::npos);
    }
}

TEST(HelpTopics, NoOtherIdHasATopic)
{
    std::set<int> listed;
    for (const ExpectedTopic& e : Expected)
        listed.insert(e.id);
    std::set<int> inTable;
    for (const THelpTopic& topic : HelpTopics())
        for (int id : topic.Ids)
            EXPECT_TRUE(inTable.insert(id).second) << "id " << id << " appears twice";
    EXPECT_EQ(inTable, listed);
    for (int id : {-1, 21, 100, 105, 200, 204, 300, 302, 405, 600, 603, 701, 802, 906, 9998})
        EXPECT_FALSE(HasHelpTopic(id)) << id;
}

TEST(HelpTopics, SharedIdsShareOneTopic)
{
    const std::initializer_list<int> groups[] = {{0, 9999}, {14, 15}, {202, 601}, {203, 602, 700}};
    for (const auto& group : groups) {
        const THelpTopic* first = FindHelpTopic(*group.begin());
        for (int id : group) {
            SCOPED_TRACE(id);
            EXPECT_EQ(FindHelpTopic(id), first);
        }
    }
}

TEST(HelpTopics, FallbackNamesTheId)
{
    for (int id : {21, 0x7FFFFFFF, -5}) {
        SCOPED_TRACE(id);
        const std::string html = FallbackTopicHtml(id);
        EXPECT_NE(html.find("No help available."), std::string::npos);
        EXPECT_NE(html.find("Please report this error with the following details:"),
                  std::string::npos);
        EXPECT_NE(html.find("HelpContext: " + std::to_string(id) + "<"), std::string::npos);
    }
}

TEST(HelpTopics, TopicContentsNameWhatTheyExplain)
{
    const struct {
        int id;
        std::initializer_list<const char*> words;
    } cases[] = {
        {1, {"00 to FF", "double-click", "Cut", "Copy", "Paste", "popup menu"}},
        {2, {"RF", "output window", "ASCII"}},
        {3, {"PC", "IR", "cannot be changed"}},
        {11,
         {"RF", "<tt>20</tt>", "<tt>3F</tt>", "<tt>40</tt>", "<tt>5F</tt>", "<tt>60</tt>",
          "<tt>7E</tt>", "<tt>~</tt>", "<tt>&lt;</tt>", "<tt>&amp;</tt>"}},
        {12, {"text editor", "semicolon"}},
        {13,
         {"00:  25,8A  load  R5,8A      ;... ($8A=-118)", "Double-click", "Right-click",
          "four combo boxes"}},
        {17, {"System register name", "PC", "= Program Counter", "IR", "= Instruction Register"}},
        {102, {"First instruction operand</span> (if applicable)"}},
        {103, {"Second instruction operand</span> (if applicable)"}},
        {104, {"Third instruction operand</span> (if applicable)"}},
        {301, {"Instructions", "Assembler Syntax", "ASM button", "Copyright", "Author", "@"}},
        {401, {"https://", "index.html"}},
        {403, {"ZKasm.lst", "temporary directory"}},
        {501, {"Vantle.info", "Vantle.exe", "Close", "Info"}},
        {901, {"\"Assemble!\"", "\"Use Syntaxhighlight\"", "Edit menu", "error box"}},
        {902, {"line number", "Ctrl-N", "Ctrl-P"}},
        {903, {"Ctrl-N", "Ctrl-P", "error box"}},
        {905, {"Insert", "Overwrite", "Modified"}},
    };
    for (const auto& c : cases) {
        const THelpTopic* topic = FindHelpTopic(c.id);
        ASSERT_NE(topic, nullptr) << c.id;
        for (const char* word : c.words)
            EXPECT_NE(topic->Html.find(word), std::string::npos) << c.id << ": " << word;
    }
}

TEST(HelpTopics, InfoTopicEndsWithTheSeparatorAndAnEmptyLine)
{
    const std::string& html = FindHelpTopic(HelpId::Info)->Html;
    const std::string separator = InfoFileSeparator;
    EXPECT_EQ(separator, "- - - - - - - - (contents of Vantle.info follows below) - - - - - - - -");
    const auto at = html.find(separator);
    ASSERT_NE(at, std::string::npos);
    const std::string rest = html.substr(at + separator.size());
    EXPECT_EQ(rest, "</p><p style=\"-qt-paragraph-type:empty;\"><br /></p></body></html>");
}

} // namespace
