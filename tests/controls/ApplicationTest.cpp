// An exception escaping an event handler is shown and the program goes on.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/Application.h"
#include "common/DialogAnswers.h"
#include "machine/CellStore.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by this macro, Clang through __has_feature. That test is
// nested below because a compiler without __has_feature could not parse the call in the same
// condition.
#define QUORBEL_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORBEL_LEAK_CHECKS 1
#endif
#endif
#ifdef QUORBEL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class TThrowingWidget : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // Counted before the throw, so the test can tell that the handler was entered. Address 256
        // is one past the end of a 256-cell store.
        ++presses;
        TArrayStore store(256);
        store.GetContents(256);
    }
};

// Qt's event delivery does not free its own copy of an event that a handler
// throws through (its frames are not unwound); the leak checker is told to
// overlook what is allocated meanwhile.
class TQtCopiesOfThrownEventsIgnored {
public:
#ifdef QUORBEL_LEAK_CHECKS
    TQtCopiesOfThrownEventsIgnored()
    {
        __lsan_disable();
    }
    ~TQtCopiesOfThrownEventsIgnored()
    {
        __lsan_enable();
    }
#endif
};

// Each click must bring up one message box, so two answers are queued. The second click shows that
// events are still delivered after the first exception.
TEST(ApplicationTest, ExceptionFromAHandlerIsShownAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr);
    Dialogs::ResetTestState();
    Dialogs::QueueAnswer(Dialogs::IdOk);
    Dialogs::QueueAnswer(Dialogs::IdOk);
    TThrowingWidget w;
    w.resize(40, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    {
        // Limited to the clicks, so that leaks elsewhere in the test still count. Without the leak
        // checker the class is empty and the variable does nothing.
        [[maybe_unused]] TQtCopiesOfThrownEventsIgnored ignored;
        QTest::mouseClick(&w, Qt::LeftButton);
        QTest::mouseClick(&w, Qt::LeftButton);
    }

    EXPECT_EQ(w.presses, 2);
    const QList<Dialogs::Record> shown = Dialogs::Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, "THexGrid::GetContents: Address (256) out of bounds (0..255)");
    Dialogs::ResetTestState();
}

// With no exception the callable's own result must come back unchanged, since Qt reads it as
// whether the event was handled.
TEST(ApplicationTest, DeliveryResultPassesThrough)
{
    EXPECT_FALSE(DeliverShowingExceptions([] { return false; }));
    EXPECT_TRUE(DeliverShowingExceptions([] { return true; }));
}

TEST(ApplicationTest, EveryWindowShowsTheProgramIconInEveryThemeSize)
{
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // A listed size has a picture of its own; pixmap alone could also be met by scaling down a
        // larger one.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
    }
    QWidget window;
    // The window sets no icon, so an equal key shows that it took over the application's.
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    // On Wayland the desktop finds a window's icon through the desktop entry of this name, not
    // through the icon set above.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.vexlab.Vantle");
}

} // namespace
