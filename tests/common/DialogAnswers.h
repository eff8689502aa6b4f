#pragma once
// The test side of the dialog seam: answers queued by a test, and what was
// shown. An unanswered dialog fails the running test at once (with its text)
// and gets Cancel; an answer still queued when a test ends fails that test.
#include "controls/Dialogs.h"

#include <QList>
#include <QString>
#include <functional>

namespace Dialogs {

struct Record {
    QString title;
    QString text;
};

// Queued answers are taken first-in first-out.
void QueueAnswer(int answer);
// Queues the outcome of the next file dialog: an empty name means Cancel.
void QueueFileName(const QString& name, int filterIndex = 1);
// Answer of the next confirming (print) dialog: true = confirmed.
void QueuePrintAnswer(bool confirmed);
// The next hexadecimal byte asked for: 00-FF, or -1 for Cancel.
void QueueHexByte(int value);
// Answers URL opens (returns the given result); without one an open fails the test.
void SetOpenUrlHandler(std::function<bool(const QUrl&)> handler);

// Runs action while the next dialog is up, before its answer is given (a
// real dialog takes the focus, for instance).
void WhileShown(std::function<void()> action);

// Every message box and file dialog seen since the last reset.
QList<Record> Shown();
QList<FileDialogSpec> FileDialogsShown();
// Fails the running test for answers nobody took, then forgets everything.
void ResetTestState();

// Runs f with the real dialogs (no responder), for tests of the dialogs
// themselves; f must close every dialog it opens.
void WithRealDialogs(const std::function<void()>& f);

// Installs the responder and the per-test checks; called once by the GUI
// suites' main.
void InstallTestResponder();

} // namespace Dialogs
