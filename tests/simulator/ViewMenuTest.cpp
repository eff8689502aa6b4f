// View menu: Zoom and Theme choices, shown and remembered.
#include <QActionGroup>
#include <QScreen>

#include "simulator/ViewMenuFixture.h"

using Appearance::TTheme;

using ViewMenuTest = ViewMenuFixture;

// Drives the Zoom and Theme submenus through their actions and compares what is shown, what
// AppSettings holds and what the settings store holds. Tests that change AppSettings directly, or
// depend on the screen, emit the View menu's aboutToShow first, since that is when the entries are
// brought up to date. A chosen zoom is only stored for the next start, while a chosen theme takes
// effect at once.
TEST_F(ViewMenuTest, ZoomAndThemeSubmenusListTheirChoices)
{
    QMenu* view = Menu("ViewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->menuAction()->text(), "&View");
    EXPECT_EQ(Texts(view).mid(0, 2), QStringList({"&Zoom", "&Theme"}));
    EXPECT_EQ(Texts(Menu("ZoomMenu")).size(), 6);
    EXPECT_EQ(Texts(Menu("ThemeMenu")), QStringList({"&Light", "&Dark", "&System"}));
    for (QMenu* m : {Menu("ZoomMenu"), Menu("ThemeMenu")}) {
        for (QAction* a : m->actions()) {
            EXPECT_TRUE(a->isCheckable());
            // Asserted, because the next line goes through the pointer.
            ASSERT_NE(a->actionGroup(), nullptr);
            EXPECT_TRUE(a->actionGroup()->isExclusive());
        }
    }
}

TEST_F(ViewMenuTest, TheChoicesInForceAreChecked)
{
    AppSettings.Zoom = 175;
    AppSettings.Theme = TTheme::System;
    // The settings were written behind the menu's back; this signal makes it take them over
    // without being opened.
    emit Menu("ViewMenu")->aboutToShow();
    // Each step is looked up by name, MenuZoom175 for 175, and only that one may be checked.
    for (int p : Appearance::ZoomSteps)
        EXPECT_EQ(Action(QStringLiteral("MenuZoom%1").arg(p).toLatin1())->isChecked(), p == 175);
    EXPECT_FALSE(Action("MenuThemeLight")->isChecked());
    EXPECT_FALSE(Action("MenuThemeDark")->isChecked());
    EXPECT_TRUE(Action("MenuThemeSystem")->isChecked());
}

TEST_F(ViewMenuTest, OnlyTheZoomsWhoseWindowFitsTheScreenAreOffered)
{
    // The test screen is 800 pixels wide: the window fits at 125 %, not at 150 %.
    const QSize screen = win->screen()->availableGeometry().size() * win->devicePixelRatioF();
    // The geometry is in window pixels, so it was multiplied by the pixel ratio to get screen
    // pixels. The limits below hold for a width of 800 only, hence the assertion.
    ASSERT_EQ(screen.width(), 800);
    emit Menu("ViewMenu")->aboutToShow();
    EXPECT_EQ(Texts(Menu("ZoomMenu")),
              QStringList({"100 %", "125 %", "150 % (too large for this screen)",
                           "175 % (too large for this screen)", "200 % (too large for this screen)",
                           "250 % (too large for this screen)"}));
    for (int p : Appearance::ZoomSteps)
        EXPECT_EQ(Action(QStringLiteral("MenuZoom%1").arg(p).toLatin1())->isEnabled(), p <= 125);
    // A zoom stored on a larger screen starts at the largest that fits here.
    EXPECT_EQ(Startup::ZoomThatFitsAtStart(250), 125);
    // A zoom that fits already comes back unchanged.
    EXPECT_EQ(Startup::ZoomThatFitsAtStart(125), 125);
    EXPECT_EQ(Startup::ZoomThatFitsAtStart(100), 100);
}

TEST_F(ViewMenuTest, AZoomIsStoredAtOnceAndAppliesAtTheNextStart)
{
    Action("MenuZoom125")->trigger();
    EXPECT_EQ(AppSettings.Zoom, 125);
    // Read through a newly opened key, so the value must have reached the store and not just
    // AppSettings.
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Zoom").toInt(), 125);
    EXPECT_EQ(Startup::StoredZoom(), 125);
    EXPECT_EQ(win->StatusText(), "Zoom 125 % applies at the next start");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(ViewMenuTest, AThemeIsStoredAndPutInForceAtOnce)
{
    Action("MenuThemeDark")->trigger();
    EXPECT_EQ(AppSettings.Theme, TTheme::Dark);
    EXPECT_EQ(Theme::Chosen(), TTheme::Dark);
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Theme").toString(), "Dark");
    // No word about the next start here, unlike for a zoom.
    EXPECT_EQ(win->StatusText(), "Ready");
}
