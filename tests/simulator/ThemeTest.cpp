// Light and Dark over every window: the colours painted, switched at once,
// and the contrast of every text against its background.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "common/DialogAnswers.h"
#include "controls/AppSettings.h"
#include "controls/HexGrid.h"
#include "controls/ShowText.h"
#include "controls/Theme.h"
#include "editor/AsmEdit.h"
#include "help/HelpDia.h"
#include "simulator/MainWin.h"

using Appearance::TTheme;

namespace {

// The colour the user sees at a point of a widget (in window pixels).
QColor SeenAt(QWidget* w, QPoint at)
{
    QCoreApplication::processEvents(); // the palette reaches widgets as posted events
    // For a grid, a null point stands for a spot just inside the lower right corner of cell (3,
    // 3), where the ground shows rather than a digit. QPoint(0, 0) is null too, so the top left
    // pixel of a grid cannot be asked for.
    if (auto* grid = qobject_cast<THexGrid*>(w); grid && at.isNull())
        at = grid->CellRect(3, 3).bottomRight() - QPoint(2, 1);
    // The grabbed image is in device pixels. At a ratio of 2 the point (20, 20) is found at (40,
    // 40); without the factor the wrong spot would be read on a scaled screen.
    const QImage image = w->grab().toImage();
    return image.pixelColor(at * w->devicePixelRatioF());
}

// Puts a theme in force as the menu does; the new palette reaches the
// widgets with the next pass of event processing.
void Use(TTheme theme)
{
    Theme::Apply(theme);
    QCoreApplication::processEvents();
}

// Fixture with a shown main window in Light, default settings and a temporary directory of its
// own. Theme and settings are global, so both are set before the window is built and put back
// after it is gone.
class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        ASSERT_TRUE(tmp.isValid());
        AppSettings = TAppSettings{};
        AppSettings.TempDir = tmp.path() + QLatin1Char('/');
        Theme::Apply(TTheme::Light);
        win = std::make_unique<TMainWin>();
        win->show();
        // Tests read painted pixels, so they may start only once the window is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }
    void TearDown() override
    {
        // The window goes first, so that none of its widgets is left to react when the theme and
        // the settings are reset.
        win.reset();
        Theme::Apply(TTheme::Light);
        Dialogs::ResetTestState();
        AppSettings = TAppSettings{};
    }
    // Gives null when no child has that name and type; most callers use the result without a
    // check, so a renamed widget shows up as a crash here.
    template <class T> T* Child(const char* name) const
    {
        return win->findChild<T*>(QString::fromLatin1(name));
    }

    // Declared before win and therefore destroyed after it, so the directory outlasts the window
    // in any case.
    QTemporaryDir tmp;
    std::unique_ptr<TMainWin> win;
};

} // namespace

TEST(ThemeContrast, IsTheWcagRatio)
{
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is, and a colour on
    // itself gives 1. The grey 118 has a relative luminance of about 0.181, so 1.05 / 0.231 gives
    // 4.54, just over the 4.5 asked for below.
    EXPECT_NEAR(Theme::Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Theme::Contrast(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(Theme::Contrast(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(ThemeTest, EveryTextReachesFourAndAHalfToOneInBothThemes)
{
    for (TTheme theme : {TTheme::Light, TTheme::Dark}) {
        Use(theme);
        // The pairs are fetched after the switch, because they hold the colours of the theme in
        // force.
        for (const Theme::TPair& p : Theme::PaintedPairs()) {
            SCOPED_TRACE(std::string(p.what) + (theme == TTheme::Dark ? " (Dark)" : " (Light)"));
            const double ratio = Theme::Contrast(p.text, p.back);
            if (theme == TTheme::Dark) {
                EXPECT_FALSE(p.established);
            }
            // Light keeps the program's own colours; those below the level
            // are listed here so that no new one joins them unnoticed.
            static const std::set<std::string> KnownShortInLight = {
                "selected text", "selected grid cell", "changed grid cell", "status Running",
                "status Halted", "check passed",       "check failed"};
            // A pair is let off only when it is both marked as established and listed by name. A
            // new established pair with too little contrast still fails until someone adds it to
            // the list.
            if (p.established && KnownShortInLight.count(p.what))
                continue;
            EXPECT_GE(ratio, 4.5) << p.text.name().toStdString() << " on "
                                  << p.back.name().toStdString();
        }
    }
}

TEST_F(ThemeTest, LightPaintsTheProgramsOwnColoursOnThePlatformPalette)
{
    Use(TTheme::Light);
    EXPECT_FALSE(Theme::IsDark());
    // The last colour is an arbitrary one: in Light the three mappings must hand back what they
    // are given, not just recognise the named colours.
    for (const QColor& c : {Theme::GridBack, Theme::GridChanged, Theme::StatusRunning,
                            Theme::OutputBack, Theme::EditorText, QColor(12, 34, 56)}) {
        EXPECT_EQ(Theme::Fore(c), c);
        EXPECT_EQ(Theme::Back(c), c);
        EXPECT_EQ(Theme::Line(c), c);
    }
    EXPECT_EQ(QApplication::palette(), Theme::LightPalette());
    // Written as plain numbers rather than through Theme, so a changed constant is noticed here.
    EXPECT_EQ(SeenAt(Child<THexGrid>("MainMemory"), QPoint()), QColor(240, 240, 245));
    EXPECT_EQ(SeenAt(Child<TShowText>("OutputBox"), QPoint(20, 20)), QColor(64, 64, 64));
}

TEST_F(ThemeTest, DarkRepaintsOpenWindowsAtOnceAndLightRestoresThem)
{
    auto* memory = Child<THexGrid>("MainMemory");
    auto* output = Child<TShowText>("OutputBox");
    Use(TTheme::Dark);
    EXPECT_TRUE(Theme::IsDark());
    EXPECT_EQ(SeenAt(memory, QPoint()), Theme::Back(Theme::GridBack));
    // The pixel already matches the mapping; this also shows that the mapping darkens. The Light
    // ground (240, 240, 245) has a lightness of 242, so an unchanged colour would be far above 60.
    EXPECT_LT(SeenAt(memory, QPoint()).lightness(), 60);
    EXPECT_EQ(SeenAt(output, QPoint(20, 20)), Theme::Back(Theme::OutputBack));
    EXPECT_EQ(output->palette().color(QPalette::Text), Theme::Fore(Theme::OutputText));
    EXPECT_LT(win->palette().color(QPalette::Window).lightness(), 60)
        << QApplication::palette().color(QPalette::Window).name().toStdString() << " "
        << win->testAttribute(Qt::WA_SetPalette);
    // The status keeps its meaning; only the colour painted for it changes.
    EXPECT_EQ(win->StatusColor(), QColor(0, 0, 0));

    // Going back must undo everything: the painted pixels and the palette are compared with the
    // Light values, not with what was seen before the switch.
    Use(TTheme::Light);
    EXPECT_EQ(SeenAt(memory, QPoint()), QColor(240, 240, 245));
    EXPECT_EQ(SeenAt(output, QPoint(20, 20)), QColor(64, 64, 64));
    EXPECT_EQ(output->palette().color(QPalette::Text), QColor(255, 255, 255));
}

TEST_F(ThemeTest, TheEditorAndItsHighlightingFollowTheTheme)
{
    auto* editor = new TAssemblerEditor(win.get(), win.get());
    editor->show();
    editor->LoadSourceLines({QStringLiteral("  load R1,5 ;five")});
    QPlainTextEdit* text = editor->Editor();
    const auto keywordColour = [&] {
        // The highlighting lives in the layout of the block, not in the character formats of the
        // document, so it is read from there. The first bold range is taken as the keyword; with
        // none, the invalid colour returned fails the comparisons.
        for (const QTextLayout::FormatRange& r : text->document()->begin().layout()->formats())
            if (r.format.fontWeight() == QFont::Bold)
                return r.format.foreground().color();
        return QColor();
    };
    EXPECT_EQ(keywordColour(), QColor(0, 0, 0));
    Use(TTheme::Dark);
    EXPECT_EQ(keywordColour(), Theme::Fore(QColor(0, 0, 0)));
    EXPECT_GE(Theme::Contrast(keywordColour(), text->palette().color(QPalette::Base)), 4.5);
    EXPECT_EQ(text->palette().color(QPalette::Base), Theme::Back(Theme::EditorBack));
    // Printed on white paper in the Light colours.
    const std::unique_ptr<QTextDocument> printed = editor->PrintDocument();
    QColor printedKeyword;
    // In the printed document the colours are part of the text fragments, so this walks the first
    // block instead of its layout. Dark is still in force here, yet the keyword has to come out
    // black.
    for (auto it = printed->begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().fontWeight() == QFont::Bold)
            printedKeyword = it.fragment().charFormat().foreground().color();
    EXPECT_EQ(printedKeyword, QColor(0, 0, 0));
    Use(TTheme::Light);
    EXPECT_EQ(keywordColour(), QColor(0, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 255));
    delete editor;
}

TEST_F(ThemeTest, ANewThemeLeavesEveryOpenSourceUnmodified)
{
    // The window is the parent of both editors. QPointer turns null if an editor is destroyed, so
    // no dangling pointer is left in the array.
    QPointer<TAssemblerEditor> editors[2];
    for (auto& e : editors) {
        e = new TAssemblerEditor(win.get(), win.get());
        e->show();
        e->LoadSourceLines({QStringLiteral("  load R1,5 ;five"), QStringLiteral("  halt")});
        ASSERT_EQ(e->StatusText(1), "");
    }
    // Each switch colours the text anew, and such a change of format must not be taken for an
    // edit. Both directions are tried on both editors.
    for (TTheme theme : {TTheme::Dark, TTheme::Light}) {
        Use(theme);
        for (auto& e : editors) {
            EXPECT_EQ(e->StatusText(1), "");
            EXPECT_FALSE(e->FileModified());
        }
    }
    // So closing asks nothing; typing still marks the source modified.
    editors[0]->close();
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
    // The counter-check: a typed letter does change the status, so the empty status above was not
    // just a field that stays blank.
    QTest::keyClicks(editors[1]->Editor(), "x");
    EXPECT_EQ(editors[1]->StatusText(1), "Modified");
    delete editors[1];
}

TEST_F(ThemeTest, ADisabledMenuItemIsDrawnOnceInDark)
{
    Use(TTheme::Dark);
    auto* file = Child<QMenu>("FileMenu");
    QAction* save = Child<QAction>("MenuSaveFile");
    // popup returns at once, unlike exec, which would wait for the user and block the test.
    file->popup(win->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // How many pixels of the item differ from the menu's ground.
    const auto ink = [&](bool enabled) {
        save->setEnabled(enabled);
        file->update();
        QCoreApplication::processEvents();
        const QImage image = file->grab(file->actionGeometry(save)).toImage();
        // The ground is sampled at the right edge of the item, two pixels in and one down, clear
        // of the text. Every pixel that differs from it counts as ink, including the softened
        // edges of letters.
        const QColor ground = image.pixelColor(image.width() - 2, 1);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) != ground;
        return n;
    };
    const int enabled = ink(true);
    const int disabled = ink(false);
    file->close();
    // Makes sure that the item was really drawn before the two counts are compared. With 200
    // pixels enabled the limit below is 260, which leaves room for differences in smoothing but
    // not for a second copy at about 400.
    ASSERT_GT(enabled, 50);
    // An etched copy one pixel away would nearly double the ink.
    EXPECT_LT(disabled, enabled * 13 / 10) << enabled;
}

TEST_F(ThemeTest, HelpWindowsUseTheTooltipColoursOfTheTheme)
{
    THelpDialog* help = OpenHelpWindow(1);
    ASSERT_NE(help, nullptr);
    auto* text = help->findChild<QTextBrowser*>("HelpText");
    // The title is the first bold fragment of the first block. Its colour is stored in the text
    // itself, so a switch of palette alone would not change it.
    const auto titleColour = [&] {
        for (auto it = text->document()->begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                return it.fragment().charFormat().foreground().color();
        return QColor();
    };
    EXPECT_EQ(titleColour(), QColor(0, 0, 255));
    Use(TTheme::Dark);
    const QColor back = help->palette().color(QPalette::Window);
    EXPECT_EQ(back, QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(text->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::ToolTipText));
    // Dark fixes no particular title colour, only that it can be read on the new background.
    EXPECT_GE(Theme::Contrast(titleColour(), back), 4.5);
    Use(TTheme::Light);
    EXPECT_EQ(titleColour(), QColor(0, 0, 255));
    delete help;
}

TEST_F(ThemeTest, ToolTipsTakeTheColoursOfTheTheme)
{
    auto* run = win->findChild<QWidget*>("RunButton");
    ASSERT_NE(run, nullptr);
    for (TTheme theme : {TTheme::Dark, TTheme::Light}) {
        SCOPED_TRACE(Appearance::ThemeSettingValue(theme).toStdString());
        Use(theme);
        QToolTip::showText(run->mapToGlobal(QPoint(4, 4)), run->toolTip(), run);
        QWidget* tip = nullptr;
        // Qt offers no access to the tooltip widget, so it is looked for among the top-level
        // windows by its internal class name. Hidden ones are passed over, as a label may outlive
        // its display.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        ASSERT_NE(tip, nullptr);
        // Three pixels from the right edge at half height lies in the margin beside the text, so
        // the background is what gets sampled.
        EXPECT_EQ(SeenAt(tip, QPoint(tip->width() - 3, tip->height() / 2)),
                  QApplication::palette().color(QPalette::ToolTipBase));
        QToolTip::hideText();
    }
}

TEST_F(ThemeTest, SystemFollowsTheDesktop)
{
    Use(TTheme::System);
    // The outcome depends on the desktop the test runs on, so it is compared with what the desktop
    // reports and not with a fixed answer.
    EXPECT_EQ(Theme::IsDark(), Theme::DesktopIsDark());
    // The choice is remembered as System and not as the Light or Dark it led to.
    EXPECT_EQ(Theme::Chosen(), TTheme::System);
}
