// The activation-order list of the program's windows.
#include "ZformTestForms.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Delivers the activation event directly, so the list can be tested without a window system that
// really activates windows. sendEvent returns after the event is handled and does not take it
// over, so it may live on the stack.
void Activate(QWidget* w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// Owns a set of named windows and reads the global list they link themselves into. Creating a
// window does not enter it in the list; activating it does.
class ZformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // FormListHead is shared by the whole process, so a window left over from an earlier test
        // would spoil the order in this one.
        ASSERT_EQ(FormListHead, nullptr);
        forms["main"] = std::make_unique<TTestMainWin>();
        forms["dialog"] = std::make_unique<TTestDialog>();
        forms["tool"] = std::make_unique<TTestTool>();
        forms["about"] = std::make_unique<TTestDialog>();
        for (auto& [name, w] : forms)
            w->setObjectName(QString::fromStdString(name));
    }
    void TearDown() override
    {
        // Destroying a window must take it out of the list, so with all of them gone the head has
        // to be null.
        forms.clear();
        EXPECT_EQ(FormListHead, nullptr);
    }

    // The list read from the head along NextForm, checked against PrevForm.
    std::string Order()
    {
        std::string out;
        TZFormLink* prev = nullptr;
        for (TZFormLink* f = FormListHead; f; f = f->NextForm) {
            // The two directions must agree at each step: the head has no predecessor, and each
            // later link points back to the one just visited.
            EXPECT_EQ(f->PrevForm, prev);
            prev = f;
            if (!out.empty())
                out += ",";
            out += f->FormWidget()->objectName().toStdString();
        }
        return out;
    }

    // Steps: "+name" activates, "-name" destroys.
    void Run(const std::vector<std::string>& steps)
    {
        for (const std::string& s : steps) {
            const std::string name = s.substr(1);
            if (s[0] == '+')
                Activate(forms.at(name).get());
            else
                forms.erase(name);
        }
    }

    std::map<std::string, std::unique_ptr<QWidget>> forms;
};

// Activation moves a window to the head and leaves the others in their order. After main, dialog,
// tool the list reads tool,dialog,main; activating dialog again gives dialog,tool,main, with no
// second entry for it.
TEST_F(ZformTest, ListFollowsActivationAndDestruction)
{
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* order;
    } cases[] = {
        {"nothing activated", {}, ""},
        {"one", {"+main"}, "main"},
        {"same twice", {"+main", "+main"}, "main"},
        {"back to main", {"+main", "+dialog", "+main"}, "main,dialog"},
        {"three", {"+main", "+dialog", "+tool"}, "tool,dialog,main"},
        {"middle to head", {"+main", "+dialog", "+tool", "+dialog"}, "dialog,tool,main"},
        {"tail to head", {"+main", "+dialog", "+tool", "+main"}, "main,tool,dialog"},
        {"destroy head", {"+main", "+dialog", "+tool", "-tool"}, "dialog,main"},
        {"destroy middle", {"+main", "+dialog", "+tool", "-dialog"}, "tool,main"},
        {"destroy tail", {"+main", "+dialog", "+tool", "-main"}, "tool,dialog"},
        {"never activated", {"+main", "+dialog", "-about"}, "dialog,main"},
        {"destroy only", {"+main", "-main"}, ""},
        {"destroy then activate", {"+main", "+dialog", "-dialog", "+tool"}, "tool,main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp and TearDown once per test, so each case calls them itself to
        // get fresh windows and an empty list. The windows from the first SetUp were not
        // activated, so replacing them leaves the list empty, and the final TearDown finds an
        // empty map.
        SetUp();
        Run(c.steps);
        EXPECT_EQ(Order(), c.order);
        TearDown();
    }
}

TEST_F(ZformTest, ActivationStillReachesTheWindow)
{
    auto* main = static_cast<TTestMainWin*>(forms["main"].get());
    Activate(main);
    // The form's own handling must not swallow the event: a window that overrides event still sees
    // it, and the list is updated all the same.
    EXPECT_EQ(main->activations, 1);
    EXPECT_EQ(FormLinkOf(main), FormListHead);
    EXPECT_EQ(FormList(), (QList<QWidget*>{main}));
}

TEST_F(ZformTest, FormLinkOfIgnoresOtherWidgets)
{
    QWidget plain;
    EXPECT_EQ(FormLinkOf(&plain), nullptr);
    EXPECT_NE(FormLinkOf(forms["tool"].get()), nullptr);
    // A form has its link from the start but counts as listed only after its first activation.
    EXPECT_FALSE(FormLinkOf(forms["tool"].get())->InFormList());
}

TEST_F(ZformTest, ShownWindowsEnterTheListWhenTheSystemActivatesThem)
{
    QWidget* main = forms["main"].get();
    QWidget* dialog = forms["dialog"].get();
    main->show();
    main->activateWindow();
    // Some platforms do not activate windows on request. Once main has become active, the later
    // waits are asserted and no longer skipped.
    if (!QTest::qWaitForWindowActive(main))
        GTEST_SKIP() << "window activation is not available on this platform";
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(Order(), "dialog,main");
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(Order(), "main,dialog");
}

TEST_F(ZformTest, MissingFontFamiliesFallBackAtTheSameSize)
{
    struct Case {
        const char* family;
        bool fixed;
    } cases[] = {
        {"MS Sans Serif", false},
        {"Terminal", true},
        {"Lucida Console", true},
        {"No Such Family 123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QFont byPoint = SubstituteFont(c.family, 9, c.fixed);
        // The point size is read from the requested font, while the pixel size below is read
        // through QFontInfo, from the font actually found. A substitute must keep the size in both
        // cases.
        EXPECT_EQ(byPoint.pointSizeF(), 9.0);
        const QFont byPixel = SubstitutePixelFont(c.family, 12, c.fixed);
        EXPECT_EQ(QFontInfo(byPixel).pixelSize(), 12);
        // Fixed pitch is a promise only where it was asked for; the other families are checked for
        // size alone.
        if (c.fixed) {
            EXPECT_TRUE(IsFixedPitchFont(byPoint));
            EXPECT_TRUE(IsFixedPitchFont(byPixel));
        }
    }
}

} // namespace
