#define QTEST_QPA_MOUSE_HANDLING
#include "help/OptDia.h"

#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "help/WhatsThis.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWhatsThis>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

class OptionsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = AppSettings;
        AppSettings.WebHelpAddress = "https://mine.example.org/help";
        AppSettings.DefaultWebHelpAddress = "https://default.example.org/help";
        AppSettings.TempLstFile = "/home/student/my.lst";
    }
    void TearDown() override
    {
        EndWhatsThisMode();
        SetAppHelpHandler(nullptr);
        AppSettings = saved;
    }
    TAppSettings saved;
};

TEST_F(OptionsDialogTest, Layout)
{
    TOptionsDialog d;
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_EQ(d.size(), QSize(448, 132));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(HelpContextOf(&d), 9999);
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
        const char* hint;
        int help;
    } cases[] = {
        {"PathsOptionsGroup", {16, 8, 417, 73}, "Paths", "", 0},
        {"WebHelpAdrLabel", {8, 16, 121, 21}, "Additional Help Address:", "", 0},
        {"WebHelpAdrInput", {136, 16, 209, 21}, nullptr, "", 401},
        {"DefaultWebHelpAdrButton",
         {352, 16, 49, 21},
         "Default",
         "Select default help address",
         402},
        {"TempLstFileLabel", {16, 40, 113, 21}, "Temporary List File:", "", 0},
        {"TempLstFileInput", {136, 40, 209, 21}, nullptr, "", 403},
        {"DefaultTempLstFileButton",
         {351, 40, 49, 21},
         "Default",
         "Select default temporary list file",
         404},
        {"OkButton", {280, 96, 75, 25}, "OK", "", 9999},
        {"CancelButton", {360, 96, 75, 25}, "Cancel", "", 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = d.findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->toolTip(), c.hint);
        EXPECT_EQ(HelpContextOf(w), c.help);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), c.text);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), c.text);
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(g->title(), c.text);
        }
    }
    EXPECT_EQ(d.WebHelpAdrLabel->buddy(), d.WebHelpAdrInput);
    EXPECT_EQ(d.TempLstFileLabel->buddy(), d.TempLstFileInput);
    EXPECT_EQ(d.WebHelpAdrLabel->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(d.OkButton->isDefault());
}

TEST_F(OptionsDialogTest, LabelsShowTheirWholeText)
{
    TOptionsDialog d;
    for (QLabel* l : {d.WebHelpAdrLabel, d.TempLstFileLabel})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
}

TEST_F(OptionsDialogTest, BothLabelsShareOneFontSize)
{
    TOptionsDialog d;
    EXPECT_EQ(d.WebHelpAdrLabel->font().pointSizeF(), d.TempLstFileLabel->font().pointSizeF());
}

TEST_F(OptionsDialogTest, ALongAddressShowsItsStart)
{
    AppSettings.WebHelpAddress =
        "https://start.example.org/" + QString(200, QLatin1Char('x')) + "/tail.html";
    TOptionsDialog d;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Entering the field from the keyboard, as Tab does.
    d.TempLstFileInput->setFocus(Qt::TabFocusReason);
    d.WebHelpAdrInput->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.WebHelpAdrInput->cursorPosition(), 0);
    EXPECT_LT(d.WebHelpAdrInput->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              d.WebHelpAdrInput->width() / 4);
    d.DefaultWebHelpAdrButtonClick();
    EXPECT_EQ(d.WebHelpAdrInput->cursorPosition(), 0);
}

TEST_F(OptionsDialogTest, CentredOnTheScreenNotOnItsParent)
{
    QWidget parent;
    parent.setGeometry(10, 10, 200, 150);
    parent.show();
    TOptionsDialog d(&parent);
    d.show();
    const QPoint middle = d.screen()->availableGeometry().center();
    EXPECT_LE((d.frameGeometry().center() - middle).manhattanLength(), 2);
}

TEST_F(OptionsDialogTest, TabOrder)
{
    TOptionsDialog d;
    const QWidget* expected[] = {d.WebHelpAdrInput,  d.DefaultWebHelpAdrButton,
                                 d.TempLstFileInput, d.DefaultTempLstFileButton,
                                 d.OkButton,         d.CancelButton};
    d.show();
    d.WebHelpAdrInput->setFocus();
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        ASSERT_EQ(d.focusWidget(), expected[i]) << i;
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(d.focusWidget(), d.CancelButton);
}

TEST_F(OptionsDialogTest, OpensWithTheSettings)
{
    TOptionsDialog d;
    EXPECT_EQ(d.WebHelpAdrInput->text(), "https://mine.example.org/help");
    EXPECT_EQ(d.TempLstFileInput->text(), "/home/student/my.lst");
}

TEST_F(OptionsDialogTest, DefaultOkAndCancel)
{
    using Step = std::function<void(TOptionsDialog&)>;
    const Step defaultWeb = [](TOptionsDialog& d) {
        QTest::mouseClick(d.DefaultWebHelpAdrButton, Qt::LeftButton);
    };
    const Step defaultList = [](TOptionsDialog& d) {
        QTest::mouseClick(d.DefaultTempLstFileButton, Qt::LeftButton);
    };
    const Step emptyWeb = [](TOptionsDialog& d) {
        d.WebHelpAdrInput->selectAll();
        QTest::keyClick(d.WebHelpAdrInput, Qt::Key_Delete);
    };
    const Step typeList = [](TOptionsDialog& d) {
        d.TempLstFileInput->clear();
        QTest::keyClicks(d.TempLstFileInput, "out.lst");
    };
    const Step ok = [](TOptionsDialog& d) { QTest::mouseClick(d.OkButton, Qt::LeftButton); };
    const Step cancel = [](TOptionsDialog& d) {
        QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    };
    const Step escape = [](TOptionsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    const Step closeBox = [](TOptionsDialog& d) { d.close(); };

    const struct {
        const char* what;
        std::vector<Step> steps;
        bool accepted;
        const char* web;
        const char* list;
    } cases[] = {
        {"OK alone", {ok}, true, "https://mine.example.org/help", "/home/student/my.lst"},
        {"both defaults, Cancel",
         {defaultWeb, defaultList, cancel},
         false,
         "https://mine.example.org/help",
         "/home/student/my.lst"},
        {"both defaults, Escape",
         {defaultWeb, defaultList, escape},
         false,
         "https://mine.example.org/help",
         "/home/student/my.lst"},
        {"defaults, close box",
         {defaultWeb, defaultList, closeBox},
         false,
         "https://mine.example.org/help",
         "/home/student/my.lst"},
        {"list default, OK", {defaultList, ok}, true, "https://mine.example.org/help", "ZKasm.lst"},
        {"web default, OK",
         {defaultWeb, ok},
         true,
         "https://default.example.org/help",
         "/home/student/my.lst"},
        {"web emptied, OK", {emptyWeb, ok}, true, "", "/home/student/my.lst"},
        {"list typed, OK", {typeList, ok}, true, "https://mine.example.org/help", "out.lst"},
        {"list typed, Cancel",
         {typeList, cancel},
         false,
         "https://mine.example.org/help",
         "/home/student/my.lst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings.WebHelpAddress = "https://mine.example.org/help";
        AppSettings.TempLstFile = "/home/student/my.lst";
        TOptionsDialog d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        for (const Step& step : c.steps)
            step(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(AppSettings.WebHelpAddress, c.web);
        EXPECT_EQ(AppSettings.TempLstFile, c.list);
        EXPECT_EQ(AppSettings.DefaultWebHelpAddress, "https://default.example.org/help");
    }
}

TEST_F(OptionsDialogTest, DefaultButtonsMoveTheFocusToTheirField)
{
    TOptionsDialog d;
    d.show();
    d.DefaultWebHelpAdrButtonClick();
    EXPECT_EQ(d.focusWidget(), d.WebHelpAdrInput);
    d.DefaultTempLstFileButtonClick();
    EXPECT_EQ(d.focusWidget(), d.TempLstFileInput);
    EXPECT_EQ(d.TempLstFileInput->text(), "ZKasm.lst");
}

TEST_F(OptionsDialogTest, ReopenedDialogShowsTheValuesStoredWithOk)
{
    {
        TOptionsDialog d;
        d.WebHelpAdrInput->setText("file:///help/index.html");
        d.TempLstFileInput->setText("again.lst");
        d.OkButtonClick();
    }
    TOptionsDialog again;
    EXPECT_EQ(again.WebHelpAdrInput->text(), "file:///help/index.html");
    EXPECT_EQ(again.TempLstFileInput->text(), "again.lst");
}

TEST_F(OptionsDialogTest, TitleBarHelpOpensTheTopicOfTheClickedControl)
{
    std::vector<int> contexts;
    SetAppHelpHandler([&](int command, int data) {
        EXPECT_EQ(command, HelpContextPopup);
        contexts.push_back(data);
        return true;
    });
    TOptionsDialog d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.Activate();
    const struct {
        QWidget* target;
        QPoint at;
        int context;
    } cases[] = {
        {d.WebHelpAdrInput, {}, 401},
        {d.DefaultWebHelpAdrButton, {}, 402},
        {d.TempLstFileInput, {}, 403},
        {d.DefaultTempLstFileButton, {}, 404},
        {d.OkButton, {}, 9999},
        {d.WebHelpAdrLabel, {}, 9999},
        {d.PathsOptionsGroup, {200, 65}, 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target->objectName().toStdString());
        contexts.clear();
        QWhatsThis::enterWhatsThisMode();
        ASSERT_TRUE(WhatsThisModeActive());
        EXPECT_FALSE(QWhatsThis::inWhatsThisMode()); // ours replaces the platform's
        QTest::mouseClick(c.target, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(contexts, std::vector<int>{c.context});
        EXPECT_FALSE(WhatsThisModeActive());
        EXPECT_TRUE(d.isVisible()); // the click did not press the button
    }
}

} // namespace
