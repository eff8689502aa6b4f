#pragma once
// The application object. An exception that escapes an event handler is
// shown with the standard exception box and the program goes on, instead of
// ending it.
#include <QApplication>
#include <functional>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Delivers one event through deliver(); an exception is shown and the event
// counts as handled.
bool DeliverShowingExceptions(const std::function<bool()>& deliver);
