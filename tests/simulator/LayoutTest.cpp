// The main window against its layout table, and what a user sees of it: no
// component covers another, no caption is cut at the fonts installed here.
#include "MainWinFixture.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include "controls/AppHelp.h"
#include "simulator/Language.h"
#include "simulator/MainLayout.h"

namespace {

QRect PlaceOf(const TComponentPlace& p)
{
    return {p.Left, p.Top, p.Width, p.Height};
}

// The ampersand only marks the letter to underline and takes no room on the button, so &Run is
// measured as Run.
QString WithoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

TEST_F(MainWinTest, EveryComponentFollowsItsRowOfTheLayoutTable)
{
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(MainLayout().empty());
    for (const TComponentPlace& p : MainLayout()) {
        SCOPED_TRACE(p.Name);
        QWidget* w = Child<QWidget>(p.Name);
        ASSERT_NE(w, nullptr);
        // Compares addresses: the lookup must return the row inside the table, not a copy of it.
        EXPECT_EQ(FindMainPlace(p.Name), &p);
        // A centred component may grow wider than its row to fit a caption. Its top, height and
        // middle stay put, with one pixel allowed for rounding.
        if (p.Centred) {
            EXPECT_EQ(w->y(), p.Top);
            EXPECT_EQ(w->height(), p.Height);
            EXPECT_GE(w->width(), p.Width);
            EXPECT_NEAR(w->geometry().center().x(), PlaceOf(p).center().x(), 1);
        } else {
            EXPECT_EQ(w->geometry(), PlaceOf(p));
        }
        // A row without a tooltip has a null pointer, which counts as an empty text.
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(p.Tooltip ? p.Tooltip : ""));
        EXPECT_EQ(HelpContextOf(w), p.HelpId);
        if (p.Caption) {
            if (auto* label = qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(label->text(), QString::fromUtf8(p.Caption));
            } else {
                // A caption belongs to either a label or a button; a component of another kind
                // with a caption fails here.
                auto* button = qobject_cast<QAbstractButton*>(w);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString::fromUtf8(p.Caption));
            }
        }
    }
    EXPECT_EQ(win->centralWidget()->width(), MainClientWidth);
}

// Neighbours may share a line of pixels (a label strip's edge on a grid's
// border), never more.
TEST_F(MainWinTest, NoComponentCoversAnother)
{
    const std::vector<TComponentPlace>& places = MainLayout();
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect a = Child<QWidget>(places[i].Name)->geometry();
        EXPECT_TRUE(win->centralWidget()->rect().contains(a)) << places[i].Name;
        // Starts after i, so each pair is compared once and no component with itself.
        for (size_t j = i + 1; j < places.size(); ++j) {
            const QRect common = a.intersected(Child<QWidget>(places[j].Name)->geometry());
            // Fails only when the common area is more than one pixel both ways. LabelsMem1 covers
            // the rows 32 to 47 and MainMemory starts at 47, so they share 399 by 1 pixels, which
            // is allowed.
            EXPECT_FALSE(common.width() > 1 && common.height() > 1)
                << places[i].Name << " and " << places[j].Name << " share " << common.width() << "x"
                << common.height() << " pixels";
        }
    }
}

// In every language of the windows.
TEST_F(MainWinTest, NoCaptionIsCutAtTheInstalledFonts)
{
    // A local guard, so English returns even when an ASSERT leaves the loop early.
    struct TEnglishAfter {
        ~TEnglishAfter() { Language::Install("en"); }
    } english;
    for (const char* code : {"en", "de", "fr", "es", "pt_BR", "zh_CN"}) {
        SCOPED_TRACE(code);
        Language::Install(code);
        // Captions are set when a window is built, so each language needs a new one after Install.
        Fresh();
        for (const TComponentPlace& p : MainLayout()) {
            if (!p.Caption)
                continue;
            SCOPED_TRACE(p.Name);
            QWidget* w = Child<QWidget>(p.Name);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
                continue;
            }
            auto* button = qobject_cast<QPushButton*>(w);
            ASSERT_NE(button, nullptr);
            QStyleOptionButton option;
            option.initFrom(button);
            // The area the style leaves for text and icon inside the button's frame.
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // An icon needs its own width and a gap of 4 pixels, so one 16 wide adds 20.
            const int needed =
                button->fontMetrics().horizontalAdvance(WithoutAccelerator(button->text())) +
                (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            EXPECT_LE(needed, contents.width()) << button->text().toStdString();
        }
    }
}

} // namespace
