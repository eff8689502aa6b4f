/*
 * Checks help windows from the text and width of a topic to their height, place, focus and
 * closing, and the info file that one topic appends. Some tests build a THelpDialog and call
 * ShowTopic on it; others call OpenHelpWindow, which gives back a shown window that frees itself
 * when closed. The info file lies in the application's folder and outlives a single test, so the
 * fixture removes it before and after each one. Height follows the text through
 * HelpTextResizeRequest, but only until OpenHelpWindow has finished with the window.
 */
#include "help/HelpDia.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "common/DialogAnswers.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Gives one string per paragraph and keeps empty ones as "", so blank lines in a topic can be
// checked too.
QStringList Blocks(const QTextDocument* doc)
{
    QStringList blocks;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        blocks.append(b.text());
    return blocks;
}

QStringList Blocks(const THelpDialog& w)
{
    return Blocks(w.HelpText->document());
}

QString InfoPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(InfoFileName);
}

// The info file and the dialog answers are shared by the tests, and so they are reset on both
// sides of each one. Windows from OpenHelpWindow that a test left open are deleted in TearDown.
class HelpDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        RemoveInfoFile();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<THelpDialog*>(w))
                delete w;
        RemoveInfoFile();
        Dialogs::ResetTestState();
    }
    static void RemoveInfoFile()
    {
        const QString path = InfoPath();
        // The path may hold a file, a link or an empty folder, depending on the test. remove()
        // deals with the first two, taking away the link and not its target, and rmdir() with the
        // folder. The call that does not apply fails without effect.
        QFile::remove(path);
        QDir().rmdir(path);
    }
    static void WriteInfoFile(const QByteArray& bytes)
    {
        // The file closes when the function ends, so the bytes are on disk before a topic reads
        // them.
        QFile f(InfoPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(HelpDialogTest, WindowBeforeAnyTopic)
{
    THelpDialog w;
    EXPECT_EQ(w.windowTitle(), "Help");
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(w.size(), QSize(DefaultHelpWidth, DefaultHelpHeight));
    EXPECT_EQ(HelpContextOf(&w), 9999);
    ASSERT_EQ(w.findChild<QTextBrowser*>("HelpText"), w.HelpText);
    EXPECT_TRUE(w.HelpText->isReadOnly());
    EXPECT_EQ(HelpContextOf(w.HelpText), 801);
    const QPalette tip = QApplication::palette();
    // The window takes its colours from the tool tip roles of the application's palette, not from
    // the usual window roles.
    EXPECT_EQ(w.palette().color(QPalette::Window), tip.color(QPalette::ToolTipBase));
    EXPECT_EQ(w.HelpText->palette().color(QPalette::Text), tip.color(QPalette::ToolTipText));
}

TEST_F(HelpDialogTest, TopicsSetWidthAndText)
{
    const struct {
        int id;
        int width;
        QStringList blocks; // the whole text, or its start when partial
        bool partial;
    } cases[] = {
        {0, 150, {"No help available"}, false},
        {9999, 150, {"No help available"}, false},
        {14, 150, {"Memory address"}, false},
        {15, 150, {"Memory address"}, false},
        {16, 250, {"General purpose register name"}, false},
        {4, DefaultHelpWidth, {"Zero program counter (PC)", ""}, true},
        {202, 540, {"Quorbel instructions:", ""}, true},
        {601, 540, {"Quorbel instructions:", ""}, true},
        {203, 540, {"Quorbel Assembler syntax", ""}, true},
        {602, 540, {"Quorbel Assembler syntax", ""}, true},
        {700, 540, {"Quorbel Assembler syntax", ""}, true},
        {102, DefaultHelpWidth, {"First instruction operand (if applicable)", ""}, true},
        {21,
         DefaultHelpWidth,
         {"No help available.", "", "Please report this error with the following details:", "",
          "HelpContext: 21"},
         false},
    };
    // Each case gets a new window, because an id without a topic leaves the width as it was. That
    // is why 21 shows the default width here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        THelpDialog w;
        w.ShowTopic(c.id);
        EXPECT_EQ(w.width(), c.width);
        const QStringList blocks = Blocks(w);
        // For long topics only the first blocks are compared: with two expected blocks, mid(0, 2)
        // gives the title and the empty line under it.
        if (c.partial)
            EXPECT_EQ(blocks.mid(0, c.blocks.size()), c.blocks);
        else
            EXPECT_EQ(blocks, c.blocks);
    }
}

TEST_F(HelpDialogTest, SharedIdsShowTheSameText)
{
    const std::initializer_list<int> groups[] = {{0, 9999}, {14, 15}, {202, 601}, {203, 602, 700}};
    for (const auto& group : groups) {
        THelpDialog first;
        first.ShowTopic(*group.begin());
        for (int id : group) {
            THelpDialog w;
            w.ShowTopic(id);
            // Comparing HTML covers the formats as well as the words. The group's first id is
            // shown again in a second window, so the output must also be repeatable.
            EXPECT_EQ(w.HelpText->toHtml(), first.HelpText->toHtml()) << id;
        }
    }
}

TEST_F(HelpDialogTest, FallbackKeepsTheWidthOfThePreviousTopic)
{
    THelpDialog w;
    w.ShowTopic(1);
    ASSERT_EQ(w.width(), 450);
    // No topic has this id. The text is replaced by the error report, while the 450 set by topic 1
    // stays.
    w.ShowTopic(12345);
    EXPECT_EQ(w.width(), 450);
    EXPECT_EQ(Blocks(w).last(), "HelpContext: 12345");
}

TEST_F(HelpDialogTest, TitlesAreBlueBold13PointOverA10PointBody)
{
    for (const THelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.Ids.front());
        THelpDialog w;
        w.ShowTopic(topic.Ids.front());
        const QTextBlock first = w.HelpText->document()->begin();
        // A fragment is a run of text in one format, so the first fragment of the first block is
        // the title, or the start of the body when there is no title.
        const QTextCharFormat head = first.begin().fragment().charFormat();
        if (topic.Title.empty()) {
            EXPECT_NE(head.foreground().color(), QColor(0, 0, 255));
            EXPECT_EQ(head.fontPointSize(), 10);
            EXPECT_LT(head.fontWeight(), QFont::Bold);
            continue;
        }
        // Equality with the whole title also shows that the title is a single run and does not
        // change format halfway.
        EXPECT_EQ(first.begin().fragment().text().toStdString(), topic.Title);
        EXPECT_EQ(head.foreground().color(), QColor(0, 0, 255));
        EXPECT_EQ(head.fontWeight(), QFont::Bold);
        EXPECT_EQ(head.fontPointSize(), 13);
        EXPECT_EQ(first.next().text(), ""); // the empty line under the title
        // Title, empty line, body: the body is the third block.
        const QTextBlock body = first.next().next();
        EXPECT_EQ(body.begin().fragment().charFormat().fontPointSize(), 10);
    }
}

TEST_F(HelpDialogTest, CodeSamplesAreFixedPitch)
{
    THelpDialog w;
    w.ShowTopic(202);
    int fixed = 0;
    // The sample is searched for as a fragment of its own. If it had the same format as its
    // surroundings it would merge with them and not be found.
    for (QTextBlock b = w.HelpText->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == "load R5,[8Ah]") {
                EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList().value(0),
                          "Courier New");
                ++fixed;
            }
    // Needed because the loop checks nothing when the sample is missing, and the test would then
    // pass.
    EXPECT_EQ(fixed, 1);
}

TEST_F(HelpDialogTest, InfoTopicAppendsTheInfoFileLines)
{
    WriteInfoFile("first line\r\nsecond line\nthird line\n");
    THelpDialog w;
    w.ShowTopic(HelpId::Info);
    const QStringList blocks = Blocks(w);
    // Guards the mid() below, whose start would be negative with fewer than five blocks.
    ASSERT_GE(blocks.size(), 5);
    EXPECT_EQ(blocks.first(), "Quorbel Trainer");
    // The separator, an empty line and the three file lines. The break that ends the file adds no
    // fourth, empty line.
    EXPECT_EQ(blocks.mid(blocks.size() - 5),
              QStringList({InfoFileSeparator, "", "first line", "second line", "third line"}));
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(HelpDialogTest, InfoTopicWithoutReadableFileIsSilent)
{
    // Run twice, first with nothing at the path and then with a folder there. Both times the topic
    // ends after the separator and its empty line, and no dialog appears.
    const auto check = [](const char* what) {
        SCOPED_TRACE(what);
        THelpDialog w;
        w.ShowTopic(HelpId::Info);
        const QStringList blocks = Blocks(w);
        EXPECT_EQ(blocks.mid(blocks.size() - 2), QStringList({InfoFileSeparator, ""}));
        EXPECT_TRUE(Dialogs::Shown().isEmpty());
    };
    check("missing");
    ASSERT_TRUE(QDir().mkdir(InfoPath())); // a folder of that name cannot be opened as a file
    check("a folder");
}

TEST_F(HelpDialogTest, ReadErrorAfterOpeningIsReportedAndTheTopicStays)
{
    // Opens like any file, but reading its start fails.
    if (!QFile::exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc/self/mem";
    ASSERT_TRUE(QFile::link("/proc/self/mem", InfoPath()));
    // Queued first, because ShowTopic shows the error dialog and needs an answer before it can
    // return.
    Dialogs::QueueAnswer(Dialogs::IdOk);
    THelpDialog w;
    w.ShowTopic(HelpId::Info);
    ASSERT_EQ(Dialogs::Shown().size(), 1);
    EXPECT_FALSE(Dialogs::Shown().first().text.isEmpty());
    // The built-in part of the topic is still shown, and nothing follows the separator because no
    // lines could be read.
    const QStringList blocks = Blocks(w);
    EXPECT_EQ(blocks.first(), "Quorbel Trainer");
    EXPECT_EQ(blocks.mid(blocks.size() - 2), QStringList({InfoFileSeparator, ""}));
}

// A device whose reads fail after some bytes.
class FailingDevice : public QIODevice {
public:
    // Opened at once, so that it can be handed to the reader like any device that is ready for
    // use.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // The first read delivers data and later ones fail, so the reader meets the error after a
        // good start and not at opening.
        if (served_) {
            setErrorString("disk on fire");
            return -1;
        }
        served_ = true;
        // Limits the copy to the room the caller offers; with max at 1 only the "a" is copied.
        const qint64 n = qMin<qint64>(max, 3);
        memcpy(data, "ab\n", n);
        return n;
    }
    // QIODevice declares this as pure virtual, so it has to exist although the device is opened
    // for reading only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool served_ = false;
};

TEST_F(HelpDialogTest, ReadInfoLinesSplitsAtEveryLineEnd)
{
    // CR LF, LF and CR each end a line, and a break at the very end adds none: "one" and "one\n"
    // both give one line. The last two rows give the same word, once from UTF-8 and once from a
    // byte that is not valid UTF-8 and is read as 8-bit text.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
        {"caf\xc3\xa9", {QString::fromUtf8("caf\xc3\xa9")}},
        {"caf\xe9", {QString::fromUtf8("caf\xc3\xa9")}}, // an 8-bit file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        // Starts with an old entry to show that the list is replaced and not added to, even when
        // the input is empty.
        QStringList lines{"stale"};
        QString error;
        EXPECT_TRUE(ReadInfoLines(buffer, lines, error));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(HelpDialogTest, ReadInfoLinesReportsAFailedRead)
{
    FailingDevice device;
    QStringList lines;
    QString error;
    // Three bytes, a whole line, arrive before the failure, and the result still has to be false
    // with the device's own error text.
    EXPECT_FALSE(ReadInfoLines(device, lines, error));
    EXPECT_EQ(error, "disk on fire");
}

TEST_F(HelpDialogTest, ClientHeightIsCappedAt450)
{
    const struct {
        int bottom;
        // The height is the bottom edge plus 1 as long as that edge is at most 450, and 450 beyond
        // it. So 449 gives 450, 450 gives 451, and 451 gives 450.
        int height;
    } cases[] = {{0, 1}, {100, 101}, {449, 450}, {450, 451}, {451, 450}, {5000, 450}};
    for (const auto& c : cases) {
        EXPECT_EQ(THelpDialog::ClientHeightFor(c.bottom), c.height) << c.bottom;
        THelpDialog w;
        // QRect::bottom() is top + height - 1, so a height of c.bottom + 1 makes the rectangle end
        // exactly at c.bottom.
        w.HelpTextResizeRequest(QRect(0, 0, 10, c.bottom + 1));
        EXPECT_EQ(w.height(), c.height) << c.bottom;
    }
}

TEST_F(HelpDialogTest, LongTopicIsAtMost450HighAndScrolls)
{
    THelpDialog* w = OpenHelpWindow(202);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->height(), 450);
    EXPECT_EQ(w->width(), 540);
    QScrollBar* bar = w->HelpText->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    // Filling in the text must not leave the view or the caret at its end; the reader starts at
    // the top.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(w->HelpText->textCursor().position(), 0);
}

TEST_F(HelpDialogTest, ShortTopicGetsTheHeightOfItsText)
{
    THelpDialog* w = OpenHelpWindow(4);
    ASSERT_NE(w, nullptr);
    const int textHeight = qCeil(w->HelpText->document()->size().height());
    // The document's height can be a fraction and is rounded up first. The + 1 is the one
    // ClientHeightFor adds to the bottom edge.
    EXPECT_EQ(w->height(), textHeight + 1);
    EXPECT_LT(w->height(), 450);
    EXPECT_FALSE(w->HelpText->verticalScrollBar()->isVisible());
}

TEST_F(HelpDialogTest, SizeFollowsTheTextOnlyUntilTheRequestPathEnds)
{
    THelpDialog* w = OpenHelpWindow(4);
    ASSERT_NE(w, nullptr);
    const QSize size = w->size();
    // Five paragraphs instead of the topic's text, and a narrower window below, would both change
    // the height if it still followed the text. OpenHelpWindow has ended that, so the height
    // stays.
    w->HelpText->setHtml("<p>one</p><p>two</p><p>three</p><p>four</p><p>five</p>");
    w->resize(200, size.height()); // the user narrows it: the text wraps anew
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), size.height());

    THelpDialog attached; // still attached: the next text sizes it
    attached.ShowTopic(4);
    attached.show();
    QCoreApplication::processEvents();
    const int before = attached.height();
    attached.HelpText->setHtml("<p>one</p><p>two</p><p>three</p><p>four</p><p>five</p>");
    // The resize may wait for the event loop, so the height is read only after the events have
    // run.
    QCoreApplication::processEvents();
    EXPECT_GT(attached.height(), before);
}

TEST_F(HelpDialogTest, EveryRequestOpensANewWindow)
{
    QPointer<THelpDialog> a = OpenHelpWindow(1);
    QPointer<THelpDialog> b = OpenHelpWindow(1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isVisible() && b->isVisible());
    EXPECT_FALSE(a->isModal());
    // The global pointer names the newest window only.
    EXPECT_EQ(HelpDialog, b);
    b->close(); // frees itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    // Closing the newest window clears the pointer; it does not go back to the older window, which
    // is still open.
    EXPECT_EQ(HelpDialog, nullptr);
    EXPECT_FALSE(a.isNull());
}

TEST_F(HelpDialogTest, StartupTopicSitsTopLeft90High)
{
    THelpDialog* w = OpenHelpWindow(HelpId::Startup);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    // The 90 pixels include the frame, not just the text area.
    EXPECT_EQ(w->frameGeometry().height(), 90);
    EXPECT_EQ(w->width(), 540);
    EXPECT_EQ(Blocks(*w).first(), "Quorbel Assembler syntax");
    // A window manager that adopts it late and puts it elsewhere, taller.
    w->setGeometry(QRect(QPoint(0, 0), QSize(540, 539)));
    // The window puts itself back some time after the change, so the test waits up to a second for
    // it. Height and position must be right at the same moment.
    EXPECT_TRUE(QTest::qWaitFor(
        [w] {
            return w->frameGeometry().height() == 90 &&
                   w->frameGeometry().topLeft() == QPoint(0, 0);
        },
        1000));
    // A second move shows that the correction is not used up by the first one.
    w->move(300, 200);
    EXPECT_TRUE(
        QTest::qWaitFor([w] { return w->frameGeometry().topLeft() == QPoint(0, 0); }, 1000));
}

TEST_F(HelpDialogTest, OtherTopicsAreCentred)
{
    THelpDialog* w = OpenHelpWindow(1);
    ASSERT_NE(w, nullptr);
    // Where the centre lies depends on the screen, so the test only rules out the corner that the
    // startup topic uses.
    EXPECT_NE(w->pos(), QPoint(0, 0));
}

TEST_F(HelpDialogTest, CaretIsHiddenWhileTheTextHasTheFocus)
{
    THelpDialog w;
    QFocusEvent in(QEvent::FocusIn);
    // The events are sent straight to the widget, so the window need not be shown or active for
    // this check.
    QApplication::sendEvent(w.HelpText, &in);
    EXPECT_EQ(w.HelpText->cursorWidth(), 0);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w.HelpText, &out);
    EXPECT_EQ(w.HelpText->cursorWidth(), 1);
}

} // namespace

// The keyboard and the focus around a help window: the first start's help
// leaves the focus where it is, Escape closes a help window and the focus
// goes back to where help was asked for.
TEST_F(HelpDialogTest, EscapeClosesAndTheFocusGoesBackTheFirstStartsHelpTakesNone)
{
    QWidget main;
    auto* field = new QLineEdit(&main);
    main.show();
    // Activation is requested explicitly, since the test platform may have no window manager to
    // grant it. Without an active window the field would not become the application's focus
    // widget.
    QApplication::setActiveWindow(&main);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_EQ(QApplication::focusWidget(), field);

    QPointer<THelpDialog> startup = OpenHelpWindow(HelpId::Startup);
    ASSERT_TRUE(startup);
    // Shown without activation (a test platform activates every window it shows).
    EXPECT_TRUE(startup->testAttribute(Qt::WA_ShowWithoutActivating));
    // Puts the focus back in the field, as showing the startup window may have moved it. The next
    // help window is then asked for from the field, the place the focus has to return to.
    QApplication::setActiveWindow(&main);
    field->setFocus();

    QPointer<THelpDialog> help = OpenHelpWindow(1);
    ASSERT_TRUE(help);
    help->activateWindow();
    QApplication::setActiveWindow(help);
    help->HelpText->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->HelpText, Qt::Key_Escape);
    // The window may already be deleted or only hidden at this point; the QPointer allows for
    // both.
    EXPECT_FALSE(help && help->isVisible());
    // The focus may come back only after further events, so it is waited for and not checked at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 1000));
    EXPECT_TRUE(startup) << "only the window Escape was pressed in closes";
}
