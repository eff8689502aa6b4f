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
    return true;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverShowingExceptions([&] { return QApplication::notify(receiver, event); });
}
