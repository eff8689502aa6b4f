/*
 * Opens the configured help address through the desktop and reports a failure in a message box.
 * OpenWebHelp reads the address from AppSettings at each call, turns it into a URL with AddressUrl
 * and hands it to Dialogs::OpenUrl. Only when that returns false does it ask ShellResultText for
 * the reason.
 */
#include "help/WebHelp.h"

#include "controls/AppSettings.h"
#include "controls/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

// Looks the text up at each call, so it comes in the language installed at that moment. An
// unlisted code gives an empty string, which a caller can append without a check.
QString ShellResultText(int code)
{
    switch (code) {
    case 0:
        return QCoreApplication::translate("WebHelp",
                                           "The operating system is out of memory or resources.");
    case 2: return QCoreApplication::translate("WebHelp", "The specified file was not found.");
    case 3: return QCoreApplication::translate("WebHelp", "The specified path was not found.");
    case 5:
        return QCoreApplication::translate("WebHelp", "The operating system "
                                                      "denied access to the specified file.");
    case 8:
        return QCoreApplication::translate(
            "WebHelp", "There was not enough memory to complete the operation.");
    case 11:
        return QCoreApplication::translate("WebHelp", "The .EXE file is invalid "
                                                      "(non-Win32 .EXE or error in .EXE image).");
    case 26: return QCoreApplication::translate("WebHelp", "A sharing violation occurred.");
    case 27:
        return QCoreApplication::translate("WebHelp", "The filename association "
                                                      "is incomplete or invalid.");
    case 28:
        return QCoreApplication::translate("WebHelp",
                                           "The DDE transaction could "
                                           "not be completed because the request timed out.");
    case 29: return QCoreApplication::translate("WebHelp", "The DDE transaction failed.");
    case 30:
        return QCoreApplication::translate(
            "WebHelp", "The DDE transaction could not "
                       "be completed because other DDE transactions were being processed.");
    case 31:
        return QCoreApplication::translate("WebHelp",
                                           "There is no application "
                                           "associated with the given filename extension.");
    case 32:
        return QCoreApplication::translate("WebHelp", "The specified dynamic-link "
                                                      "library was not found.");
    default: return {};
    }
}

QUrl AddressUrl(const QString& address)
{
    // A Windows path such as C:\help\index.html must not reach the QUrl constructor, which would
    // take the drive letter for a scheme. An empty address skips this branch and gives an empty
    // URL.
    if (!address.isEmpty() && QDir::isAbsolutePath(address))
        return QUrl::fromLocalFile(address);
    return QUrl(address);
}

void OpenWebHelp(QWidget* parent)
{
    if (Dialogs::OpenUrl(AddressUrl(AppSettings.WebHelpAddress)))
        return;
    // The first text ends in a line break, so the reason stands on a line of its own.
    // ShellNoAssociation is 31, which selects the sentence about no associated application.
    Dialogs::MessageBox(parent,
                        QCoreApplication::translate("WebHelp", "Cannot open Web help.\n") +
                            ShellResultText(ShellNoAssociation),
                        QCoreApplication::translate("WebHelp", "Error"), Dialogs::Icon::Stop,
                        Dialogs::Buttons::Ok);
}
