#pragma once
// The application object. An exception that escapes an event handler is
// shown with the standard exception box and the program goes on, instead of
// ending it. It gives every window the program's icon and tells the desktop
// which entry the windows belong to.
#include <QApplication>
#include <QIcon>
#include <functional>

// The identifier of the desktop entry, the icon and the metainfo.
inline constexpr const char* DesktopId = "org.vexlab.Vantle";

// The program's icon in the sizes of the hicolor theme (16 to 256 pixels).
QIcon ApplicationIcon();

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Delivers one event through deliver(); an exception is shown and the event
// counts as handled.
bool DeliverShowingExceptions(const std::function<bool()>& deliver);
