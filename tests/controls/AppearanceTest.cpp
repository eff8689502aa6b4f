// Zoom and theme values as the settings store holds them.
#include <QSize>
#include <QVariant>
#include <gtest/gtest.h>

#include "controls/Appearance.h"

using Appearance::TTheme;

// A stored zoom may be a number or text, with spaces around it allowed. 120 is a number but not a
// step, and 1.5 is not taken as a factor. The one-item list matters because QVariant would convert
// it to the text "150"; it must still give the default.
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

// The wanted zoom is an upper bound: 175 stays 175 on a screen where 200 fits. The frame is added
// unscaled: at 125 % the window needs 789 + 8 by 555 + 32, or 797 x 587, which just fits 800 x
// 600.
TEST(AppearanceZoom, TheLargestStepWhoseWindowFitsTheScreen)
{
    const QSize window(631, 444); // the main window's client area at 100 %
    const QSize frame(8, 32);
    const struct {
        QSize available;
        int wanted, zoom;
    } cases[] = {
        {{1280, 994}, 250, 200}, // 1280 x 1024 with a panel: 1578 x 1110 does not fit
        {{1280, 994}, 175, 175},  {{1920, 1050}, 250, 200}, // 1110 + the title is too high
        {{2560, 1400}, 250, 250}, {{800, 600}, 250, 125},
        {{640, 480}, 150, 100},   {{320, 240}, 200, 100}, // never below 100 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.width());
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(Appearance::LargestZoomThatFits(c.wanted, window, frame, c.available), c.zoom);
        // At 100 % the window needs 631 + 8 = 639 pixels of width. So 640 x 480 fits, while 320 x
        // 240 gets 100 although it does not.
        EXPECT_EQ(Appearance::ZoomFits(c.zoom, window, frame, c.available),
                  c.zoom > 100 || c.available.width() >= 639);
    }
}

// Lower-case "dark", a number and a one-item list all give Light: neither a theme's index nor a
// value that QVariant could turn into text is accepted.
TEST(AppearanceTheme, NamesRoundTripUnknownOnesGiveLight)
{
    for (TTheme t : Appearance::Themes)
        EXPECT_EQ(Appearance::ThemeFromSetting(Appearance::ThemeSettingValue(t)), t);
    for (const QVariant& v :
         {QVariant(), QVariant(QStringLiteral("dark")), QVariant(QStringLiteral("Solarized")),
          QVariant(2), QVariant(QStringList{"Dark"})})
        EXPECT_EQ(Appearance::ThemeFromSetting(v), TTheme::Light) << v.toString().toStdString();
}
