// Zoom and theme values as the settings store holds them.
#include <QVariant>
#include <gtest/gtest.h>

#include "controls/Appearance.h"

using Appearance::TTheme;

TEST(AppearanceZoom, KnownStepsAreKeptEverythingElseIsTheDefault)
{
    const struct {
        QVariant stored;
        int zoom;
    } cases[] = {
        {QVariant(), 100},
        {QVariant(125), 125},
        {QVariant(250), 250},
        {QVariant(QStringLiteral("175")), 175},
        {QVariant(QStringLiteral(" 200 ")), 200},
        {QVariant(120), 100},
        {QVariant(0), 100},
        {QVariant(-150), 100},
        {QVariant(QStringLiteral("150%")), 100},
        {QVariant(QStringLiteral("huge")), 100},
        {QVariant(1.5), 100},
        {QVariant(QStringList{"150"}), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(Appearance::ZoomFromSetting(c.stored), c.zoom);
    }
}

TEST(AppearanceTheme, NamesRoundTripUnknownOnesGiveLight)
{
    for (TTheme t : Appearance::Themes)
        EXPECT_EQ(Appearance::ThemeFromSetting(Appearance::ThemeSettingValue(t)), t);
    for (const QVariant& v :
         {QVariant(), QVariant(QStringLiteral("dark")), QVariant(QStringLiteral("Solarized")),
          QVariant(2), QVariant(QStringList{"Dark"})})
        EXPECT_EQ(Appearance::ThemeFromSetting(v), TTheme::Light) << v.toString().toStdString();
}
