// Every window at the zoom this suite runs at (QUORBEL_TEST_ZOOM; CTest runs
// it at several) and in its language (QUORBEL_TEST_LANGUAGE; CTest runs it in
// each): drawn at the zoom's pixel density, laid out as at 100 %, with every
// control inside its parent and every caption inside its control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "checks/CheckTestSupport.h"
#include "common/DialogAnswers.h"
#include "controls/AppSettings.h"
#include "controls/Appearance.h"
#include "editor/AsmEdit.h"
#include "help/About.h"
#include "help/HelpDia.h"
#include "help/OptDia.h"
#include "simulator/Assembler.h"
#include "simulator/ButtonImages.h"
#include "simulator/CheckWindow.h"
#include "simulator/Clear.h"
#include "simulator/Language.h"
#include "simulator/MainWin.h"

namespace {

// Opens each window of the program in turn and measures it: pixel density, size where it is fixed,
// and whether a control or caption is cut off. A table supplies a name and a function that makes
// the window, and the fixture creates a main window first, because the others need it as owner or
// source of data. The measuring walks the finished widget tree, so a window must be shown and
// filled before it starts. Two further tests measure the button images and the main window's
// layout.
struct WindowCase {
    const char* name;
    // Makes the window; the main window is there to own it.
    std::function<QWidget*(TMainWin&)> make;
    QSize clientSize; // the window's size in window pixels; empty: not fixed
};

// The first entry hands back the main window itself, the others make a new window. TearDown relies
// on that difference.
const WindowCase Windows[] = {
    {"main window", [](TMainWin& w) -> QWidget* { return &w; }, QSize()},
    {"assembler editor", [](TMainWin& w) -> QWidget* { return new TAssemblerEditor(&w, &w); },
     QSize()},
    {"Clear dialog", [](TMainWin& w) -> QWidget* { return new TClearDialog(w, &w); },
     QSize(233, 185)},
    {"instruction dialog",
     [](TMainWin& w) -> QWidget* { return new TAssembleDialog(w.MainMemory(), &w); },
     QSize(296, 88)},
    {"options dialog", [](TMainWin& w) -> QWidget* { return new TOptionsDialog(&w); },
     QSize(448, 132)},
    {"about box", [](TMainWin& w) -> QWidget* { return new TAboutForm(&w); }, QSize(427, 187)},
    {"help window", [](TMainWin&) -> QWidget* { return OpenHelpWindow(1); }, QSize()},
    // A report with passed and failed cases, all of them checked.
    {"check window",
     [](TMainWin& w) -> QWidget* {
         auto* report = new TCheckWindow(w, ParseCheckFile(SumChecks, "sum.toml"),
                                         AssembleImage(SumWrong), &w);
         // Waits up to 2000 times 10 ms, 20 seconds, while events are handled, so that the list
         // has its rows before they are measured.
         for (int i = 0; i < 2000 && !report->Finished(); ++i)
             QTest::qWait(10);
         return report;
     },
     QSize()},
};

// Takes out the '&' that marks an accelerator, which is not drawn: "&File" becomes "File". Of a
// doubled "&&" the second one goes, leaving the one that is shown.
QString Caption(const QString& text)
{
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return t;
}

// Children that are shown but lie (partly) outside their parent, and
// single-line captions wider than their control.
QStringList CutParts(QWidget* window)
{
    // Collects one line of text per fault, so that a failing window reports them together rather
    // than stopping at the first.
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Asks about visibility relative to the window, so parts on a hidden page are left out. A
        // child that is a window has a position on the screen, not inside its parent.
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            cut << QStringLiteral("%1 outside %2").arg(w->objectName(), parent->objectName());
        // These starting values make the comparison below false for a widget without a caption: -1
        // is not more than 0.
        int textWidth = -1;
        int room = 0;
        // Wrapped text, pictures and rich text are passed over, since the width of one plain line
        // says nothing about them.
        if (auto* l = qobject_cast<QLabel*>(w);
            l && !l->wordWrap() && l->pixmap().isNull() && !l->text().contains(QLatin1Char('<'))) {
            textWidth = l->fontMetrics().horizontalAdvance(Caption(l->text()));
            room = l->contentsRect().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            textWidth = b->fontMetrics().horizontalAdvance(Caption(b->text()));
            const auto* tool = qobject_cast<QToolButton*>(b);
            // With the text under the icon the wider of the two counts; otherwise icon, a gap of 2
            // and text stand side by side and add up.
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                textWidth = std::max(textWidth, b->iconSize().width());
            else if (!b->icon().isNull())
                textWidth += b->iconSize().width() + 2;
            // Allows 16 pixels for the box or circle beside the text.
            if (qobject_cast<QCheckBox*>(b) || b->inherits("QRadioButton"))
                textWidth += 16;
            room = b->width();
        }
        if (textWidth > room)
            cut << QStringLiteral("caption of %1 (%2 > %3)")
                       .arg(w->objectName())
                       .arg(textWidth)
                       .arg(room);
        // The lines of a list: each text within its column.
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QTreeWidgetItem* item = tree->topLevelItem(i);
                    // The style's margin on either side of an item's text.
                    const int margin =
                        tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
                    // With a margin of 3, for example, a text 50 wide needs a column of 56.
                    const int needed =
                        tree->fontMetrics().horizontalAdvance(item->text(c)) + 2 * margin;
                    // A stretched column takes whatever width is left over, so its width is not
                    // held against the text.
                    if (tree->header()->sectionResizeMode(c) != QHeaderView::Stretch &&
                        needed > tree->columnWidth(c))
                        cut << QStringLiteral("\"%1\" in %2 (%3 > %4)")
                                   .arg(item->text(c), w->objectName())
                                   .arg(needed)
                                   .arg(tree->columnWidth(c));
                }
        }
    }
    return cut;
}

} // namespace

// Builds the main window and then the window under test for each table entry, from default
// settings and an empty temporary folder.
class WindowLookTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        ASSERT_TRUE(tmp.isValid());
        AppSettings = TAppSettings{};
        AppSettings.TempDir = tmp.path() + QLatin1Char('/');
        // The language has to be in force before a window is made, so that its captions are built
        // in it.
        if (qEnvironmentVariableIsSet("QUORBEL_TEST_LANGUAGE"))
            Language::Install(qEnvironmentVariable("QUORBEL_TEST_LANGUAGE"));
        main = std::make_unique<TMainWin>();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // Made only after the main window is up, since the function takes it as owner or reads its
        // memory.
        window = GetParam().make(*main);
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        // Deleted before the main window, which as its parent would delete it too and leave this
        // pointer dangling. The main window itself belongs to the unique_ptr and must not be
        // deleted here.
        if (window && window != main.get())
            delete window;
        main.reset();
        Dialogs::ResetTestState();
        AppSettings = TAppSettings{};
    }

    // Declared before the main window, so the folder is removed after the window has gone.
    QTemporaryDir tmp;
    std::unique_ptr<TMainWin> main;
    QWidget* window = nullptr;
};

TEST_P(WindowLookTest, IsDrawnAtTheZoomWithTheLayoutOfOneHundredPercent)
{
    const qreal zoom = Appearance::ZoomFactor();
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), zoom);
    const QPixmap shot = window->grab();
    // The window's size is in window pixels and the picture's in screen pixels: at a zoom of 2, a
    // dialog of 233 by 185 gives 466 by 370.
    EXPECT_EQ(shot.size(), window->size() * zoom);
    // A default QSize counts as empty, which is how the table marks windows without a fixed size.
    if (!GetParam().clientSize.isEmpty()) {
        EXPECT_EQ(window->size(), GetParam().clientSize);
    }
    const QStringList cut = CutParts(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLookTest, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<WindowCase>& test) {
                             QString n = QString::fromLatin1(test.param.name);
                             // GoogleTest takes no blanks in the names of parameterised tests, so
                             // "main window" becomes "mainwindow".
                             n.remove(QLatin1Char(' '));
                             return n.toStdString();
                         });

TEST(ZoomedImages, ButtonImagesHaveAPixelPerScreenPixel)
{
    const qreal zoom = Appearance::ZoomFactor();
    for (TButtonImage image : {TButtonImage::Open, TButtonImage::Run, TButtonImage::Help}) {
        // At a zoom of 1.5 the 16 by 16 icon must come as 24 by 24 real pixels, with the ratio
        // recorded so that it is still drawn 16 wide.
        const QPixmap pm = ButtonIcon(image).pixmap(QSize(16, 16), zoom);
        EXPECT_EQ(pm.size(), QSize(16, 16) * zoom);
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), zoom);
    }
}

TEST(ZoomedImages, TheMainWindowMeasuresAsAtOneHundredPercent)
{
    TMainWin w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Sizes in window pixels do not grow with the zoom, so the same numbers are expected at each
    // one.
    EXPECT_EQ(w.centralWidget()->size(), QSize(632, 426 - 19));
    EXPECT_EQ(w.findChild<QWidget*>("MainMemory")->geometry(), QRect(46, 47, 403, 259));
}
