/*
 * Checks the way from a help address in the settings to an opened page or an error box. Two tests
 * look at the separate steps, the text for a result code and the URL made from an address. The
 * fixture then runs OpenWebHelp as a whole, with a handler that records the URLs and a queued
 * answer for the error box. AppSettings and the Dialogs state are global, so the fixture puts them
 * back around each of its tests.
 */
#include "help/WebHelp.h"

#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Codes without a text of their own, such as 1, a negative one or 33 just past the last entry,
// must give an empty string and not some general message.
TEST(ShellResults, TextOfEveryListedCode)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied access to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred."},
        {27, "The filename association is incomplete or invalid."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not be completed because other DDE transactions were "
             "being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
        {1, ""},
        {33, ""},
        {42, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellResultText(c.code), c.text) << c.code;
}

// An absolute path gains the file scheme, an address that already has a scheme passes unchanged,
// and an empty one stays empty.
TEST(ShellResults, AddressesBecomeUrls)
{
    const struct {
        const char* address;
        const char* url;
    } cases[] = {
        {"https://quorbel-trainer.example.org/help", "https://quorbel-trainer.example.org/help"},
        {"/usr/share/doc/quorbel/index.html", "file:///usr/share/doc/quorbel/index.html"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressUrl(c.address).toString(), c.url) << c.address;
}

class WebHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Copied before a test writes WebHelpAddress, so that TearDown can restore the settings as
        // a whole.
        saved = AppSettings;
        Dialogs::ResetTestState();
    }
    void TearDown() override
    {
        Dialogs::ResetTestState();
        AppSettings = saved;
    }
    TAppSettings saved;
};

TEST_F(WebHelpTest, OpensTheAddressAndReportsAFailure)
{
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://quorbel-trainer.example.org/help", true},
        {"unknown-scheme:help", false},
        {"", false}, // accepted by the options dialog, reported here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Without this the box shown for the second row would still be listed in the third, and
        // the count of one below would fail.
        Dialogs::ResetTestState();
        std::vector<QUrl> opened;
        Dialogs::SetOpenUrlHandler([&](const QUrl& url) {
            opened.push_back(url);
            // False means that nothing could be opened, and it leads to the text that code 31 has
            // in the table above.
            return c.opens;
        });
        if (!c.opens)
            Dialogs::QueueAnswer(Dialogs::IdOk);
        AppSettings.WebHelpAddress = c.address;
        OpenWebHelp(nullptr);
        // The empty address must reach the handler once too; it is not filtered out beforehand.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front().toString(), c.address);
        if (c.opens) {
            EXPECT_TRUE(Dialogs::Shown().isEmpty());
            continue;
        }
        ASSERT_EQ(Dialogs::Shown().size(), 1);
        EXPECT_EQ(Dialogs::Shown().first().title, "Error");
        EXPECT_EQ(Dialogs::Shown().first().text,
                  "Cannot open Web help.\n"
                  "There is no application associated with the given filename extension.");
    }
}

} // namespace
