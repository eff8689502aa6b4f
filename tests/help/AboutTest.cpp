/*
 * Drives the about box by mouse and keyboard and checks its layout, its texts and the requests it
 * sends to the help handler, the mail link and the dialogs. The box reads AppSettings while it is
 * built, so a test has to change the settings before it creates a TAboutForm. The fixture puts its
 * own help handler in place, which records each request and opens a real help window for one kind.
 * The macro must precede the QTest header: it sends clicks through the native window, so a box has
 * to be shown before it is clicked.
 */
#define QTEST_QPA_MOUSE_HANDLING
#include "help/About.h"

#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"
#include "help/HelpDia.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The defaulted comparison lets a test compare a whole list of requests, order and number
// included.
struct Request {
    int command;
    int data;
    bool operator==(const Request&) const = default;
};

// AppSettings, the help handler and the dialog answers are global, so the fixture sets them before
// each test and puts them back afterwards.
class AboutTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = AppSettings;
        AppSettings.Version = "2.4";
        AppSettings.Copyright = "(C) vexlab";
        AppSettings.EMail = "help@quorbel.example.org";
        Dialogs::ResetTestState();
        // The main window's handler: only the context pop-up opens help.
        SetAppHelpHandler([this](int command, int data) {
            // Recorded before the command is looked at, so refused requests appear in the list
            // too.
            requests.push_back({command, data});
            // False tells the caller that the request was not handled, and no window opens.
            if (command != HelpContextPopup)
                return false;
            OpenHelpWindow(data);
            return true;
        });
    }
    void TearDown() override
    {
        // The list is a copy, so deleting windows does not upset the loop. Boxes that a test kept
        // as local variables are already gone here, because the test body has ended.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<THelpDialog*>(w) || dynamic_cast<TAboutForm*>(w))
                delete w;
        // The handler captures the fixture, so it has to be taken out before the fixture is
        // destroyed.
        SetAppHelpHandler(nullptr);
        Dialogs::ResetTestState();
        AppSettings = saved;
    }
    static int OpenHelpWindows()
    {
        int n = 0;
        // Counts visible windows only; one that is closed but not yet deleted does not add to the
        // number.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<THelpDialog*>(w) && w->isVisible())
                ++n;
        return n;
    }

    TAppSettings saved;
    std::vector<Request> requests;
};

TEST_F(AboutTest, Layout)
{
    AppSettings.EMail = "a@b.org"; // short texts keep the boxes as laid out
    TAboutForm about;
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.size(), QSize(427, 187));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(HelpContextOf(&about), 501);
    // Each bevel has exactly the rectangle of the button it frames: Bevel2 goes with
    // CloseAboutButton and Bevel1 with InfoAboutButton.
    const struct {
        const char* name;
        QRect geometry;
    } cases[] = {
        {"BackGround", {0, 0, 427, 187}},
        {"AboutL1", {24, 32, 376, 39}},
        {"Versie", {168, 64, 89, 17}},
        {"CRight", {136, 96, 153, 13}},
        {"EMailLabel", {160, 108, 107, 13}},
        {"Bevel2", {136, 136, 73, 25}},
        {"CloseAboutButton", {136, 136, 73, 25}},
        {"Bevel1", {216, 136, 73, 25}},
        {"InfoAboutButton", {216, 136, 73, 25}},
    };
    for (const auto& c : cases) {
        auto* w = about.findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
    EXPECT_FALSE(about.BackGround->pixmap().isNull());
    EXPECT_EQ(about.CloseAboutButton->text(), "&Close");
    EXPECT_EQ(about.InfoAboutButton->text(), "&Info");
    EXPECT_TRUE(about.CloseAboutButton->autoRaise());
    EXPECT_FALSE(about.InfoAboutButton->icon().isNull());
    EXPECT_EQ(about.Bevel1->frameShadow(), QFrame::Raised);
}

TEST_F(AboutTest, Texts)
{
    const struct {
        const char* version;
        const char* shown;
    } cases[] = {{"2.4", "v2.4"}, {"", "v"}, {"2.4a", "v2.4a"}};
    // A new box is needed for each version, since an existing one keeps the text it was built
    // with. An empty version still shows the "v".
    for (const auto& c : cases) {
        AppSettings.Version = c.version;
        TAboutForm about;
        EXPECT_EQ(about.Versie->text(), c.shown);
    }
    // The loop left "2.4a" in the settings, so this box shows that version, as the check further
    // down relies on.
    TAboutForm about;
    EXPECT_EQ(about.AboutL1->text(), "Quorbel Trainer");
    EXPECT_EQ(about.CRight->text(), "(C) vexlab");
    EXPECT_EQ(about.CRight->toolTip(), "See information under the Info-button");
    EXPECT_EQ(about.EMailLabel->text(), "help@quorbel.example.org");
    EXPECT_EQ(about.EMailLabel->toolTip(), "e-mail me");
    EXPECT_EQ(about.EMailLabel->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(about.EMailLabel->font().underline());
    EXPECT_EQ(about.EMailLabel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(about.AboutL1->font().bold());
    EXPECT_EQ(about.AboutL1->palette().color(QPalette::WindowText), QColor(Qt::black));

    AppSettings.Version = "9.9"; // set once, at creation
    AppSettings.EMail = "other@example.org";
    EXPECT_EQ(about.Versie->text(), "v2.4a");
    EXPECT_EQ(about.EMailLabel->text(), "help@quorbel.example.org");
}

TEST_F(AboutTest, TitleFontIsASerifFaceThatFitsItsLine)
{
    // The argument is the line height in pixels. The font has to fit into it, yet the lower bound
    // of 20 stops it from passing by being tiny.
    const QFont font = AboutTitleFont(35);
    EXPECT_TRUE(font.bold());
    EXPECT_LE(QFontMetrics(font).height(), 35);
    EXPECT_GE(font.pixelSize(), 20);
    // QFontInfo tells which face is really used; the QFont itself would only repeat the family
    // that was asked for.
    const QString family = QFontInfo(font).family();
    EXPECT_FALSE(family.contains("Sans", Qt::CaseInsensitive)) << family.toStdString();
}

TEST_F(AboutTest, LongTextsGrowAroundTheirCentre)
{
    AppSettings.Copyright = "Copyright (C) 2026 the Quorbel Trainer team and friends";
    TAboutForm about;
    const QRect r = about.CRight->geometry();
    EXPECT_GT(r.width(), 153);
    // The laid-out label spans 136 to 288, with its centre at 212. One pixel is allowed because an
    // odd and an even width cannot share an exact centre.
    EXPECT_LE(qAbs(r.center().x() - QRect(136, 96, 153, 13).center().x()), 1);
    EXPECT_EQ(r.top(), 96);
    // Growing to both sides must still leave the label inside the box, which is 427 wide.
    EXPECT_GE(r.left(), 0);
    EXPECT_LE(r.right(), 427);
}

TEST_F(AboutTest, LabelsShowTheirWholeText)
{
    TAboutForm about;
    for (QLabel* l : std::initializer_list<QLabel*>{about.AboutL1, about.Versie, about.CRight,
                                                    about.EMailLabel}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_LE(l->fontMetrics().height(), l->height() + 1);
    }
}

TEST_F(AboutTest, MailLinkOpensANewMessage)
{
    std::vector<QUrl> opened;
    // Takes the place of the desktop's URL opener, so no mail program starts. Returning true
    // reports that the link was opened.
    Dialogs::SetOpenUrlHandler([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.EMailLabel, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toString(), "mailto:help@quorbel.example.org");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(AboutTest, MailLinkWithoutMailProgramReportsIt)
{
    Dialogs::SetOpenUrlHandler([](const QUrl&) { return false; });
    // The answer has to be queued before the click, because the error dialog is answered while the
    // click is being handled.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.EMailLabel, Qt::LeftButton);
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_EQ(Dialogs::Shown().first().title, "Error");
    EXPECT_EQ(Dialogs::Shown().first().text,
              "Error opening Mail program.\n"
              "There is no application associated with the given filename extension.");
    // A failed link leaves the box open.
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, InfoClickedTwiceOpensTwoInformationWindows)
{
    TAboutForm about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.InfoAboutButton, Qt::LeftButton);
    QTest::mouseClick(about.InfoAboutButton, Qt::LeftButton);
    // Command 8 is the context pop-up, the one command the fixture's handler acts on, and 301 is
    // the topic. The second click sends the same request again and gets a second window instead of
    // reusing the first.
    EXPECT_EQ(requests, (std::vector<Request>{{8, 301}, {8, 301}}));
    EXPECT_EQ(OpenHelpWindows(), 2);
    ASSERT_NE(HelpDialog, nullptr);
    EXPECT_TRUE(HelpDialog->HelpText->toPlainText().startsWith("Quorbel Trainer\n"));
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, PlainHelpKeyGoesToTheHandlerAndShowsNothing)
{
    TAboutForm about;
    about.show();
    QTest::keyClick(&about, Qt::Key_F1);
    // F1 sends command 1 with the box's own help context, 501. The handler refuses it, so no
    // window opens.
    EXPECT_EQ(requests, (std::vector<Request>{{1, 501}}));
    EXPECT_EQ(OpenHelpWindows(), 0);
    // The same topic sent as a pop-up request is accepted, and the handler's true comes back
    // through FormHelp.
    EXPECT_TRUE(about.FormHelp(HelpContextPopup, 501));
    EXPECT_EQ(OpenHelpWindows(), 1);
}

TEST_F(AboutTest, CloseFreesTheBoxAndSeveralMayBeOpen)
{
    // The boxes are made with new because closing one frees it. The QPointers turn null when that
    // happens, which is how the test sees it.
    QPointer<TAboutForm> first = new TAboutForm;
    QPointer<TAboutForm> second = new TAboutForm;
    first->show();
    second->show();
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    QTest::mouseClick(first->CloseAboutButton, Qt::LeftButton);
    // Closing only schedules the deletion; this carries it out without returning to the event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    // Escape closes it from the keyboard, wherever the focus is in it.
    second->CloseAboutButton->setFocus();
    // The key goes to the button and not to the box, so it has to find its way up to the form.
    QTest::keyClick(second->CloseAboutButton, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

} // namespace
