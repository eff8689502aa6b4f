#pragma once
// Opening addresses through the desktop: the web help command and the about
// box's mail link, with the texts for the shell's result codes.
#include <QString>
#include <QUrl>

class QWidget;

// The result code of an address no program is associated with; the
// desktop reports only success or failure, and a failure is this case.
constexpr int ShellNoAssociation = 31;

// The text for a shell result code; empty for success and unlisted codes.
QString ShellResultText(int code);

// The URL for an address as the user typed it: an absolute local path
// becomes a file URL, anything else is taken as a URL.
QUrl AddressUrl(const QString& address);

// MenuWWWHelpClick: opens AppSettings.WebHelpAddress; a failure shows
// "Cannot open Web help." with the reason.
void OpenWebHelp(QWidget* parent);
