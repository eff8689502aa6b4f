#pragma once
// One seam for every modal question, file dialog, exception box and shell
// open, so headless tests can answer them instead of blocking. The program
// itself always shows the real dialogs.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <QUrl>
#include <exception>
#include <functional>

class QDialog;
class QWidget;

namespace Dialogs {

// Answers compared as the program compares them.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;

enum class Icon { None, Information, Exclamation, Stop, Question };
enum class Buttons { Ok, YesNoCancel, YesNo, OkCancel };

// Shows a message box; returns IdOk, IdCancel, IdYes or IdNo.
int MessageBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
               Buttons buttons);

// The "save first?" question before a command that would lose changes: when
// modified() holds, asks question under title (Yes, No, Cancel), and Yes runs
// save. True when the command may go on: nothing was modified, No, or Yes and
// the save left nothing modified.
bool AskToSaveFirst(QWidget* parent, const QString& title, const QString& question,
                    const std::function<bool()>& modified, const std::function<void()>& save);

// The application's standard exception message box.
void ShowException(QWidget* parent, const QString& message);
void ShowException(QWidget* parent, const std::exception& e);

struct FileDialogSpec {
    QString title;
    QStringList filters; // e.g. {"Program Files (*.prg)", "Assembly Files (*.asm)"}
    int filterIndex = 1; // 1-based, in and out
    QString initialDir;
    QString fileName;      // proposed bare name (save), file to select (open), or empty
    QString defaultSuffix; // without the dot, e.g. "prg" (save only)
};

// Where a file dialog starts for the file `name`: the temporary directory when
// name is empty, else the folder before its last separator ('/' or '\\',
// empty when it has none). With bareName the proposed name is the part after
// that separator and before the last full stop (empty without an extension).
void StartAt(FileDialogSpec& spec, const QString& name, bool bareName);

// Open: the chosen existing file, or empty when cancelled; spec.filterIndex
// holds the filter the user left the dialog with.
QString GetOpenFileName(QWidget* parent, FileDialogSpec& spec);
// Save: asks before overwriting; adds defaultSuffix when none was typed.
QString GetSaveFileName(QWidget* parent, FileDialogSpec& spec);

// A document's Save and Save As. Save writes under the document's own name,
// or asks for a name as Save As does while it has none. Save As asks,
// starting from its own name, or the remembered one while it has none.
struct SaveCommand {
    FileDialogSpec dialog;
    QString ownName;
    QString rememberedName;
    std::function<void(const QString&)> saveUnder;
};
void Save(QWidget* parent, SaveCommand command);
void SaveAs(QWidget* parent, SaveCommand command);
// Where Save As starts.
QString SaveAsStart(const QString& ownName, const QString& rememberedName);

// QDesktopServices::openUrl, through the seam.
bool OpenUrl(const QUrl& url);

// Shows a print (or other confirming) dialog; true when accepted.
bool ExecConfirmDialog(QDialog& dialog);

// Gives the focus back, when it goes, to the widget that had it when it was
// made, and makes its window Qt's active window again: after a file dialog
// Qt may believe that no window is active although the system has given the
// focus back, and then no focus reaches a screen reader. Every dialog here
// keeps one.
class TFocusReturn {
public:
    TFocusReturn();
    ~TFocusReturn();
    TFocusReturn(const TFocusReturn&) = delete;
    TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> window_;
};

// Follows the focus from now on, so that the two below know where it was
// before a menu took it.
void TrackFocus();

// A window of its own (help, the About box) that, when closed while it is
// the active window, gives the focus back to the widget that had it when
// this was called, once the window has gone.
void ReturnFocusWhenClosed(QWidget* window);

// Asks for a byte in hexadecimal (one or two digits), proposing value;
// false when cancelled, else value holds the answer.
bool GetHexByte(QWidget* parent, const QString& title, const QString& label, int& value);

// ---- Test seam ----------------------------------------------------------
// While a responder is installed it answers every message box, file dialog,
// confirming dialog and URL open instead of showing it; nothing is recorded
// otherwise. Only the test support installs one.
class TResponder {
public:
    virtual ~TResponder() = default;
    // Returns IdOk, IdCancel, IdYes or IdNo.
    virtual int Answer(const QString& text, const QString& title, Buttons buttons) = 0;
    // Returns the chosen name (empty: Cancel) and may set spec.filterIndex.
    virtual QString ChooseFile(FileDialogSpec& spec, bool save) = 0;
    virtual bool Confirm(const QDialog& dialog) = 0;
    virtual bool OpenUrl(const QUrl& url) = 0;
    // A byte for GetHexByte, or -1 for Cancel.
    virtual int HexByte(const QString& title, const QString& label)
    {
        (void)title, (void)label;
        return -1;
    }
};
void SetResponder(TResponder* responder);

} // namespace Dialogs
