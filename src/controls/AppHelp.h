#pragma once
// The application's help command: every help request (menu items, the
// "What's this?" mode, the about box, the start-up notice) goes through the
// one handler the main window installs.
#include <functional>

constexpr int HelpContextPopup = 8; // the only command that opens help

// Returns true when the request was handled.
using THelpHandler = std::function<bool(int command, int data)>;

void SetAppHelpHandler(THelpHandler handler);
bool AppHelpCommand(int command, int data);

// Help context ids live in the "helpContext" property of widgets and menu
// actions; 0 (or none) means the control has no id of its own.
class QObject;
void SetHelpContext(QObject* object, int id);
int HelpContextOf(const QObject* object);

// F1 in the window asks for the help of the control with the focus (the
// nearest one with an id, else the window's own), as "What's this?" would.
class QWidget;
void AddFocusHelpKey(QWidget* window);
