// View menu: Zoom and Theme choices, shown and remembered.
#include <QActionGroup>

#include "simulator/ViewMenuFixture.h"

using Appearance::TTheme;

using ViewMenuTest = ViewMenuFixture;

TEST_F(ViewMenuTest, ZoomAndThemeSubmenusListTheirChoices)
{
    QMenu* view = Menu("ViewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->menuAction()->text(), "&View");
    EXPECT_EQ(Texts(view).mid(0, 2), QStringList({"&Zoom", "&Theme"}));
    EXPECT_EQ(Texts(Menu("ZoomMenu")),
              QStringList({"100 %", "125 %", "150 %", "175 %", "200 %", "250 %"}));
    EXPECT_EQ(Texts(Menu("ThemeMenu")), QStringList({"&Light", "&Dark", "&System"}));
    for (QMenu* m : {Menu("ZoomMenu"), Menu("ThemeMenu")}) {
        for (QAction* a : m->actions()) {
            EXPECT_TRUE(a->isCheckable());
            ASSERT_NE(a->actionGroup(), nullptr);
            EXPECT_TRUE(a->actionGroup()->isExclusive());
        }
    }
}

TEST_F(ViewMenuTest, TheChoicesInForceAreChecked)
{
    AppSettings.Zoom = 175;
    AppSettings.Theme = TTheme::System;
    emit Menu("ViewMenu")->aboutToShow();
    for (int p : Appearance::ZoomSteps)
        EXPECT_EQ(Action(QStringLiteral("MenuZoom%1").arg(p).toLatin1())->isChecked(), p == 175);
    EXPECT_FALSE(Action("MenuThemeLight")->isChecked());
    EXPECT_FALSE(Action("MenuThemeDark")->isChecked());
    EXPECT_TRUE(Action("MenuThemeSystem")->isChecked());
}

TEST_F(ViewMenuTest, AZoomIsStoredAtOnceAndAppliesAtTheNextStart)
{
    Action("MenuZoom200")->trigger();
    EXPECT_EQ(AppSettings.Zoom, 200);
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Zoom").toInt(), 200);
    EXPECT_EQ(Startup::StoredZoom(), 200);
    EXPECT_EQ(win->StatusText(), "Zoom 200 % applies at the next start");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(ViewMenuTest, AThemeIsStoredAndPutInForceAtOnce)
{
    Action("MenuThemeDark")->trigger();
    EXPECT_EQ(AppSettings.Theme, TTheme::Dark);
    EXPECT_EQ(Theme::Chosen(), TTheme::Dark);
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Theme").toString(), "Dark");
    EXPECT_EQ(win->StatusText(), "Ready");
}
