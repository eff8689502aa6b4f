#pragma once
// The "What's this?" help mode: after the help button, the first left press
// over any window of the program opens the help of the control under the
// pointer; any other mouse button ends the mode without help.
#include <QPoint>

class QAbstractButton;
class QEvent;
class QWidget;

// Starts the mode: help cursor, an application-wide filter of mouse events.
// helpButton (may be null) keeps its hover look and is released at the end.
void StartWhatsThisMode(QWidget* mainWindow, QAbstractButton* helpButton);
// For a dialog's event(): its title bar's help button starts this mode
// instead of Qt's own, so the next click on a control opens its topic.
// True when the event was that button's.
bool TitleBarHelpEvent(QWidget* dialog, QEvent* event);
// Ends the mode without help; harmless when it is not active.
void EndWhatsThisMode();
bool WhatsThisModeActive();

// The help context of the control at a screen point: the topmost window of
// the program there (by the activation list), then down through its
// windowed child controls, each one's own context replacing its parent's.
// 0 when no window of the program is there.
int HelpContextAt(const QPoint& globalPos);
// Whether the hit test looks at a control: labels, lines and flat buttons
// have no window of their own and are passed over.
bool IsWindowedControl(const QWidget* widget);
