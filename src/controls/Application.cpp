/*
 * Wraps Qt's event delivery so that an exception thrown by a handler ends in a message box, and
 * gives the application object its icon and desktop entry name when it is made.
 */
#include "controls/Application.h"

#include <QCoreApplication>
#include <exception>

#include "controls/Dialogs.h"

bool DeliverShowingExceptions(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::exception& e) {
        Dialogs::ShowException(QApplication::activeWindow(), e);
    } catch (...) {
        Dialogs::ShowException(QApplication::activeWindow(),
                               QCoreApplication::translate("TApplication", "Unknown error."));
    }
    // The exception has already cut short Qt's own delivery; true tells the sender that the event
    // was consumed.
    return true;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    // The one arg(size) fills both %1 marks, so 16 gives the folder 16x16.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                         .arg(size)
                         .arg(QLatin1String(DesktopId)),
                     QSize(size, size));
    return icon;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Windows without an icon of their own show the application's.
    setWindowIcon(ApplicationIcon());
    setDesktopFileName(QLatin1String(DesktopId));
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverShowingExceptions([&] { return QApplication::notify(receiver, event); });
}
